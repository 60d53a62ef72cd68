# Checks of the desktop integration files and of what `cmake --install` puts in place.
# Included from tests/, after app/ and data/ are configured, so the program
# targets are known here.
include(GNUInstallDirs)

set(SUDOKU_INSTALL_TEST_DIR ${CMAKE_CURRENT_SOURCE_DIR}/install)

# A check whose tool is not installed reports itself as skipped, never as passed.
function(sudoku_add_skipped_test name tool package)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo
             "SKIPPED: validator missing: ${tool} (Debian package ${package})")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "validator missing")
endfunction()

find_program(SUDOKU_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(SUDOKU_APPSTREAMCLI appstreamcli)
find_program(SUDOKU_XMLLINT xmllint)
find_program(SUDOKU_PYTHON3 python3)
find_program(SUDOKU_UPDATE_MIME_DATABASE update-mime-database)
find_program(SUDOKU_UPDATE_DESKTOP_DATABASE update-desktop-database)

# The desktop entry follows the Desktop Entry format.
if(SUDOKU_DESKTOP_FILE_VALIDATE)
    add_test(NAME InstallDesktopFileValid
             COMMAND ${SUDOKU_DESKTOP_FILE_VALIDATE} ${SUDOKU_DESKTOP_FILE})
    # desktop-file-validate exits 0 on hints; hints about deprecated keys still matter.
    set_tests_properties(InstallDesktopFileValid PROPERTIES FAIL_REGULAR_EXPRESSION "error:|warning:")
else()
    sudoku_add_skipped_test(InstallDesktopFileValid desktop-file-validate desktop-file-utils)
endif()

# The metainfo passes AppStream's validator with no errors, warnings or infos.
if(SUDOKU_APPSTREAMCLI)
    add_test(NAME InstallMetainfoValid
             COMMAND ${SUDOKU_APPSTREAMCLI} validate --no-net --strict ${SUDOKU_METAINFO_FILE})
else()
    sudoku_add_skipped_test(InstallMetainfoValid appstreamcli appstream)
endif()

# The newest release in the metainfo is the version CMake builds.
add_test(NAME InstallMetainfoReleaseVersion
         COMMAND ${CMAKE_COMMAND} -DMETAINFO=${SUDOKU_METAINFO_FILE} -DVERSION=${PROJECT_VERSION}
                 -P ${SUDOKU_INSTALL_TEST_DIR}/check_metainfo_version.cmake)

# The icon is well-formed XML ...
if(SUDOKU_XMLLINT)
    add_test(NAME InstallIconWellFormed COMMAND ${SUDOKU_XMLLINT} --noout --nonet ${SUDOKU_ICON_FILE})
elseif(SUDOKU_PYTHON3)
    add_test(NAME InstallIconWellFormed
             COMMAND ${SUDOKU_PYTHON3} -c "import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])"
                     ${SUDOKU_ICON_FILE})
else()
    sudoku_add_skipped_test(InstallIconWellFormed "xmllint or python3" libxml2-utils)
endif()

# So is the shared-mime-info package of the puzzle files.
if(SUDOKU_XMLLINT)
    add_test(NAME InstallMimePackageWellFormed COMMAND ${SUDOKU_XMLLINT} --noout --nonet ${SUDOKU_MIME_FILE})
elseif(SUDOKU_PYTHON3)
    add_test(NAME InstallMimePackageWellFormed
             COMMAND ${SUDOKU_PYTHON3} -c "import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])"
                     ${SUDOKU_MIME_FILE})
else()
    sudoku_add_skipped_test(InstallMimePackageWellFormed "xmllint or python3" libxml2-utils)
endif()

# ... and a self-contained, square SVG that needs no font and no other file.
add_test(NAME InstallIconSelfContained
         COMMAND ${CMAKE_COMMAND} -DICON=${SUDOKU_ICON_FILE} -P ${SUDOKU_INSTALL_TEST_DIR}/check_icon.cmake)

# `cmake --install` into a folder of the build tree puts every file in place.
set(SUDOKU_INSTALL_TEST_PREFIX ${CMAKE_BINARY_DIR}/install-test/prefix)
get_filename_component(SUDOKU_ICON_NAME ${SUDOKU_ICON_FILE} NAME)
get_filename_component(SUDOKU_DESKTOP_NAME ${SUDOKU_DESKTOP_FILE} NAME)
get_filename_component(SUDOKU_METAINFO_NAME ${SUDOKU_METAINFO_FILE} NAME)
get_filename_component(SUDOKU_MIME_NAME ${SUDOKU_MIME_FILE} NAME)
set(SUDOKU_INSTALL_EXPECTED
    "${CMAKE_INSTALL_DATADIR}/applications/${SUDOKU_DESKTOP_NAME}=${SUDOKU_DESKTOP_FILE}"
    "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/${SUDOKU_ICON_NAME}=${SUDOKU_ICON_FILE}"
    "${CMAKE_INSTALL_DATADIR}/metainfo/${SUDOKU_METAINFO_NAME}=${SUDOKU_METAINFO_FILE}"
    "${CMAKE_INSTALL_DATADIR}/mime/packages/${SUDOKU_MIME_NAME}=${SUDOKU_MIME_FILE}")
list(APPEND SUDOKU_INSTALL_EXPECTED "${CMAKE_INSTALL_MANDIR}/man1/sudoku-helper-cli.1=${SUDOKU_CLI_MAN_PAGE}")
if(TARGET sudoku-helper-cli)
    list(APPEND SUDOKU_INSTALL_EXPECTED "${CMAKE_INSTALL_BINDIR}/sudoku-helper-cli")
endif()
set(SUDOKU_INSTALL_CHECK_EXEC "")
if(TARGET sudoku-helper)
    list(APPEND SUDOKU_INSTALL_EXPECTED "${CMAKE_INSTALL_BINDIR}/sudoku-helper")
    set(SUDOKU_INSTALL_CHECK_EXEC "${CMAKE_INSTALL_BINDIR}")
endif()
# Passed as one argument; "|" keeps the list intact through CTest.
string(REPLACE ";" "|" SUDOKU_INSTALL_EXPECTED_ARG "${SUDOKU_INSTALL_EXPECTED}")

add_test(NAME InstallTree
         COMMAND ${CMAKE_COMMAND}
                 -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DPREFIX=${SUDOKU_INSTALL_TEST_PREFIX}
                 -DCONFIG=$<CONFIG>
                 "-DEXPECTED=${SUDOKU_INSTALL_EXPECTED_ARG}"
                 -DDESKTOP_FILE=${CMAKE_INSTALL_DATADIR}/applications/${SUDOKU_DESKTOP_NAME}
                 -DICON_DIR=${CMAKE_INSTALL_DATADIR}/icons/hicolor
                 -DEXEC_DIR=${SUDOKU_INSTALL_CHECK_EXEC}
                 -P ${SUDOKU_INSTALL_TEST_DIR}/check_install.cmake)
set_tests_properties(InstallTree PROPERTIES FIXTURES_SETUP SudokuInstalledTree RUN_SERIAL TRUE)

# The installed metainfo, desktop entry and icon agree with each other.
if(SUDOKU_APPSTREAMCLI)
    add_test(NAME InstallTreeAppStream
             COMMAND ${SUDOKU_APPSTREAMCLI} validate-tree --no-net --strict ${SUDOKU_INSTALL_TEST_PREFIX})
    set_tests_properties(InstallTreeAppStream PROPERTIES FIXTURES_REQUIRED SudokuInstalledTree)
else()
    sudoku_add_skipped_test(InstallTreeAppStream appstreamcli appstream)
endif()

# The installed puzzle file type as a desktop sees it: update-mime-database
# on the install tree, and the desktop entry offered for the type.
if(SUDOKU_UPDATE_MIME_DATABASE)
    add_test(NAME InstallMimeDatabase
             COMMAND ${CMAKE_COMMAND}
                     -DPREFIX=${SUDOKU_INSTALL_TEST_PREFIX}
                     -DDATA_DIR=${CMAKE_INSTALL_DATADIR}
                     -DDESKTOP_NAME=${SUDOKU_DESKTOP_NAME}
                     -DMIME_TYPE=${SUDOKU_PUZZLE_MIME_TYPE}
                     -DGLOB=*.sdk
                     -DUPDATE_MIME=${SUDOKU_UPDATE_MIME_DATABASE}
                     -DUPDATE_DESKTOP=${SUDOKU_UPDATE_DESKTOP_DATABASE}
                     -P ${SUDOKU_INSTALL_TEST_DIR}/check_mime.cmake)
    # It writes the generated database into the tree: after the other readers.
    set_tests_properties(InstallMimeDatabase PROPERTIES FIXTURES_REQUIRED SudokuInstalledTree
                         DEPENDS InstallTreeAppStream)
else()
    sudoku_add_skipped_test(InstallMimeDatabase update-mime-database shared-mime-info)
endif()
