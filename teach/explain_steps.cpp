/*
 * Gathers a flat list of recorded steps into lines, each either a deduction with its changes or a
 * single step. explainSteps walks the steps once: useKey tells it whether a step joins an earlier
 * line, and deductionOf, failedTrial or solvingTrial builds the deduction for a new one. The
 * remaining functions take a finished line and hand it to the deduction's function or the step's,
 * depending on whether its technique is null. Trials also look up the position before them, from
 * which their refutation is worked out.
 */
#include "explain_steps.h"

#include "loop_techniques.h"
#include "techniques/technique_table.h"
#include "trial_proof.h"

#include <algorithm>
#include <unordered_map>

namespace sudoku {

namespace {

std::uint8_t small(int value)
{
    return static_cast<std::uint8_t>(value);
}

// Any kind but Placement turns into an elimination, so explainSteps asks isUsersOwn before it
// builds a line from a step.
Change changeOf(const Step& step)
{
    return { step.kind == StepKind::Placement ? Change::Kind::Placement : Change::Kind::Elimination,
        step.cell, step.digit };
}

// What makes two steps changes of the same use of a technique; 0 for steps
// that are a use of their own.
std::uint64_t useKey(const Step& s)
{
    // The + 1 keeps a real key away from 0, which means no grouping. Each add shifts the key to
    // make room for one more field, so a value must stay below its range: cells up to 81 fit 128,
    // digits up to 9 fit 16. For a cause of value 0, cell 5 and digit 7 give (1 * 128 + 5) * 16 +
    // 7 = 2135.
    std::uint64_t key = static_cast<std::uint64_t>(s.technique) + 1;
    const auto add = [&key](std::uint64_t value, std::uint64_t range) { key = key * range + value; };
    switch (s.technique) {
    case StepCause::CandidateScan:
        // The cell that is changed, s.cell, stays out of the key; otherwise the eliminations of
        // one use could not meet under the same key.
        add(s.cells[0], 128);
        add(s.digit, 16);
        return key;
    case StepCause::NakedPair:
    case StepCause::HiddenPair:
        add(static_cast<std::uint64_t>(s.unit), 8);
        add(s.unitIndex, 16);
        add(s.cells[0], 128);
        add(s.cells[1], 128);
        add(s.digits[0], 16);
        add(s.digits[1], 16);
        return key;
    case StepCause::Pointing:
        add(static_cast<std::uint64_t>(s.unit), 8);
        add(s.unitIndex, 16);
        add(s.cells[0], 128);
        add(s.cells[1], 128);
        add(s.digit, 16);
        return key;
    case StepCause::BandSegment:
        add(s.unitIndex, 16);
        add(s.cells[0], 128);
        add(s.cells[1], 128);
        add(s.digit, 16);
        return key;
    case StepCause::TrialSolution:
        // The tried cell's own placement is a line of its own.
        if (s.cell == s.cells[0])
            return 0;
        // The tried cell and its digit identify the trial, so the other cells it filled gather in
        // one line.
        add(s.cells[0], 128);
        add(s.digits[0], 16);
        return key;
    default:
        return 0;
    }
}

const Grid* trialPositionAt(std::span<const TrialPosition> trials, std::size_t index)
{
    // The trials must be sorted by step. The search stops at the first trial not before the index,
    // hence the test for equality: with trials at steps 4 and 9, index 6 lands on 9 and yields
    // null. The pointer leads into the caller's span and is good only as long as that is.
    const auto it = std::lower_bound(trials.begin(), trials.end(), index,
        [](const TrialPosition& trial, std::size_t step) { return trial.step < step; });
    return it != trials.end() && it->step == index ? &it->position : nullptr;
}

// The deduction a use of a technique starts with: its pattern and its first change.
Deduction deductionOf(const Step& s)
{
    Deduction d;
    d.technique = stepTechnique(s);
    d.byLoop = d.technique != nullptr;
    d.changes.push_back(changeOf(s));
    const Unit unit { s.unit, s.unitIndex };
    switch (s.technique) {
    case StepCause::CandidateScan:
        d.cells = { s.cells[0] };
        d.digits = { s.digit };
        break;
    case StepCause::HiddenSingle:
        // The whole unit is the pattern, the filled cell included; patternCells takes that one out
        // again because it is changed.
        for (const int cell : unitCells(unit))
            d.cells.push_back(small(cell));
        d.digits = { s.digit };
        d.units = { unit };
        break;
    case StepCause::NakedPair:
    case StepCause::HiddenPair:
        d.cells = { s.cells[0], s.cells[1] };
        d.digits = { s.digits[0], s.digits[1] };
        d.units = { unit };
        break;
    case StepCause::Pointing:
        d.cells = { s.cells[0], s.cells[1] };
        d.digits = { s.digit };
        // The step records one unit; the box is derived from the first cell and put in front of
        // it.
        d.units = { Unit { UnitKind::Box, small(boxIndexOf(s.cells[0])) }, unit };
        break;
    case StepCause::BandSegment:
        // The second recorded cell is the first of three neighbours in a row, so 31 stands for 31,
        // 32 and 33. It must therefore lie at least two cells before the row's end.
        d.cells = { s.cells[0], s.cells[1], small(s.cells[1] + 1), small(s.cells[1] + 2) };
        d.digits = { s.digit };
        d.units = { unit, Unit { UnitKind::Row, small(rowOf(s.cells[1])) } };
        break;
    case StepCause::TrialContradiction:
    case StepCause::TrialOtherDigit:
    case StepCause::TrialSolution:
        // The whole && expression is the condition. A solving trial names the tried cell in
        // cells[0]; for the other two causes the tried cell is the step's own, and failedTrial
        // puts a contradiction's cells[0] to another use.
        d.cells = { s.cells[0] != 0 && s.technique == StepCause::TrialSolution ? s.cells[0] : s.cell };
        break;
    default:
        break;
    }
    return d;
}

// A trial that failed: the tried digit out, the other digit in, and the proof.
Deduction failedTrial(const Step& failed, const Step* other, const Grid* before)
{
    Deduction d = deductionOf(failed);
    if (other != nullptr)
        d.changes.push_back(changeOf(*other));
    // Replaces what deductionOf left with the tried digit first and the other second: trying 4
    // where 7 is the other digit gives 4, 7.
    d.digits = { failed.digit };
    if (other != nullptr)
        d.digits.push_back(other->digit);
    if (before != nullptr)
        d.graph = singlesRefutation(*before, failed.cell, failed.digit);
    // Without a graph to show, the cell recorded with the contradiction joins the pattern instead;
    // 0 means none was recorded.
    if (d.graph.empty() && failed.cells[0] != 0)
        d.cells.push_back(failed.cells[0]);
    return d;
}

// The tried cell of a trial that solved the board, with the refutation of
// its other digit where singles find one.
Deduction solvingTrial(const Step& s, const Grid* before)
{
    Deduction d = deductionOf(s);
    int other = 0;
    if (before != nullptr) {
        // The candidates besides the digit that solved the board. The loop below takes the
        // smallest: from 2, 5, 8 with 5 as the solution, it picks 2.
        const CandidateMask rest
            = static_cast<CandidateMask>(before->candidatesOf(s.cell) & ~digitBit(s.digit));
        for (int digit = 1; digit <= DigitCount && other == 0; ++digit) {
            if ((rest & digitBit(digit)) != 0)
                other = digit;
        }
    }
    if (other != 0) {
        // The refuted digit comes first, as in failedTrial. A non-zero other also proves that
        // before is not null, which the next line relies on.
        d.digits = { small(other), s.digit };
        d.graph = singlesRefutation(*before, s.cell, other);
    } else {
        d.digits = { s.digit };
    }
    return d;
}

} // namespace

// A null result makes LogLine read as a plain step, so the causes that end in null here must be
// the ones isUsersOwn answers true for.
const TechniqueInfo* stepTechnique(const Step& step)
{
    switch (step.technique) {
    case StepCause::CandidateScan:
        return &CandidateScanTechnique;
    case StepCause::NakedSingle:
        return &NakedSingleTechnique;
    case StepCause::HiddenSingle:
        return &HiddenSingleTechnique;
    case StepCause::NakedPair:
        return &human::NakedPair;
    case StepCause::Pointing:
        return &human::Pointing;
    case StepCause::HiddenPair:
        return &human::HiddenPair;
    case StepCause::BandSegment:
        return &BandSegmentTechnique;
    case StepCause::TrialContradiction:
    case StepCause::TrialOtherDigit:
    case StepCause::TrialSolution:
        return &TrialTechnique;
    case StepCause::Typed:
    case StepCause::TypedOver:
    case StepCause::Toggled:
    case StepCause::Deleted:
    case StepCause::Undone:
    case StepCause::Rebuild:
        break;
    }
    return nullptr;
}

bool isUsersOwn(const Step& step)
{
    switch (step.technique) {
    case StepCause::Typed:
    case StepCause::TypedOver:
    case StepCause::Toggled:
    case StepCause::Deleted:
    case StepCause::Undone:
    case StepCause::Rebuild:
        return true;
    default:
        // A Change can express only a placement or an elimination, so a step of another kind is
        // kept as a step whatever its cause.
        return step.kind != StepKind::Placement && step.kind != StepKind::Elimination;
    }
}

std::vector<LogLine> explainSteps(
    std::span<const Step> steps, std::size_t firstIndex, std::span<const TrialPosition> trials)
{
    std::vector<LogLine> lines;
    // The uses still open, by their key: the line each is gathered into. A
    // change of the user's own closes them all.
    std::unordered_map<std::uint64_t, std::size_t> open;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if (isUsersOwn(s)) {
            lines.push_back({ .deduction = {}, .step = s });
            // After the user's change the same pattern may turn up afresh; with the old keys gone
            // it starts a new line instead of adding to one above that change.
            open.clear();
            continue;
        }
        if (s.technique == StepCause::TrialContradiction) {
            // The two halves of a failed trial are joined only when they are neighbours and
            // concern the same cell. An other-digit step met alone has key 0 and gets its own line
            // further down.
            const bool withOther = i + 1 < steps.size()
                && steps[i + 1].technique == StepCause::TrialOtherDigit && steps[i + 1].cell == s.cell;
            lines.push_back({ failedTrial(s, withOther ? &steps[i + 1] : nullptr,
                                  trialPositionAt(trials, firstIndex + i)),
                s });
            if (withOther)
                ++i;
            continue;
        }
        if (s.technique == StepCause::TrialSolution && s.cell == s.cells[0]) {
            lines.push_back({ solvingTrial(s, trialPositionAt(trials, firstIndex + i)), s });
            continue;
        }
        const std::uint64_t key = useKey(s);
        if (key != 0) {
            const auto found = open.find(key);
            if (found != open.end()) {
                // Pointing at steps 10 and 12 with a hidden single at 11 becomes two lines:
                // Pointing with both changes, then the single.
                lines[found->second].deduction.changes.push_back(changeOf(s));
                continue;
            }
            // The size is the index the line will have once it is pushed below, so this must run
            // before the push.
            open.emplace(key, lines.size());
        }
        Deduction d = deductionOf(s);
        // The line's digit is the one tried, not the digit this step happened to place.
        if (s.technique == StepCause::TrialSolution)
            d.digits = { s.digits[0] };
        lines.push_back({ std::move(d), s });
    }
    return lines;
}

std::string lineText(const LogLine& line, Words words)
{
    if (line.isDeduction())
        return deductionText(line.deduction, words);
    std::string text = stepText(line.step);
    if (words == Words::Compact)
        return text;
    // A step's words start with its change; the rest says whose it was.
    const Step& s = line.step;
    // Cuts the compact change off the front, so the step's text must begin with exactly that:
    // "r1c1=5 (typed)" leaves " (typed)", to which the plain form is put in front.
    const std::string rest = text.substr(changeText(s).size());
    switch (s.kind) {
    case StepKind::Placement:
        return sudoku::changeText({ Change::Kind::Placement, s.cell, s.digit }, words) + rest;
    case StepKind::Elimination:
        return sudoku::changeText({ Change::Kind::Elimination, s.cell, s.digit }, words) + rest;
    case StepKind::CandidateRestored:
        return cellName(s.cell) + " may hold " + digitChar(s.digit) + " again" + rest;
    case StepKind::CellEmptied:
    case StepKind::CandidatesRebuilt:
        break;
    }
    return text;
}

void applyLine(Grid& position, const LogLine& line)
{
    // A deduction makes its changes all at once, including those recorded after later lines'
    // steps, so the grid midway can be ahead of the log.
    if (line.isDeduction())
        applyDeduction(position, line.deduction);
    else
        applyStep(position, line.step);
}

std::vector<int> lineChangedCells(const LogLine& line)
{
    if (line.isDeduction())
        return changedCells(line.deduction);
    // A changed cell of 0 means the step has no single cell to outline.
    if (changedCell(line.step) == 0)
        return {};
    return { changedCell(line.step) };
}

std::vector<int> linePatternCells(const LogLine& line)
{
    return line.isDeduction() ? patternCells(line.deduction) : justifyingCells(line.step);
}

} // namespace sudoku
