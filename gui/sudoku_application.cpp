#include "sudoku_application.h"

#include "window_dialogs.h"

#include <exception>

namespace sudoku {

SudokuApplication::SudokuApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The task-bar title. The window caption carries no application name.
    setApplicationName(QStringLiteral("Sudoku"));
    setApplicationVersion(QStringLiteral(SUDOKU_VERSION));
    setDesktopFileName(QStringLiteral("io.github.sudokuhelper.SudokuHelper"));
}

bool SudokuApplication::notify(QObject* receiver, QEvent* event)
{
    // The window's handlers catch their own errors; this is the net under
    // everything else, so that no exception crosses the event loop.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showErrorBox(activeWindow(), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showErrorBox(activeWindow(), QStringLiteral("Unknown error"));
    }
    return false;
}

} // namespace sudoku
