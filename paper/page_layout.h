#pragma once

// Puzzles on paper, laid out without a printer: a function from puzzles, a
// paper size and options to pages of lines and texts, every coordinate in
// millimetres from the page's top left. One painter draws the result onto
// whatever paints pages (paper_painter.h); the tests read it as it is.
//
// A board is drawn from its cell size alone: nine cells a side, thin lines
// between cells, thick ones around the boxes and the board. The digits of a
// board are texts centred in their cells, laid out in reading order, so a
// document made from the layout reads each board's digits back in order.

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace sudoku::paper {

enum class Paper { A4, Letter };

struct PageSize
{
    double width = 0; // millimetres
    double height = 0;
};

// 210 x 297 mm for A4, 8.5 x 11 inches for Letter.
PageSize pageSize(Paper paper);

// The blank edge every page keeps on each side: wider than what common
// printers cannot reach (about 6 mm), so nothing is cut.
inline constexpr double PageMargin = 15.0;

// Rectangles in millimetres: the top left corner, then the size.
struct Box
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
};

struct Line
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double width = 0; // the pen's, in millimetres
};

// What a text is, which says its face, weight and ink.
enum class TextRole {
    Title, // the book's title, atop each page of puzzles
    Caption, // above a board: "Puzzle 3", its level, or "Answer to puzzle 3"
    Given, // a given of a puzzle, or of an answer
    Solved, // an answer's digit in a cell that was empty
    UsersDigit, // a digit the user entered, in the user's own ink
    PageNumber,
};

enum class Align { Left, Centre, Right };

// A text set in `box`: vertically centred, horizontally as `align` says,
// with a face `size` millimetres high (the em height).
struct Text
{
    Box box;
    std::string text; // UTF-8
    TextRole role = TextRole::Given;
    Align align = Align::Centre;
    double size = 0;
};

// Where a board lies on its page and whose it is.
struct BoardPlace
{
    Box box; // the outer edge of the board's grid
    int puzzle = 0; // index into the puzzles laid out
    bool answer = false;
};

struct Page
{
    std::vector<Line> lines;
    std::vector<Text> texts; // in drawing order: title, then board by board, page number last
    std::vector<BoardPlace> boards;
};

struct BookLayout
{
    PageSize size;
    std::vector<Page> pages;
};

// One puzzle of a book.
struct BookPuzzle
{
    std::string givens; // 81 characters: '1'..'9' a given, anything else empty
    // 81 digits, or empty when the puzzle has no answer to print (no
    // solution, or more than one).
    std::string solution;
    // The user's own digits, printed in their own ink: 81 characters, a digit
    // where the user entered one, anything else elsewhere; empty for none.
    std::string usersDigits;
    // After "Puzzle N" in the caption, e.g. "hard, X-Wing"; empty for none.
    std::string note;
};

inline constexpr std::array<int, 4> PuzzlesPerPageChoices { 1, 2, 4, 6 };

struct BookOptions
{
    Paper paper = Paper::A4;
    int perPage = 1; // 1, 2, 4 or 6
    bool answers = false; // answer pages after the puzzles, as many to a page
    std::string title {}; // atop each page of puzzles; empty for none
    bool numbered = true; // "Puzzle N" captions; a single clean page goes without
};

// Thrown for options the layout cannot honour (a per-page count other than
// 1, 2, 4 or 6; a puzzle that is not 81 characters).
struct LayoutError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The pages of the book: the puzzles `perPage` to a page in reading order,
// each page numbered "Page N of M" at its foot; with `answers`, the answers
// of the puzzles that have one, on pages of their own after them, each
// captioned with its puzzle's number. No puzzles make no pages.
BookLayout layoutBook(std::span<const BookPuzzle> puzzles, const BookOptions& options);

// The board's cell size, millimetres, for `perPage` boards on the paper: the
// largest half millimetre that fits, never more than MaxCellSize.
double cellSize(Paper paper, int perPage, bool titled);
inline constexpr double MaxCellSize = 20.0;

// Pen widths of the board's lines.
inline constexpr double ThinLine = 0.25;
inline constexpr double ThickLine = 0.7;

} // namespace sudoku::paper
