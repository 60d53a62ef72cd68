#pragma once

// New puzzles at a chosen level. A level is what the rating promises the
// player: the hardest kind of technique the puzzle needs when the helper's
// techniques are applied simplest first (ladder.h), so the hint teaches
// exactly what the level names.
//
// A puzzle is made from a random solution grid by taking away givens in
// symmetric groups, in a random order, while the counter keeps the solution
// unique; the result is rated, and another grid is tried until the level is
// the one asked for. Everything follows from the seed and the puzzle's index
// alone (a generator of its own, no library randomness), so puzzle k of a run
// is the same whatever other puzzles are made and on whichever thread.

#include "ladder.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

// The level a technique puts a puzzle at: its registry row's (technique.h);
// nothing for the trial.
std::optional<Level> techniqueLevel(const TechniqueInfo& technique);

// The level of a rated puzzle: the highest level of the techniques it used.
// Nothing when it needs a trial or has not exactly one solution.
std::optional<Level> puzzleLevel(const Rating& rating);

// How the givens mirror each other: a cell is a given exactly when its
// images are.
//   None       no constraint
//   Rotate180  a half turn about the centre
//   Rotate90   a quarter turn (and so also a half turn)
//   Mirror     left to right, about the middle column
//   Diagonal   about the main diagonal (top left to bottom right)
enum class Symmetry { None, Rotate180, Rotate90, Mirror, Diagonal };

// "none", "rotate180", "rotate90", "mirror", "diagonal".
std::string_view symmetryName(Symmetry symmetry);
std::optional<Symmetry> symmetryFromName(std::string_view name);

// The groups of cells (0..80) that the symmetry maps onto each other, each
// cell in exactly one, every group in order of its smallest cell.
std::vector<std::vector<int>> symmetryGroups(Symmetry symmetry);

struct GeneratorRequest
{
    Level level = Level::Easy;
    Symmetry symmetry = Symmetry::Rotate180;
    std::uint64_t seed = 0;
    std::uint64_t index = 0; // puzzle `index` of the run with `seed`
};

struct GeneratedPuzzle
{
    std::string puzzle; // 81 characters, '.' an empty cell
    Rating rating;
    int grids = 0; // solution grids tried before this one was found, itself included
};

// A puzzle at the requested level. `stop` is asked before each solution grid
// is tried (milliseconds apart); when it answers true the generation ends
// with nothing, for a window that offers Cancel.
std::optional<GeneratedPuzzle> generatePuzzle(
    const GeneratorRequest& request, const std::function<bool()>& stop = {});

} // namespace sudoku
