#pragma once

// The recorded steps read as a player would tell them: one line per use of a
// technique (a deduction with every change it made), and the user's own
// changes (typed, toggled, Delete, Undo, a rebuild) as their steps.
//
// The solving loop records one step per change, and it is re-entrant: after
// each change a nested run works out the consequences before the technique
// goes on. Reading puts the changes of one use of a technique together, at
// the place of its first change, and the consequences follow as their own
// lines in the order they happened. A candidate scan is one line per digit
// it sees. The grouping is done here, when the log is read, so recording
// stays one plain step per change.

#include "deduction.h"
#include "step_log.h"

#include <span>
#include <string>
#include <vector>

namespace sudoku {

struct LogLine
{
    Deduction deduction; // its technique is null for a change of the user's own
    Step step {}; // that change; for a deduction, the step of its first change

    bool isDeduction() const { return deduction.technique != nullptr; }
};

// The technique whose use a step of the solving loop or of a trial is: the
// one place where a step's cause becomes a technique. Nothing for a change of
// the user's own.
const TechniqueInfo* stepTechnique(const Step& step);

// A change of the user's own, or the rebuild that follows one: these read
// as their steps.
bool isUsersOwn(const Step& step);

// The lines of `steps`. `firstIndex` is the index of the first of them in
// the log that `trials` (the positions before trials, by step index) belongs
// to. A trial without its position is told as one singles do not refute
// (the program records every trial's position).
std::vector<LogLine> explainSteps(
    std::span<const Step> steps, std::size_t firstIndex = 0, std::span<const TrialPosition> trials = {});

// "r1c6-6, r2c6-6 Pointing: in box 5, ...", or the step's own words
// ("r1c1=5 (typed)"); in plain words "r1c6 ≠ 6, r2c6 ≠ 6 Pointing: in box 5,
// the digit 6 ...", "r1c1 = 5 (typed)".
std::string lineText(const LogLine& line, Words words = Words::Compact);
// Makes the line's changes.
void applyLine(Grid& position, const LogLine& line);
// The cells to outline: what the line changes, and the rest of its pattern.
std::vector<int> lineChangedCells(const LogLine& line);
std::vector<int> linePatternCells(const LogLine& line);

} // namespace sudoku
