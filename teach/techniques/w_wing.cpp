// W-Wing: two cells that do not see each other both hold only x and y, and
// a unit holds x in exactly two cells, one seeing each of them. Whichever of
// those two is x, one of the pair is y, so every cell that sees both loses y.
//
// It is the alternating inference chain y=x in the first cell, x=x along
// the unit, x=y in the second: six nodes, scored as that AIC is (the AIC's
// base and what its length adds), so the rating does not make it easier than
// the chain it is. Its row stands just before AIC, which finds the same
// chain at the same score: the ladder then names it a W-Wing.

#include "technique_support.h"
#include "technique_table.h"

#include <utility>

namespace sudoku::human {

namespace {

// cells: the pair, then the ends of the link (the one seeing the first cell
// first); digits: x (the link's digit), y; units: the link's unit.
std::string reason(const Deduction& d, Words words)
{
    const int x = d.digits.at(0);
    const int y = d.digits.at(1);
    const std::string a = cellName(d.cells.at(0));
    const std::string b = cellName(d.cells.at(1));
    return a + " and " + b + " hold only " + digitList(static_cast<CandidateMask>(digitBit(x) | digitBit(y)))
        + "; " + digitChar(x) + " lies only in " + cellGroupName({ d.cells.at(2), d.cells.at(3) }, words)
        + " in " + unitName(d.units.at(0)) + ", where " + cellName(d.cells[2]) + " sees " + a + " and "
        + cellName(d.cells[3]) + " sees " + b + ", so " + a + " or " + b + " is " + digitChar(y);
}

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    const CellSet bivalue = grid.bivalueCells();
    for (int a = 1; a <= CellCount; ++a) {
        if (!bivalue.has(a))
            continue;
        const CandidateMask pair = grid.at(a);
        for (int b = a + 1; b <= CellCount; ++b) {
            if (!bivalue.has(b) || grid.at(b) != pair || sees(a, b))
                continue;
            for (const int x : { bits::LowDigit(pair), bits::LowDigit(bits::ClearLowBit(pair)) }) {
                const int y = bits::LowDigit(static_cast<CandidateMask>(pair & ~digitBit(x)));
                const CellSet removed = peersOf(a) & peersOf(b) & grid.withDigit(y);
                if (removed.empty())
                    continue;
                for (int unit = 0; unit < UnitCount; ++unit) {
                    const CellSet ends = cellsAt(unit, grid.placesOf(unit, x));
                    if (ends.count() != 2 || ends.has(a) || ends.has(b))
                        continue;
                    int nearA = ends.first();
                    int nearB = ends.last();
                    if (!(sees(nearA, a) && sees(nearB, b)))
                        std::swap(nearA, nearB);
                    if (!(sees(nearA, a) && sees(nearB, b)))
                        continue;
                    const auto cell = [](int c) { return static_cast<std::uint8_t>(c); };
                    const auto dx = static_cast<std::uint8_t>(x);
                    const auto dy = static_cast<std::uint8_t>(y);
                    Deduction deduction { &WWing, {}, { cell(a), cell(b), cell(nearA), cell(nearB) },
                        { dx, dy }, { unitAt(unit) }, {} };
                    eliminate(deduction, removed, y);
                    // If a is not y it is x, so nearA is not, nearB is, b is not x: b is y.
                    InferenceGraph& chain = deduction.graph;
                    chain.chain(a, y, false, LinkKind::Premise);
                    chain.chain(a, x, true, LinkKind::Strong);
                    chain.chain(nearA, x, false, LinkKind::Weak, unitAt(sharedUnit(a, nearA)));
                    chain.chain(nearB, x, true, LinkKind::Strong, unitAt(unit));
                    chain.chain(b, x, false, LinkKind::Weak, unitAt(sharedUnit(nearB, b)));
                    chain.chain(b, y, true, LinkKind::Strong);
                    deduction.score = chainScore(WWing.score, static_cast<int>(chain.size()));
                    return deduction;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

const TechniqueInfo WWing {
    .name = "W-Wing",
    .family = Family::Wings,
    .score = 70, // the AIC's base
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description = "Two cells with the same two candidates X and Y that do not see each other, joined by a "
                   "strong link on X: a unit where X has only two places, one seen by each cell. They cannot "
                   "both be X, so one of them is Y, and a cell that sees both loses Y.",
};

} // namespace sudoku::human
