// ALS-XY-Wing: three almost locked sets A, B and C, B sharing a restricted
// common x with A and another, y, with C. If A holds no z (a digit of A and
// C besides x and y), A is locked and holds x; then B holds no x, so it is
// locked and holds y; then C holds no y, so it is locked and holds z. So z
// lies in A or in C, and a cell outside the three sets that sees every z of
// both loses z. The wing with the fewest cells is given.

#include "technique_support.h"
#include "technique_table.h"

#include <algorithm>
#include <limits>

namespace sudoku::human {

namespace {

// graph: A without z, A with x, B without x, B with y, C without y, C with z.
std::string reason(const Deduction& d, Words words)
{
    const InferenceGraph& graph = d.graph;
    const std::string a = groupName(graph[0].cells, words);
    const std::string b = groupName(graph[2].cells, words);
    const std::string c = groupName(graph[4].cells, words);
    const char x = digitChar(graph[1].digit);
    const char y = digitChar(graph[3].digit);
    const char z = digitChar(graph[0].digit);
    return "three almost locked sets, each of one cell fewer than its digits: the first " + a
        + ", the second " + b + ", the third " + c + "; every " + x + " of the first sees every " + x
        + " of the second, and every " + y + " of the second every " + y
        + " of the third; if the first holds no " + z + ", it is locked and holds " + x
        + ", so the second holds no " + x + " and holds " + y + ", and the third holds no " + y
        + " and holds " + z + "; so " + z + " is in the first set or in the third";
}

// Every set apart from a set with a restricted common, by set.
struct Partner
{
    std::size_t set = 0;
    CandidateMask commons = 0;
};

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    const std::vector<AlmostLockedSet>& sets = grid.almostLockedSets;
    std::vector<std::vector<Partner>> partners(sets.size());
    for (std::size_t i = 0; i < sets.size(); ++i) {
        for (std::size_t j = i + 1; j < sets.size(); ++j) {
            if (!(sets[i].cells & sets[j].cells).empty() || (sets[i].digits & sets[j].digits) == 0)
                continue;
            if (const CandidateMask commons = restrictedCommons(sets[i], sets[j]); commons != 0) {
                partners[i].push_back({ j, commons });
                partners[j].push_back({ i, commons });
            }
        }
    }
    int bestCells = std::numeric_limits<int>::max();
    std::optional<Deduction> best;
    for (std::size_t middle = 0; middle < sets.size(); ++middle) {
        const AlmostLockedSet& b = sets[middle];
        const std::vector<Partner>& around = partners[middle];
        for (std::size_t i = 0; i < around.size(); ++i) {
            for (std::size_t j = 0; j < around.size(); ++j) {
                const AlmostLockedSet& a = sets[around[i].set];
                const AlmostLockedSet& c = sets[around[j].set];
                if (i == j || a.size() + b.size() + c.size() >= bestCells || !(a.cells & c.cells).empty())
                    continue;
                const CellSet pattern = a.cells | b.cells | c.cells;
                for (int x = 1; x <= DigitCount; ++x) {
                    if ((around[i].commons & digitBit(x)) == 0)
                        continue;
                    for (int y = 1; y <= DigitCount; ++y) {
                        if (y == x || (around[j].commons & digitBit(y)) == 0)
                            continue;
                        for (int z = 1; z <= DigitCount; ++z) {
                            if (z == x || z == y || (a.digits & c.digits & digitBit(z)) == 0)
                                continue;
                            const CellSet removed
                                = (a.seeing(z) & c.seeing(z) & grid.withDigit(z)).without(pattern);
                            if (removed.empty() || a.size() + b.size() + c.size() >= bestCells)
                                continue;
                            Deduction deduction { &ALSXYWing, {}, {},
                                { static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                    static_cast<std::uint8_t>(z) },
                                { unitAt(a.unit), unitAt(b.unit), unitAt(c.unit) }, {} };
                            eliminate(deduction, removed, z);
                            addCells(deduction, a.cells);
                            addCells(deduction, b.cells);
                            addCells(deduction, c.cells);
                            InferenceGraph& graph = deduction.graph;
                            graph.add(almostLockedSetNode(a, z, false, LinkKind::Premise, -1));
                            graph.add(almostLockedSetNode(a, x, true, LinkKind::Strong, 0, unitAt(a.unit)));
                            graph.add(almostLockedSetNode(b, x, false, LinkKind::Weak, 1));
                            graph.add(almostLockedSetNode(b, y, true, LinkKind::Strong, 2, unitAt(b.unit)));
                            graph.add(almostLockedSetNode(c, y, false, LinkKind::Weak, 3));
                            graph.add(almostLockedSetNode(c, z, true, LinkKind::Strong, 4, unitAt(c.unit)));
                            deduction.score
                                = ALSXYWing.score + chainLengthIncrement(static_cast<int>(graph.size()));
                            bestCells = a.size() + b.size() + c.size();
                            best = std::move(deduction);
                        }
                    }
                }
            }
        }
    }
    return best;
}

// Every deduction is the same six-node chain through its three sets.
std::optional<Deduction> findBelow(const PositionAnalysis& grid, int below)
{
    if (ALSXYWing.score + chainLengthIncrement(6) >= below)
        return std::nullopt;
    return find(grid);
}

} // namespace

const TechniqueInfo ALSXYWing {
    .name = "ALS-XY-Wing",
    .family = Family::AlmostLockedSets,
    .score = 72,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .findBelow = &findBelow,
    .description
    = "Three almost locked sets, each a group of cells in one unit holding one digit more than it has cells: "
      "the middle one shares a digit X with the first and a digit Y with the second, each a restricted "
      "common (every X of the one sees every X of the other). If the first set holds no Z, a digit it shares "
      "with the last, it holds X, so the middle one holds Y and the last one holds Z. So Z lies in the first "
      "or the last set, and a cell that sees every Z of both loses Z.",
};

} // namespace sudoku::human
