/*
 * Finds the next deduction on a position and climbs from a puzzle's givens to rate it. lookAhead
 * runs the solving loop on a copy with a log that halts it, and ownNextStep sends a bare Grid down
 * the same path. ratePuzzle repeats one round: a plain single, else the loop's step, else a human
 * technique, each applied with the candidate scan before the next round. The climb ends when the
 * board is full, or as a trial when a cell is dead or no rung applies.
 */
#include "ladder.h"

#include "bit_tricks.h"
#include "explain_steps.h"
#include "solving_loop.h"
#include "state_position.h"
#include "technique_tables.h"
#include "techniques/technique_table.h"

#include <algorithm>
#include <memory>

namespace sudoku {

namespace {

// Keeps the steps and halts the state's solving at the first.
class HaltingLog : public StepLog
{
public:
    explicit HaltingLog(PuzzleState& state)
        : m_state(state)
    { }
    void record(const Step& step) override
    {
        StepLog::record(step);
        // The step is stored before the halt, so the one that stops the loop is in the log. The
        // halt goes to the state given to the constructor, which must therefore be the one being
        // solved.
        m_state.haltSolving();
    }

private:
    PuzzleState& m_state;
};

void clearFromPeers(Grid& position, int cell, int digit)
{
    // The mask has every bit set but the digit's, so for digit 5 just that candidate goes. The
    // cell itself lies in its own units and loses it too.
    const CandidateMask off = static_cast<CandidateMask>(~digitBit(digit));
    for (const UnitCells& unit :
        { rowCells(rowOf(cell)), columnCells(columnOf(cell)), boxCells(boxStartOf(cell)) }) {
        for (const int peer : unit)
            position.candidates[peer - 1] &= off;
    }
}

bool solved(const Grid& position)
{
    return std::none_of(
        position.board.begin(), position.board.end(), [](char ch) { return ch == EmptyCell; });
}

bool deadEnd(const Grid& position)
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (position.isEmpty(cell) && position.candidatesOf(cell) == 0)
            return true;
    }
    return false;
}

Step placement(int cell, int digit, StepCause technique)
{
    Step step { .kind = StepKind::Placement, .technique = technique };
    step.cell = static_cast<std::uint8_t>(cell);
    step.digit = static_cast<std::uint8_t>(digit);
    return step;
}

// The singles a person spots first, without the look-ahead of the solving
// loop: a digit with one place left in a unit (the simplest), then a cell
// with one candidate left.
std::optional<Step> nextSingle(const Grid& position)
{
    for (int index = 0; index < 27; ++index) {
        // Index 13 gives 13 / 9 = 1, so kind value 2, and 13 % 9 = 4, the unit's place among the
        // nine of its kind.
        const Unit unit { static_cast<UnitKind>(1 + index / 9), static_cast<std::uint8_t>(index % 9) };
        const UnitCells cells = unitCells(unit);
        bits::SingleTally tally;
        CandidateMask placed = 0;
        for (const int cell : cells) {
            tally.add(position.candidatesOf(cell));
            if (!position.isEmpty(cell))
                placed |= digitBit(position.digit(cell));
        }
        // A digit already standing in the unit is masked out: with a 5 placed in the row, one
        // stale candidate 5 elsewhere in it would otherwise pass for a hidden single.
        const CandidateMask once = static_cast<CandidateMask>(tally.exactlyOnce() & ~placed);
        if (once == 0)
            continue;
        const int digit = bits::LowDigit(once);
        for (const int cell : cells) {
            if (position.hasCandidate(cell, digit)) {
                Step step = placement(cell, digit, StepCause::HiddenSingle);
                step.unit = unit.kind;
                step.unitIndex = unit.index;
                return step;
            }
        }
    }
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (position.isEmpty(cell) && bits::NumBitsSet(position.candidatesOf(cell)) == 1)
            return placement(cell, bits::LowDigit(position.candidatesOf(cell)), StepCause::NakedSingle);
    }
    return std::nullopt;
}

} // namespace

StepLog lookAhead(const PuzzleState& state)
{
    const auto copy = std::make_unique<PuzzleState>(state, PuzzleState::Detached::Copy);
    copy->ManualMode = false;
    copy->ManualScan = false;
    copy->TrialActive = false;
    copy->RebuildCandidates = false;
    HaltingLog log(*copy);
    copy->setStepRecorder(&log);
    RunScan(*copy);
    // log is destroyed before the copy, so the copy must not keep its address. Returning log as a
    // plain StepLog also drops its reference to the copy, which ends here.
    copy->setStepRecorder(nullptr);
    return log;
}

std::optional<Step> ownNextStep(const Grid& position)
{
    const auto state = std::make_unique<PuzzleState>();
    loadPosition(*state, position);
    const StepLog log = lookAhead(*state);
    if (log.steps().empty())
        return std::nullopt;
    return log.steps().front();
}

void applyWithScan(Grid& position, const Step& step)
{
    applyStep(position, step);
    if (step.kind == StepKind::Placement)
        clearFromPeers(position, step.cell, step.digit);
}

void applyWithScan(Grid& position, const Deduction& deduction)
{
    applyDeduction(position, deduction);
    for (const Change& change : deduction.changes) {
        if (change.kind == Change::Kind::Placement)
            clearFromPeers(position, change.cell, change.digit);
    }
}

Rating ratePuzzle(std::string_view puzzle, const LadderObserver& observe)
{
    Rating rating;
    std::string board(puzzle);
    std::replace_if(
        board.begin(), board.end(), [](char ch) { return !isDigitChar(ch); }, EmptyCell);
    rating.solutions = countSolutions(board).kind;
    // Every rung holds in each solution of the board, so no climb finishes a
    // board without exactly one: that is a trial at once.
    if (rating.solutions != SolutionKind::Unique) {
        rating.needsTrial = true;
        rating.score = TrialScore;
        return rating;
    }
    Grid position = givensPosition(puzzle);
    int hardestScore = 0;
    auto use = [&](const TechniqueInfo& technique, int score) {
        if (std::find(rating.used.begin(), rating.used.end(), &technique) == rating.used.end())
            rating.used.push_back(&technique);
        // The null test lets the first technique in whatever its score; after that the strict >
        // keeps the earlier technique on a tie.
        if (rating.hardest == nullptr || score > hardestScore) {
            rating.hardest = &technique;
            hardestScore = score;
        }
    };
    while (!solved(position)) {
        if (deadEnd(position)) {
            rating.needsTrial = true;
            break;
        }
        std::optional<Step> step = nextSingle(position);
        if (!step)
            step = ownNextStep(position);
        if (step) {
            // The observer runs before the step is applied, as it is promised the grid before the
            // deduction. The single step is passed as a span of length 1.
            if (observe)
                observe(position, explainSteps(std::span(&*step, 1)).front().deduction);
            applyWithScan(position, *step);
            // The loop's deductions score as their techniques.
            const TechniqueInfo& technique = *stepTechnique(*step);
            use(technique, technique.score);
            continue;
        }
        // Passing true allows techniques that assume a single solution; the count above has proved
        // there is exactly one, or the climb would not have started.
        if (const std::optional<Deduction> deduction = human::simplestHumanDeduction(position, true)) {
            if (observe)
                observe(position, *deduction);
            applyWithScan(position, *deduction);
            // Scored by the deduction itself, while a loop step takes its technique's fixed score,
            // so hardestScore need not equal the score stored in rating.hardest.
            use(*deduction->technique, scoreOf(*deduction));
            continue;
        }
        rating.needsTrial = true;
        break;
    }
    // After a climb that got stuck the score is the trial's 90, while rating.hardest still names
    // the hardest technique used up to there; ratingText therefore tests needsTrial first.
    rating.score = rating.needsTrial ? TrialScore : hardestScore;
    return rating;
}

std::string ratingText(const Rating& rating)
{
    std::string text = rating.needsTrial ? "Trial"
        : rating.hardest                 ? std::string(rating.hardest->name)
                                         : "Givens";
    text += ' ' + scoreText(rating.score) + ' ';
    switch (rating.solutions) {
    case SolutionKind::None:
        return text + "none";
    case SolutionKind::Unique:
        return text + "unique";
    case SolutionKind::Multiple:
        return text + "multiple";
    }
    return text;
}

} // namespace sudoku
