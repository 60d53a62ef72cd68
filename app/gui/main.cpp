// The window program. It reads no command-line arguments and keeps no
// settings between runs.

#include "sudoku_application.h"
#include "tfrm_sudoku.h"
#include "window_dialogs.h"

#include <QIcon>

int main(int argc, char** argv)
{
    sudoku::SudokuApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sudoku-helper.svg")));
    sudoku::QtWindowDialogs dialogs;
    sudoku::TFrmSudoku FrmSudoku(dialogs);
    FrmSudoku.show();
    return application.exec();
}
