# The Qt window: TFrmSudoku from its stored definition, the QPainter canvas,
# the help pictures, dialogs and printing. Included from window/.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)
set(CMAKE_AUTORCC ON)
set(CMAKE_AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/resources)

add_library(sudoku_window STATIC
    qt/board_surface.cpp
    qt/help_picture.cpp
    qt/print_bitmap.cpp
    qt/program_arguments.cpp
    qt/qt_canvas.cpp
    qt/qt_keys.cpp
    qt/steps_panel.cpp
    qt/sudoku_application.cpp
    qt/tfrm_sudoku.cpp
    qt/tfrm_sudoku_transfer.cpp
    qt/window_dialogs.cpp
    ${PROJECT_SOURCE_DIR}/resources/frm_sudoku.ui
    ${PROJECT_SOURCE_DIR}/resources/sudoku.qrc
)
target_include_directories(sudoku_window PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/qt)
target_link_libraries(sudoku_window PUBLIC sudoku_form Qt6::Widgets Qt6::PrintSupport PRIVATE sudoku_warnings)
target_compile_definitions(sudoku_window PUBLIC SUDOKU_VERSION="${PROJECT_VERSION}")
