// Hidden Triple: in one unit, three digits lie only in the same three cells, so
// those cells lose every other candidate. Rows, columns and boxes.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::string reason(const Deduction& d)
{
    return "in " + unitName(d.units.at(0)) + ", " + digitList(digitMask(d)) + " lie only in "
        + groupName(d.cells);
}

std::optional<Deduction> find(const Grid& position)
{
    return findHiddenSubset(position, 3, HiddenTriple);
}

} // namespace

const TechniqueInfo HiddenTriple { "Hidden Triple", 8, 40, false, false, &reason, &find };

} // namespace sudoku::human
