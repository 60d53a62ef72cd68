/*
 * Tells a recorded step in words by adding a reason to the step's own text. The reason is chosen
 * by the step's cause and built from its cells, digits and unit, whose roles change with the
 * cause. The user's changes and rebuilds give an empty reason, and then the step's text stands
 * alone.
 */
#include "step_words.h"

#include "cell_geometry.h"

namespace sudoku::test {

namespace {

std::string number(int value)
{
    return std::to_string(value);
}

std::string digitText(int digit)
{
    return std::string(1, digitChar(digit));
}

// "row 3", "column 5", "box 2" (all counted from 1).
std::string unitName(UnitKind unit, int index)
{
    // The index is counted from 0, so index 2 of a row reads as row 3.
    return std::string(unitWord(unit)) + " " + number(index + 1);
}

std::string boxName(int cell)
{
    return unitName(UnitKind::Box, boxIndexOf(cell));
}

// "r2c456": the three cells of a row segment.
std::string segmentName(int start)
{
    // The start is the leftmost cell: 13 gives r2c4, and the zero-based columns 4 and 5 of cells
    // 14 and 15 add 5 and 6, for r2c456.
    std::string name = cellName(start);
    name += static_cast<char>('1' + columnOf(start + 1));
    name += static_cast<char>('1' + columnOf(start + 2));
    return name;
}

std::string why(const Step& s)
{
    const int a = s.cells[0];
    const int b = s.cells[1];
    const std::string digit = digitText(s.digit);
    switch (s.technique) {
    case StepCause::CandidateScan:
        return "seen by the " + digit + " in " + cellName(a);
    case StepCause::NakedSingle:
        return "the only candidate left in " + cellName(s.cell);
    case StepCause::HiddenSingle:
        return "the only place for " + digit + " in " + unitName(s.unit, s.unitIndex);
    case StepCause::NakedPair:
        return cellName(a) + " and " + cellName(b) + " hold only " + digitText(s.digits[0]) + " and "
            + digitText(s.digits[1]) + " in " + unitName(s.unit, s.unitIndex);
    case StepCause::Pointing:
        return "in " + boxName(a) + ", " + digit + " lies only in " + cellName(a) + " and " + cellName(b)
            + ", both in " + unitName(s.unit, s.unitIndex);
    case StepCause::HiddenPair:
        return "in " + unitName(s.unit, s.unitIndex) + ", " + digitText(s.digits[0]) + " and "
            + digitText(s.digits[1]) + " lie only in " + cellName(a) + " and " + cellName(b);
    // With a 5 in r1c1 and r2c456 filled without one, box 2 must hold its 5 in row 3, which leaves
    // row 2 for box 3.
    case StepCause::BandSegment:
        return "with the " + digit + " in " + cellName(a) + " and " + segmentName(b) + " filled without a "
            + digit + ", " + boxName(s.cell) + " holds its " + digit + " in row " + number(rowOf(b) + 1);
    case StepCause::TrialContradiction:
        return digit + " in " + cellName(s.cell) + " leaves " + cellName(a) + " without a candidate";
    case StepCause::TrialOtherDigit:
        return "the other candidate of " + cellName(s.cell) + ", since " + digitText(s.digits[0])
            + " fails there";
    case StepCause::TrialSolution:
        // The tried cell names itself as its first cell; a cell filled afterwards names the tried
        // one there, with the tried digit in digits[0].
        if (s.cell == a)
            return digit + " in " + cellName(a) + " solves the board";
        return "follows from " + digitText(s.digits[0]) + " in " + cellName(a);
    case StepCause::Rebuild:
    case StepCause::Typed:
    case StepCause::TypedOver:
    case StepCause::Toggled:
    case StepCause::Deleted:
    case StepCause::Undone:
        break;
    }
    return "";
}

} // namespace

std::string stepWords(const Step& step)
{
    const std::string reason = why(step);
    return reason.empty() ? stepText(step) : stepText(step) + ": " + reason;
}

} // namespace sudoku::test
