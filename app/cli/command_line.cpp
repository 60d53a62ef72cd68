#include "command_line.h"

#include "replay_command.h"
#include "solve_command.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace sudoku::cli {

namespace {

constexpr std::string_view ProgramName = "sudoku-helper-cli";

constexpr std::string_view MainHelpText = R"(Usage: sudoku-helper-cli COMMAND [OPTION]... [FILE]

Runs the Sudoku helper's engine and board logic without a window: the same
entry rules, solving techniques, Undo and Continue as the window program.

Commands:
  solve      work puzzles in bulk, one 81-character line each
  replay     run a script of user actions and print state dumps

Options:
  --help     show this help and exit
  --version  show the version and exit

Run 'sudoku-helper-cli COMMAND --help' for the details of a command.
)";

constexpr std::string_view SolveHelpText
    = R"(Usage: sudoku-helper-cli solve [--continue] [--explain] [--stats] [FILE]

Reads puzzles from FILE, or from standard input when FILE is missing or "-":
one per line, 81 characters row by row from the top left, '1'-'9' a given,
'.' or '0' an empty cell. Blank lines are skipped. Each puzzle is worked as
a user works it in the window: File > New, then a click on the cell of each
given in reading order and its digit key, then, with --continue, Extra >
Continue. One line per puzzle on standard output: the 81 cells ('.' for an
empty one), a space and the outcome:
  solved          every cell is filled
  contradiction   an empty cell has no candidate left
  stuck N         N cells are filled and nothing more follows
  invalid CELL    the given of CELL did not stay in its cell (refused, or
                  taken back at once); entering stopped there

Options:
  --continue  run Extra > Continue after the givens
  --explain   after each puzzle's line, the story of the puzzle: each action
              (New, each given's key, Continue) indented by two spaces,
              each of its steps under it by four, in the words of the
              window's steps panel, e.g.
                r3c5=7 Hidden Single (row): the only place for 7 in row 3
  --stats     print the count of each outcome and the time taken on
              standard error at the end
  --help      show this help and exit

A line that is not a puzzle is reported as "line N: WHAT" on standard error
and skipped. Exit status: 0 when every line was read as a puzzle, 1 when a
line was skipped, 2 for a usage error or a FILE that cannot be read.
)";

constexpr std::string_view ReplayHelpText = R"(Usage: sudoku-helper-cli replay [FILE]

Runs a script of user actions from FILE, or from standard input when FILE is
missing or "-", starting from the window's state after start-up. One action
per line; blank lines and lines starting with '#' are ignored:
  new             File > New
  select N        a click on cell N (1..81, row by row from the top left)
  key K           one key release: 1..9 (main keyboard), Clear, CapsLock,
                  PageUp, PageDown, End, Home, Left, Up, Right, Down, Delete;
                  any other word is a key that types no digit
  menu M          New, Undo, Continue, Manual, ManualScan, Numbers or
                  Candidates
  givens S        81 characters as for 'solve': select and key each given
  open PATH       File > Open of PATH (no dialog)
  save PATH       File > Save to PATH (no dialog, no overwrite question)
  dump            the 18 lines of the puzzle file, then the line
                  "state move=M cell=C placed=P entry=numbers|candidates
                  manual=0|1 scan=0|1"
  steps           the log of the current puzzle so far: each action since
                  the last New or Open on a line of its own, ending in
                  (undone) when an Undo took it back, and its steps under
                  it, indented by two spaces

An action that fails prints "error: MESSAGE" on standard output, and the
script goes on from the state the action left. A malformed line is reported
as "script error: line N: WHAT" on standard error before anything runs.

Options:
  --help      show this help and exit

Exit status: 0 when the script ran, 2 for a usage error, a FILE that cannot
be read or a malformed script.
)";

struct Arguments
{
    bool help = false;
    bool useContinue = false;
    bool explain = false;
    bool stats = false;
    std::optional<std::string> file;
};

int usageError(std::ostream& err, std::string_view command, const std::string& message)
{
    err << ProgramName << ": " << message << '\n'
        << "Try '" << ProgramName << (command.empty() ? "" : " ") << command << " --help'.\n";
    return 2;
}

// Options of a command; `solveOptions` allows --continue, --explain and --stats.
// Returns the exit status on a usage error.
std::optional<int> parseArguments(std::span<const std::string_view> words, std::string_view command,
    bool solveOptions, Arguments& arguments, std::ostream& err)
{
    bool optionsEnded = false;
    for (const std::string_view word : words) {
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && word == "--help") {
            arguments.help = true;
        } else if (!optionsEnded && solveOptions && word == "--continue") {
            arguments.useContinue = true;
        } else if (!optionsEnded && solveOptions && word == "--explain") {
            arguments.explain = true;
        } else if (!optionsEnded && solveOptions && word == "--stats") {
            arguments.stats = true;
        } else if (!optionsEnded && word.size() > 1 && word.front() == '-') {
            return usageError(err, command, "unknown option " + quoted(word));
        } else if (arguments.file) {
            return usageError(err, command, "only one FILE, please (" + quoted(word) + ")");
        } else {
            arguments.file = std::string(word);
        }
    }
    return std::nullopt;
}

// The input: a file, or standard input for none or "-". Reports and returns
// null when the file cannot be opened.
std::istream* openInput(
    const Arguments& arguments, std::istream& standardInput, std::ifstream& file, std::ostream& err)
{
    if (!arguments.file || *arguments.file == "-")
        return &standardInput;
    const std::string& path = *arguments.file;
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        err << ProgramName << ": cannot read '" << path << "': Is a directory\n";
        return nullptr;
    }
    file.open(path, std::ios::binary);
    if (!file) {
        err << ProgramName << ": cannot open '" << path << "': " << std::strerror(errno) << '\n';
        return nullptr;
    }
    return &file;
}

bool readFailed(const std::istream& in, const Arguments& arguments, std::ostream& err)
{
    if (!in.bad())
        return false;
    err << ProgramName << ": error reading '" << arguments.file.value_or("-") << "'\n";
    return true;
}

int runSolve(std::span<const std::string_view> words, std::istream& standardInput, std::ostream& out,
    std::ostream& err)
{
    Arguments arguments;
    if (const std::optional<int> status = parseArguments(words, "solve", true, arguments, err))
        return *status;
    if (arguments.help) {
        out << SolveHelpText;
        return 0;
    }
    std::ifstream file;
    std::istream* in = openInput(arguments, standardInput, file, err);
    if (!in)
        return 2;

    const auto start = std::chrono::steady_clock::now();
    SolveTally tally;
    const int status = solveStream(*in, out, err,
        { .useContinue = arguments.useContinue, .stats = arguments.stats, .explain = arguments.explain },
        tally);
    out.flush();
    if (readFailed(*in, arguments, err))
        return 2;
    if (arguments.stats) {
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        err << statsLine(tally, seconds.count()) << '\n';
    }
    return status;
}

int runReplay(std::span<const std::string_view> words, std::istream& standardInput, std::ostream& out,
    std::ostream& err)
{
    Arguments arguments;
    if (const std::optional<int> status = parseArguments(words, "replay", false, arguments, err))
        return *status;
    if (arguments.help) {
        out << ReplayHelpText;
        return 0;
    }
    std::ifstream file;
    std::istream* in = openInput(arguments, standardInput, file, err);
    if (!in)
        return 2;
    // The whole script is read and checked before the first action runs.
    const int status = replayScript(*in, out, err);
    out.flush();
    if (readFailed(*in, arguments, err))
        return 2;
    return status;
}

} // namespace

std::string_view mainHelp()
{
    return MainHelpText;
}
std::string_view solveHelp()
{
    return SolveHelpText;
}
std::string_view replayHelp()
{
    return ReplayHelpText;
}

int runCommandLine(std::span<const std::string_view> arguments, std::istream& standardInput,
    std::ostream& out, std::ostream& err)
{
    if (arguments.empty())
        return usageError(err, "", "a command is needed: solve or replay");
    const std::string_view command = arguments.front();
    const std::span<const std::string_view> rest = arguments.subspan(1);
    if (command == "--help") {
        out << MainHelpText;
        return 0;
    }
    if (command == "--version") {
        out << ProgramName << ' ' << SUDOKU_VERSION << '\n';
        return 0;
    }
    if (command == "solve")
        return runSolve(rest, standardInput, out, err);
    if (command == "replay")
        return runReplay(rest, standardInput, out, err);
    if (command.starts_with("-"))
        return usageError(err, "", "unknown option " + quoted(command));
    return usageError(err, "", "unknown command " + quoted(command));
}

} // namespace sudoku::cli
