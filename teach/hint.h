#pragma once

// Extra > Hint without its window: the next deduction the techniques would
// make from the board as it is, without making it. The solving loop runs on a
// detached copy of the puzzle; its first deduction, with every change of that
// use of the technique, is the hint. The puzzle itself is not touched. In Manual mode the candidates may lag
// behind the digits, so the hint is then often a candidate the scan removes.

#include "explain_steps.h"
#include "puzzle_state.h"
#include "step_log.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sudoku {

struct Hint
{
    enum class Kind {
        Step, // the techniques' next deduction; `step` is its first change
        Technique, // a human technique the solving loop does not use: `deduction`
        Trial, // a trial refuted by singles: `deduction` eliminates the digit, its links the proof
        Solution, // the digit of one cell from the puzzle's only solution: `deduction` places it
        Stuck, // nothing of the above; `trialCell` is what Continue tries first (0: none)
        Solved, // every cell is filled
        Contradiction, // `deadCell` is empty and has no candidate left
        Broken, // the digits break the rules (a digit twice in a unit, ...)
        NoSolution, // the puzzle has no solution; the text names the givens to blame
        Mistake, // a digit, or a candidate switched off, that the only solution contradicts: `changedCell`
    };
    Kind kind = Kind::Stuck;
    std::optional<Step> step;
    // The deduction the hint names, with every change it makes (for Step,
    // Technique, Trial and Solution; a change of the user's own has none).
    std::optional<Deduction> deduction;
    int trialCell = 0;
    int trialDigits[2] {};
    int deadCell = 0;
    // What the window shows, e.g. "r3c5=7 Hidden Single: the only place for 7
    // in row 3", or "Stuck: no technique applies; Continue tries r2c3 with 4,
    // then 7".
    std::string text;
    // The cells to mark: those the hint changes (or the one Continue tries,
    // or the dead cell; changedCell is the first) and the cells of its pattern.
    int changedCell = 0;
    std::vector<int> changedCells;
    std::vector<int> justifyingCells;
};

// What a hint compares the board with.
struct HintPuzzle
{
    // The puzzle whose solution the board must agree with (81 characters, ' '
    // an empty cell): the givens of a paste. Empty: the board's own digits.
    std::string givens;
    // Whether the digit in a cell was put there by the user rather than
    // found by the helper; without it every digit counts as the user's.
    std::function<bool(int cell)> usersDigit;
};

// Before anything is taught, what is wrong with the board: for a puzzle
// with exactly one solution, the first digit that differs from it
// ("r3c1 holds 4, but the solution has 5 there: you typed it. Undo or Delete
// it first"), else the first digit of the helper's that differs ("...: the
// helper placed it after an earlier mistake. Undo it first"), else the first
// empty cell whose candidates lack the solution's digit ("r1c3 has lost its
// candidate 4, but the solution has 4 there. Undo, or switch 4 on again in
// candidate entry, first"), each in reading order; else the plain reason
// its digits break the rules ("The board breaks the rules: r1c1 and r1c2
// both hold 1"); else, for a puzzle without a solution, "The puzzle has no
// solution. " and the givens to blame (blameSentence in puzzle_check.h).
// Then, on a board that can be right, answers in this order: the solving
// loop's own next deduction; else the simplest human technique that gives a move (those that assume a single
// solution only when the counter proves the board's digits have exactly
// one), up to the forcing chains; only where no named technique reaches, a
// trial of a two-candidate cell whose one digit singles refute, with the
// shortest such proof ("...; no technique of the helper's finds the next
// step, so this is a trial"); else, for a board with exactly one solution,
// the digit of the empty cell with the fewest candidates, said as such; else
// what Continue would try. The deduction is said in `words`: the command
// line's compact words, or the window's plain ones.
Hint findHint(const PuzzleState& state, const HintPuzzle& puzzle = {}, Words words = Words::Compact);

// The technique of a Solution hint.
extern const TechniqueInfo SolutionTechnique;

} // namespace sudoku
