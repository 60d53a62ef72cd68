// Simple Colouring: the cells of one digit joined by conjugate pairs (units
// where the digit has exactly two places) take two colours, alternating along
// the pairs; one colour holds the digit everywhere, the other nowhere.
// Colour wrap: two cells of one colour share a unit, so that colour is not
// the digit. Colour trap: a cell outside the chain sees both colours, so it
// is not the digit.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

// graph: the coloured cells, `on` for the first colour, each strongly
// linked to the cell it was coloured from by the unit that pairs them. A wrap also names the two clashing
// cells (cells) and their unit (units); a trap names neither. "r7c5" or "all of r7c9, r8c5".
std::string groupText(const std::vector<int>& cells, Words words)
{
    return cells.size() == 1 ? cellName(cells.front()) : "all of " + cellGroupName(cells, words);
}

std::string reason(const Deduction& d, Words words)
{
    std::vector<int> first;
    std::vector<int> second;
    for (const Inference& node : d.graph.nodes)
        (node.on ? first : second).push_back(node.cell());
    const char digit = digitChar(d.digits.at(0));
    std::string text = std::string(1, digit) + " alternates along its conjugate pairs, so it lies either in "
        + groupText(first, words) + " or in " + groupText(second, words) + "; ";
    if (d.units.empty())
        return text + "a cell that sees both groups cannot be " + digit;
    return text + cellName(d.cells.at(0)) + " and " + cellName(d.cells.at(1)) + " share "
        + unitName(d.units.at(0)) + ", so their group cannot be " + digit;
}

std::optional<Deduction> colourDigit(const PositionAnalysis& grid, int digit)
{
    const CellSet digitCells = grid.withDigit(digit);
    std::array<std::int8_t, CellCount> colour {};
    colour.fill(-1);
    std::array<std::uint8_t, CellCount> order {}; // the component, in the order it was coloured
    std::array<std::uint8_t, CellCount> joiningUnit {};
    std::array<std::uint8_t, CellCount> colouredFrom {}; // by place in `order`
    for (int start = 1; start <= CellCount; ++start) {
        if (!digitCells.has(start) || colour[start - 1] >= 0)
            continue;
        int size = 0;
        colour[start - 1] = 0;
        order[size++] = static_cast<std::uint8_t>(start);
        std::array<CellSet, 2> groups {};
        groups[0].add(start);
        for (int next = 0; next < size; ++next) {
            const int cell = order[next];
            for (const int unit : { rowUnit(cell), columnUnit(cell), boxUnit(cell) }) {
                const std::uint16_t places = grid.placesOf(unit, digit);
                if (bits::NumBitsSet(places) != 2)
                    continue;
                const int low = UnitCellTable[unit][std::countr_zero(static_cast<unsigned>(places))];
                const int high = UnitCellTable[unit][std::bit_width(static_cast<unsigned>(places)) - 1];
                const int other = low == cell ? high : low;
                if (colour[other - 1] >= 0)
                    continue;
                colour[other - 1] = static_cast<std::int8_t>(1 - colour[cell - 1]);
                groups[colour[other - 1]].add(other);
                joiningUnit[size] = static_cast<std::uint8_t>(unit);
                colouredFrom[size] = static_cast<std::uint8_t>(next);
                order[size++] = static_cast<std::uint8_t>(other);
            }
        }
        if (size < 3)
            continue;

        const auto d = static_cast<std::uint8_t>(digit);
        Deduction deduction { &SimpleColouring, {}, {}, { d }, {}, {} };
        for (int i = 0; i < size; ++i) {
            const bool first = colour[order[i] - 1] == 0;
            deduction.graph.add(i == 0 ? candidateNode(order[i], d, first)
                                       : candidateNode(order[i], d, first, LinkKind::Strong, colouredFrom[i],
                                           unitAt(joiningUnit[i])));
        }
        for (int wrapped = 0; wrapped < 2; ++wrapped) {
            for (int unit = 0; unit < UnitCount; ++unit) {
                const CellSet clash = groups[wrapped] & unitSet(unit);
                if (clash.count() < 2)
                    continue;
                eliminate(deduction, groups[wrapped], digit);
                const CellSet rest = clash.without(singleCell(clash.first()));
                deduction.cells
                    = { static_cast<std::uint8_t>(clash.first()), static_cast<std::uint8_t>(rest.first()) };
                deduction.units = { unitAt(unit) };
                return deduction;
            }
        }
        CellSet trapped;
        digitCells.without(groups[0] | groups[1]).forEach([&](int cell) {
            if (!(peersOf(cell) & groups[0]).empty() && !(peersOf(cell) & groups[1]).empty())
                trapped.add(cell);
        });
        if (trapped.empty())
            continue;
        eliminate(deduction, trapped, digit);
        return deduction;
    }
    return std::nullopt;
}

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    for (int digit = 1; digit <= DigitCount; ++digit) {
        if (std::optional<Deduction> deduction = colourDigit(grid, digit))
            return deduction;
    }
    return std::nullopt;
}

} // namespace

const TechniqueInfo SimpleColouring {
    .name = "Simple Colouring",
    .family = Family::Colouring,
    .score = 62,
    .level = Level::Extreme,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "Follow one digit along its strong links (units where it has exactly two places) and give the "
      "two ends of every link opposite colours: one colour is the digit's true places. Two cells of "
      "one colour that see each other prove that colour false (colour wrap); a cell that sees both "
      "colours loses the digit (colour trap).",
};

} // namespace sudoku::human
