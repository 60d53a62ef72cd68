/*
 * Keeps one flat list of steps and a list of entries that each mark where their steps begin. begin
 * opens an entry and the steps recorded after it fall to it; stamped, joinMoves and undone later
 * walk the entries to set move numbers and undone marks. The revision is a counter plus the step
 * count, so code that replaces or clears the steps has to adjust the counter too. actionText and
 * appendLogText only read the result.
 */
#include "action_log.h"

#include "loop_techniques.h"

namespace sudoku {

std::span<const Step> ActionLog::steps(std::size_t index) const
{
    const std::vector<Step>& all = m_steps.steps();
    const std::size_t first = m_entries.at(index).firstStep;
    // The last entry runs to the end of the list. With starts 0, 3, 3 and five steps, entry 0 has
    // three steps, entry 1 none and entry 2 two.
    const std::size_t end = index + 1 < m_entries.size() ? m_entries[index + 1].firstStep : all.size();
    return std::span<const Step>(all).subspan(first, end - first);
}

std::vector<LogLine> ActionLog::lines(std::size_t index) const
{
    std::vector<LogLine> lines
        = explainSteps(steps(index), m_entries.at(index).firstStep, m_steps.trialPositions());
    // Apply Hint's entry says the changes its keys made; what the helper
    // found after them are its lines.
    if (m_entries[index].action == UserAction::ApplyHint) {
        std::erase_if(lines, [](const LogLine& line) {
            return !line.isDeduction()
                && (line.step.technique == StepCause::Typed || line.step.technique == StepCause::Toggled);
        });
    }
    return lines;
}

// With a counter of 4 and 6 steps the revision is 10; the counter becomes 11 before the steps go,
// and begin makes it 12.
void ActionLog::startFresh(ActionEntry entry)
{
    // Counted so that the revision never comes back to an earlier value.
    m_revision += m_steps.size() + 1;
    m_entries.clear();
    m_steps.clear();
    begin(std::move(entry));
}

void ActionLog::begin(ActionEntry entry)
{
    entry.firstStep = m_steps.size();
    m_entries.push_back(std::move(entry));
    ++m_revision;
}

void ActionLog::markSwitchedOn(bool on)
{
    if (!m_entries.empty())
        m_entries.back().switchedOn = on;
}

void ActionLog::markRevealed(std::size_t index)
{
    if (index < m_entries.size() && m_entries[index].action == UserAction::Digit) {
        m_entries[index].revealed = true;
        ++m_revision;
    }
}

void ActionLog::dropLastEntry()
{
    // Only an entry without steps can go; otherwise its steps would fall to the entry before it.
    if (!m_entries.empty() && m_entries.back().firstStep == m_steps.size()) {
        m_entries.pop_back();
        ++m_revision;
    }
}

namespace {

// New and Undo entries belong to no move.
bool joinsMoves(const ActionEntry& entry)
{
    return entry.action != UserAction::New && entry.action != UserAction::Undo;
}

} // namespace

void ActionLog::stamped(int moveCount)
{
    // A stamp of 0 (after Undos below the first move) is no stamp.
    if (moveCount == 0)
        return;
    // Back to the previous stamped entry: everything before it was stamped then.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        // Undone entries are passed over, so an old stamp on one can't end the walk. Moves 1, 0, 0
        // stamped with 2 become 1, 2, 2.
        if (!joinsMoves(*it) || it->undone)
            continue;
        if (it->move != 0)
            break;
        it->move = moveCount;
    }
    ++m_revision;
}

void ActionLog::joinMoves(int after, int move, std::size_t first)
{
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        ActionEntry& entry = m_entries[index];
        // With after 3, move 4 and first 5, entries stamped 4 to 6 get 4 from index 5 on, and 0
        // before it.
        if (joinsMoves(entry) && !entry.undone && entry.move > after)
            entry.move = index < first ? 0 : move;
    }
    ++m_revision;
}

void ActionLog::undone(const UndoneMove& undone)
{
    // The entry begun for the Undo is the last one; it and New belong to no
    // move. At move 0 Undo takes back everything unstamped.
    for (ActionEntry& entry : m_entries) {
        if (entry.undone || !joinsMoves(entry))
            continue;
        // A typed digit goes by its cell, numbered from 1 while the array starts at 0. A digit key
        // without a digit goes by move number instead, and a Delete entry matches neither branch.
        if (entry.action == UserAction::Digit && entry.digit != 0)
            entry.undone = undone.cells[static_cast<std::size_t>(entry.cell - 1)];
        else if (entry.action != UserAction::Delete)
            entry.undone = entry.move == undone.move;
    }
    ++m_revision;
}

namespace {

std::string digitWord(int digit)
{
    return std::string(1, digitChar(digit));
}

} // namespace

std::string actionText(const ActionEntry& entry)
{
    switch (entry.action) {
    case UserAction::Digit:
        if (entry.digit == 0)
            return "key without a digit in " + cellName(entry.cell);
        return digitWord(entry.digit) + (entry.revealed ? " revealed in " : " typed in ")
            + cellName(entry.cell);
    case UserAction::Candidate:
        if (entry.digit == 0)
            return "key without a digit in " + cellName(entry.cell);
        return "candidate " + digitWord(entry.digit) + (entry.switchedOn ? " switched on" : " switched off")
            + " in " + cellName(entry.cell);
    case UserAction::Delete:
        return cellName(entry.cell) + " deleted";
    case UserAction::Continue:
        return "Continue";
    case UserAction::Open:
        return "Open " + entry.fileName;
    case UserAction::New:
        return "New";
    case UserAction::Undo:
        return entry.automatic ? "Undo (the board contradicted itself)" : "Undo";
    case UserAction::ApplyHint:
        return "Apply Hint: " + entry.deduction;
    }
    return "";
}

void appendLogText(std::string& out, const ActionLog& log, int indent, LogDetail detail)
{
    const std::string entryIndent(static_cast<std::size_t>(indent), ' ');
    const std::string stepIndent(static_cast<std::size_t>(indent) + 2, ' ');
    for (std::size_t i = 0; i < log.entries().size(); ++i) {
        const ActionEntry& entry = log.entries()[i];
        out += entryIndent;
        out += actionText(entry);
        if (entry.undone)
            out += " (undone)";
        out += '\n';
        for (const LogLine& line : log.lines(i)) {
            // Matched by address, so only lines pointing at this very constant are left out.
            if (detail == LogDetail::Techniques && line.deduction.technique == &CandidateScanTechnique)
                continue;
            out += stepIndent;
            out += lineText(line);
            out += '\n';
        }
    }
}

void ActionLog::restore(const ActionLog& earlier)
{
    // Taken before the steps are replaced, as revision() counts them. From revision 20, restoring
    // 8 steps sets the counter to 13, so the revision reads 21. The enabled switch stays as it is.
    const std::uint64_t next = revision() + 1;
    m_entries = earlier.m_entries;
    m_steps = earlier.m_steps;
    m_revision = next - m_steps.size();
}

} // namespace sudoku
