// X-Wing: a digit lies in two rows only within the same two columns (or
// in two columns only within two rows); it fills those columns from
// these rows, so the columns' other cells lose it.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::string reason(const Deduction& d)
{
    const auto middle = d.units.begin() + static_cast<std::ptrdiff_t>(d.units.size() / 2);
    return "in " + unitList({ d.units.begin(), middle }) + ", " + digitChar(d.digits.at(0)) + " lies only in "
        + unitList({ middle, d.units.end() });
}

std::optional<Deduction> find(const Grid& position)
{
    return findFish(position, 2, XWing);
}

} // namespace

const TechniqueInfo XWing { "X-Wing", 4, 32, false, false, &reason, &find };

} // namespace sudoku::human
