/*
 * Counts the completions of an 81-character board up to two by depth-first search, and separately
 * looks for a simple reason why a board cannot be completed. countSolutions loads the board into a
 * Search, whose run and tryDigits call each other: place a digit, go one cell deeper, take the
 * digit back. That whole recursion shares one set of masks, cells and counters, so each level must
 * restore the board as it found it. plainImpossibility works on the text alone and uses no search.
 */
#include "solution_counter.h"

#include "bit_tricks.h"
#include "cell_geometry.h"
#include "errors.h"
#include "sudoku_types.h"

#include <array>
#include <cstdint>

namespace sudoku {
namespace {

// Two is enough to tell a unique solution from several.
constexpr int SolutionLimit = 2;

// Has to run before any indexing: load and the at lambda read 81 characters without a bounds
// check.
void checkLength(std::string_view board)
{
    if (board.size() != static_cast<std::size_t>(CellCount))
        throw RangeError();
}

// Cells 0..80 here: the search is self-contained and never indexes the
// puzzle state.
struct Unit
{
    int row;
    int column;
    int box;
};
inline constexpr std::array<Unit, CellCount> Units = [] {
    std::array<Unit, CellCount> units {};
    for (int index = 0; index < CellCount; ++index)
        units[static_cast<std::size_t>(index)]
            = { rowOf(index + 1), columnOf(index + 1), boxIndexOf(index + 1) };
    return units;
}();

// The 27 houses (rows, columns, boxes), each as its nine cells 0..80.
constexpr int HouseCount = 3 * UnitSize;
inline constexpr std::array<std::array<std::int8_t, UnitSize>, HouseCount> Houses = [] {
    std::array<std::array<std::int8_t, UnitSize>, HouseCount> houses {};
    std::array<int, HouseCount> filled {};
    for (int index = 0; index < CellCount; ++index) {
        const Unit& unit = Units[static_cast<std::size_t>(index)];
        // Rows are houses 0..8, columns 9..17, boxes 18..26. Index 40, the centre cell, goes into
        // houses 4, 13 and 22; filled holds each house's next free slot.
        for (const int house : { unit.row, UnitSize + unit.column, 2 * UnitSize + unit.box }) {
            houses[static_cast<std::size_t>(house)]
                  [static_cast<std::size_t>(filled[static_cast<std::size_t>(house)]++)]
                = static_cast<std::int8_t>(index);
        }
    }
    return houses;
}();

// One object serves one board: load, then run if load returned true, then the results. Whenever
// run is entered, a mask bit is set exactly when a cell of that row, column or box holds the
// digit, and m_openCount equals the number of zeros in m_cells.
class Search
{
public:
    // False when the digits on the board already clash.
    bool load(std::string_view board)
    {
        for (int index = 0; index < CellCount; ++index) {
            const char ch = board[static_cast<std::size_t>(index)];
            if (ch == EmptyCell) {
                ++m_openCount;
                continue;
            }
            if (!isDigitChar(ch))
                return false;
            const CandidateMask bit = digitBit(ch - '0');
            // Tested before place, which would merge a repeated digit into the same bit and hide
            // the clash.
            if ((used(index) & bit) != 0)
                return false;
            place(index, bit);
        }
        return true;
    }

    // Tries every way of filling the open cells until the limit is reached.
    // Next is always the most constrained choice: a cell with one possible
    // digit, else a digit with one possible place in a house, else the cell
    // with the fewest possible digits. A cell without any, or a digit
    // missing from a house with no place left for it, ends the branch.
    void run()
    {
        if (m_openCount == 0) {
            if (++m_solutions == 1)
                m_firstSolution = m_cells;
            return;
        }
        std::array<CandidateMask, CellCount> open {};
        int bestCell = -1;
        int bestCount = DigitCount + 1;
        for (int index = 0; index < CellCount; ++index) {
            if (m_cells[static_cast<std::size_t>(index)] != 0)
                continue;
            // With 1, 2, 3 in the row, 3, 4, 5 in the column and 6 in the box, used gives 1..6 and
            // the mask keeps 7, 8, 9, a count of 3.
            const auto mask = static_cast<CandidateMask>(AllCandidates & ~used(index));
            open[static_cast<std::size_t>(index)] = mask;
            const int count = bits::NumBitsSet(mask);
            if (count == 0)
                return;
            if (count < bestCount) {
                bestCount = count;
                bestCell = index;
            }
        }
        if (bestCount == 1) {
            tryDigits(bestCell, open[static_cast<std::size_t>(bestCell)]);
            return;
        }
        for (const auto& house : Houses) {
            bits::SingleTally tally;
            CandidateMask placed = 0;
            for (const std::int8_t index : house) {
                const std::int8_t digit = m_cells[static_cast<std::size_t>(index)];
                if (digit != 0)
                    placed |= digitBit(digit);
                else
                    tally.add(open[static_cast<std::size_t>(index)]);
            }
            // Each digit must be placed already or fit an open cell of the house. If 1..4 are
            // placed and the five open cells offer only 5..8 between them, 9 has no place and the
            // branch ends, though no single cell is out of candidates.
            if (static_cast<CandidateMask>(placed | tally.once) != AllCandidates)
                return;
            const CandidateMask single = tally.exactlyOnce();
            if (single == 0)
                continue;
            // Only the lowest such digit is placed; the others turn up again one level deeper. The
            // digit has no other place in this house, so returning after this one attempt loses no
            // solution.
            const CandidateMask bit = digitBit(bits::LowDigit(single));
            for (const std::int8_t index : house) {
                if (m_cells[static_cast<std::size_t>(index)] == 0
                    && (open[static_cast<std::size_t>(index)] & bit) != 0) {
                    tryDigits(index, bit);
                    return;
                }
            }
        }
        tryDigits(bestCell, open[static_cast<std::size_t>(bestCell)]);
    }

    int solutions() const { return m_solutions; }
    // Meaningful only once solutions() is at least 1; until then m_firstSolution holds zeros.
    std::string firstSolution() const
    {
        std::string board(CellCount, EmptyCell);
        for (int index = 0; index < CellCount; ++index)
            board[static_cast<std::size_t>(index)]
                = digitChar(m_firstSolution[static_cast<std::size_t>(index)]);
        return board;
    }

private:
    void tryDigits(int index, CandidateMask digits)
    {
        // The limit is tested before each digit, so after the second solution the pending levels
        // try nothing more, yet each still undoes its own placement on the way out.
        for (; digits != 0 && m_solutions < SolutionLimit; digits = bits::ClearLowBit(digits)) {
            const CandidateMask bit = digitBit(bits::LowDigit(digits));
            place(index, bit);
            --m_openCount;
            run();
            ++m_openCount;
            unplace(index, bit);
        }
    }
    CandidateMask used(int index) const
    {
        const Unit& unit = Units[static_cast<std::size_t>(index)];
        return static_cast<CandidateMask>(m_rows[static_cast<std::size_t>(unit.row)]
            | m_columns[static_cast<std::size_t>(unit.column)] | m_boxes[static_cast<std::size_t>(unit.box)]);
    }
    // Leaves m_openCount alone: load counts just the empty cells, and tryDigits adjusts the count
    // itself.
    void place(int index, CandidateMask bit)
    {
        const Unit& unit = Units[static_cast<std::size_t>(index)];
        m_rows[static_cast<std::size_t>(unit.row)] |= bit;
        m_columns[static_cast<std::size_t>(unit.column)] |= bit;
        m_boxes[static_cast<std::size_t>(unit.box)] |= bit;
        m_cells[static_cast<std::size_t>(index)] = static_cast<std::int8_t>(bits::LowDigit(bit));
    }
    // Clearing the bit outright is correct because a digit is placed only where used lacked it, so
    // no other cell of the three units relies on that bit.
    void unplace(int index, CandidateMask bit)
    {
        const Unit& unit = Units[static_cast<std::size_t>(index)];
        const auto keep = static_cast<CandidateMask>(~bit);
        m_rows[static_cast<std::size_t>(unit.row)] &= keep;
        m_columns[static_cast<std::size_t>(unit.column)] &= keep;
        m_boxes[static_cast<std::size_t>(unit.box)] &= keep;
        m_cells[static_cast<std::size_t>(index)] = 0;
    }

    std::array<CandidateMask, UnitSize> m_rows {};
    std::array<CandidateMask, UnitSize> m_columns {};
    std::array<CandidateMask, UnitSize> m_boxes {};
    std::array<std::int8_t, CellCount> m_cells {}; // digit 1..9, 0 while open
    int m_openCount = 0;
    int m_solutions = 0;
    std::array<std::int8_t, CellCount> m_firstSolution {};
};

bool sharesUnit(int a, int b)
{
    return rowOf(a) == rowOf(b) || columnOf(a) == columnOf(b) || boxIndexOf(a) == boxIndexOf(b);
}

} // namespace

SolutionCount countSolutions(std::string_view board)
{
    checkLength(board);
    Search search;
    if (!search.load(board))
        return {};
    search.run();
    if (search.solutions() == 0)
        return {};
    if (search.solutions() == 1)
        return { SolutionKind::Unique, search.firstSolution() };
    return { SolutionKind::Multiple, {} };
}

std::optional<std::string> plainImpossibility(std::string_view board)
{
    checkLength(board);
    const auto at = [&](int cell) { return board[static_cast<std::size_t>(cell - 1)]; };

    for (int cell = 1; cell <= CellCount; ++cell) {
        const char ch = at(cell);
        if (ch != EmptyCell && !isDigitChar(ch)) {
            const bool printable = ch >= 0x20 && ch < 0x7F;
            std::string shown = printable ? std::string(1, ch) : "\\x00";
            if (!printable) {
                constexpr std::string_view Hex = "0123456789ABCDEF";
                // The unsigned cast keeps both table indexes in 0..15 even where char is signed. A
                // tab, code 9, comes out as \x09.
                const auto code = static_cast<unsigned char>(ch);
                shown[2] = Hex[code >> 4];
                shown[3] = Hex[code & 0xF];
            }
            return cellName(cell) + " holds '" + shown + "', not a digit";
        }
    }
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (at(cell) == EmptyCell)
            continue;
        // With a 3 in r1c1, r1c5 and r1c9, the pair named is r1c1 and r1c5, because the outer loop
        // stops at the earliest later cell.
        for (int earlier = 1; earlier < cell; ++earlier) {
            if (at(earlier) == at(cell) && sharesUnit(earlier, cell))
                return cellName(earlier) + " and " + cellName(cell) + " both hold "
                    + std::string(1, at(cell));
        }
    }
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (at(cell) != EmptyCell)
            continue;
        CandidateMask seen = 0;
        for (int other = 1; other <= CellCount; ++other) {
            // The first loop has ruled out other characters, so the difference is 1..9. sharesUnit
            // is also true for a cell and itself, hence the explicit test.
            if (other != cell && at(other) != EmptyCell && sharesUnit(cell, other))
                seen |= digitBit(at(other) - '0');
        }
        if (seen == AllCandidates)
            return cellName(cell) + " has no possible digit";
    }
    return std::nullopt;
}

} // namespace sudoku
