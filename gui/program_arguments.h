#pragma once

// The window program's command line:
//   sudoku-helper [FILE]      opens the window, with FILE on the board
//   sudoku-helper --help      prints the usage and ends
//   sudoku-helper --version   prints the version and ends
// Qt's own options (-platform, -style, ...) are taken out by the application
// object; they may stand anywhere. "--" ends the options, so that a file
// whose name starts with '-' can be named.

#include <string>
#include <vector>

namespace sudoku {

struct ProgramArguments
{
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    std::string file; // Run: the file to open at start, empty for none
    std::string error; // UsageError: what is wrong
};

// The arguments after the program's name. --help (or -h) wins over
// everything else, then --version, so that both are answered before the
// application object (and with it a display) is needed.
ProgramArguments parseProgramArguments(const std::vector<std::string>& arguments);

std::string programUsageText();
std::string programVersionText();

} // namespace sudoku
