// Nice Loop: an alternating inference chain of candidates that closes on
// itself. Continuous, its links alternating all the way round: then each
// weak link holds one true candidate, so a candidate that cannot stand
// beside either of its two ends loses (and a cell whose two candidates are
// weakly linked loses its others). Discontinuous, two links of one kind
// meeting at the start: two strong links (false leads to true) make it
// true, two weak links (true leads to false) make it false.

#include "chain_network.h"
#include "technique_table.h"

#include <algorithm>
#include <limits>

namespace sudoku::human {

namespace {

// Of a weak link (the first on, the second off) in a continuous loop, one
// end is true: a cell that sees both loses their digit; a cell they share
// loses its other digits.
void addWeakLinkChanges(const PositionAnalysis& grid, const ChainNode& a, const ChainNode& b, Deduction& made)
{
    if (a.cells == b.cells) {
        const int cell = a.cells.first();
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (digit != a.digit && digit != b.digit && grid.has(cell, digit))
                eliminate(made, cell, digit);
        }
        return;
    }
    eliminate(made, (seenByAll(a.cells) & seenByAll(b.cells) & grid.withDigit(a.digit)), a.digit);
}

std::vector<Change> loopChanges(const ChainNetwork& network, const std::vector<ChainStep>& steps)
{
    const ChainStep& start = steps.front();
    const ChainStep& end = steps.back();
    const ChainNode& startNode = network.node(start.node);
    const int cell = startNode.cells.first();
    Deduction made;
    if (end.node == start.node) {
        // Discontinuous: false leads to true, or true to false.
        made.changes.push_back({ start.on ? Change::Kind::Elimination : Change::Kind::Placement,
            static_cast<std::uint8_t>(cell), startNode.digit });
        return made.changes;
    }
    if (start.on || !end.on || steps.size() < 4 || !network.weaklyLinked(end.node, start.node))
        return {};
    // Continuous: the last node's weak link back to the first closes it.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ChainStep& from = steps[i];
        const ChainStep& to = i + 1 < steps.size() ? steps[i + 1] : start;
        if (from.on)
            addWeakLinkChanges(network.grid(), network.node(from.node), network.node(to.node), made);
    }
    std::sort(made.changes.begin(), made.changes.end(), [](const Change& x, const Change& y) {
        return x.cell != y.cell ? x.cell < y.cell : x.digit < y.digit;
    });
    made.changes.erase(std::unique(made.changes.begin(), made.changes.end()), made.changes.end());
    return made.changes;
}

// graph: the loop from its start (a premise) back to the start: the same
// candidate again, on or off as the loop makes it; digits: the start's.
std::string reason(const Deduction& d, Words words)
{
    const InferenceGraph& graph = d.graph;
    const Inference& start = graph[0];
    const std::string steps = "if " + nodeWords(start, words) + ", then " + chainSteps(graph, 1, words);
    if (d.changes.size() == 1 && d.changes[0].kind == Change::Kind::Placement)
        return steps + ": it cannot be false, so " + nodeWords(graph.back(), words);
    if (start.on == graph.back().on)
        return steps
            + " again: the loop runs both ways round, so each of its weak links holds one true "
              "candidate, and a candidate that sees both of one loses";
    return steps + ": it cannot be true, so " + nodeWords(graph.back(), words);
}

// Loops of at most the nodes a chain may have to score below `below` (a
// continuous loop's graph repeats its start at the end and may score more:
// the ladder passes it by).
std::optional<Deduction> findBelow(const PositionAnalysis& grid, int below)
{
    const int maxNodes = longestChainBelow(NiceLoop, below);
    if (maxNodes < 3)
        return std::nullopt;
    const ChainNetwork& network = grid.chainNetwork(false);
    const auto judge = [&](const std::vector<ChainStep>& chain) { return loopChanges(network, chain); };
    std::vector<Change> fromFalse;
    std::vector<Change> fromTrue;
    // From a false start: back to it true, or to a node weakly linked to it.
    auto steps = network.shortest(
        false, false,
        [&](int start, int end, bool endOn) {
            return endOn && (end == start || network.weaklyLinked(end, start));
        },
        judge, fromFalse, maxNodes);
    // From a true start: back to it false.
    const auto stepsFromTrue = network.shortest(
        true, false, [](int start, int end, bool endOn) { return !endOn && end == start; }, judge, fromTrue,
        maxNodes);
    std::vector<Change>* changes = &fromFalse;
    if (stepsFromTrue && (!steps || stepsFromTrue->size() < steps->size())) {
        steps = stepsFromTrue;
        changes = &fromTrue;
    }
    if (!steps)
        return std::nullopt;
    if (steps->back().node != steps->front().node)
        steps->push_back({ steps->front().node, false });
    return chainDeduction(NiceLoop, network, *steps, std::move(*changes));
}

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findBelow(grid, std::numeric_limits<int>::max());
}

} // namespace

const TechniqueInfo NiceLoop {
    .name = "Nice Loop",
    .family = Family::Chains,
    .score = 70,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .findBelow = &findBelow,
    .description
    = "An alternating inference chain of candidates that returns to where it started. If its links "
      "alternate strong and weak all the way round, one end of each weak link is true, and a candidate "
      "that sees both ends loses. If two strong links meet at the start, it cannot be false and is "
      "placed; if two weak links meet there, it cannot be true and is removed.",
};

} // namespace sudoku::human
