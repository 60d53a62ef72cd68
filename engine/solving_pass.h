#pragma once

// The nine techniques of one pass of the solving loop, in the order RunScan
// applies them. Each takes no arguments but the state, clears Changed when it
// starts and changes the state only through RemoveCandidate or by writing a
// digit and painting its cell.

#include <array>

namespace sudoku {

class PuzzleState;

// --- Single placements ---
void NakedSingles(PuzzleState& state);
void HiddenSingleRows(PuzzleState& state);
void HiddenSingleColumns(PuzzleState& state);
void HiddenSingleBoxes(PuzzleState& state);

// --- Pair eliminations ---
void NakedPairRows(PuzzleState& state);
void NakedPairColumns(PuzzleState& state);
void NakedPairBoxes(PuzzleState& state);
void BoxPairDigits(PuzzleState& state);

// --- Band patterns ---
void BandPatterns(PuzzleState& state);

using Technique = void (*)(PuzzleState&);

inline constexpr std::array PassTechniques = std::to_array<Technique>({
    NakedSingles,
    HiddenSingleRows,
    HiddenSingleColumns,
    HiddenSingleBoxes,
    NakedPairRows,
    NakedPairColumns,
    NakedPairBoxes,
    BandPatterns,
    BoxPairDigits,
});

inline constexpr int PassTechniqueCount = static_cast<int>(PassTechniques.size());

} // namespace sudoku
