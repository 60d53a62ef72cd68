// `book`: a PDF of puzzles and answers, read back with a text extractor as a
// person's tools would read it, and its usage errors.

#include "book_text.h"
#include "cli_fixtures.h"
#include "command_line.h"
#include "generator.h"
#include "ladder.h"
#include "solution_counter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace sudoku::cli {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as the program wrote them. A file that cannot be opened reads as an
// empty string, so a missing output shows up in the comparison that follows.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Inside single quotes the shell takes everything literally but the quote itself. That one closes
// the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& word)
{
    std::string quoted = "'";
    for (const char ch : word)
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

// Gives the exit status of the command, or -1 if it did not exit normally, for instance when a
// signal ended it. No expected status matches -1.
int shell(const std::string& command)
{
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each test writes in a folder of its own: ctest runs them side by side.
class Book : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process number and the test name together keep parallel runs apart. The folder is
        // cleared first in case an earlier process with the same number left one behind.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder
            = fs::temp_directory_path() / ("sudoku-book-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The program as a process, `input` on its standard input.
    Outcome run(const std::vector<std::string>& arguments, const std::string& input = "")
    {
        // The temporary stream closes at the end of this statement, so the input is on disk before
        // the shell starts. It is written even when empty, because the redirection below needs the
        // file to exist.
        std::ofstream(folder / "in.txt", std::ios::binary) << input;
        // The program starts inside the test's folder, so tests can pass plain file names and find
        // the same names in its messages.
        std::string command = "cd " + shellQuoted(folder.string()) + " && " + shellQuoted(SUDOKU_CLI_PROGRAM);
        for (const std::string& argument : arguments)
            command += " " + shellQuoted(argument);
        // The redirections stay unquoted for the shell to act on. They leave out.txt and err.txt
        // in the folder, which the test that lists its contents counts on.
        command += " <in.txt >out.txt 2>err.txt";
        const int status = shell(command);
        return { status, readFile(folder / "out.txt"), readFile(folder / "err.txt") };
    }

    // The PDF's text as `pdftotext -raw` reads it.
    std::string pdfText(const std::string& name)
    {
        const fs::path pdf = folder / name;
        const fs::path text = folder / (name + ".txt");
        // A failed extraction is recorded but does not stop the test here; the text read next is
        // then probably empty, and the checks on it fail as well.
        EXPECT_EQ(shell(std::string(SUDOKU_PDFTOTEXT) + " -raw " + shellQuoted(pdf.string()) + " "
                      + shellQuoted(text.string())),
            0);
        return readFile(text);
    }

    fs::path folder;
};

using test::BookText;
using test::digitsOf;

BookText readBook(const std::string& text)
{
    return test::readBookText(text);
}

// The counter is given spaces for empty cells, where the puzzle lines have dots. It returns the
// solution the printed answers are compared with.
std::string solutionOf(const std::string& puzzle)
{
    std::string board = puzzle;
    for (char& ch : board) {
        if (ch == '.')
            ch = ' ';
    }
    return countSolutions(board).solution;
}

// Every per-page count, on both papers: the pages the options call for, and
// the very puzzles of `generate` with their answers, in order, each unique
// and at its level.
TEST_F(Book, AGeneratedBookHoldsThePuzzlesOfGenerateAndTheirAnswersInOrder)
{
    // The reference list comes from generate with the same level, count and seed as the books
    // below. It is made once, ahead of the loop, so every layout is held to the same five puzzles.
    const Outcome generated = commandLine({ "generate", "--level", "hard", "--count", "5", "--seed", "7" });
    ASSERT_EQ(generated.status, 0);
    const std::vector<std::string> puzzles = linesOf(generated.out);
    ASSERT_EQ(puzzles.size(), 5u);
    for (const std::string& puzzle : puzzles) {
        // Rating the puzzles here lets the loop compare digits only: a book that prints these very
        // puzzles also has the right level and unique solutions.
        const Rating rating = ratePuzzle(puzzle);
        EXPECT_EQ(rating.solutions, SolutionKind::Unique) << puzzle;
        EXPECT_EQ(puzzleLevel(rating), Level::Hard) << puzzle;
    }

    // Puzzles and answers start on pages of their own, so each half is rounded up separately. Five
    // puzzles at two to a page take 3 + 3 = 6 pages, at four 2 + 2 = 4, and at six 1 + 1 = 2.
    const struct
    {
        std::string perPage;
        std::string paper;
        int pages;
        std::string size; // as pdfinfo gives it, in points
    } cases[] = {
        { "1", "a4", 10, "595 x 842" },
        { "2", "letter", 6, "612 x 792" },
        { "4", "a4", 4, "595 x 842" },
        { "6", "letter", 2, "612 x 792" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perPage + " to a page on " + c.paper);
        const Outcome outcome
            = run({ "book", "--level", "hard", "--count", "5", "--seed", "7", "--per-page", c.perPage,
                "--paper", c.paper, "--answers", "--levels", "--title", "On the train", "-o", "book.pdf" });
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.err, "");
        // The whole line is compared, so any extra output fails too.
        EXPECT_EQ(outcome.out, "book.pdf: " + std::to_string(c.pages) + " pages, 5 puzzles, seed 7\n");

        const BookText book = readBook(pdfText("book.pdf"));
        EXPECT_EQ(book.pages, c.pages);
        // Five puzzles followed by their five answers. This is an ASSERT because the loop below
        // indexes up to 9.
        ASSERT_EQ(book.boards.size(), 10u);
        for (std::size_t i = 0; i < 5; ++i) {
            const std::string number = std::to_string(i + 1);
            const test::BookBoard& puzzle = book.boards[i];
            // Only the start of the caption is fixed; what follows the level inside the brackets
            // is left open.
            EXPECT_TRUE(puzzle.caption.starts_with("Puzzle " + number + " (hard, ")) << puzzle.caption;
            EXPECT_EQ(puzzle.digits, digitsOf(puzzles[i])) << puzzle.caption;
            const test::BookBoard& answer = book.boards[5 + i];
            EXPECT_EQ(answer.caption, "Answer to puzzle " + number);
            // The expected answer is solved afresh from the generated puzzle, not taken from the
            // book.
            EXPECT_EQ(answer.digits, solutionOf(puzzles[i])) << answer.caption;
        }
        // Page numbers and titles are all the rest.
        int numbered = 0;
        for (const std::string& line : book.otherLines) {
            // The counter goes up with each page line, so the numbers must run from 1 without a
            // gap or a repeat. The check after the loop catches missing lines at the end, which
            // this one cannot see.
            if (line.starts_with("Page "))
                EXPECT_EQ(line, "Page " + std::to_string(++numbered) + " of " + std::to_string(c.pages));
            else
                EXPECT_TRUE(line == "On the train" || line == "On the train: answers") << line;
        }
        EXPECT_EQ(numbered, c.pages);

        const fs::path info = folder / "info.txt";
        ASSERT_EQ(shell(std::string(SUDOKU_PDFINFO) + " " + shellQuoted((folder / "book.pdf").string()) + " >"
                      + shellQuoted(info.string())),
            0);
        const std::string infoText = readFile(info);
        // The run of spaces is part of the match, as pdfinfo lines up its values in a column.
        EXPECT_NE(infoText.find("Page size:       " + c.size + " pts"), std::string::npos) << infoText;
        EXPECT_NE(infoText.find("Title:           On the train"), std::string::npos) << infoText;
    }
}

// Puzzles of a list, from a file or standard input: in their order, and no
// answer page for a puzzle without exactly one solution.
TEST_F(Book, ABookOfAListKeepsItsOrderAndAnswersOnlyWhatHasOneAnswer)
{
    // A lone 1 in the last cell leaves many solutions, so this puzzle is printed but gets no
    // answer.
    const std::string many = std::string(80, '.') + "1";
    std::ofstream(folder / "list.txt") << Easy << '\n' << many << '\n' << Stuck << '\n';
    // The same list goes in both ways, and the expectations are shared, so file and standard input
    // must give the same book.
    for (const bool fromStandardInput : { false, true }) {
        SCOPED_TRACE(fromStandardInput ? "standard input" : "file");
        const std::string input = fromStandardInput ? readFile(folder / "list.txt") : "";
        const Outcome outcome = run({ "book", fromStandardInput ? "-" : "list.txt", "--per-page", "2",
                                        "--answers", "-o", "list.pdf" },
            input);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        // Three puzzles at two to a page take two pages and the two answers one more. No seed is
        // named, since nothing was generated.
        EXPECT_EQ(outcome.out, "list.pdf: 3 pages, 3 puzzles\n");
        const BookText book = readBook(pdfText("list.pdf"));
        EXPECT_EQ(book.pages, 3);
        // Answers keep the number of their puzzle: the one for puzzle 3 comes straight after the
        // one for puzzle 1 and is not renumbered.
        const std::vector<std::string> expected
            = { "Puzzle 1", "Puzzle 2", "Puzzle 3", "Answer to puzzle 1", "Answer to puzzle 3" };
        ASSERT_EQ(book.boards.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(book.boards[i].caption, expected[i]);
        EXPECT_EQ(book.boards[0].digits, digitsOf(Easy));
        // The digits of a board leave out its empty cells, so the puzzle with one given reads as
        // just that digit.
        EXPECT_EQ(book.boards[1].digits, "1");
        EXPECT_EQ(book.boards[2].digits, digitsOf(Stuck));
        EXPECT_EQ(book.boards[3].digits, EasySolved);
        EXPECT_EQ(book.boards[4].digits, solutionOf(Stuck));
    }
}

// A book that cannot be made leaves any file of its name as it was.
TEST_F(Book, NothingIsWrittenWhenTheListHasABadLineOrTheFileCannotBeMade)
{
    // The second line is one character short. The first is a good puzzle, so the command has to
    // refuse the list as a whole and not make a book of what it could read.
    std::ofstream(folder / "bad.txt") << Easy << '\n' << Easy.substr(1) << '\n';
    // Stands in for a book made earlier. Both failing list commands name it as their output, and
    // its text must survive them.
    std::ofstream(folder / "old.pdf") << "the book before";
    const Outcome bad = run({ "book", "bad.txt", "-o", "old.pdf" });
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, "sudoku-helper-cli: 'bad.txt': line 2: 80 characters, expected 81\n");
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(readFile(folder / "old.pdf"), "the book before");

    // A list that cannot be opened ends with status 2, while a list with a bad line ends with 1.
    const Outcome missing = run({ "book", "missing.txt", "-o", "old.pdf" });
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "sudoku-helper-cli: cannot open 'missing.txt': No such file or directory\n");

    // Here the input is fine and the output folder does not exist. Only the start of the message
    // is compared, which leaves the reason after the name open.
    const Outcome nowhere
        = run({ "book", "--level", "easy", "--seed", "1", "-o", "no/such/folder/book.pdf" });
    EXPECT_EQ(nowhere.status, 2);
    EXPECT_TRUE(nowhere.err.starts_with("sudoku-helper-cli: Cannot create file no/such/folder/book.pdf"))
        << nowhere.err;
    EXPECT_EQ(nowhere.out, "");

    EXPECT_EQ(readFile(folder / "old.pdf"), "the book before");
    // Listing the folder shows that no partial or temporary file stayed behind. What remains is
    // the two files made here and the three that run writes.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no set order, so they are sorted before the
    // comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string> { "bad.txt", "err.txt", "in.txt", "old.pdf", "out.txt" }));
}

// These commands run through commandLine without the fixture and its folder, since each is
// expected to fail before a book is made.
TEST(BookUsage, UsageErrorsSayWhatIsWrong)
{
    // Values are given both as a separate word and after an equals sign. The last two cases differ
    // on purpose: -o at the end has no value at all, while --output= has an empty one, and each
    // has its own message.
    const struct
    {
        std::vector<std::string_view> arguments;
        std::string message;
    } cases[] = {
        { { "book", "-o", "x.pdf" }, "book needs --level or a FILE" },
        { { "book", "--level", "easy" }, "book needs -o OUTPUT.pdf" },
        { { "book", "--level", "easy", "list.txt", "-o", "x.pdf" },
            "book takes --level or a FILE, not both" },
        { { "book", "list.txt", "--seed", "3", "-o", "x.pdf" }, "--count and --seed go with --level" },
        { { "book", "--level", "easy", "--per-page", "3", "-o", "x.pdf" },
            "--per-page needs 1, 2, 4 or 6, not '3'" },
        { { "book", "--level", "easy", "--per-page=8", "-o", "x.pdf" },
            "--per-page needs 1, 2, 4 or 6, not '8'" },
        { { "book", "--level", "easy", "--paper", "a5", "-o", "x.pdf" },
            "--paper needs a4 or letter, not 'a5'" },
        { { "book", "--level", "easiest", "-o", "x.pdf" },
            "--level needs easy, medium, hard, expert, extreme, master or nightmare, not 'easiest'" },
        { { "book", "--level", "easy", "--count", "1001", "-o", "x.pdf" },
            "--count needs a whole number from 1 to 1000, not '1001'" },
        { { "book", "--level", "easy", "--count", "0", "-o", "x.pdf" },
            "--count needs a whole number from 1 to 1000, not '0'" },
        { { "book", "a.txt", "b.txt", "-o", "x.pdf" }, "only one FILE, please ('b.txt')" },
        { { "book", "--level", "easy", "--bogus", "-o", "x.pdf" }, "unknown option '--bogus'" },
        { { "book", "--level", "easy", "-o" }, "-o needs a value" },
        { { "book", "--level", "easy", "--output=" }, "--output needs a file name" },
    };
    for (const auto& c : cases) {
        const Outcome outcome = commandLine(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.message;
        // The error text is compared in full, so each mistake must give exactly one message and
        // the hint to the help of book.
        EXPECT_EQ(
            outcome.err, "sudoku-helper-cli: " + c.message + "\nTry 'sudoku-helper-cli book --help'.\n");
        EXPECT_EQ(outcome.out, "");
    }
    // Asking for help is no error: the status is 0 and the usage goes to standard output.
    const Outcome help = commandLine({ "book", "--help" });
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: sudoku-helper-cli book ")) << help.out;
}

} // namespace
} // namespace sudoku::cli
