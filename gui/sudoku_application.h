#pragma once

// The application object: its one standard error handler shows the message
// of a run-time error that escapes an event handler, and the program goes on.

#include <QApplication>

namespace sudoku {

class SudokuApplication : public QApplication
{
    Q_OBJECT
public:
    SudokuApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace sudoku
