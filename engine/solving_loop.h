#pragma once

// The solver: candidate scan, solving loop, techniques and the bivalue trial.
//
// Painting starts the solver: whoever changes a cell sets Changed and calls
// DrawCell, which runs RunScan first. Every candidate a technique removes goes
// through RemoveCandidate, which paints its cell and so runs a nested RunScan
// before the technique goes on:
//
//     RunScan -> technique -> RemoveCandidate -> DrawCell -> RunScan -> ...
//
// Every routine here therefore keeps its loop positions and tallies in its own
// call and looks at the board again before each change.

#include "puzzle_state.h"
#include "solving_pass.h"

namespace sudoku {

// --- Candidate scan and solving loop ---
void RunScan(PuzzleState& state);
void RecomputeCandidates(PuzzleState& state);
bool BoxHasDigit(const PuzzleState& state, int cell, char ch);
bool RowHasDigit(const PuzzleState& state, int cell, char ch);
bool ColumnHasDigit(const PuzzleState& state, int cell, char ch);

// The techniques of a pass are declared with the pass (solving_pass.h);
// these are their helpers.

// --- Single placements ---
int SoleCandidate(const PuzzleState& state, int cell);

// --- Pair eliminations ---
void RemoveFromRowExcept(PuzzleState& state, int a, int b, int digit);
void RemoveFromColumnExcept(PuzzleState& state, int a, int b, int digit);

// --- Band patterns ---
void MarkFullRowSegments(PuzzleState& state);
void BandPattern(PuzzleState& state, int cell, int probeOffset, int targetOffset);
int Position(int cell, int offset);

// --- Bivalue trial ---
void TrialStep(PuzzleState& state);
// Extra > Continue: trial steps while each one fills more cells.
void ContinueCommand(PuzzleState& state);

} // namespace sudoku
