#pragma once

// The story of one puzzle: every user action that changed it (a digit key, a
// candidate key, Delete, Continue, Open, New, Undo), each with the steps it
// caused, in order. New and Open start a fresh log.
//
// The history of the puzzle is kept by stamps: a move is everything since
// the previous stamp. A digit key in number entry and Open stamp a move;
// candidate keys, Delete and Continue do not, and join the next stamped
// move. So an entry learns its move number when that move is stamped. An
// Undo marks as undone what the engine reports it took back (UndoneMove): a
// typed digit when its cell was emptied (a cell keeps the stamp of the move
// that first filled it, so a digit typed over another, or typed again after
// Delete, outlives the Undo of its own move); Delete never, as Undo puts no
// digit back; every other entry with the move it belongs to.
//
// The log is off until switched on; with it on, the puzzle behaves exactly
// as with it off.

#include "explain_steps.h"
#include "puzzle_state.h"
#include "step_log.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sudoku {

enum class UserAction : std::uint8_t {
    Digit, // a key in number entry: `digit` (0 for a key without one) into `cell`
    Candidate, // a key in candidate entry: candidate `digit` of `cell` toggled (0: none)
    Delete, // the Delete key on `cell`
    Continue, // Extra > Continue
    Open, // File > Open of `fileName`
    New, // File > New
    Undo, // Edit > Undo; `automatic` when a digit left the board contradictory
    ApplyHint, // Extra > Apply Hint: the keys that carried out `deduction`, one move
};

struct ActionEntry
{
    UserAction action = UserAction::New;
    int cell = 0;
    int digit = 0;
    bool switchedOn = false; // Candidate: the candidate was switched on
    bool automatic = false; // Undo: taken back by the digit key itself
    bool revealed = false; // Digit: the solution's digit, typed by Extra > Reveal Cell
    std::string fileName {}; // Open: the file's name without its folder
    std::string deduction {}; // ApplyHint: its changes and technique, "r3c5-4, r3c6-4 Naked Pair"
    int move = 0; // the move number it was stamped with; 0 while not stamped
    bool undone = false; // an Undo took its changes back
    std::size_t firstStep = 0; // its steps: firstStep up to the next entry's firstStep
};

class ActionLog
{
public:
    bool enabled() const { return m_enabled; }

    const std::vector<ActionEntry>& entries() const { return m_entries; }
    // The steps of entry `index`, in order.
    std::span<const Step> steps(std::size_t index) const;
    const std::vector<Step>& allSteps() const { return m_steps.steps(); }
    // The steps of entry `index` read as lines: one per deduction, the
    // user's own changes as they are (explain_steps.h); for Apply Hint the
    // changes of its keys are its entry's words, and only what the helper
    // found after them is a line.
    std::vector<LogLine> lines(std::size_t index) const;
    // Rises with every change of the log, so a view can tell when to refresh.
    std::uint64_t revision() const { return m_revision + m_steps.size(); }

    // --- Kept up to date by the form ---
    void setEnabled(bool on) { m_enabled = on; }
    // The recorder to attach to the puzzle state while the log is on.
    StepRecorder& recorder() { return m_steps; }
    // Forgets everything and begins with this entry (New, Open).
    void startFresh(ActionEntry entry);
    void begin(ActionEntry entry);
    // Candidate: whether the last entry's toggle switched the candidate on.
    void markSwitchedOn(bool on);
    // Digit: entry `index`, if there is one, typed the solution's digit for
    // Extra > Reveal Cell.
    void markRevealed(std::size_t index);
    // Forgets the last entry when it turned out to change nothing.
    void dropLastEntry();
    // Records a step of the current entry (the form's own: a typed digit, a
    // toggle, an emptied cell); the engine's steps come through recorder().
    void record(const Step& step) { m_steps.record(step); }
    // A move was stamped with `moveCount`: the entries since the previous
    // stamp belong to it.
    void stamped(int moveCount);
    // The moves after `after` became the one move `move` (after + 1): the
    // entries from `first` on that were stamped with any of them carry it.
    // Entries before `first` that those stamps reached made no change a
    // move stamps (a candidate switched on): they belong to no move again.
    void joinMoves(int after, int move, std::size_t first);
    // An Undo took back what `undone` says: the entries it concerns are undone.
    void undone(const UndoneMove& undone);
    // Edit > Redo: the log as it was before the Undo it reverses. The
    // revision still rises.
    void restore(const ActionLog& earlier);

private:
    bool m_enabled = false;
    std::vector<ActionEntry> m_entries;
    StepLog m_steps;
    std::uint64_t m_revision = 0;
};

// --- Reading the log ---

// The entry's own line, e.g. "7 typed in r3c5", "7 revealed in r3c5",
// "candidate 4 switched off in r3c5", "Apply Hint: r3c5-4, r3c6-4 Naked Pair",
// "r3c5 deleted", "Continue", "Open Save1.sdk", "New", "Undo", "Undo (the board
// contradicted itself)".
std::string actionText(const ActionEntry& entry);

// How much of each entry's story the text tells.
enum class LogDetail : std::uint8_t {
    Everything, // every deduction and every change of the user's own
    Techniques, // the same without the candidate scan's deductions
};

// The whole log as text: each entry on a line of its own, indented by
// `indent` spaces and followed by " (undone)" when an Undo took it back,
// then its lines (deductions and the user's own changes), one per line,
// indented two spaces more.
void appendLogText(
    std::string& out, const ActionLog& log, int indent, LogDetail detail = LogDetail::Everything);

} // namespace sudoku
