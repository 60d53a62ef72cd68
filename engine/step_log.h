#pragma once

// Why the board changed: one step per placement, candidate removal or
// rebuild, with the technique and what justifies it.
//
// Steps are small plain structs; the words are made only when somebody reads
// them (stepText). A puzzle state records only while a recorder is attached
// (PuzzleState::setStepRecorder); with none attached, recording costs one
// null test per change.
//
// Notation, rows and columns counted 1..9:
//     r3c5=7   7 placed in row 3, column 5
//     r1c2-4   candidate 4 removed from row 1, column 2
//     r1c2+4   candidate 4 switched back on
//
// Every step is recorded before its change is made, so a step always comes
// ahead of the steps that its consequences (the nested solving run) bring.

#include "cell_geometry.h"
#include "grid.h"
#include "sudoku_types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sudoku {

enum class StepKind : std::uint8_t {
    Placement, // `digit` written into `cell`; the cell keeps no candidates
    Elimination, // candidate `digit` of `cell` removed
    CellEmptied, // `cell` emptied (by Delete, a digit typed over another, Undo); candidates untouched
    CandidateRestored, // candidate `digit` of `cell` switched on (a toggle, Undo)
    CandidatesRebuilt, // every empty cell holds exactly the digits its box, row and column leave open
};

// What caused a step: the solver's own techniques, what a trial of Continue
// proved, or the user's own actions. Read as deductions (explain_steps.h), the first two kinds become
// uses of a technique (loop_techniques.h) and the user's own stay steps
// (isUsersOwn).
enum class StepCause : std::uint8_t {
    // The solver's own
    CandidateScan, // a digit of the cell's box, row or column: cells[0] holds it
    NakedSingle, // the cell's only candidate
    HiddenSingle, // the digit's only place in the unit
    NakedPair, // cells[0] and cells[1] of the unit hold only digits[0] and digits[1]
    Pointing, // in the box, `digit` lies only in cells[0] and cells[1], both in the unit (row or column)
    HiddenPair, // in the box, digits[0] and digits[1] lie only in cells[0] and cells[1]
    BandSegment, // the digit in cells[0] and the filled segment starting at cells[1] (no such digit)
    // Continue
    TrialContradiction, // `digit` in `cell` leaves cells[0] without a candidate
    TrialOtherDigit, // placement: the other candidate, digits[0] having failed (cells[0] as above)
    TrialSolution, // placement: digits[0] in cells[0] solved the board; this is part of it
    // The user's own
    Typed, // a digit key
    TypedOver, // the cell emptied for a digit typed over another
    Toggled, // a candidate key
    Deleted, // the Delete key
    Undone, // Edit > Undo
    Rebuild, // the candidates rebuilt after a cell was emptied
};

struct Step
{
    StepKind kind = StepKind::Placement;
    StepCause technique = StepCause::Typed; // what caused it
    UnitKind unit = UnitKind::None;
    std::uint8_t unitIndex = 0; // 0..8: rows top to bottom, columns left to right, boxes row by row
    std::uint8_t cell = 0; // the cell changed, 1..81 (0 for a rebuild)
    std::uint8_t digit = 0; // the digit placed, removed or restored
    std::array<std::uint8_t, 2> cells {}; // justifying cells, 0 when unused
    std::array<std::uint8_t, 2> digits {}; // justifying digits, 0 when unused

    friend bool operator==(const Step&, const Step&) = default;
};

// Receives the steps of a puzzle state as they happen.
class StepRecorder
{
public:
    virtual ~StepRecorder() = default;
    virtual void record(const Step& step) = 0;
    // The position a trial started from, given just before the trial's
    // steps are recorded: what a reader needs to show the trial's proof.
    // Recorders that do not explain trials ignore it.
    virtual void recordTrialPosition(const Grid& /*before*/) { }
};

// The position before a trial, and the index of the trial's first step.
struct TrialPosition
{
    std::size_t step = 0;
    Grid position;
};

// The plain recorder: keeps every step in order, and the position before
// each trial.
class StepLog : public StepRecorder
{
public:
    void record(const Step& step) override { m_steps.push_back(step); }
    void recordTrialPosition(const Grid& before) override { m_trials.push_back({ m_steps.size(), before }); }
    const std::vector<Step>& steps() const { return m_steps; }
    const std::vector<TrialPosition>& trialPositions() const { return m_trials; }
    std::size_t size() const { return m_steps.size(); }
    void clear()
    {
        m_steps.clear();
        m_trials.clear();
    }

private:
    std::vector<Step> m_steps;
    std::vector<TrialPosition> m_trials;
};

// --- Reading a step ---

// A unit's kind as a word: "row", "column", "box" ("" for none).
const char* unitWord(UnitKind unit);

// The change in the notation above: "r3c5=7", "r1c2-4", "r1c2+4", "r3c5 emptied",
// "candidates rebuilt".
std::string changeText(const Step& step);
// The technique as users know it: "Naked Single", "Hidden Single (row)",
// "Naked Pair (box)", "Pointing", "Hidden Pair", "Band Segment", "Candidate Scan",
// "Trial"; for the user's own changes "Typed", "Typed over", "Toggled",
// "Deleted", "Undo", and "Rebuild".
std::string techniqueName(const Step& step);
// The whole line: for the user's own changes the change and its cause,
//   "r3c5=7 (typed)", "r1c2-4 (toggled)", "r3c5 emptied (Delete)", "r1c2+4 (Undo)",
// for a rebuild the change and why, and for a step of the solving loop the
// change and its technique, "r3c5=7 Hidden Single (row)" (the loop's steps
// are told in full as deductions, by the teaching side).
std::string stepText(const Step& step);

// The cell a step changes (0 for a rebuild, which changes every empty cell).
inline int changedCell(const Step& step)
{
    return step.cell;
}
// The cells that justify a step, for marking them: the pair, the pointing
// cells, the source digit and the filled segment, the unit of a hidden
// single, the cell a trial left without candidates. Ascending, without the
// changed cell.
std::vector<int> justifyingCells(const Step& step);

// --- Replaying steps ---

// Makes the change a step describes.
void applyStep(Grid& position, const Step& step);

} // namespace sudoku
