/*
 * Puts recorded steps into words, finds the cells that justify them and replays them on a Grid.
 * The line for a step joins two independent readings: changeText goes by the kind of change,
 * techniqueName and stepText by its cause. Only applyStep modifies anything, and it changes just
 * what the one step describes, so a position is reproduced by applying the steps in the order they
 * were recorded.
 */
#include "step_log.h"

#include "cell_geometry.h"

#include <algorithm>

namespace sudoku {

namespace {

std::string digitText(int digit)
{
    return std::string(1, digitChar(digit));
}

} // namespace

const char* unitWord(UnitKind unit)
{
    switch (unit) {
    case UnitKind::Row:
        return "row";
    case UnitKind::Column:
        return "column";
    case UnitKind::Box:
        return "box";
    case UnitKind::None:
        break;
    }
    return "";
}

std::string changeText(const Step& s)
{
    switch (s.kind) {
    case StepKind::Placement:
        return cellName(s.cell) + "=" + digitText(s.digit);
    case StepKind::Elimination:
        return cellName(s.cell) + "-" + digitText(s.digit);
    case StepKind::CandidateRestored:
        return cellName(s.cell) + "+" + digitText(s.digit);
    case StepKind::CellEmptied:
        return cellName(s.cell) + " emptied";
    case StepKind::CandidatesRebuilt:
        return "candidates rebuilt";
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler that
    // checks enum switches can point out a kind that was added but not handled here.
    return "";
}

std::string techniqueName(const Step& s)
{
    switch (s.technique) {
    case StepCause::CandidateScan:
        return "Candidate Scan";
    case StepCause::NakedSingle:
        return "Naked Single";
    case StepCause::HiddenSingle:
        return std::string("Hidden Single (") + unitWord(s.unit) + ")";
    case StepCause::NakedPair:
        return std::string("Naked Pair (") + unitWord(s.unit) + ")";
    case StepCause::Pointing:
        return "Pointing";
    case StepCause::HiddenPair:
        return "Hidden Pair";
    case StepCause::BandSegment:
        return "Band Segment";
    case StepCause::TrialContradiction:
    case StepCause::TrialOtherDigit:
    case StepCause::TrialSolution:
        return "Trial";
    case StepCause::Typed:
        return "Typed";
    case StepCause::TypedOver:
        return "Typed over";
    case StepCause::Toggled:
        return "Toggled";
    case StepCause::Deleted:
        return "Deleted";
    case StepCause::Undone:
        return "Undo";
    case StepCause::Rebuild:
        return "Rebuild";
    }
    return "";
}

// The wording after the change depends on the cause alone, while the change itself depends on the
// kind, so both fields must be set to match.
std::string stepText(const Step& s)
{
    switch (s.technique) {
    case StepCause::Typed:
        return changeText(s) + " (typed)";
    case StepCause::TypedOver:
        return changeText(s) + " (typed over)";
    case StepCause::Toggled:
        return changeText(s) + " (toggled)";
    case StepCause::Deleted:
        return changeText(s) + " (Delete)";
    case StepCause::Undone:
        return changeText(s) + " (Undo)";
    case StepCause::Rebuild:
        return changeText(s) + ": every empty cell holds the digits its row, column and box leave open";
    default:
        // The loop's own steps are told as deductions (their reasons are the
        // teaching side's); here only what and whose.
        return changeText(s) + " " + techniqueName(s);
    }
}

std::vector<int> justifyingCells(const Step& s)
{
    std::vector<int> cells;
    const auto add = [&](int cell) {
        // Unused entries are 0 and drop out here, which lets the cases below add both slots
        // without checking them first.
        if (cell >= 1 && cell <= CellCount && cell != s.cell)
            cells.push_back(cell);
    };
    switch (s.technique) {
    case StepCause::HiddenSingle:
        for (int cell = 1; cell <= CellCount; ++cell) {
            // Row, column and box indexes all run 0..8, so unitIndex means nothing without the
            // unit's kind. The result is the eight other cells of the unit.
            const bool inUnit = (s.unit == UnitKind::Row && rowOf(cell) == s.unitIndex)
                || (s.unit == UnitKind::Column && columnOf(cell) == s.unitIndex)
                || (s.unit == UnitKind::Box && boxIndexOf(cell) == s.unitIndex);
            if (inUnit)
                add(cell);
        }
        break;
    case StepCause::BandSegment:
        // The source digit's cell, then three consecutive cells: a segment starting at 10 adds 10,
        // 11 and 12.
        add(s.cells[0]);
        for (int i = 0; i < 3; ++i)
            add(s.cells[1] + i);
        break;
    case StepCause::TrialSolution:
        add(s.cells[0]);
        break;
    default:
        add(s.cells[0]);
        add(s.cells[1]);
        break;
    }
    // std::unique drops only neighbouring repeats, so the sort has to come first; it also gives
    // the ascending order callers are promised.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

void applyStep(Grid& position, const Step& s)
{
    // A rebuild has cell 0 and so index -1, which its case never uses. The other kinds need a cell
    // in 1..81.
    const int index = s.cell - 1;
    switch (s.kind) {
    case StepKind::Placement:
        // Only this cell's candidates are cleared. Candidates that the digit rules out in other
        // cells go by elimination steps of their own.
        position.board.at(index) = digitChar(s.digit);
        position.candidates.at(index) = 0;
        break;
    case StepKind::Elimination:
        position.candidates.at(index) &= static_cast<CandidateMask>(~digitBit(s.digit));
        break;
    case StepKind::CandidateRestored:
        position.candidates.at(index) |= digitBit(s.digit);
        break;
    case StepKind::CellEmptied:
        // The candidates stay as they were; it takes a later step, such as a rebuild, to change
        // them.
        position.board.at(index) = EmptyCell;
        break;
    case StepKind::CandidatesRebuilt: {
        std::array<CandidateMask, CellCount> present {};
        // The digits each empty cell sees in its box, row and column.
        for (int cell = 1; cell <= CellCount; ++cell) {
            const char ch = position.board[cell - 1];
            if (ch == EmptyCell)
                continue;
            // Relies on the board holding nothing but digits and EmptyCell.
            const CandidateMask bit = digitBit(ch - '0');
            for (int other = 1; other <= CellCount; ++other) {
                if (rowOf(other) == rowOf(cell) || columnOf(other) == columnOf(cell)
                    || boxIndexOf(other) == boxIndexOf(cell))
                    present[other - 1] |= bit;
            }
        }
        // Starts once the digits of the whole board are collected. An empty cell that sees 1..5
        // and 7 gets 6, 8 and 9, whatever it held before; filled cells keep their masks.
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (position.board[cell - 1] == EmptyCell)
                position.candidates[cell - 1]
                    = static_cast<CandidateMask>(AllCandidates & ~present[cell - 1]);
        }
        break;
    }
    }
}

} // namespace sudoku
