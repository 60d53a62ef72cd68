// XY-Chain: a chain of cells that each hold only two digits, each seeing the
// next. If the first cell is not z it is its other digit, which the next cell
// then is not, so that one is its other digit, and so on; the last cell's
// other digit is z again. So the first or the last cell is z, and every cell
// that sees both loses z. The shortest such chain is given.

#include "technique_support.h"
#include "technique_table.h"

#include <limits>

namespace sudoku::human {

namespace {

// graph: per chain cell the digit it is not (off, weakly linked to the cell
// before by their unit; the first the premise), then the digit it then is
// (on, strongly linked within the cell); digits: z.
std::string reason(const Deduction& d, Words)
{
    std::vector<const Inference*> held;
    for (const Inference& node : d.graph.nodes) {
        if (node.on)
            held.push_back(&node);
    }
    const char z = digitChar(d.digits.at(0));
    const std::string first = cellName(held.at(0)->cell());
    std::string text = "if " + first + " is not " + z + " it is " + digitChar(held[0]->digit) + ", then ";
    for (std::size_t i = 1; i < held.size(); ++i) {
        if (i > 1)
            text += i + 1 == held.size() ? " and " : ", ";
        text += cellName(held[i]->cell()) + " is " + digitChar(held[i]->digit);
    }
    return text + "; so " + first + " or " + cellName(held.back()->cell()) + " is " + z;
}

// A chain state: a cell and the digit it holds at that point.
constexpr int stateOf(int cell, int digit)
{
    return (cell - 1) * DigitCount + digit - 1;
}
constexpr int StateCount = CellCount * DigitCount;

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    const CellSet bivalue = grid.bivalueCells();
    if (bivalue.count() < 3)
        return std::nullopt;
    std::array<std::int16_t, StateCount> parent {};
    std::array<std::uint8_t, StateCount> length {}; // cells in the chain up to the state; 0 while unseen
    std::array<std::int16_t, StateCount> queue {};
    std::vector<int> best; // states of the shortest chain so far, first to last
    int bestZ = 0;
    CellSet bestRemoved;
    int bestLength = std::numeric_limits<int>::max();

    for (int start = 1; start <= CellCount; ++start) {
        if (!bivalue.has(start))
            continue;
        const CandidateMask startDigits = grid.at(start);
        for (const int z : { bits::LowDigit(startDigits), bits::LowDigit(bits::ClearLowBit(startDigits)) }) {
            length.fill(0);
            const int other = bits::LowDigit(static_cast<CandidateMask>(startDigits & ~digitBit(z)));
            int head = 0;
            int tail = 0;
            queue[tail++] = static_cast<std::int16_t>(stateOf(start, other));
            length[stateOf(start, other)] = 1;
            parent[stateOf(start, other)] = -1;
            bool found = false;
            while (head < tail && !found) {
                const int state = queue[head++];
                if (length[state] + 1 >= bestLength)
                    break;
                const int cell = state / DigitCount + 1;
                const int digit = state % DigitCount + 1;
                const CellSet next = peersOf(cell) & bivalue & grid.withDigit(digit);
                for (int to = 1; to <= CellCount && !found; ++to) {
                    if (!next.has(to) || to == start)
                        continue;
                    const int held
                        = bits::LowDigit(static_cast<CandidateMask>(grid.at(to) & ~digitBit(digit)));
                    const int toState = stateOf(to, held);
                    if (length[toState] != 0)
                        continue;
                    length[toState] = static_cast<std::uint8_t>(length[state] + 1);
                    parent[toState] = static_cast<std::int16_t>(state);
                    queue[tail++] = static_cast<std::int16_t>(toState);
                    if (held != z || length[toState] < 3)
                        continue;
                    const CellSet removed = peersOf(start) & peersOf(to) & grid.withDigit(z);
                    if (removed.empty())
                        continue;
                    found = true;
                    bestLength = length[toState];
                    bestZ = z;
                    bestRemoved = removed;
                    best.clear();
                    for (int s = toState; s >= 0; s = parent[s])
                        best.insert(best.begin(), s);
                }
            }
        }
    }
    if (best.empty())
        return std::nullopt;

    const auto z = static_cast<std::uint8_t>(bestZ);
    Deduction deduction { &XYChain, {}, {}, { z }, {}, {} };
    eliminate(deduction, bestRemoved, bestZ);
    int previousCell = 0;
    int previousDigit = bestZ;
    for (const int state : best) {
        const auto cell = static_cast<std::uint8_t>(state / DigitCount + 1);
        const auto digit = static_cast<std::uint8_t>(state % DigitCount + 1);
        const Unit unit = previousCell == 0 ? Unit {} : unitAt(sharedUnit(previousCell, cell));
        deduction.cells.push_back(cell);
        deduction.graph.chain(cell, previousDigit, false, LinkKind::Weak, unit);
        deduction.graph.chain(cell, digit, true, LinkKind::Strong);
        previousCell = cell;
        previousDigit = digit;
    }
    return deduction;
}

} // namespace

const TechniqueInfo XYChain {
    .name = "XY-Chain",
    .family = Family::Chains,
    .score = 66,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "A chain of cells with two candidates each, every cell sharing a digit with the next, that "
      "starts and ends on the same digit Z. If the first cell is not Z, each cell in turn forces "
      "the next, and the last one is Z. So one of the two ends holds Z, and a cell that sees both "
      "ends loses it.",
};

} // namespace sudoku::human
