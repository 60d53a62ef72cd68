#pragma once

// The puzzles that fill a book: new ones from the generator, exactly as
// `generate` makes them for the same level, seed and index, or the puzzles
// of a list; each with its answer and, when asked, a note of its level and
// hardest technique.

#include "generator.h"
#include "page_layout.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku::paper {

// The most puzzles one book holds.
inline constexpr int MaxBookPuzzles = 1000;

// A puzzle list that cannot make a book: a line that is not a puzzle, no
// puzzle at all, or too many.
struct BookInputError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// "hard, X-Wing": the level and the hardest technique of that level the
// puzzle needs; "no level: needs a trial", "no level: no solution", "no
// level: more than one solution".
std::string levelNote(const Rating& rating);

// The book's entry for a puzzle (81 characters, '1'..'9' a given, anything
// else empty): its answer when it has exactly one solution, and with `note`
// the level note of its rating.
BookPuzzle bookPuzzle(std::string_view givens, bool note);

// Puzzle `index` of the run of `generate` with this level and seed (its
// default symmetry), as a book's entry. Nothing when `stop` answered true.
std::optional<BookPuzzle> generatedBookPuzzle(
    Level level, std::uint64_t seed, std::uint64_t index, bool note, const std::function<bool()>& stop = {});

// The puzzles of a list as `check` reads it (one 81-character line each, or
// printed grids). A record that is not a puzzle throws BookInputError with
// "line N: WHAT"; so do an empty list and one of more than MaxBookPuzzles.
std::vector<std::string> readPuzzleList(std::istream& in);

} // namespace sudoku::paper
