// Jellyfish: a digit lies in four rows only within the same four columns (or
// in four columns only within four rows); it fills those columns from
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
    return findFish(position, 4, Jellyfish);
}

} // namespace

const TechniqueInfo Jellyfish { "Jellyfish", 16, 52, false, false, &reason, &find };

} // namespace sudoku::human
