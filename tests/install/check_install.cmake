# Installs the build tree into PREFIX and checks that every expected file is there.
#   BUILD_DIR     the build tree to install
#   PREFIX        the install prefix; emptied first
#   CONFIG        the build configuration (may be empty)
#   EXPECTED      "|"-separated paths under PREFIX; "path=source" also compares
#                 the installed file with its source byte for byte
#   DESKTOP_FILE  the desktop entry under PREFIX, whose Icon= and Exec= are followed
#   ICON_DIR      the icon theme folder under PREFIX that must hold the Icon= name
#   EXEC_DIR      if not empty, the folder under PREFIX that must hold the Exec= program

foreach(var BUILD_DIR PREFIX EXPECTED DESKTOP_FILE ICON_DIR)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "check_install.cmake: ${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
# An inherited DESTDIR would move the files away from PREFIX.
set(ENV{DESTDIR} "")

set(config_args)
if(NOT "${CONFIG}" STREQUAL "")
    set(config_args --config "${CONFIG}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" ${config_args}
                RESULT_VARIABLE install_result)
if(NOT install_result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${install_result})")
endif()

file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
message(STATUS "Installed under ${PREFIX}:")
foreach(path IN LISTS installed)
    message(STATUS "  ${path}")
endforeach()

set(failures 0)
string(REPLACE "|" ";" expected "${EXPECTED}")
foreach(entry IN LISTS expected)
    set(source "")
    if(entry MATCHES "^([^=]+)=(.+)$")
        set(path "${CMAKE_MATCH_1}")
        set(source "${CMAKE_MATCH_2}")
    else()
        set(path "${entry}")
    endif()
    if(NOT EXISTS "${PREFIX}/${path}" OR IS_DIRECTORY "${PREFIX}/${path}")
        message(SEND_ERROR "missing after install: ${path}")
        math(EXPR failures "${failures} + 1")
    elseif(source)
        execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${PREFIX}/${path}" "${source}"
                        RESULT_VARIABLE differs)
        if(NOT differs EQUAL 0)
            message(SEND_ERROR "installed ${path} differs from ${source}")
            math(EXPR failures "${failures} + 1")
        endif()
    endif()
endforeach()

# The desktop entry must point at an icon and, when the window program is built,
# a program that the same install provides.
if(EXISTS "${PREFIX}/${DESKTOP_FILE}")
    file(STRINGS "${PREFIX}/${DESKTOP_FILE}" icon_lines REGEX "^Icon=")
    file(STRINGS "${PREFIX}/${DESKTOP_FILE}" exec_lines REGEX "^Exec=")
    list(LENGTH icon_lines icon_count)
    list(LENGTH exec_lines exec_count)
    if(NOT icon_count EQUAL 1 OR NOT exec_count EQUAL 1)
        message(SEND_ERROR "${DESKTOP_FILE} needs exactly one Icon= and one Exec= line")
        math(EXPR failures "${failures} + 1")
    else()
        string(REGEX REPLACE "^Icon=" "" icon_name "${icon_lines}")
        file(GLOB icon_files "${PREFIX}/${ICON_DIR}/*/apps/${icon_name}.svg"
                             "${PREFIX}/${ICON_DIR}/*/apps/${icon_name}.png")
        if(NOT icon_files)
            message(SEND_ERROR "no icon named ${icon_name} under ${ICON_DIR}")
            math(EXPR failures "${failures} + 1")
        endif()
        string(REGEX REPLACE "^Exec=([^ ]+).*$" "\\1" exec_name "${exec_lines}")
        if(NOT "${EXEC_DIR}" STREQUAL "" AND NOT EXISTS "${PREFIX}/${EXEC_DIR}/${exec_name}")
            message(SEND_ERROR "Exec=${exec_name} is not installed in ${EXEC_DIR}")
            math(EXPR failures "${failures} + 1")
        endif()
    endif()
endif()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} install check(s) failed")
endif()
