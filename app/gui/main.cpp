// The window program. A file named on the command line is on the board when
// the window starts; no settings are kept between runs.

#include "program_arguments.h"
#include "sudoku_application.h"
#include "tfrm_sudoku.h"
#include "window_dialogs.h"

#include <QIcon>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using sudoku::ProgramArguments;
    // --help and --version are answered before the application object
    // exists, so they need no display.
    const ProgramArguments early
        = sudoku::parseProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (early.action == ProgramArguments::Action::Help) {
        std::cout << sudoku::programUsageText();
        return 0;
    }
    if (early.action == ProgramArguments::Action::Version) {
        std::cout << sudoku::programVersionText();
        return 0;
    }

    sudoku::SudokuApplication application(argc, argv); // takes out Qt's own options
    const ProgramArguments arguments
        = sudoku::parseProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (arguments.action == ProgramArguments::Action::UsageError) {
        std::cerr << "sudoku-helper: " << arguments.error << "\nTry 'sudoku-helper --help'.\n";
        return 2;
    }

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sudoku-helper.svg")));
    sudoku::QtWindowDialogs dialogs;
    sudoku::TFrmSudoku FrmSudoku(dialogs);
    FrmSudoku.show();
    if (!arguments.file.empty())
        FrmSudoku.openFileNamedAtStart(arguments.file);
    return application.exec();
}
