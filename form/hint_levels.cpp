/*
 * Turns one found hint into what is said at a given level: less than the hint, the hint itself, or
 * more. It keeps no state; SudokuForm counts the repeats and passes the level in.
 */
#include "hint_levels.h"

#include "cell_geometry.h"
#include "deduction.h"

#include <algorithm>

namespace sudoku {

Hint hintAtLevel(Hint hint, int level, Words words)
{
    // Level 1 reads the technique's name, so a null technique must leave here.
    if (!hint.deduction || hint.deduction->changes.empty() || hint.deduction->technique == nullptr)
        return hint;
    level = std::clamp(level, 1, HintLevelCount);
    if (level == 2)
        return hint;
    if (level == HintLevelCount) {
        hint.text += std::string(". ") + ApplyHintAdvice;
        return hint;
    }
    const Deduction& deduction = *hint.deduction;
    const auto unit = std::find_if(deduction.units.begin(), deduction.units.end(),
        [](const Unit& u) { return u.kind != UnitKind::None; });
    std::vector<int> cells;
    std::string where;
    if (unit != deduction.units.end()) {
        for (const auto cell : unitCells(*unit))
            cells.push_back(static_cast<int>(cell));
        where = unitName(*unit);
    } else {
        cells = patternCells(deduction);
        if (cells.empty())
            cells = changedCells(deduction);
        where = cellGroupName(cells, words);
    }
    // The changed cells would give the answer away, so they are cleared; the deduction itself
    // stays in the hint.
    hint.text = "Look at " + where + ": " + std::string(deduction.technique->name);
    hint.changedCell = 0;
    hint.changedCells.clear();
    hint.justifyingCells = cells;
    return hint;
}

} // namespace sudoku
