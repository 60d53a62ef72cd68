/*
 * Makes puzzles by filling a random solution grid, emptying groups of cells while the solution
 * stays unique, and rating what is left until the requested level comes up. One Random object
 * feeds both the filler and the shuffling of groups, so the order of draws is part of the result:
 * an extra draw anywhere changes the puzzles a seed gives. Cells are indexed 0 to 80 in reading
 * order here.
 */
#include "generator.h"

#include "solution_counter.h"
#include "sudoku_types.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sudoku {

namespace {

// The order must match the Symmetry enum: symmetryName indexes with its value and symmetryFromName
// casts the index back.
constexpr std::array<std::string_view, 5> SymmetryNames { "none", "rotate180", "rotate90", "mirror",
    "diagonal" };

// splitmix64: small, fast, and the same numbers on every platform.
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    { }
    std::uint64_t next()
    {
        // Unsigned arithmetic wraps by definition, so overflow here is intended and gives equal
        // results everywhere.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number 0..bound-1 (bound >= 1).
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(next() % bound); }
    template<typename T> void shuffle(std::vector<T>& items)
    {
        // Each place from the last down to the second swaps with one at or before it, so five
        // items take four draws and lists of one or none take no draw.
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[below(i)]);
    }

private:
    std::uint64_t m_state;
};

// The image of cell (row, column) under each turn or reflection.
int imageOf(Symmetry symmetry, int index, int turn)
{
    const int row = index / 9;
    const int column = index % 9;
    switch (symmetry) {
    case Symmetry::None:
        return index;
    case Symmetry::Rotate180:
        return (8 - row) * 9 + (8 - column);
    case Symmetry::Rotate90: {
        int r = row;
        int c = column;
        // One quarter turn clockwise sends (r, c) to (c, 8 - r). Index 1 goes to 17, 79 and 63 for
        // turns 1 to 3. The other symmetries ignore turn.
        for (int k = 0; k < turn; ++k) {
            const int nextRow = c;
            c = 8 - r;
            r = nextRow;
        }
        return r * 9 + c;
    }
    case Symmetry::Mirror:
        return row * 9 + (8 - column);
    case Symmetry::Diagonal:
        return column * 9 + row;
    }
    return index;
}

// A random solution grid: cells in reading order, each trying the digits in
// a random order, backtracking on a dead end.
class GridFiller
{
public:
    explicit GridFiller(Random& random)
        : m_random(random)
    { }

    std::string fill()
    {
        m_board.fill(0);
        m_rows.fill(0);
        m_columns.fill(0);
        m_boxes.fill(0);
        // The result needs no check: an empty board has a solution and the search tries every
        // digit, so it succeeds. Clearing the masks above lets one filler serve many grids.
        place(0);
        std::string grid(CellCount, ' ');
        for (int index = 0; index < CellCount; ++index)
            grid[static_cast<std::size_t>(index)] = digitChar(m_board[static_cast<std::size_t>(index)]);
        return grid;
    }

private:
    // Fills the cell and, by calling itself, the ones after it. On success the digits stay; on
    // failure the masks are as they were at the call, which the caller needs to try its next
    // digit.
    bool place(int index)
    {
        if (index == CellCount)
            return true;
        const std::size_t row = static_cast<std::size_t>(index / 9);
        const std::size_t column = static_cast<std::size_t>(index % 9);
        // Row 4 and column 7 give 1 * 3 + 2, box 5.
        const std::size_t box = (row / 3) * 3 + column / 3;
        const int taken = m_rows[row] | m_columns[column] | m_boxes[box];
        std::vector<int> digits;
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if ((taken & digitBit(digit)) == 0)
                digits.push_back(digit);
        }
        m_random.shuffle(digits);
        for (const int digit : digits) {
            const CandidateMask bit = digitBit(digit);
            m_board[static_cast<std::size_t>(index)] = digit;
            m_rows[row] |= bit;
            m_columns[column] |= bit;
            m_boxes[box] |= bit;
            if (place(index + 1))
                return true;
            // The digit was free in row, column and box when chosen, so clearing its bit cannot
            // remove another cell's mark.
            m_rows[row] &= static_cast<CandidateMask>(~bit);
            m_columns[column] &= static_cast<CandidateMask>(~bit);
            m_boxes[box] &= static_cast<CandidateMask>(~bit);
        }
        m_board[static_cast<std::size_t>(index)] = 0;
        return false;
    }

    // Shared with generatePuzzle, which must keep the generator alive as long as the filler.
    Random& m_random;
    std::array<int, CellCount> m_board {};
    std::array<CandidateMask, 9> m_rows {};
    std::array<CandidateMask, 9> m_columns {};
    std::array<CandidateMask, 9> m_boxes {};
};

std::uint64_t mix(std::uint64_t value)
{
    return Random(value).next();
}

std::string shownPuzzle(const std::string& board)
{
    std::string shown = board;
    std::replace(shown.begin(), shown.end(), EmptyCell, '.');
    return shown;
}

bool levelAtMost(const std::string& board, Level level)
{
    const std::optional<Level> rated = puzzleLevel(ratePuzzle(board));
    // A puzzle without a level counts as too hard. The comparison relies on Level running from
    // easy to hard.
    return rated && *rated <= level;
}

} // namespace

std::optional<Level> techniqueLevel(const TechniqueInfo& technique)
{
    return technique.level;
}

std::optional<Level> puzzleLevel(const Rating& rating)
{
    if (rating.needsTrial || rating.solutions != SolutionKind::Unique)
        return std::nullopt;
    // A puzzle whose rating used no technique stays at Easy; one technique without a level leaves
    // the whole puzzle without one.
    Level highest = Level::Easy;
    for (const TechniqueInfo* technique : rating.used) {
        const std::optional<Level> level = techniqueLevel(*technique);
        if (!level)
            return std::nullopt;
        highest = std::max(highest, *level);
    }
    return highest;
}

std::string_view symmetryName(Symmetry symmetry)
{
    return SymmetryNames[static_cast<std::size_t>(symmetry)];
}

std::optional<Symmetry> symmetryFromName(std::string_view name)
{
    for (std::size_t i = 0; i < SymmetryNames.size(); ++i) {
        if (SymmetryNames[i] == name)
            return static_cast<Symmetry>(i);
    }
    return std::nullopt;
}

std::vector<std::vector<int>> symmetryGroups(Symmetry symmetry)
{
    std::vector<std::vector<int>> groups;
    std::array<bool, CellCount> grouped {};
    for (int index = 0; index < CellCount; ++index) {
        if (grouped[static_cast<std::size_t>(index)])
            continue;
        std::vector<int> group;
        for (int turn = 0; turn < 4; ++turn) {
            // Turn 0 is the cell itself, so no cell is left out. With Rotate90, cell 0 collects 0,
            // 8, 80, 72, sorted below. Symmetries with a single image meet it again on later
            // turns, and the grouped flag keeps it from being added twice.
            const int image = turn == 0 ? index : imageOf(symmetry, index, turn);
            if (!grouped[static_cast<std::size_t>(image)]) {
                grouped[static_cast<std::size_t>(image)] = true;
                group.push_back(image);
            }
        }
        std::sort(group.begin(), group.end());
        groups.push_back(std::move(group));
    }
    return groups;
}

std::optional<GeneratedPuzzle> generatePuzzle(
    const GeneratorRequest& request, const std::function<bool()>& stop)
{
    // Seed and index are mixed separately before they are joined, so neighbouring indices start
    // from widely different states.
    Random random(mix(request.seed) ^ mix(request.index * 0xD1B54A32D192ED03ull + 1));
    GridFiller filler(random);
    std::vector<std::vector<int>> groups = symmetryGroups(request.symmetry);
    // Easy and Medium puzzles are rare among the ones with the fewest givens:
    // for them a group is taken away only if the puzzle stays within the
    // level. The harder levels take the first minimal puzzle that has the
    // level.
    const bool withinLevel = request.level <= Level::Medium;
    // There is no limit on the number of grids: the loop ends with a match or when stop answers
    // true, and an empty stop is not called.
    for (int grids = 1;; ++grids) {
        if (stop && stop())
            return std::nullopt;
        std::string board = filler.fill();
        random.shuffle(groups);
        // One pass is enough for uniqueness: board has one solution throughout, and a group that
        // could not go earlier cannot go later, since fewer givens never rule out a solution.
        for (const std::vector<int>& group : groups) {
            std::string fewer = board;
            for (const int index : group)
                fewer[static_cast<std::size_t>(index)] = EmptyCell;
            if (countSolutions(fewer).kind != SolutionKind::Unique)
                continue;
            if (withinLevel && !levelAtMost(fewer, request.level))
                continue;
            board = std::move(fewer);
        }
        Rating rating = ratePuzzle(board);
        // An empty level equals no request, so an unrated puzzle moves on to the next grid, as
        // does one that came out easier than asked.
        if (puzzleLevel(rating) == request.level)
            return GeneratedPuzzle { shownPuzzle(board), std::move(rating), grids };
    }
}

} // namespace sudoku
