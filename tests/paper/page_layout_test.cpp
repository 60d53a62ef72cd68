// The pages of a puzzle book as the layout gives them: every box and text in
// millimetres, checked against the paper, the margins and the puzzles.

#include "book_puzzles.h"
#include "page_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sudoku::paper {
namespace {

// Puzzles with one solution each, and one with more than one (no answer).
const std::vector<std::string> Puzzles = {
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..",
    "2...8.3...6..7..84.3.5..2.9...1.54.8.........4.27.6...3.1..7.4.72..4..6...4.1...3",
    "......9.7...42.18....7.5.261..9.4....5.....4....5.7..992.1.8....34.59...5.7......",
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
    "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....",
    "6.....8.3.4.7.................5.4.7.3..2.....1.6.......2.....5.....8.6......1....",
    "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....",
};
// The empty grid of 81 cells. Every filled grid completes it, so it has no single answer; the
// first test asserts that its solution comes back empty and then expects no answer board for it.
const std::string NotUnique
    = ".................................................................................";

// Keeps the order of the strings, so the puzzle index a board carries leads back to the same
// entry. The last-but-one test passes true where this passes false, and gets a note that is not
// empty.
std::vector<BookPuzzle> bookOf(const std::vector<std::string>& givens)
{
    std::vector<BookPuzzle> book;
    for (const std::string& puzzle : givens)
        book.push_back(bookPuzzle(puzzle, false));
    return book;
}

// Tolerance in millimetres for rounding in sums of coordinates: an edge that comes out at
// 200.0000000001 still counts as inside a limit of 200.
constexpr double Slack = 1e-9;

// Touching edges count as inside. A box of no width and height works too, which is how the ends of
// lines are tested as points.
bool inside(const Box& inner, const Box& outer)
{
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.right() <= outer.right() + Slack
        && inner.bottom() <= outer.bottom() + Slack;
}

// Strict comparisons, so boxes that share just an edge are apart: with x from 10 to 50 and from 50
// to 90, the test 50 < 50 fails.
bool overlap(const Box& a, const Box& b)
{
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Moves each side out by the given length, so the width grows by twice as much: a box 90 wide
// grown by 0.5 starts 0.5 earlier and is 91 wide.
Box grown(const Box& box, double by)
{
    return { box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by };
}

Box printable(const PageSize& size)
{
    return { PageMargin, PageMargin, size.width - 2 * PageMargin, size.height - 2 * PageMargin };
}

// The board on `page` whose grid holds the point, and the cell (0..80) there.
struct Hit
{
    // Points into the page's own vector of boards, so it holds as long as that page lives and its
    // boards are not changed. Null when the point lies on no board.
    const BoardPlace* board = nullptr;
    int cell = -1;
};

// Points on a frame are left out, which keeps column and row within 0 to 8. For a board at x 20, y
// 20 and 90 wide, the point (47, 35) gives column 2 and row 1, so cell 11.
Hit boardAt(const Page& page, double x, double y)
{
    for (const BoardPlace& board : page.boards) {
        if (x > board.box.x && x < board.box.right() && y > board.box.y && y < board.box.bottom()) {
            // The width serves for the rows as well, as the boards are square; the first test
            // checks that before it calls this.
            const double cell = board.box.width / 9;
            const int column = static_cast<int>((x - board.box.x) / cell);
            const int row = static_cast<int>((y - board.box.y) / cell);
            return { &board, row * 9 + column };
        }
    }
    return {};
}

std::string label(Paper paper, int perPage, bool answers)
{
    return std::string(paper == Paper::A4 ? "A4" : "Letter") + ", " + std::to_string(perPage) + " to a page"
        + (answers ? ", answers" : "");
}

// Every per-page count on both papers, with and without answers: the pages
// the options call for, boards inside the margins and apart, each digit
// drawn in its own cell, the boards' digits in reading order.
TEST(PageLayout, BooksOfEveryCountOnBothPapersKeepBoardsInsideApartAndDigitsInTheirCells)
{
    std::vector<std::string> givens = Puzzles;
    // Goes last so that the expected order of answers is the order of puzzles without its final
    // entry.
    givens.push_back(NotUnique);
    const std::vector<BookPuzzle> puzzles = bookOf(givens);
    ASSERT_TRUE(puzzles.back().solution.empty());
    const int count = static_cast<int>(puzzles.size());
    const int answered = count - 1;

    for (const Paper paper : { Paper::A4, Paper::Letter }) {
        for (const int perPage : PuzzlesPerPageChoices) {
            for (const bool answers : { false, true }) {
                SCOPED_TRACE(label(paper, perPage, answers));
                const BookOptions options {
                    .paper = paper, .perPage = perPage, .answers = answers, .title = "Train puzzles"
                };
                const BookLayout book = layoutBook(puzzles, options);
                // Division rounded up: eight puzzles at six to a page give (8 + 5) / 6 = 2 pages,
                // and the seven with an answer give (7 + 5) / 6 = 2 more.
                const int puzzlePages = (count + perPage - 1) / perPage;
                const int answerPages = answers ? (answered + perPage - 1) / perPage : 0;
                // A wrong count ends the test here, because the loop below tells answer pages from
                // puzzle pages by their index alone.
                ASSERT_EQ(static_cast<int>(book.pages.size()), puzzlePages + answerPages);
                EXPECT_DOUBLE_EQ(book.size.width, paper == Paper::A4 ? 210.0 : 215.9);
                EXPECT_DOUBLE_EQ(book.size.height, paper == Paper::A4 ? 297.0 : 279.4);
                const Box margins = printable(book.size);

                std::vector<int> puzzleOrder, answerOrder;
                for (std::size_t p = 0; p < book.pages.size(); ++p) {
                    const Page& page = book.pages[p];
                    // Answers start on a page of their own after the last puzzle page, even when
                    // that page has room left.
                    const bool answerPage = static_cast<int>(p) >= puzzlePages;
                    EXPECT_LE(static_cast<int>(page.boards.size()), perPage);
                    // The order of the texts is part of what is checked: the title comes first and
                    // the page number last.
                    EXPECT_EQ(page.texts.back().text,
                        "Page " + std::to_string(p + 1) + " of " + std::to_string(book.pages.size()));
                    EXPECT_EQ(
                        page.texts.front().text, answerPage ? "Train puzzles: answers" : "Train puzzles");

                    for (std::size_t i = 0; i < page.boards.size(); ++i) {
                        const BoardPlace& board = page.boards[i];
                        EXPECT_EQ(board.answer, answerPage);
                        (answerPage ? answerOrder : puzzleOrder).push_back(board.puzzle);
                        EXPECT_NEAR(board.box.width, board.box.height, Slack);
                        // The thick frame's outer half counts too.
                        EXPECT_TRUE(inside(grown(board.box, ThickLine / 2), margins)) << "board " << i;
                        // Each board is compared with those before it, which covers each pair
                        // once.
                        for (std::size_t j = 0; j < i; ++j)
                            EXPECT_FALSE(overlap(
                                grown(board.box, ThickLine / 2), grown(page.boards[j].box, ThickLine / 2)))
                                << "boards " << j << " and " << i;
                    }
                    for (const Text& text : page.texts)
                        EXPECT_TRUE(inside(text.box, margins)) << text.text;
                    for (const Line& line : page.lines) {
                        // Both ends must lie on the same board; a box is convex, so the line
                        // between them then lies on it too.
                        const bool onABoard = std::any_of(
                            page.boards.begin(), page.boards.end(), [&](const BoardPlace& board) {
                                const Box edge = grown(board.box, Slack);
                                return inside({ line.x1, line.y1, 0, 0 }, edge)
                                    && inside({ line.x2, line.y2, 0, 0 }, edge);
                            });
                        EXPECT_TRUE(onABoard) << "a line off every board";
                    }
                    // Nine rows and nine columns need ten lines each way to bound them, hence 20
                    // for a board.
                    EXPECT_EQ(page.lines.size(), 20 * page.boards.size());

                    // Each digit in its cell, as the puzzle (or its answer) has it there.
                    std::vector<std::string> drawn(page.boards.size(), std::string(81, '.'));
                    // Starts below cell 0, so a digit in the first cell passes the test for order.
                    // The strict comparison also refuses a second digit in one cell.
                    std::vector<int> lastCell(page.boards.size(), -1);
                    for (const Text& text : page.texts) {
                        if (text.role != TextRole::Given && text.role != TextRole::Solved)
                            continue;
                        // The middle of the text's box decides the cell.
                        const Hit hit = boardAt(
                            page, text.box.x + text.box.width / 2, text.box.y + text.box.height / 2);
                        ASSERT_NE(hit.board, nullptr) << text.text;
                        const std::size_t b = static_cast<std::size_t>(hit.board - page.boards.data());
                        EXPECT_GT(hit.cell, lastCell[b]) << "digits in reading order";
                        lastCell[b] = hit.cell;
                        EXPECT_TRUE(inside(text.box, hit.board->box));
                        // Must hold before the first character is read in the next line.
                        ASSERT_EQ(text.text.size(), 1u);
                        drawn[b][static_cast<std::size_t>(hit.cell)] = text.text[0];
                        const BookPuzzle& puzzle = puzzles[static_cast<std::size_t>(hit.board->puzzle)];
                        // The role depends on the puzzle and not on the kind of page: a given
                        // keeps its role on an answer board, and the digits filled in around it
                        // are Solved.
                        const bool given = puzzle.givens[static_cast<std::size_t>(hit.cell)] != '.';
                        EXPECT_EQ(text.role, given ? TextRole::Given : TextRole::Solved);
                    }
                    for (std::size_t b = 0; b < page.boards.size(); ++b) {
                        const BookPuzzle& puzzle = puzzles[static_cast<std::size_t>(page.boards[b].puzzle)];
                        // Comparing whole strings also catches a digit that was not drawn, since
                        // its place keeps the dot.
                        EXPECT_EQ(drawn[b], page.boards[b].answer ? puzzle.solution : puzzle.givens);
                    }
                    // The caption says whose board it is.
                    for (const BoardPlace& board : page.boards) {
                        // A caption is matched by position: its left edge is the board's and its
                        // lower edge meets the board's top.
                        const auto caption
                            = std::find_if(page.texts.begin(), page.texts.end(), [&](const Text& text) {
                                  return text.role == TextRole::Caption
                                      && std::abs(text.box.x - board.box.x) < Slack
                                      && std::abs(text.box.bottom() - board.box.y) < Slack;
                              });
                        ASSERT_NE(caption, page.texts.end());
                        // Indexes count from 0 and captions from 1.
                        const std::string number = std::to_string(board.puzzle + 1);
                        EXPECT_EQ(
                            caption->text, board.answer ? "Answer to puzzle " + number : "Puzzle " + number);
                    }
                }
                std::vector<int> expected(static_cast<std::size_t>(count));
                for (int i = 0; i < count; ++i)
                    expected[static_cast<std::size_t>(i)] = i;
                EXPECT_EQ(puzzleOrder, expected);
                expected.pop_back(); // the puzzle without one answer
                EXPECT_EQ(answerOrder, answers ? expected : std::vector<int>());
            }
        }
    }
}

// Cells big enough for a pencil where one board has the page (at least
// 12 mm); smaller ones as more share it, never too small to write in.
TEST(PageLayout, CellSizes)
{
    const struct
    {
        int perPage;
        double least;
    } cases[] = { { 1, 12.0 }, { 2, 11.0 }, { 4, 9.0 }, { 6, 7.0 } };
    for (const Paper paper : { Paper::A4, Paper::Letter }) {
        // Starts above the largest cell size, so that the first count has no earlier one to be
        // measured against.
        double larger = MaxCellSize + 1;
        for (const auto& c : cases) {
            for (const bool titled : { false, true }) {
                const double cell = cellSize(paper, c.perPage, titled);
                EXPECT_GE(cell, c.least) << label(paper, c.perPage, false) << (titled ? ", titled" : "");
                EXPECT_LE(cell, larger);
                // Twice a multiple of a half is whole: 12.5 gives 25 and passes, 12.3 gives 24.6
                // against 24 and fails.
                EXPECT_DOUBLE_EQ(cell * 2, std::floor(cell * 2)) << "half millimetres";
            }
            // Updated after both titled cases, so that each of them is compared with the untitled
            // size of the count before.
            larger = cellSize(paper, c.perPage, false);
        }
    }
}

// The clean page of one puzzle: centred across the page, no number in its
// caption, the user's digits in their own ink beside the givens.
TEST(PageLayout, OnePuzzleAloneIsCentredWithTheUsersDigitsInTheirOwnInk)
{
    BookPuzzle puzzle = bookPuzzle(Puzzles[0], false);
    // One character for each cell, a dot for no digit. The last test shows that an ink string of
    // another length is refused, while an empty one is accepted.
    puzzle.usersDigits = std::string(81, '.');
    puzzle.usersDigits[0] = '4'; // r1c1, empty in the puzzle
    puzzle.usersDigits[2] = '7'; // r1c3 holds a given: the given is drawn
    for (const Paper paper : { Paper::A4, Paper::Letter }) {
        for (const bool ink : { false, true }) {
            BookPuzzle shown = puzzle;
            if (!ink)
                shown.usersDigits.clear();
            const BookLayout book
                = layoutBook(std::vector { shown }, { .paper = paper, .perPage = 1, .numbered = false });
            ASSERT_EQ(book.pages.size(), 1u);
            const Page& page = book.pages[0];
            ASSERT_EQ(page.boards.size(), 1u);
            const Box& board = page.boards[0].box;
            EXPECT_NEAR(board.x + board.width / 2, book.size.width / 2, Slack);
            EXPECT_GE(board.width / 9, 12.0);
            // Gathered in the order of the page's texts, which makes the comparisons below a check
            // of reading order too.
            std::string users, givens;
            for (const Text& text : page.texts) {
                EXPECT_NE(text.role, TextRole::Caption) << "no caption without a note: " << text.text;
                if (text.role == TextRole::UsersDigit)
                    users += text.text;
                if (text.role == TextRole::Given)
                    givens += text.text;
            }
            // The 7 set on the given in the third cell must not appear, so 4 is the whole of the
            // user's ink.
            EXPECT_EQ(users, ink ? "4" : "");
            // The 32 givens of the first puzzle, the same with and without the user's digits.
            EXPECT_EQ(givens, "32693511864812978678226958239513");
        }
    }
}

TEST(PageLayout, NotesFollowTheNumberAndAnswersOfNoPuzzleMakeNoPage)
{
    BookPuzzle puzzle = bookPuzzle(Puzzles[0], true);
    EXPECT_FALSE(puzzle.note.empty());
    // Without a title the first text of the page is the first board's caption, or the plain
    // heading on an answer page.
    const BookLayout book
        = layoutBook(std::vector { puzzle, bookPuzzle(NotUnique, false) }, { .perPage = 2, .answers = true });
    // Two puzzles fill one page at two to a page. The empty grid has no answer, so the second page
    // carries one board.
    ASSERT_EQ(book.pages.size(), 2u);
    EXPECT_EQ(book.pages[0].texts.front().text, "Puzzle 1 (" + puzzle.note + ")");
    EXPECT_EQ(book.pages[1].texts.front().text, "Answers");
    ASSERT_EQ(book.pages[1].boards.size(), 1u);

    // A book of no puzzles has no pages at all, even when answers are asked for.
    EXPECT_TRUE(layoutBook({}, { .perPage = 4, .answers = true }).pages.empty());
}

TEST(PageLayout, RefusesWhatItCannotLayOut)
{
    const std::vector<BookPuzzle> one = bookOf({ Puzzles[0] });
    // Zero, a negative count and counts between or beyond the ones offered are refused alike.
    for (const int perPage : { 0, 3, 5, 8, -1 })
        EXPECT_THROW(layoutBook(one, { .perPage = perPage }), LayoutError) << perPage;
    BookPuzzle shortPuzzle = one[0];
    // Leaves 80 cells.
    shortPuzzle.givens.pop_back();
    EXPECT_THROW(layoutBook(std::vector { shortPuzzle }, {}), LayoutError);
    BookPuzzle shortInk = one[0];
    // Neither empty nor 81 characters long.
    shortInk.usersDigits = "12";
    EXPECT_THROW(layoutBook(std::vector { shortInk }, {}), LayoutError);
}

} // namespace
} // namespace sudoku::paper
