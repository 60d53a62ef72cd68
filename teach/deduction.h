#pragma once

// A deduction: one use of a technique. Its pattern (the cells, digits, units
// and, for a chain, the links that justify it) and every change it makes.
// The words are made only when read, by the technique's own reason function.
//
// A deduction points to its technique (technique.h), whose words say it, so
// nothing needs a central switch over all techniques.
//
// Notation, rows and columns counted 1..9, in the command line's compact
// words and the window's plain ones (Words in technique.h):
//     r3c5=7    r3c5 = 7                 7 placed in row 3, column 5
//     r1c2-4    r1c2 ≠ 4                 candidate 4 removed from row 1, column 2
//     r4c456    r4c4, r4c5 and r4c6      three cells of row 4 (in reasons)

#include "cell_geometry.h"
#include "grid.h"
#include "inference_graph.h"
#include "technique.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

struct Change
{
    enum class Kind : std::uint8_t { Placement, Elimination };
    Kind kind = Kind::Elimination;
    std::uint8_t cell = 0; // 1..81
    std::uint8_t digit = 0; // 1..9
    friend bool operator==(const Change&, const Change&) = default;
};

struct Deduction
{
    const TechniqueInfo* technique = nullptr;
    std::vector<Change> changes {};
    std::vector<std::uint8_t> cells {}; // pattern cells, in the order the words name them
    std::vector<std::uint8_t> digits {}; // pattern digits
    std::vector<Unit> units {}; // pattern units
    InferenceGraph graph {}; // a chain's, a colouring's or a proof's inferences
    // Found by the solving loop (its steps read as a deduction): the words
    // name the pattern's cells one by one, as the loop's own lines always have.
    bool byLoop = false;
    // Its own place on the scale, in tenths (a chain's may grow with its
    // length); 0 for its technique's score.
    int score = 0;
    friend bool operator==(const Deduction&, const Deduction&) = default;
};

// "r3c4=6", "r3c4-6" (Compact); "r3c4 = 6", "r3c4 ≠ 6" (Plain).
std::string changeText(const Change& change, Words words = Words::Compact);
// "r1c6-6, r2c6-6, r3c6-6": the changes, in order.
std::string changesText(const std::vector<Change>& changes, Words words = Words::Compact);
// The whole line: changes, technique, reason:
//   "r1c6-6, r2c6-6 Pointing: in box 5, 6 lies only in r56c6, both in column 6"
//   "r1c6 ≠ 6, r2c6 ≠ 6 Pointing: in box 5, the digit 6 lies only in r5c6 and
//   r6c6, both in column 6"
std::string deductionText(const Deduction& deduction, Words words = Words::Compact);
// The reason alone, in those words (empty for a technique without one).
std::string reasonText(const Deduction& deduction, Words words = Words::Compact);

// "row 3", "column 5", "box 2".
std::string unitName(Unit unit);
// Cells, ascending, written so they cannot be read as changes. Compact:
// "r4c456" for cells of one row, "r456c4" for cells of one column, else
// "r1c1, r5c5". Plain: each cell written out, "r4c4, r4c5 and r4c6".
std::string cellGroupName(std::vector<int> cells, Words words = Words::Compact);

// The cells a deduction changes, ascending, each once.
std::vector<int> changedCells(const Deduction& deduction);
// Every cell of its pattern (cells, the graph's nodes), ascending, each
// once, without the changed cells.
std::vector<int> patternCells(const Deduction& deduction);

// Its place on the scale: its own score, else its technique's.
int scoreOf(const Deduction& deduction);

// Makes a deduction's changes on a position: a placement fills the cell and
// clears its candidates (its peers keep theirs: removing them is the
// candidate scan's own deduction); an elimination switches one candidate off.
void applyDeduction(Grid& position, const Deduction& deduction);

} // namespace sudoku
