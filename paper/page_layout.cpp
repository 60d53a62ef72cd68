/*
 * Turns a book's puzzles into pages of lines, texts and board places, in millimetres from the
 * page's top left corner. layoutBook checks its input first, because the later steps index 81
 * characters without looking at the length; then it lays the puzzle pages, the answer pages and,
 * last, the page numbers. A page is divided step by step: the body inside the margins, a slot for
 * each board, a cell size that fits the slot, and the caption and board centred in it.
 */
#include "page_layout.h"

#include <algorithm>
#include <cmath>

namespace sudoku::paper {

namespace {

constexpr int BoardCells = 9;
constexpr int CellCount = BoardCells * BoardCells;

// Heights of the bands of a page, millimetres.
constexpr double TitleBand = 12.0;
constexpr double TitleSize = 7.0;
constexpr double FooterBand = 8.0;
constexpr double PageNumberSize = 3.5;
constexpr double CaptionBand = 7.0;
constexpr double CaptionSize = 4.0;
// Between two boards' places, across and down.
constexpr double Gutter = 8.0;
// A digit's height as a part of its cell.
constexpr double DigitPart = 0.6;

constexpr double InchInMillimetres = 25.4;

struct Grid
{
    int columns = 1;
    int rows = 1;
};

// Also the one check of the boards per page: any other count throws, and layoutBook relies on
// that.
Grid gridFor(int perPage)
{
    switch (perPage) {
    case 1:
        return { 1, 1 };
    case 2:
        return { 1, 2 };
    case 4:
        return { 2, 2 };
    case 6:
        return { 2, 3 };
    default:
        throw LayoutError("puzzles per page must be 1, 2, 4 or 6, not " + std::to_string(perPage));
    }
}

// The part of the page the boards share: inside the margins, below the
// title, above the page number.
Box bodyOf(const PageSize& size, bool titled)
{
    const double top = PageMargin + (titled ? TitleBand : 0.0);
    // The footer's band is kept free on each page, as each gets a page number at the end.
    const double bottom = size.height - PageMargin - FooterBand;
    return { PageMargin, top, size.width - 2 * PageMargin, bottom - top };
}

// Slots fill row by row. In a body 190 wide with two columns a slot is (190 - 8) / 2 = 91 wide and
// the second column starts 99 from the left; index 3 is then column 1, row 1.
Box slotOf(const Box& body, const Grid& grid, int index)
{
    const double width = (body.width - (grid.columns - 1) * Gutter) / grid.columns;
    const double height = (body.height - (grid.rows - 1) * Gutter) / grid.rows;
    const int column = index % grid.columns;
    const int row = index / grid.columns;
    return { body.x + column * (width + Gutter), body.y + row * (height + Gutter), width, height };
}

double cellSizeIn(const Box& slot)
{
    // The thick frame's outer half stays in the slot too.
    const double side = std::min(slot.width, slot.height - CaptionBand) - ThickLine;
    // Rounded down to half a millimetre, so the board cannot outgrow its slot: a side of 100 gives
    // 11.11 for a cell, cut to 11.0, unless MaxCellSize is less.
    return std::min(MaxCellSize, std::floor(side / BoardCells * 2.0) / 2.0);
}

bool isDigit(char ch)
{
    return ch >= '1' && ch <= '9';
}

// Only the length is checked, not the characters. An empty text passes where it means that there
// is no answer or no user's digits.
void checkBoardText(const std::string& text, const char* what, bool mayBeEmpty)
{
    if ((mayBeEmpty && text.empty()) || text.size() == static_cast<std::size_t>(CellCount))
        return;
    throw LayoutError(std::string(what) + " must be 81 characters, not " + std::to_string(text.size()));
}

void addBoardLines(Page& page, const Box& board, double cell)
{
    // Ten lines each way, as nine cells have ten edges; 0, 3, 6 and 9 are the thick ones, the
    // frame and the box borders.
    for (int i = 0; i <= BoardCells; ++i) {
        const double width = i % 3 == 0 ? ThickLine : ThinLine;
        const double at = i * cell;
        page.lines.push_back({ board.x + at, board.y, board.x + at, board.bottom(), width });
        page.lines.push_back({ board.x, board.y + at, board.right(), board.y + at, width });
    }
}

// The digits of one board in reading order.
void addBoardDigits(Page& page, const Box& board, double cell, const BookPuzzle& puzzle, bool answer)
{
    for (int index = 0; index < CellCount; ++index) {
        const char given = puzzle.givens[static_cast<std::size_t>(index)];
        char digit = 0;
        TextRole role = TextRole::Given;
        // A given wins over the other two texts, so it keeps its own role on an answer page as
        // well.
        if (isDigit(given)) {
            digit = given;
        } else if (answer) {
            // Can be indexed because answer pages are laid only for puzzles whose solution is not
            // empty, and layoutBook has checked its length.
            digit = puzzle.solution[static_cast<std::size_t>(index)];
            role = TextRole::Solved;
        } else if (!puzzle.usersDigits.empty()
            && isDigit(puzzle.usersDigits[static_cast<std::size_t>(index)])) {
            digit = puzzle.usersDigits[static_cast<std::size_t>(index)];
            role = TextRole::UsersDigit;
        }
        // Still zero when the cell has neither a given nor a user's digit to show; it gets no
        // text.
        if (digit == 0)
            continue;
        // Index 11 is column 2, row 1: the third cell of the second row.
        const Box box { board.x + (index % BoardCells) * cell, board.y + (index / BoardCells) * cell, cell,
            cell };
        page.texts.push_back({ box, std::string(1, digit), role, Align::Centre, cell * DigitPart });
    }
}

// An answer is numbered even in a book without numbers, and leaves out the note. A numbered puzzle
// reads like "Puzzle 3 (hard, X-Wing)"; without number and note the caption is empty and
// layoutPage adds none.
std::string captionOf(const BookPuzzle& puzzle, int number, bool answer, bool numbered)
{
    if (answer)
        return "Answer to puzzle " + std::to_string(number);
    if (!numbered)
        return puzzle.note;
    std::string caption = "Puzzle " + std::to_string(number);
    if (!puzzle.note.empty())
        caption += " (" + puzzle.note + ")";
    return caption;
}

// One page of boards: `indexes` into `puzzles`, drawn as puzzles or answers.
Page layoutPage(std::span<const BookPuzzle> puzzles, std::span<const int> indexes, const PageSize& size,
    const BookOptions& options, const std::string& title, bool answer)
{
    Page page;
    const bool titled = !title.empty();
    if (titled) {
        page.texts.push_back({ { PageMargin, PageMargin, size.width - 2 * PageMargin, TitleBand }, title,
            TextRole::Title, Align::Centre, TitleSize });
    }
    const Grid grid = gridFor(options.perPage);
    const Box body = bodyOf(size, titled);
    for (std::size_t at = 0; at < indexes.size(); ++at) {
        const int index = indexes[at];
        const BookPuzzle& puzzle = puzzles[static_cast<std::size_t>(index)];
        // The slot goes by the place on this page, the caption by the place in the book. The two
        // part ways on later pages, and on answer pages once a puzzle without an answer is
        // skipped.
        const Box slot = slotOf(body, grid, static_cast<int>(at));
        const double cell = cellSizeIn(slot);
        const double side = cell * BoardCells;
        // The caption and the board as one block, centred in the slot.
        const double blockTop = slot.y + (slot.height - CaptionBand - side) / 2;
        const Box board { slot.x + (slot.width - side) / 2, blockTop + CaptionBand, side, side };
        const std::string caption = captionOf(puzzle, index + 1, answer, options.numbered);
        if (!caption.empty()) {
            page.texts.push_back({ { board.x, blockTop, side, CaptionBand }, caption, TextRole::Caption,
                Align::Left, CaptionSize });
        }
        addBoardLines(page, board, cell);
        addBoardDigits(page, board, cell, puzzle, answer);
        page.boards.push_back({ board, index, answer });
    }
    return page;
}

} // namespace

PageSize pageSize(Paper paper)
{
    if (paper == Paper::Letter)
        return { 8.5 * InchInMillimetres, 11.0 * InchInMillimetres };
    return { 210.0, 297.0 };
}

// Goes through the same steps as layoutPage, so both agree; slot 0 will do because the slots of a
// page are equal in size. Answer pages always have a title, so their cells are those of titled =
// true even in a book without one.
double cellSize(Paper paper, int perPage, bool titled)
{
    return cellSizeIn(slotOf(bodyOf(pageSize(paper), titled), gridFor(perPage), 0));
}

BookLayout layoutBook(std::span<const BookPuzzle> puzzles, const BookOptions& options)
{
    // Called only for its exception. It must come before addPages, where a count of 0 would never
    // move the loop on, and it catches a wrong count even when there are no puzzles.
    gridFor(options.perPage);
    for (const BookPuzzle& puzzle : puzzles) {
        checkBoardText(puzzle.givens, "a puzzle", false);
        checkBoardText(puzzle.solution, "an answer", true);
        checkBoardText(puzzle.usersDigits, "the user's digits", true);
    }
    BookLayout book;
    book.size = pageSize(options.paper);
    const auto addPages = [&](const std::vector<int>& indexes, const std::string& title, bool answer) {
        const std::size_t perPage = static_cast<std::size_t>(options.perPage);
        // Ten boards at four a page make pages of 4, 4 and 2. An empty list makes no page, so a
        // book without any answers gets no answer pages.
        for (std::size_t first = 0; first < indexes.size(); first += perPage) {
            const std::size_t count = std::min(perPage, indexes.size() - first);
            book.pages.push_back(layoutPage(
                puzzles, std::span(indexes).subspan(first, count), book.size, options, title, answer));
        }
    };
    std::vector<int> all(puzzles.size());
    std::vector<int> answered;
    for (std::size_t index = 0; index < puzzles.size(); ++index) {
        all[index] = static_cast<int>(index);
        // Keeps the puzzle's index in the whole book, from which the answer's caption takes its
        // number.
        if (!puzzles[index].solution.empty())
            answered.push_back(static_cast<int>(index));
    }
    addPages(all, options.title, false);
    if (options.answers)
        addPages(
            answered, options.title.empty() ? std::string("Answers") : options.title + ": answers", true);

    // The total is known only now that the answer pages are in, so the page numbers are added in a
    // pass of their own and run on through both parts.
    const std::string pages = std::to_string(book.pages.size());
    for (std::size_t number = 1; number <= book.pages.size(); ++number) {
        book.pages[number - 1].texts.push_back({ { PageMargin, book.size.height - PageMargin - FooterBand,
                                                     book.size.width - 2 * PageMargin, FooterBand },
            "Page " + std::to_string(number) + " of " + pages, TextRole::PageNumber, Align::Centre,
            PageNumberSize });
    }
    return book;
}

} // namespace sudoku::paper
