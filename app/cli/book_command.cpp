/*
 * Turns the words after `book` into one PDF and one closing line on standard output. runBook has
 * the words parsed into a BookArguments, checks the combinations that no single option can judge,
 * then collects the puzzles, either made from a seed or read from a list. The pages are laid out
 * from those puzzles, and Qt paints them into the file last, so a bad option or a bad list ends
 * the run before saveBookPdf is reached. Helpers that can fail write their own message and hand
 * back the exit status for runBook to return.
 */
#include "book_command.h"

#include "book_puzzles.h"
#include "generator.h"
#include "page_layout.h"
#include "paper_painter.h"
#include "puzzle_line.h"

#include "usage.h"

#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace sudoku::cli {

namespace {

// The limits in this text are typed by hand, while parseBookArguments takes its own from
// paper::MaxBookPuzzles and paper::PuzzlesPerPageChoices, so a change to those needs a change here
// too.
constexpr std::string_view BookHelpText
    = R"(Usage: sudoku-helper-cli book [--level LEVEL [--count N] [--seed S] | FILE]
                         [--per-page 1|2|4|6] [--answers] [--levels]
                         [--title TITLE] [--paper a4|letter] -o OUTPUT.pdf

Writes a book of puzzles to OUTPUT.pdf, ready to print: the pages the
window's File > Print Puzzles... prints for the same choices. The puzzles
are new ones at LEVEL, exactly those 'generate --level LEVEL --count N
--seed S' writes, or those of FILE (standard input for "-"), read as
'check' reads them: one 81-character line each, or printed grids. Boards
are drawn as lines and text, several to a page in reading order, each
captioned "Puzzle N"; every page is numbered at its foot. With --answers,
the answers follow on pages of their own, each captioned "Answer to puzzle
N" (a puzzle without exactly one solution has none). The text of the PDF
holds each board's digits in reading order, so a text extractor reads the
puzzles back. The file is written whole or not at all.

Options:
  --level LEVEL  new puzzles at LEVEL: easy, medium, hard, expert, extreme,
                 master or nightmare
  --count N      how many new puzzles (default 1, at most 1000)
  --seed S       a whole number from 0 to 18446744073709551615: the same
                 seed gives the same puzzles (default: taken from the clock)
  --per-page N   boards on a page: 1, 2, 4 or 6 (default 1)
  --answers      the answers after the puzzles
  --levels       each caption names the puzzle's level and hardest technique
  --title TITLE  a title atop each page
  --paper PAPER  a4 (the default) or letter
  -o, --output OUTPUT.pdf
                 the file to write (needed)
  --help         show this help and exit

On success one line on standard output: "OUTPUT.pdf: P pages, N puzzles",
and for new puzzles ", seed S". Exit status: 0 when the book was written, 1
when FILE holds something that is not a puzzle ("line N: WHAT" on standard
error; nothing is written), 2 for a usage error, a FILE that cannot be read
or an OUTPUT that cannot be written.
)";

// The optionals keep "not given" apart from a default: runBook has to see a --count that was typed
// beside a FILE to refuse it, and fills in the default of 1 only later. `levels` stands outside
// `options` because it goes into the making of each puzzle, not to the layout.
struct BookArguments
{
    bool help = false;
    std::optional<Level> level;
    std::optional<std::uint64_t> count;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> file;
    paper::BookOptions options;
    bool levels = false;
    std::optional<std::string> output;
};

// Must stay in step with the chain of names in parseBookArguments: a name added here without a
// branch there falls into the last else and its value is taken as the output path.
bool takesValue(std::string_view name)
{
    return name == "--level" || name == "--count" || name == "--seed" || name == "--per-page"
        || name == "--title" || name == "--paper" || name == "--output" || name == "-o";
}

// The options. Returns the exit status on a usage error.
std::optional<int> parseBookArguments(
    std::span<const std::string_view> words, BookArguments& arguments, std::ostream& err)
{
    bool optionsEnded = false;
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string_view word = words[at];
        // A lone "-" is a FILE, standing for standard input. After "--" every word is one, so `--
        // --answers` names a file called "--answers".
        if (optionsEnded || word == "-" || !word.starts_with("-")) {
            if (arguments.file)
                return usageError(err, "book", "only one FILE, please (" + quoted(word) + ")");
            arguments.file = std::string(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (word == "--help") {
            arguments.help = true;
            continue;
        }
        if (word == "--answers") {
            arguments.options.answers = true;
            continue;
        }
        if (word == "--levels") {
            arguments.levels = true;
            continue;
        }
        // The options with a value, as "--name VALUE" or "--name=VALUE".
        std::string_view name = word;
        std::optional<std::string_view> value;
        // The first '=' splits the word, so "--title=a=b" gives the title "a=b". The short option
        // is not split: "-o=x.pdf" stays one name and is refused as unknown.
        if (const std::size_t equals = word.find('='); word.starts_with("--") && equals != word.npos) {
            name = word.substr(0, equals);
            value = word.substr(equals + 1);
        }
        // Comes before the search for a value, so a mistyped option is reported as unknown instead
        // of swallowing the next word.
        if (!takesValue(name))
            return usageError(err, "book", "unknown option " + quoted(word));
        if (!value) {
            if (at + 1 == words.size())
                return usageError(err, "book", std::string(name) + " needs a value");
            // The next word is the value whatever it looks like: `--title --answers` sets the
            // title "--answers" and leaves the answers off.
            value = words[++at];
        }
        if (name == "--level") {
            arguments.level = levelFromName(*value);
            if (!arguments.level)
                return usageError(err, "book",
                    "--level needs easy, medium, hard, expert, extreme, master or nightmare, not "
                        + quoted(*value));
        } else if (name == "--count") {
            arguments.count = wholeNumber(*value);
            if (!arguments.count || *arguments.count < 1
                || *arguments.count > static_cast<std::uint64_t>(paper::MaxBookPuzzles))
                return usageError(err, "book",
                    "--count needs a whole number from 1 to " + std::to_string(paper::MaxBookPuzzles)
                        + ", not " + quoted(*value));
        } else if (name == "--seed") {
            arguments.seed = wholeNumber(*value);
            if (!arguments.seed)
                return usageError(err, "book",
                    "--seed needs a whole number from 0 to 18446744073709551615, not " + quoted(*value));
        } else if (name == "--per-page") {
            const std::optional<std::uint64_t> perPage = wholeNumber(*value);
            // The cast to int can fold a huge number onto a valid choice: with a 32-bit int,
            // 4294967298 becomes 2 and is found in the list. The test against 6 on the uncast
            // value refuses it, and would have to grow with a larger choice.
            if (!perPage
                || std::find(paper::PuzzlesPerPageChoices.begin(), paper::PuzzlesPerPageChoices.end(),
                       static_cast<int>(*perPage))
                    == paper::PuzzlesPerPageChoices.end()
                || *perPage > 6)
                return usageError(err, "book", "--per-page needs 1, 2, 4 or 6, not " + quoted(*value));
            arguments.options.perPage = static_cast<int>(*perPage);
        } else if (name == "--title") {
            arguments.options.title = std::string(*value);
        } else if (name == "--paper") {
            if (*value == "a4")
                arguments.options.paper = paper::Paper::A4;
            else if (*value == "letter")
                arguments.options.paper = paper::Paper::Letter;
            else
                return usageError(err, "book", "--paper needs a4 or letter, not " + quoted(*value));
        } else {
            // What is left here is "--output" or "-o", since takesValue let no other name through.
            // `name` holds the spelling the user typed, for the message.
            if (value->empty())
                return usageError(err, "book", std::string(name) + " needs a file name");
            arguments.output = std::string(*value);
        }
    }
    return std::nullopt;
}

// Qt's notes on its own set-up (no runtime folder, and the like) say
// nothing about the book; its errors are still shown.
void qtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The handler takes the place of Qt's own output, so debug, info and warning messages are
    // dropped here.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s: %s\n", ProgramName.data(), qPrintable(message));
}

// Qt's painting needs an application object for its fonts; the command
// draws off screen, whatever display there is.
std::unique_ptr<QGuiApplication> paintingApplication()
{
    // A process has one application object at most. When there is one already it is used as it
    // stands, and the null result leaves the caller nothing to destroy.
    if (QGuiApplication::instance())
        return nullptr;
    qInstallMessageHandler(qtMessage);
    // QGuiApplication takes argc by reference and needs argc and argv for as long as it lives,
    // which is past the end of this function, hence the statics. The count of 3 leaves out the
    // closing nullptr.
    static int argc = 3;
    static char name[] = "sudoku-helper-cli";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = { name, platformOption, platform, nullptr };
    return std::make_unique<QGuiApplication>(argc, argv);
}

// The puzzles of FILE, or nothing after reporting why they cannot make a
// book (`status` says how to exit).
std::optional<std::vector<std::string>> listedPuzzles(
    const std::string& path, std::istream& standardInput, std::ostream& err, int& status)
{
    std::ifstream file;
    std::istream* in = &standardInput;
    if (path != "-") {
        std::error_code ignored;
        // On Linux a directory can be opened as a stream and fails only when read, so it is caught
        // by name first. An error of the check itself counts as "not a directory", and the open
        // below then reports the real reason.
        if (std::filesystem::is_directory(path, ignored)) {
            err << ProgramName << ": cannot read '" << path << "': Is a directory\n";
            status = 2;
            return std::nullopt;
        }
        file.open(path, std::ios::binary);
        if (!file) {
            err << ProgramName << ": cannot open '" << path << "': " << std::strerror(errno) << '\n';
            status = 2;
            return std::nullopt;
        }
        in = &file;
    }
    try {
        return paper::readPuzzleList(*in);
    } catch (const paper::BookInputError& error) {
        err << ProgramName << ": " << (path == "-" ? std::string("standard input") : "'" + path + "'") << ": "
            << error.what() << '\n';
        // A stream gone bad means the reading failed; otherwise the text was read and its content
        // is at fault.
        status = in->bad() ? 2 : 1;
        return std::nullopt;
    }
}

} // namespace

std::string_view bookHelp()
{
    return BookHelpText;
}

int runBook(std::span<const std::string_view> words, std::istream& standardInput, std::ostream& out,
    std::ostream& err)
{
    BookArguments arguments;
    if (const std::optional<int> status = parseBookArguments(words, arguments, err))
        return *status;
    // Parsing is finished by now, so a wrong option beside --help still ends as a usage error,
    // while a missing level, FILE or output does not.
    if (arguments.help) {
        out << BookHelpText;
        return 0;
    }
    if (arguments.level && arguments.file)
        return usageError(err, "book", "book takes --level or a FILE, not both");
    if (!arguments.level && !arguments.file)
        return usageError(err, "book", "book needs --level or a FILE");
    if (!arguments.level && (arguments.count || arguments.seed))
        return usageError(err, "book", "--count and --seed go with --level");
    if (!arguments.output)
        return usageError(err, "book", "book needs -o OUTPUT.pdf");

    std::vector<paper::BookPuzzle> puzzles;
    std::uint64_t seed = 0;
    if (arguments.level) {
        // The seed is kept for the closing line, so a book made from the clock can be made again
        // with --seed.
        seed = arguments.seed.value_or(
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        const std::uint64_t count = arguments.count.value_or(1);
        // Each puzzle is asked for by seed and index, without the count: going from --count 3 to
        // --count 5 with one seed asks for the same first three again.
        for (std::uint64_t index = 0; index < count; ++index)
            puzzles.push_back(*paper::generatedBookPuzzle(*arguments.level, seed, index, arguments.levels));
    } else {
        int status = 0;
        const std::optional<std::vector<std::string>> listed
            = listedPuzzles(*arguments.file, standardInput, err, status);
        if (!listed)
            return status;
        for (const std::string& givens : *listed)
            puzzles.push_back(paper::bookPuzzle(givens, arguments.levels));
    }

    const paper::BookLayout book = paper::layoutBook(puzzles, arguments.options);
    // Not used by name, but it has to exist before saveBookPdf paints and stay alive until that is
    // done. The layout above runs without it, so it must not come to depend on Qt's fonts.
    const std::unique_ptr<QGuiApplication> application = paintingApplication();
    try {
        paper::saveBookPdf(
            QString::fromStdString(*arguments.output), book, QString::fromStdString(arguments.options.title));
    } catch (const paper::PaperWriteError& error) {
        err << ProgramName << ": " << error.what() << '\n';
        return 2;
    }
    // Reached only after the file was saved. One puzzle on one page with seed 7 gives "x.pdf: 1
    // page, 1 puzzle, seed 7"; a book from a FILE ends after the puzzle count.
    out << *arguments.output << ": " << book.pages.size() << (book.pages.size() == 1 ? " page, " : " pages, ")
        << puzzles.size() << (puzzles.size() == 1 ? " puzzle" : " puzzles");
    if (arguments.level)
        out << ", seed " << seed;
    out << '\n';
    return 0;
}

} // namespace sudoku::cli
