# Checks the puzzle files' MIME type in an installed tree as a desktop sees
# it: the desktop entry claims the type, update-mime-database reads the
# installed shared-mime-info package without a complaint and maps the glob to
# the type, and (with update-desktop-database) the type leads to the entry.
#   PREFIX          the install prefix (installed by the InstallTree test)
#   DATA_DIR        the data folder under PREFIX (share)
#   DESKTOP_NAME    the desktop entry's file name
#   MIME_TYPE       the puzzle files' type
#   GLOB            its file name pattern
#   UPDATE_MIME     update-mime-database
#   UPDATE_DESKTOP  update-desktop-database, or empty when not installed

set(share "${PREFIX}/${DATA_DIR}")
set(failures 0)
macro(fail text)
    message(SEND_ERROR "${text}")
    math(EXPR failures "${failures} + 1")
endmacro()

# The desktop entry takes a file and names the type.
file(READ "${share}/applications/${DESKTOP_NAME}" entry)
string(REGEX MATCH "\nMimeType=[^\n]*" mime_line "${entry}")
if(NOT mime_line MATCHES "[=;]${MIME_TYPE};")
    fail("${DESKTOP_NAME} does not list ${MIME_TYPE} in MimeType= ('${mime_line}')")
endif()
string(REGEX MATCH "\nExec=[^\n]*" exec_line "${entry}")
if(NOT exec_line MATCHES " %[fF]( |$)")
    fail("${DESKTOP_NAME}: Exec= takes no file ('${exec_line}')")
endif()

# The database tools look in XDG_DATA_DIRS; the tree under test is the one.
set(ENV{XDG_DATA_DIRS} "${share}")
set(ENV{XDG_DATA_HOME} "${share}")
execute_process(COMMAND "${UPDATE_MIME}" "${share}/mime" RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
message(STATUS "update-mime-database ${share}/mime: status ${result}\n${out}${err}")
# It reports a bad package file on its output and still ends with status 0.
if(NOT result EQUAL 0 OR "${out}${err}" MATCHES "[Ee]rror|[Ww]arning|[Ii]nvalid|[Uu]nknown")
    fail("update-mime-database did not take the installed package cleanly")
endif()
if(EXISTS "${share}/mime/globs2")
    file(STRINGS "${share}/mime/globs2" globs REGEX ":\\${GLOB}$")
    if(NOT globs STREQUAL "50:${MIME_TYPE}:${GLOB}")
        fail("globs2 maps ${GLOB} to '${globs}', expected 50:${MIME_TYPE}:${GLOB}")
    endif()
else()
    fail("update-mime-database wrote no globs2")
endif()
if(NOT EXISTS "${share}/mime/${MIME_TYPE}.xml")
    fail("no ${MIME_TYPE}.xml in the generated database")
endif()

if(UPDATE_DESKTOP)
    execute_process(COMMAND "${UPDATE_DESKTOP}" "${share}/applications" RESULT_VARIABLE result
                    OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message(STATUS "update-desktop-database: status ${result}\n${out}${err}")
    file(READ "${share}/applications/mimeinfo.cache" cache)
    string(REGEX MATCH "\n${MIME_TYPE}=[^\n]*" handlers "${cache}")
    if(NOT result EQUAL 0 OR NOT handlers MATCHES "[=;]${DESKTOP_NAME};")
        fail("update-desktop-database does not offer ${DESKTOP_NAME} for ${MIME_TYPE} ('${handlers}')")
    endif()
endif()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} MIME check(s) failed")
endif()
