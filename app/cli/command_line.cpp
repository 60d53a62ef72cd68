/*
 * Takes the words of the command line, picks the command named by the first and returns the exit
 * status of the program. The commands solve, check, rate, hint and replay share one frame,
 * runCommand, which parses the options, opens the input, runs the command's work on the stream and
 * reports a read error afterwards; each passes in what is its own as a CommandOptions, a help text
 * and two callables. The commands techniques, generate and book go round that frame and get their
 * words unparsed. Streams are passed in from outside, so nothing here names the process's own
 * input or output.
 */
#include "command_line.h"

#include "book_command.h"
#include "check_command.h"
#include "generate_command.h"
#include "hint_command.h"
#include "ordered_workers.h"
#include "rate_command.h"
#include "replay_command.h"
#include "solve_command.h"
#include "technique_tables.h"
#include "usage.h"

#include <cerrno>
#include <charconv>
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

// The list of commands is kept by hand beside the chain in runCommandLine and the message there
// for a missing command; a new command belongs in all three.
constexpr std::string_view MainHelpText = R"(Usage: sudoku-helper-cli COMMAND [OPTION]... [FILE]

Runs the Sudoku helper's engine and board logic without a window: the same
entry rules, solving techniques, Undo and Continue as the window program.

Commands:
  solve      work puzzles in bulk, one 81-character line each
  check      count the solutions of puzzles: none, unique or multiple
  replay     run a script of user actions and print state dumps
  rate       rate puzzles by the hardest technique they need
  hint       the next deduction for each board, as the window's Hint
  generate   make new puzzles at a chosen level
  techniques list the techniques the helper names, simplest first
  book       write a book of puzzles to print, as a PDF file

Options:
  --help     show this help and exit
  --version  show the version and exit

Run 'sudoku-helper-cli COMMAND --help' for the details of a command.
)";

// The end of the help of the commands that read puzzle lists ('solve',
// 'check', 'rate'): the options they share and how bad input ends.
constexpr std::string_view PuzzleListHelpEnd
    = R"(  --jobs N    share the puzzles out among N threads (default: the number
              of cores); the output is the same for every N
  --help      show this help and exit

A line that is not a puzzle, or a grid that is not one, is reported as
"line N: WHAT" on standard error and skipped; a grid ends at a tenth row
before a blank line. A NUL byte is binary input: reported, and nothing more
is read. Exit status: 0 when every line was read as a puzzle, 1 when a line
was skipped, 2 for a usage error, a FILE that cannot be read or binary input.
)";

// Stops in the middle of the option list on purpose: solveHelp appends PuzzleListHelpEnd, which
// goes on with --jobs and --help. An option added at the end here has to keep the same indent and
// end with a newline.
constexpr std::string_view SolveHelpStart
    = R"(Usage: sudoku-helper-cli solve [--continue] [--explain[=techniques]] [--words=plain] [--stats] [--jobs N] [FILE]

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
  invalid CELL    the given of CELL (as r5c9: row 5, column 9) did not
                  stay in its cell (refused, or taken back at once);
                  entering stopped there

Grids: when the first line that is not blank is a row of a printed grid
(nine cells, with spaces, '|' or ':' between them) or a separator line of
one (made of '-', '+', '='), the input holds grids instead of lines: nine
rows each, read as the window's Paste Puzzle reads them ('.', '0', '-', '_'
or '*' an empty cell), the grids separated by blank lines.

Options:
  --continue  run Extra > Continue after the givens
  --explain   after each puzzle's line, the story of the puzzle: each action
              (New, each given's key, Continue) indented by two spaces,
              each deduction it caused under it by four, its changes
              first, in the words of the window's steps panel, e.g.
                r3c5=7 Hidden Single: the only place for 7 in row 3
                r1c6-6, r2c6-6 Pointing: in box 5, 6 lies only in r5c6
                and r6c6, both in column 6
  --explain=techniques
              the same without the candidate scan's deductions ("r1c2-4,
              r1c3-4 Candidate Scan: seen by the 4 in r1c1")
  --words=plain
              say the deductions of --explain in the window's plain
              words, each cell written out and every change spelled:
                r1c6 ≠ 6, r2c6 ≠ 6 Pointing: in box 5, the digit 6 lies
                only in r5c6 and r6c6, both in column 6
              (--words=compact, the default, gives the lines above,
              which scripts read)
  --stats     print the count of each outcome and the time taken on
              standard error at the end
)";

// Ends right after "Options:", because check has no option beyond the shared ones that
// PuzzleListHelpEnd supplies.
constexpr std::string_view CheckHelpStart = R"(Usage: sudoku-helper-cli check [--jobs N] [FILE]

Reads puzzles as 'solve' does (one 81-character line each, or grids), or
one pencil-mark grid as 'hint' reads it (its cells of one digit are the
puzzle; its candidates are not counted), from FILE, or from standard input
when FILE is missing or "-", and counts the solutions of each with a search
of its own (not the helper's techniques), stopping at two. One line per
puzzle on standard output: the puzzle's 81 cells ('.' for an empty one), a
space and
  none       no solution
  unique     exactly one solution
  multiple   more than one solution

Options:
)";

// Ends at "Options:" like the text of check, and is completed in rateHelp.
constexpr std::string_view RateHelpStart = R"(Usage: sudoku-helper-cli rate [--jobs N] [FILE]

Reads puzzles as 'solve' does (one 81-character line each, or grids), from
FILE, or from standard input when FILE is missing or "-", and works each
from its givens with the helper's techniques, simplest first: the singles,
the solving loop's own techniques, then the human techniques of the hint
(Claiming, X-Wing, ..., Grouped X-Chain). One line per puzzle on standard output:
the puzzle's 81 cells ('.' for an empty one), the hardest technique it
needed (or "Trial" when the techniques got stuck before the board was
solved, "Givens" when nothing was needed), its score on the explainer
scale (one decimal; a trial counts 9.0) and the solution count:
  none       no solution
  unique     exactly one solution
  multiple   more than one solution
Techniques that assume a single solution (Unique Rectangle and its types 2
to 6, Hidden Rectangle, BUG+1) are used only for a puzzle with exactly one.

Options:
)";

// A whole text, without PuzzleListHelpEnd: hint takes no --jobs, and its exit statuses cover a
// pencil-mark grid as well, so the shared ending would be wrong for it.
constexpr std::string_view HintHelpText = R"(Usage: sudoku-helper-cli hint [--words=plain] [FILE]

Reads boards from FILE, or from standard input when FILE is missing or "-",
and writes for each the next deduction as the window's Extra > Hint gives
it, one line per board. The input is either one pencil-mark grid as Edit >
Copy Pencil Marks writes it (a cell of one digit is a filled cell, a cell of
several digits holds those candidates, '.' an empty cell without any), so
the candidates in it count; or puzzles as 'solve' reads them (one
81-character line each, or grids), whose empty cells hold what their box,
row and column leave open. What is wrong with the board comes first: for a
board whose digits have exactly one solution, an empty cell that has lost
the solution's digit from its candidates; digits that break the rules ("The
board breaks the rules: r1c1 and r1c2 both hold 1"); a board without a
solution, with the givens to blame. Otherwise the hint is, in this order:
the solving loop's own next deduction; the simplest human technique that
gives a move; a trial of a two-candidate cell refuted by singles, with its
proof; for a board with exactly one solution, the digit of one cell from the
solution; or what Extra > Continue would try.

Options:
  --words=plain
              say the deduction in the window's plain words, each cell
              written out and every change spelled ("r3c4 = 6", "r3c4 ≠ 6",
              "in row 4, the digits 2 and 7 lie only in r4c3 and r4c8");
              --words=compact, the default, gives the compact line
              ("r4c3-8 Hidden Pair: in row 4, 2 and 7 lie only in r4c38")
  --help      show this help and exit

A line that is not a puzzle is reported as "line N: WHAT" on standard error
and skipped. A NUL byte is binary input: reported, and nothing more is read.
Exit status: 0 when every line was read as a puzzle, 1 when a line was
skipped or the pencil-mark grid cannot be read ("error: WHAT"), 2 for a
usage error, a FILE that cannot be read, binary input, or input of more than
64 MiB that is not one grid.
)";

// Also whole in itself, since a script has other exit statuses than a puzzle list: a failed action
// is part of the output and leaves the status at 0, while a malformed line gives 2.
constexpr std::string_view ReplayHelpText = R"(Usage: sudoku-helper-cli replay [FILE]

Runs a script of user actions from FILE, or from standard input when FILE is
missing or "-", starting from the window's state after start-up. One action
per line; blank lines and lines starting with '#' are ignored:
  new             File > New
  select N        a click on cell N (1..81, row by row from the top left)
  key K           one key release: 1..9 (main keyboard), Clear, CapsLock,
                  PageUp, PageDown, End, Home, Left, Up, Right, Down, Delete;
                  any other word is a key that types no digit
  menu M          New, Undo, Continue, Manual, ManualScan, Numbers,
                  Candidates, Hint, ApplyHint, RevealCell, CheckPuzzle,
                  MarkGivens or Redo; Hint prints the hint's line ("Hint:
                  ..."), CheckPuzzle the Check Puzzle message
  hint            the same as 'menu Hint'
  givens S        81 characters as for 'solve': select and key each given
  paste PATH      Edit > Paste Puzzle of the text in PATH (one puzzle, as a
                  line or a printed grid, or a pencil-mark grid as Copy
                  Pencil Marks writes it; at most 64 KiB): New (Manual and
                  Manual + Scan kept), then select and key each given, and
                  for a pencil-mark grid each candidate it leaves out; a
                  given that does not stay in its cell stops it
  open PATH       File > Open of PATH (no dialog)
  save PATH       File > Save to PATH (no dialog, no overwrite question)
  dump            the 18 lines of the puzzle file, then the line
                  "state move=M cell=C placed=P entry=numbers|candidates
                  manual=0|1 scan=0|1", and while MarkGivens is on the
                  line "ink D", D the 81 cells: the digit where it is the
                  user's, '-' elsewhere
  steps           the log of the current puzzle so far: each action since
                  the last New or Open on a line of its own, ending in
                  (undone) when an Undo took it back, and its steps under
                  it, indented by two spaces

An action that fails prints "error: MESSAGE" on standard output, and the
script goes on from the state the action left. Where a file cannot be
opened, the system's reason follows on standard error: "replay: line N:
MESSAGE: REASON". A malformed line is reported as "script error: line N:
WHAT" on standard error before anything runs.

Options:
  --help      show this help and exit

Exit status: 0 when the script ran, 2 for a usage error, a FILE that cannot
be read or a malformed script.
)";

// One set of fields for all the commands that go through runCommand. A field whose option the
// command does not take keeps its default, because parseArguments refuses that option as unknown.
struct Arguments
{
    bool help = false;
    bool useContinue = false;
    bool explain = false;
    // Chooses the detail of the story and does not turn it on: parseArguments sets it together
    // with `explain`.
    bool explainTechniques = false; // --explain=techniques
    bool stats = false;
    int jobs = 0; // 0: the default, one per core
    Words words = Words::Compact; // --words=plain
    // Empty and "-" both mean standard input; openInput treats them alike.
    std::optional<std::string> file;
};

// The options each command takes besides --help.
struct CommandOptions
{
    // These three go together under one switch, as solve is the one command that sets it.
    bool solve = false; // --continue, --explain, --stats
    bool jobs = false; // --jobs N
    bool words = false; // --words=compact|plain
};

// The bound is used both by the check in parseJobs and by the error message, so the two cannot
// drift apart.
constexpr int MaxJobs = 256;

// N of --jobs N: a whole number from 1 to MaxJobs.
std::optional<int> parseJobs(std::string_view word)
{
    int jobs = 0;
    // from_chars skips no spaces and takes no '+', but it does read a minus sign, so "-2" parses
    // and is refused by the range below.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), jobs);
    // The test of `end` refuses trailing text: "4x" parses as 4 but stops before the 'x'. An empty
    // word and a number too large for an int come back as errors, so neither reaches the range
    // check as a valid count.
    if (error != std::errc() || end != word.data() + word.size() || jobs < 1 || jobs > MaxJobs)
        return std::nullopt;
    return jobs;
}

// The words of --words: "compact", the lines scripts read, or "plain", the
// window's.
std::optional<Words> parseWords(std::string_view word)
{
    if (word == "compact")
        return Words::Compact;
    if (word == "plain")
        return Words::Plain;
    // Nothing is assumed for an unknown or empty word; the caller turns this into a usage error.
    return std::nullopt;
}

// Options of a command. Returns the exit status on a usage error.
std::optional<int> parseArguments(std::span<const std::string_view> words, std::string_view command,
    const CommandOptions& allowed, Arguments& arguments, std::ostream& err)
{
    const bool solveOptions = allowed.solve;
    bool optionsEnded = false;
    // Each word runs down one chain, and the order of the branches matters: the known options come
    // first, then the catch-all for words with a dash, then the FILE. An option the command does
    // not allow fails its own test and falls to the catch-all, so `hint --jobs 4` is refused as an
    // unknown option.
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string_view word = words[at];
        if (!optionsEnded && allowed.jobs && (word == "--jobs" || word.starts_with("--jobs="))) {
            std::string_view value;
            if (word != "--jobs") {
                // "--jobs=" leaves an empty value here, which parseJobs refuses, so the message
                // quotes an empty word instead of asking for a number.
                value = word.substr(std::string_view("--jobs=").size());
            } else if (at + 1 < words.size()) {
                // Moves the loop past the value as well. Without the step "4" in `--jobs 4` would
                // be read again as the FILE.
                value = words[++at];
            } else {
                return usageError(err, command, "--jobs needs a number");
            }
            const std::optional<int> jobs = parseJobs(value);
            if (!jobs)
                return usageError(err, command,
                    "--jobs needs a whole number from 1 to " + std::to_string(MaxJobs) + ", not "
                        + quoted(value));
            arguments.jobs = *jobs;
        } else if (!optionsEnded && allowed.words && (word == "--words" || word.starts_with("--words="))) {
            std::string_view value;
            if (word != "--words") {
                value = word.substr(std::string_view("--words=").size());
            } else if (at + 1 < words.size()) {
                // As with --jobs, the following word is used up as the value even when it starts
                // with a dash, and is then refused by parseWords.
                value = words[++at];
            } else {
                return usageError(err, command, "--words needs compact or plain");
            }
            const std::optional<Words> style = parseWords(value);
            if (!style)
                return usageError(err, command, "--words takes compact or plain, not " + quoted(value));
            arguments.words = *style;
        } else if (!optionsEnded && word == "--") {
            // A second "--" no longer matches this branch and becomes the FILE name.
            optionsEnded = true;
        } else if (!optionsEnded && word == "--help") {
            arguments.help = true;
        } else if (!optionsEnded && solveOptions && word == "--continue") {
            arguments.useContinue = true;
        } else if (!optionsEnded && solveOptions && word == "--explain") {
            arguments.explain = true;
            // Resets the detail so that the last spelling wins: `--explain=techniques --explain`
            // tells the full story.
            arguments.explainTechniques = false;
        } else if (!optionsEnded && solveOptions && word == "--explain=techniques") {
            arguments.explain = true;
            arguments.explainTechniques = true;
        } else if (!optionsEnded && solveOptions && word == "--stats") {
            arguments.stats = true;
        } else if (!optionsEnded && word.size() > 1 && word.front() == '-') {
            // The size test lets a lone "-" through to the FILE branches. A file whose name starts
            // with a dash is reached after "--" or as "./-name".
            return usageError(err, command, "unknown option " + quoted(word));
        } else if (arguments.file) {
            return usageError(err, command, "only one FILE, please (" + quoted(word) + ")");
        } else {
            arguments.file = std::string(word);
        }
    }
    // An empty result means the words were fine; the caller goes on with `arguments` filled in.
    return std::nullopt;
}

// The input: a file, or standard input for none or "-". Reports and returns
// null when the file cannot be opened.
std::istream* openInput(
    const Arguments& arguments, std::istream& standardInput, std::ifstream& file, std::ostream& err)
{
    // The returned pointer owns nothing. It points to the caller's `standardInput` or to the
    // caller's `file`, so both must outlive its use.
    if (!arguments.file || *arguments.file == "-")
        return &standardInput;
    const std::string& path = *arguments.file;
    std::error_code ignored;
    // A directory may open without an error and fail only at the first read, so it is caught here
    // for a clear message. If the check itself fails, the open below finds the reason.
    if (std::filesystem::is_directory(path, ignored)) {
        err << ProgramName << ": cannot read '" << path << "': Is a directory\n";
        return nullptr;
    }
    // Binary mode keeps the bytes as they are, with no translation of line ends on systems that
    // have one.
    file.open(path, std::ios::binary);
    if (!file) {
        // The reason is taken from errno, so no other call that could change it belongs between
        // the open and this line.
        err << ProgramName << ": cannot open '" << path << "': " << std::strerror(errno) << '\n';
        return nullptr;
    }
    return &file;
}

bool readFailed(const std::istream& in, const Arguments& arguments, std::ostream& err)
{
    // Tests bad() and not fail(): running into the end of the input sets the end and fail bits in
    // ordinary reading, while bad is kept for a real read error.
    if (!in.bad())
        return false;
    err << ProgramName << ": error reading '" << arguments.file.value_or("-") << "'\n";
    return true;
}

// The frame every command shares: its options and --help, the input, the
// work, and a read error of the input reported after the output is flushed.
// `finish` runs last, when the input was read to its end (solve's --stats).
template<typename Work, typename Finish>
int runCommand(std::span<const std::string_view> words, std::string_view command,
    const CommandOptions& allowed, std::string_view help, std::istream& standardInput, std::ostream& out,
    std::ostream& err, Work work, Finish finish)
{
    Arguments arguments;
    // The parser has already written its message, so the status is passed on and no input is
    // opened.
    if (const std::optional<int> status = parseArguments(words, command, allowed, arguments, err))
        return *status;
    // Answered before the input is opened, so --help works beside a FILE that does not exist and
    // does not wait for standard input.
    if (arguments.help) {
        out << help;
        return 0;
    }
    // Declared here and not in openInput, because `in` may point to it until the command is done.
    std::ifstream file;
    std::istream* in = openInput(arguments, standardInput, file, err);
    if (!in)
        return 2;
    // The status of the work is held back until the stream has been looked at: a read error gives
    // 2 even where the work returned 0 or 1, since its output may then cover just part of the
    // input.
    const int status = work(*in, arguments);
    out.flush();
    if (readFailed(*in, arguments, err))
        return 2;
    // Cannot change the exit status, and is passed over when the read failed, so statistics over
    // half an input are not printed.
    finish(arguments);
    return status;
}

// 0 can stand for "not given" because parseJobs refuses it as a value. The default is looked up
// when the work starts, not when the options are parsed.
int jobsOf(const Arguments& arguments)
{
    return arguments.jobs != 0 ? arguments.jobs : defaultJobs();
}

int runSolve(std::span<const std::string_view> words, std::istream& standardInput, std::ostream& out,
    std::ostream& err)
{
    // Both lambdas below capture these by reference: the work sets the start and fills the tally,
    // and the finish reads them. They live in this function because runCommand calls the two one
    // after the other and passes nothing between them.
    std::chrono::steady_clock::time_point start;
    SolveTally tally;
    return runCommand(
        words, "solve", { .solve = true, .jobs = true, .words = true }, solveHelp(), standardInput, out, err,
        [&](std::istream& in, const Arguments& arguments) {
            // Taken once the input is open, so parsing and opening are not in the time. The steady
            // clock is used because it does not jump when the system time is set.
            start = std::chrono::steady_clock::now();
            return solveStream(in, out, err,
                { .useContinue = arguments.useContinue,
                    .stats = arguments.stats,
                    .explain = arguments.explain,
                    .explainDetail
                    = arguments.explainTechniques ? LogDetail::Techniques : LogDetail::Everything,
                    .jobs = jobsOf(arguments),
                    .words = arguments.words },
                tally);
        },
        [&](const Arguments& arguments) {
            if (arguments.stats) {
                // Counts in seconds with a fraction, whatever the tick of the clock: 1500
                // milliseconds become 1.5. It goes to `err`, so the lines on `out` stay the same
                // with or without --stats.
                const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
                err << statsLine(tally, seconds.count()) << '\n';
            }
        });
}

int runCheck(std::span<const std::string_view> words, std::istream& standardInput, std::ostream& out,
    std::ostream& err)
{
    // checkStream returns 0 or 1 and keeps the input order for any number of jobs, so the job
    // count here affects the speed and not the output. The empty finish is there because
    // runCommand always calls one.
    return runCommand(
        words, "check", { .jobs = true }, checkHelp(), standardInput, out, err,
        [&](std::istream& in, const Arguments& arguments) {
            return checkStream(in, out, err, jobsOf(arguments));
        },
        [](const Arguments&) {});
}

int runRate(std::span<const std::string_view> words, std::istream& standardInput, std::ostream& out,
    std::ostream& err)
{
    // Takes the same shared options as check, and differs in the help text and in the work done on
    // the stream.
    return runCommand(
        words, "rate", { .jobs = true }, rateHelp(), standardInput, out, err,
        [&](std::istream& in, const Arguments& arguments) {
            return rateStream(in, out, err, jobsOf(arguments));
        },
        [](const Arguments&) {});
}

int runHint(std::span<const std::string_view> words, std::istream& standardInput, std::ostream& out,
    std::ostream& err)
{
    // `jobs` is left unset, so --jobs is an unknown option here, in agreement with HintHelpText.
    return runCommand(
        words, "hint", { .words = true }, HintHelpText, standardInput, out, err,
        [&](std::istream& in, const Arguments& arguments) {
            return hintStream(in, out, err, arguments.words);
        },
        [](const Arguments&) {});
}

int runReplay(std::span<const std::string_view> words, std::istream& standardInput, std::ostream& out,
    std::ostream& err)
{
    // The empty braces leave every optional group off: replay takes --help, "--" and one FILE.
    return runCommand(
        words, "replay", {}, ReplayHelpText, standardInput, out, err,
        // The whole script is read and checked before the first action runs.
        [&](std::istream& in, const Arguments&) { return replayScript(in, out, err); },
        [](const Arguments&) {});
}

} // namespace

std::string_view mainHelp()
{
    return MainHelpText;
}
std::string_view solveHelp()
{
    // Joined once, at the first call, and kept until the program ends. The static is needed
    // because a view is returned: a local string would be gone when the caller reads it.
    static const std::string text = std::string(SolveHelpStart) + std::string(PuzzleListHelpEnd);
    return text;
}
std::string_view checkHelp()
{
    // Static for the same reason as in solveHelp: the returned view must not outlive its string.
    static const std::string text = std::string(CheckHelpStart) + std::string(PuzzleListHelpEnd);
    return text;
}
std::string_view rateHelp()
{
    // Kept alive as a static too, since runCommand gets this text as a view and prints it later.
    static const std::string text = std::string(RateHelpStart) + std::string(PuzzleListHelpEnd);
    return text;
}
std::string_view hintHelp()
{
    // A view of a constant, so nothing has to be built or kept, unlike the three joined texts
    // above.
    return HintHelpText;
}
namespace {

// Describes a command without any input, hence no FILE in the usage line and no status for a
// failed read.
constexpr std::string_view TechniquesHelpText = R"(Usage: sudoku-helper-cli techniques

Lists every technique the helper names (in the hint, the steps, 'rate' and
'generate'), simplest first, one per line: its name, the level of 'generate'
it puts a puzzle at ("-" for the trial, which has none), its score on the
explainer scale, and what it is, each field separated by a tab.

Options:
  --help      show this help and exit

Exit status: 0, or 2 for a usage error.
)";

// Does not use runCommand, which would accept a FILE and open standard input when none is given.
// With no option but --help, the two checks below are the whole parser.
int runTechniques(std::span<const std::string_view> words, std::ostream& out, std::ostream& err)
{
    // Counts only as the single word. `techniques --help x` falls to the next check and is
    // refused, with "--help" as the word quoted.
    if (words.size() == 1 && words.front() == "--help") {
        out << TechniquesHelpText;
        return 0;
    }
    if (!words.empty()) {
        return usageError(err, "techniques", "techniques takes no argument, not " + quoted(words.front()));
    }
    out << techniqueListing();
    return 0;
}

} // namespace

std::string_view replayHelp()
{
    return ReplayHelpText;
}

// Expects the words without the program's own name: the first one is already the command.
int runCommandLine(std::span<const std::string_view> arguments, std::istream& standardInput,
    std::ostream& out, std::ostream& err)
{
    // The command name passed on is empty because none is known yet, and this return also guards
    // front() and subspan(1) below, which need at least one word.
    if (arguments.empty())
        return usageError(
            err, "", "a command is needed: solve, check, rate, hint, generate, techniques, book or replay");
    const std::string_view command = arguments.front();
    // Empty for a command given alone. Each command sees just the words after its name, so its
    // parser never meets the name itself.
    const std::span<const std::string_view> rest = arguments.subspan(1);
    // Matches only as the first word; what follows it is ignored. `solve --help` goes to the
    // command and prints its own text.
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
    if (command == "check")
        return runCheck(rest, standardInput, out, err);
    if (command == "rate")
        return runRate(rest, standardInput, out, err);
    if (command == "hint")
        return runHint(rest, standardInput, out, err);
    if (command == "replay")
        return runReplay(rest, standardInput, out, err);
    // Gets no standardInput, as it makes puzzles and reads none; the same holds for techniques
    // below.
    if (command == "generate")
        return runGenerate(rest, out, err);
    if (command == "techniques")
        return runTechniques(rest, out, err);
    // The words go on unparsed: book has options that parseArguments does not know, and a parser
    // of its own.
    if (command == "book")
        return runBook(rest, standardInput, out, err);
    // Just picks the better message: "--jobs" typed before a command is called an unknown option,
    // while a misspelt or empty word is called an unknown command.
    if (command.starts_with("-"))
        return usageError(err, "", "unknown option " + quoted(command));
    return usageError(err, "", "unknown command " + quoted(command));
}

} // namespace sudoku::cli
