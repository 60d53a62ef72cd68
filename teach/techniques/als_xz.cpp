// ALS-XZ: two almost locked sets (n cells holding n + 1 digits) that share
// a restricted common digit x: every x of the one sees every x of the other,
// so they cannot both hold x, and one of them is locked without it. Singly
// linked, a digit z of both then lies in one of them, and a cell that sees
// every z of both loses z. Doubly linked (two such digits), both sets are
// locked: a cell that sees every place in them of one of their digits loses
// it. The pair with the fewest cells is given.

#include "technique_support.h"
#include "technique_table.h"

#include <algorithm>
#include <limits>

namespace sudoku::human {

namespace {

// The changes of two sets with the restricted commons `links`.
std::vector<Change> changesOf(
    const PositionAnalysis& grid, const AlmostLockedSet& a, const AlmostLockedSet& b, CandidateMask links)
{
    Deduction made;
    const CellSet both = a.cells | b.cells;
    for (int digit = 1; digit <= DigitCount; ++digit) {
        const CandidateMask bit = digitBit(digit);
        CellSet removed;
        if (candidateCount(links) == 1) {
            if ((a.digits & b.digits & bit) != 0 && (links & bit) == 0)
                removed = a.seeing(digit) & b.seeing(digit);
        } else if ((links & bit) != 0) {
            removed = a.seeing(digit) & b.seeing(digit);
        } else {
            // Each set is locked: its own digits are confined to it.
            if ((a.digits & bit) != 0)
                removed = removed | a.seeing(digit);
            if ((b.digits & bit) != 0)
                removed = removed | b.seeing(digit);
        }
        eliminate(made, (removed & grid.withDigit(digit)).without(both), digit);
    }
    std::sort(made.changes.begin(), made.changes.end(), [](const Change& x, const Change& y) {
        return x.cell != y.cell ? x.cell < y.cell : x.digit < y.digit;
    });
    return made.changes;
}

// cells: the first set's, then the second's; digits: the restricted
// commons, then (singly linked) the digit removed; units: each set's unit.
std::string reason(const Deduction& d, Words words)
{
    const InferenceGraph& graph = d.graph;
    const std::string first = groupName(graph[0].cells, words);
    const std::string second = groupName(graph[2].cells, words);
    const char x = digitChar(graph[1].digit);
    std::string text = first + " and " + second
        + " are almost locked sets, each of one cell fewer than its digits; every " + x
        + " of the one sees every " + x + " of the other, so they cannot both hold " + x;
    if (graph.size() == 4) {
        const char z = digitChar(graph[0].digit);
        return text + ", and one of them is locked without it and holds " + z + "; so " + z + " is in "
            + first + " or in " + second;
    }
    const char y = digitChar(graph[0].digit);
    return text + " nor both hold " + y + ", and both are locked sets: each of their digits lies in them";
}

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    const std::vector<AlmostLockedSet>& sets = grid.almostLockedSets;
    int bestCells = std::numeric_limits<int>::max();
    std::optional<Deduction> best;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        for (std::size_t j = i + 1; j < sets.size(); ++j) {
            const AlmostLockedSet& a = sets[i];
            const AlmostLockedSet& b = sets[j];
            // Both kinds need a second digit in common beside a link.
            if (a.size() + b.size() >= bestCells
                || candidateCount(static_cast<CandidateMask>(a.digits & b.digits)) < 2
                || !(a.cells & b.cells).empty())
                continue;
            const CandidateMask links = restrictedCommons(a, b);
            if (links == 0 || candidateCount(links) > 2
                || (candidateCount(links) == 1
                    && candidateCount(static_cast<CandidateMask>(a.digits & b.digits)) < 2))
                continue;
            std::vector<Change> changes = changesOf(grid, a, b, links);
            if (changes.empty())
                continue;
            Deduction deduction { &ALSXZ, std::move(changes), {}, {}, { unitAt(a.unit), unitAt(b.unit) },
                {} };
            addCells(deduction, a.cells);
            addCells(deduction, b.cells);
            const int x = bits::LowDigit(links);
            InferenceGraph& graph = deduction.graph;
            if (candidateCount(links) == 1) {
                // One set holds z: if the first does not, it holds x, the
                // second does not, and so holds z.
                for (int z = 1; z <= DigitCount; ++z) {
                    if (z != x && (a.digits & b.digits & digitBit(z)) != 0 && deduction.digits.empty()) {
                        const bool removes = std::any_of(deduction.changes.begin(), deduction.changes.end(),
                            [&](const Change& c) { return c.digit == z; });
                        if (!removes)
                            continue;
                        deduction.digits = { static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(z) };
                        graph.add(almostLockedSetNode(a, z, false, LinkKind::Premise, -1));
                        graph.add(almostLockedSetNode(a, x, true, LinkKind::Strong, 0, unitAt(a.unit)));
                        graph.add(almostLockedSetNode(b, x, false, LinkKind::Weak, 1));
                        graph.add(almostLockedSetNode(b, z, true, LinkKind::Strong, 2, unitAt(b.unit)));
                    }
                }
                // Eliminations of several digits z: the graph shows the first,
                // the others follow alike; keep only that one's changes.
                const int z = deduction.digits.at(1);
                std::erase_if(deduction.changes, [&](const Change& c) { return c.digit != z; });
            } else {
                // A loop: without x the first set holds y, so the second has
                // no y and holds x, so the first has no x again.
                const int y = bits::LowDigit(bits::ClearLowBit(links));
                deduction.digits = { static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y) };
                graph.add(almostLockedSetNode(a, y, false, LinkKind::Premise, -1));
                graph.add(almostLockedSetNode(a, x, true, LinkKind::Strong, 0, unitAt(a.unit)));
                graph.add(almostLockedSetNode(b, x, false, LinkKind::Weak, 1));
                graph.add(almostLockedSetNode(b, y, true, LinkKind::Strong, 2, unitAt(b.unit)));
                graph.add(almostLockedSetNode(a, y, false, LinkKind::Weak, 3));
            }
            deduction.score = ALSXZ.score + chainLengthIncrement(static_cast<int>(graph.size()));
            bestCells = a.size() + b.size();
            best = std::move(deduction);
        }
    }
    return best;
}

} // namespace

const TechniqueInfo ALSXZ {
    .name = "ALS-XZ",
    .family = Family::AlmostLockedSets,
    .score = 70,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "Two almost locked sets, each a group of cells in one unit holding one digit more than it has cells, "
      "and a digit X whose places in the one all see its places in the other. They cannot both hold X, so "
      "one of them is locked without X, and a digit Z of both lies in one of them: a cell that sees every Z "
      "of both sets loses Z. With two such digits both sets are locked, and every digit of theirs is "
      "removed from the cells that see all its places in them.",
};

} // namespace sudoku::human
