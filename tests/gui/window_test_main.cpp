// The window tests need the application object before any widget exists.

#include "sudoku_application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // No screen needed, unless a run asks for one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    sudoku::SudokuApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
