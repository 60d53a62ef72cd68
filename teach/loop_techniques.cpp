/*
 * Supplies the names, scores, descriptions and reason texts of the solving loop's own techniques.
 * Each TechniqueInfo carries its reason function, so a caller holding a deduction reaches the
 * right wording through its technique. The functions read cells, digits and units by position, so
 * whoever builds a deduction must keep the order they expect. A missing entry read through at()
 * throws.
 */
#include "loop_techniques.h"

#include "trial_proof.h"

namespace sudoku {

namespace {

std::string digitText(int digit)
{
    return std::string(1, digitChar(digit));
}

std::string scanReason(const Deduction& d, Words)
{
    return "seen by the " + digitText(d.digits.at(0)) + " in " + cellName(d.cells.at(0));
}

std::string nakedSingleReason(const Deduction& d, Words)
{
    return "the only candidate left in " + cellName(d.changes.at(0).cell);
}

std::string hiddenSingleReason(const Deduction& d, Words)
{
    return "the only place for " + digitText(d.digits.at(0)) + " in " + unitName(d.units.at(0));
}

std::string bandSegmentReason(const Deduction& d, Words words)
{
    const std::string digit = digitText(d.digits.at(0));
    // Entry 0 is the cell with the digit and entries 1 to 3 are the filled segment, so the
    // deduction must list at least four cells; the iterator range is not checked as at() is.
    const std::vector<int> segment(d.cells.begin() + 1, d.cells.begin() + 4);
    // Plain: "with the 3 in r1c3, and r2c4, r2c5 and r2c6 filled ...", the
    // comma parting the digit's cell from the segment's.
    return "with the " + digit + " in " + cellName(d.cells.at(0))
        + (words == Words::Plain ? ", and " : " and ") + cellGroupName(segment, words) + " filled without a "
        + digit + ", " + unitName(d.units.at(0)) + " holds its " + digit + " in " + unitName(d.units.at(1));
}

// Three kinds of trial deduction, told apart by their changes:
//   the tried digit failed:   "r3c5-6, r3c5=4", the proof of the failure
//   the tried digit solved:   "r2c4=7" (its cell), the refutation of the other digit
//   the rest of the solution: the cells it filled, following from the trial
std::string trialReason(const Deduction& d, Words words)
{
    const Change& first = d.changes.at(0);
    const int tried = d.cells.at(0);
    if (first.kind == Change::Kind::Elimination) {
        // refutedTrial in the hint builds this kind: one elimination with its proof, so the chain
        // of singles is the whole reason.
        if (!d.graph.empty())
            return proofText(d.graph, words);
        std::string text = digitText(first.digit) + " in " + cellName(first.cell);
        // Without a proof, a second cell names where the trial left no candidate; with the tried
        // cell alone the text stops after the digit and its cell.
        if (d.cells.size() > 1)
            text += " leaves " + cellName(d.cells[1]) + " without a candidate; no chain of singles shows it";
        return text;
    }
    // The kept digit is the last one: 7 in {4, 7}, or the lone digit when just one is given. With
    // an empty list the index wraps to a huge value and at() throws.
    const int kept = d.digits.at(d.digits.size() - 1);
    if (d.changes.size() == 1 && first.cell == tried) {
        if (!d.graph.empty())
            return proofText(d.graph, words);
        if (d.digits.size() < 2)
            return digitText(kept) + " in " + cellName(tried) + " solves the board";
        // Both digits are present here: for {4, 7} in r2c4 the text says that 4 is not refuted by
        // singles and that 7 is kept.
        return digitText(d.digits[0]) + " in " + cellName(tried) + " is not refuted by singles; "
            + digitText(kept) + " is kept because it solves the board";
    }
    return "follows from the trial of " + digitText(kept) + " in " + cellName(tried)
        + ", which solved the board";
}

} // namespace

const TechniqueInfo CandidateScanTechnique {
    .name = "Candidate Scan",
    .family = Family::Singles,
    .score = 10,
    .level = Level::Easy,
    .inSolvingLoop = true,
    .reason = scanReason,
    .description = "A digit placed in a cell cannot stand anywhere else in its row, column or box, so every "
                   "cell there loses it as a candidate. The helper does this after every digit; these "
                   "lines say which digit took which candidate away.",
};

// Scores count in tenths, so 12 reads as 1.2. It lies below Naked Single's 23, in line with
// nextSingle in the ladder, which looks for hidden singles first.
const TechniqueInfo HiddenSingleTechnique {
    .name = "Hidden Single",
    .family = Family::Singles,
    .score = 12,
    .level = Level::Easy,
    .inSolvingLoop = true,
    .reason = hiddenSingleReason,
    .description = "A digit that has only one cell left in a row, column or box where it may go must go "
                   "there, whatever else that cell could hold. Take one unit and one digit at a time and "
                   "cross out the cells that already see the digit.",
};

const TechniqueInfo NakedSingleTechnique {
    .name = "Naked Single",
    .family = Family::Singles,
    .score = 23,
    .level = Level::Easy,
    .inSolvingLoop = true,
    .reason = nakedSingleReason,
    .description = "A cell with only one candidate left must hold that digit. Every other digit already "
                   "stands in its row, column or box.",
};

const TechniqueInfo BandSegmentTechnique {
    .name = "Band Segment",
    .family = Family::Intersections,
    .score = 28,
    .level = Level::Medium,
    .inSolvingLoop = true,
    .reason = bandSegmentReason,
    .description = "In a band of three boxes, a digit stands in one row, and in another row one box's "
                   "three cells are filled with other digits. That box's copy of the digit must lie in the "
                   "band's third row, so the third box's cells in that row lose the digit.",
};

// The score must stay equal to TrialScore in the ladder, which ratePuzzle uses for a board that
// needs a trial without looking at this object.
const TechniqueInfo TrialTechnique {
    .name = "Trial",
    .family = Family::Trial,
    .score = 90,
    .inSolvingLoop = true,
    .reason = trialReason,
    .description = "Where no technique applies, Extra > Continue tries one digit of a cell with two "
                   "candidates and follows what it forces. When that leaves a cell or a unit with no place, "
                   "the digit was wrong and the other one stays; the proof lists the singles that refute it.",
};

} // namespace sudoku
