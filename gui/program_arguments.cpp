/*
 * Turns the command line into one action with its file name or error text, and supplies the usage
 * and version texts. Nothing is printed or opened here: the caller acts on the result. Help and
 * version are looked for over the whole line first, and only then are the arguments walked in
 * order, ending at the first error.
 */
#include "program_arguments.h"

#include <algorithm>
#include <utility>

namespace sudoku {

// Expects the arguments without the program's name. An empty list gives Run with no file.
ProgramArguments parseProgramArguments(const std::vector<std::string>& arguments)
{
    // Looks only before the first "--", so in "-- --help" the second argument is a file name.
    // Because the search precedes the walk below, "a b --help" shows the help instead of
    // complaining about two files.
    const auto given = [&arguments](std::initializer_list<const char*> names) {
        const auto end = std::find(arguments.begin(), arguments.end(), "--");
        return std::any_of(arguments.begin(), end, [&names](const std::string& argument) {
            return std::any_of(
                names.begin(), names.end(), [&argument](const char* name) { return argument == name; });
        });
    };
    const auto usageError = [](std::string error) {
        return ProgramArguments { ProgramArguments::Action::UsageError, {}, std::move(error) };
    };
    ProgramArguments result;
    if (given({ "--help", "-h" })) {
        result.action = ProgramArguments::Action::Help;
        return result;
    }
    if (given({ "--version" })) {
        result.action = ProgramArguments::Action::Version;
        return result;
    }
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            // Only the first "--" is dropped; a second one is taken as a file name.
            optionsEnded = true;
            continue;
        }
        // A lone "-" is too short to be an option and passes as a file name.
        if (!optionsEnded && argument.size() > 1 && argument.front() == '-')
            return usageError("unknown option '" + argument + "'");
        if (!result.file.empty())
            return usageError("one FILE at most, found '" + result.file + "' and '" + argument + "'");
        // An empty file name in the result means that none was given, so an empty argument cannot
        // be stored as one.
        if (argument.empty())
            return usageError("empty FILE name");
        result.file = argument;
    }
    return result;
}

// The options are listed by hand, so a change to those parseProgramArguments accepts has to be
// repeated here.
std::string programUsageText()
{
    return "Usage: sudoku-helper [FILE]\n"
           "       sudoku-helper --help | --version\n"
           "\n"
           "A helper for solving 9x9 Sudoku puzzles: opens the board window.\n"
           "\n"
           "With FILE the window starts with that puzzle on the board:\n"
           "  FILE ending in .sdk (any letter case)  opened as File > Open opens it;\n"
           "  any other FILE                         a puzzle file as Save writes it is\n"
           "                                         opened the same way; otherwise the\n"
           "                                         file must hold one puzzle as text\n"
           "                                         (an 81-character line, 9 lines of 9,\n"
           "                                         or a printed 9x9 grid), which is\n"
           "                                         entered as Edit > Paste Puzzle does.\n"
           "A file that cannot be read or holds no puzzle is reported in the window,\n"
           "which then starts with an empty board.\n"
           "\n"
           "Options:\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "  --             end of options (for a FILE whose name starts with '-')\n"
           "Qt's own options (-platform, -style, ...) are accepted as well.\n";
}

// Ends with a line break, as the usage text does, so the caller can print it unchanged.
std::string programVersionText()
{
    return std::string("sudoku-helper ") + SUDOKU_VERSION + "\n";
}

} // namespace sudoku
