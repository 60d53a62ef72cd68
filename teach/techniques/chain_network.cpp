/*
 * Builds a network of nodes (a digit in one cell, in a group or in an almost locked set) joined by
 * strong and weak links, and searches it for the shortest alternating chain that changes the grid.
 * The constructor numbers the nodes, gathers raw links and has collect pack them by source node;
 * shortest then walks them breadth first from each start, with one callback to filter ends cheaply
 * and another to judge the finished chain. shortestEndChain supplies both callbacks for chains
 * that start off and end on, and chainDeduction and chainReason turn the steps into a result and
 * its wording. Nodes are numbered candidates first, then groups, then sets, and the link building
 * and the choice of starts depend on that order.
 */
#include "chain_network.h"

#include <algorithm>

namespace sudoku::human {

namespace {

// Lies outside the unit indices. A strong edge carries it when a cell with two candidates makes
// the link, and a weak edge always does.
constexpr int NoUnit = -1;

// The first unit holding every cell of a set, else NoUnit.
int unitHolding(const CellSet& cells)
{
    // Boxes are numbered from 18, after the rows and columns, so cells that share both a line and
    // a box are named by the line.
    for (int unit = 0; unit < UnitCount; ++unit) {
        if (cells.without(unitSet(unit)).empty())
            return unit;
    }
    return NoUnit;
}

std::vector<std::uint8_t> cellList(const CellSet& cells)
{
    std::vector<std::uint8_t> list;
    cells.forEach([&](int cell) { list.push_back(static_cast<std::uint8_t>(cell)); });
    return list;
}

} // namespace

// Nodes must all exist before the first link is made: the links store node numbers, and the loops
// below hold references into m_nodes. Without grouped there are candidates only, and the loops
// over groups and sets run zero times.
ChainNetwork::ChainNetwork(const PositionAnalysis& grid, bool grouped)
    : m_grid(grid)
{
    // A slot left at -1 means the cell does not have the digit as a candidate.
    m_candidate.fill(-1);
    for (int cell = 1; cell <= CellCount; ++cell) {
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (grid.has(cell, digit)) {
                // Cell 2 with digit 3 goes to slot (2 - 1) * 9 + 3 - 1 = 11; candidateNode reads
                // with the same formula.
                m_candidate[static_cast<std::size_t>((cell - 1) * DigitCount + digit - 1)]
                    = addNode({ NodeKind::Candidate, static_cast<std::uint8_t>(digit), singleCell(cell),
                        singleCell(cell) });
            }
        }
    }
    // Groups by box, line and digit; a group of one cell is its candidate.
    std::vector<int> groupsIn[UnitCount][DigitCount];
    // Numbers below this are candidates; groups and, after them, sets start here.
    m_firstGroup = static_cast<int>(m_nodes.size());
    if (grouped) {
        for (int box = 0; box < 9; ++box) {
            for (int line = 0; line < 6; ++line) {
                for (int digit = 1; digit <= DigitCount; ++digit) {
                    const CellSet& cells = grid.groups[box][line][digit - 1];
                    // Skips empty intersections too, so first() below has a cell to return.
                    if (cells.count() < 2)
                        continue;
                    const int node
                        = addNode({ NodeKind::Group, static_cast<std::uint8_t>(digit), cells, cells });
                    const int lineUnit = line < 3 ? rowUnit(cells.first()) : columnUnit(cells.first());
                    // Listed under both its box and its line, since it can be one of two parts of
                    // the digit's places in either.
                    groupsIn[18 + box][digit - 1].push_back(node);
                    groupsIn[lineUnit][digit - 1].push_back(node);
                }
            }
        }
    }
    // Sets come after this mark, so shortest, which starts only below it, passes through sets but
    // never begins in one.
    m_startCount = static_cast<int>(m_nodes.size());
    if (grouped) {
        for (std::size_t set = 0; set < grid.almostLockedSets.size(); ++set) {
            const AlmostLockedSet& als = grid.almostLockedSets[set];
            for (int digit = 1; digit <= DigitCount; ++digit) {
                if ((als.digits & digitBit(digit)) != 0) {
                    // One node for each digit of the set, all with the same cells but each with
                    // its own places of the digit. They are added in a row, which the last link
                    // loop relies on.
                    addNode({ NodeKind::AlmostLockedSet, static_cast<std::uint8_t>(digit), als.cells,
                        als.with(digit), static_cast<int>(set) });
                }
            }
        }
    }
    std::vector<RawLink> strong;
    std::vector<RawLink> weak;
    const auto addStrong = [&](int from, int to, int unit) { strong.push_back({ from, { to, unit } }); };
    // Each weak pair is met once as the links are built: no check for a twin.
    const auto addWeak = [&](int from, int to) { weak.push_back({ from, { to, NoUnit } }); };

    // Strong links of one digit in one unit: a node and all the rest of the
    // digit's places there, when the rest is one candidate or one group.
    for (int unit = 0; unit < UnitCount; ++unit) {
        // Say 5 has the places r1c1, r1c2 and r1c7 in row 1. The group r1c1, r1c2 and the
        // candidate r1c7 are each the other's rest and get linked; r1c1 alone leaves r1c2 and
        // r1c7, which is no single node, so it gets no link here.
        for (int digit = 1; digit <= DigitCount; ++digit) {
            const CellSet places = cellsAt(unit, grid.placesOf(unit, digit));
            // With a single place the rest would be empty, and there is nothing to link.
            if (places.count() < 2)
                continue;
            std::vector<int> parts = groupsIn[unit][digit - 1];
            places.forEach([&](int cell) { parts.push_back(candidateNode(cell, digit)); });
            // Every part takes its turn as the source, so both directions of a link arise without
            // adding the reverse by hand.
            for (const int part : parts) {
                const CellSet rest = places.without(node(part).cells);
                for (const int other : parts) {
                    if (other != part && node(other).cells == rest)
                        addStrong(part, other, unit);
                }
            }
        }
    }
    // Two digits of one cell exclude each other, hence a weak link for every ordered pair. Only a
    // cell with exactly two candidates adds a strong one: in a cell with 4 and 7, not 4 means 7.
    for (int cell = 1; cell <= CellCount; ++cell) {
        const CandidateMask mask = grid.at(cell);
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if ((mask & digitBit(digit)) == 0)
                continue;
            for (int other = 1; other <= DigitCount; ++other) {
                if (other == digit || (mask & digitBit(other)) == 0)
                    continue;
                addWeak(candidateNode(cell, digit), candidateNode(cell, other));
                if (candidateCount(mask) == 2)
                    addStrong(candidateNode(cell, digit), candidateNode(cell, other), NoUnit);
            }
        }
    }
    // Weak links of one digit: every cell of the one node sees every cell
    // of the other (a candidate's or a set's to candidates here, a group's
    // to every kind below; sets link to sets only in their own techniques).
    for (int from = 0; from < static_cast<int>(m_nodes.size()); ++from) {
        const ChainNode& a = node(from);
        if (a.kind == NodeKind::Group)
            continue;
        // A set is weakly linked only to cells that see all its places of the digit, as it may
        // hold the digit in any of them.
        const CellSet& around = a.kind == NodeKind::AlmostLockedSet
            ? grid.almostLockedSets[static_cast<std::size_t>(a.set)].seeing(a.digit)
            : peersOf(a.cells.first());
        const CellSet seen = around & grid.withDigit(a.digit);
        seen.without(a.cells).forEach([&](int cell) {
            const int to = candidateNode(cell, a.digit);
            addWeak(from, to);
            // Two candidates reach each other on their own turns. A candidate's turn never yields
            // a set, so the set's turn must add the way back.
            if (a.kind == NodeKind::AlmostLockedSet)
                addWeak(to, from);
        });
    }
    // Groups and sets by digit, so a group meets only those of its own.
    std::array<std::vector<int>, DigitCount> specialsOf;
    for (int special = m_firstGroup; special < static_cast<int>(m_nodes.size()); ++special)
        specialsOf[node(special).digit - 1].push_back(special);
    for (int group = m_firstGroup; group < m_startCount; ++group) {
        const ChainNode& g = node(group);
        // Cells that see the whole group and still have its digit: whichever of the group's cells
        // holds the digit, these cannot.
        const CellSet seen = seenByAll(g.cells) & grid.withDigit(g.digit);
        seen.forEach([&](int cell) {
            addWeak(group, candidateNode(cell, g.digit));
            addWeak(candidateNode(cell, g.digit), group);
        });
        for (const int other : specialsOf[g.digit - 1]) {
            const ChainNode& b = node(other);
            // The other node must have all its places of the digit in view of this group and share
            // no cell with it.
            if (other == group || !b.digitCells.without(seen).empty() || !(b.cells & g.cells).empty())
                continue;
            addWeak(group, other);
            // Another group adds the reverse on its own turn; a set has no turn in this loop, so
            // its way back is added here.
            if (b.kind == NodeKind::AlmostLockedSet)
                addWeak(other, group);
        }
    }
    // Inside an almost locked set (its nodes lie side by side): kept from
    // one digit, it holds each other.
    for (int from = m_startCount; from < static_cast<int>(m_nodes.size()); ++from) {
        // Two cells holding 1, 2 and 3 that are kept from 1 must hold both 2 and 3, so each
        // digit's node links strongly to the others. The scans go down and up from the node and
        // stop where the set number changes.
        const int set = node(from).set;
        const int unit = grid.almostLockedSets[static_cast<std::size_t>(set)].unit;
        for (int to = from - 1; to >= m_startCount && node(to).set == set; --to)
            addStrong(from, to, unit);
        for (int to = from + 1; to < static_cast<int>(m_nodes.size()) && node(to).set == set; ++to)
            addStrong(from, to, unit);
    }
    // Two cells sharing a line and a box can be linked strongly in both units, so only the strong
    // list needs its twins dropped.
    collect(strong, m_strong, true);
    collect(weak, m_weak, false);
}

// Packs links into one array ordered by source: the edges of node n lie from start[n] up to
// start[n + 1]. Counts are stored one slot late and then summed, so 2, 0 and 3 edges give the
// starts 0, 2, 2, 5.
void ChainNetwork::collect(const std::vector<RawLink>& raw, Links& links, bool once) const
{
    links.start.assign(m_nodes.size() + 1, 0);
    for (const RawLink& link : raw)
        ++links.start[static_cast<std::size_t>(link.from) + 1];
    for (std::size_t node = 1; node < links.start.size(); ++node)
        links.start[node] += links.start[node - 1];
    // The next free slot of each node, beginning at its start and moving up as edges are written.
    std::vector<int> end(links.start.begin(), links.start.end() - 1);
    links.edges.resize(raw.size());
    for (const RawLink& link : raw) {
        int& at = end[static_cast<std::size_t>(link.from)];
        const auto first = links.edges.begin() + links.start[static_cast<std::size_t>(link.from)];
        // Compares targets only, so the first link met wins and keeps its unit. Units are visited
        // in ascending order, which leaves the lowest one.
        if (once && std::any_of(first, links.edges.begin() + at, [&](const Edge& e) {
                return e.to == link.edge.to;
            }))
            continue;
        links.edges[static_cast<std::size_t>(at++)] = link.edge;
    }
    if (!once)
        return;
    // Squeeze out the room the twins left.
    std::size_t kept = 0;
    for (std::size_t node = 0; node + 1 < links.start.size(); ++node) {
        const auto first = static_cast<std::size_t>(links.start[node]);
        const auto last = static_cast<std::size_t>(end[node]);
        // The old start was read above and must be before this line replaces it. Edges only ever
        // move down, so none is overwritten before it is copied.
        links.start[node] = static_cast<int>(kept);
        for (std::size_t i = first; i < last; ++i)
            links.edges[kept++] = links.edges[i];
    }
    // The closing entry must shrink as well, or the last node's run would reach past its edges.
    links.start.back() = static_cast<int>(kept);
    links.edges.resize(kept);
}

const ChainNetwork& PositionAnalysis::chainNetwork(bool grouped) const
{
    std::shared_ptr<const ChainNetwork>& network = m_networkCache.networks[grouped ? 1 : 0];
    // Built on the first request and kept, one slot for the plain network and one for the grouped,
    // so techniques working on the same position share it.
    if (!network)
        network = std::make_shared<const ChainNetwork>(*this, grouped);
    return *network;
}

int ChainNetwork::addNode(ChainNode chainNode)
{
    m_nodes.push_back(chainNode);
    return static_cast<int>(m_nodes.size()) - 1;
}

// Gives -1 when the cell lacks the digit, so callers ask only for candidates they have found in
// the grid.
int ChainNetwork::candidateNode(int cell, int digit) const
{
    return m_candidate[static_cast<std::size_t>((cell - 1) * DigitCount + digit - 1)];
}

// Looking through the edges of one end is enough, because the constructor stores every weak link
// in both directions.
bool ChainNetwork::weaklyLinked(int from, int to) const
{
    const std::span<const Edge> edges = m_weak.from(from);
    return std::any_of(edges.begin(), edges.end(), [&](const Edge& e) { return e.to == to; });
}

// Tries each start in turn and keeps the best chain over all of them. A later start must be
// strictly shorter to replace it, so among equals the lowest start number wins. changes is written
// only when a chain is found.
std::optional<std::vector<ChainStep>> ChainNetwork::shortest(bool startOn, bool needsSpecial,
    const EndFilter& worth, const Judge& judge, std::vector<Change>& changes, int maxNodes) const
{
    // A state: node, truth, and whether the chain so far went through a
    // group or a set: ((node * 2) + on) * 2 + special.
    const std::size_t stateCount = m_nodes.size() * 4;
    // Node 5, on, with a group or set behind it is state (5 * 2 + 1) * 2 + 1 = 23; 23 / 4 gives
    // back 5, and the two low bits the flags.
    std::vector<int> parent(stateCount);
    // One byte is enough only while MaxChainNodes does not exceed 255.
    std::vector<std::uint8_t> depth(stateCount);
    // The start whose walk reached a state last (+1): a state not reached
    // from this start has no depth yet, without clearing the table for each.
    std::vector<int> reachedFrom(stateCount);
    std::vector<int> queue;
    // A state enters the queue at most once for each start, so the queue never outgrows this.
    queue.reserve(stateCount);
    std::optional<std::vector<ChainStep>> best;
    // An exclusive bound, one above the longest chain allowed: with maxNodes 6 it starts at 7, and
    // chains of 6 nodes still pass.
    int bestLength = std::min(maxNodes, MaxChainNodes) + 1;
    const auto stateOf
        = [](int node, bool on, bool special) { return (node * 2 + (on ? 1 : 0)) * 2 + (special ? 1 : 0); };

    for (int start = 0; start < m_startCount; ++start) {
        queue.clear();
        const int first = stateOf(start, startOn, special(start));
        reachedFrom[static_cast<std::size_t>(first)] = start + 1;
        depth[static_cast<std::size_t>(first)] = 1;
        parent[static_cast<std::size_t>(first)] = -1;
        queue.push_back(first);
        bool found = false;
        for (std::size_t head = 0; head < queue.size() && !found; ++head) {
            const int state = queue[head];
            const int length = depth[static_cast<std::size_t>(state)];
            // The queue is in order of depth, so once one more step would reach the bound, every
            // state behind this one would reach it too.
            if (length + 1 >= bestLength)
                break;
            const int from = state / 4;
            const bool on = (state / 2) % 2 != 0;
            const bool wentSpecial = state % 2 != 0;
            // An off node is left by strong links and an on node by weak ones, so the truth flips
            // at each step.
            for (const Edge& edge : linksFrom(from, on)) {
                // The flag is part of the state so that a short plain route to a node does not
                // block a longer one through a group or set, which needsSpecial may demand.
                const bool reachedSpecial = wentSpecial || special(edge.to);
                const int next = stateOf(edge.to, !on, reachedSpecial);
                if (reachedFrom[static_cast<std::size_t>(next)] == start + 1)
                    continue;
                reachedFrom[static_cast<std::size_t>(next)] = start + 1;
                depth[static_cast<std::size_t>(next)] = static_cast<std::uint8_t>(length + 1);
                parent[static_cast<std::size_t>(next)] = state;
                queue.push_back(next);
                // Runs before the chain is built, as most of the cost lies in building and judging
                // it. The state is already queued, so a refused end can still be passed through.
                if ((needsSpecial && !reachedSpecial) || !worth(start, edge.to, !on))
                    continue;
                // The chain to here, first to last; a node twice (but for
                // the last returning to the first) is no chain.
                std::vector<ChainStep> steps(static_cast<std::size_t>(length + 1));
                // Follows the parents back from the end and fills the steps from the last to the
                // first. State 0 is valid, so the walk ends at the start's parent, -1.
                for (int s = next, i = length; s >= 0; s = parent[static_cast<std::size_t>(s)], --i)
                    steps[static_cast<std::size_t>(i)] = { s / 4, (s / 2) % 2 != 0 };
                bool repeats = false;
                // Nodes A, B, C, A pass, since the last step is compared from index 1 on; A, B, C,
                // B do not.
                for (std::size_t i = 1; i < steps.size() && !repeats; ++i) {
                    for (std::size_t j = i == steps.size() - 1 ? 1 : 0; j < i; ++j)
                        repeats = repeats || steps[j].node == steps[i].node;
                }
                if (repeats)
                    continue;
                std::vector<Change> made = judge(steps);
                if (made.empty())
                    continue;
                // Breadth first order makes this the shortest accepted chain from this start, so
                // its walk ends here and the next starts search below the new bound.
                best = std::move(steps);
                bestLength = length + 1;
                changes = std::move(made);
                found = true;
                break;
            }
        }
    }
    return best;
}

// Turns the steps into inferences, each pointing back to the one before it; the first has no
// source and is the premise.
InferenceGraph ChainNetwork::graph(const std::vector<ChainStep>& steps) const
{
    InferenceGraph graph;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ChainNode& n = node(steps[i].node);
        Inference inference { .kind = n.kind,
            .digit = n.digit,
            .cells = cellList(n.cells),
            .on = steps[i].on,
            .link = LinkKind::Premise,
            .from = -1,
            .unit = {} };
        if (i > 0) {
            const int from = steps[i - 1].node;
            const std::span<const Edge> edges = linksFrom(from, steps[i - 1].on);
            // Looked up again because a step stores only node and truth, while the unit of a
            // strong link lies on its edge.
            const auto edge = std::find_if(
                edges.begin(), edges.end(), [&](const Edge& e) { return e.to == steps[i].node; });
            inference.link = steps[i - 1].on ? LinkKind::Weak : LinkKind::Strong;
            inference.from = static_cast<int>(i) - 1;
            // A strong link keeps the unit that makes it; a weak one is
            // named by a unit holding both nodes, if one does.
            const ChainNode& before = node(from);
            // Two digits of one cell exclude each other by the cell itself; without this test
            // unitHolding would name a unit that has no part in it.
            const bool oneCell = before.kind == NodeKind::Candidate && n.kind == NodeKind::Candidate
                && before.cells == n.cells;
            // Uses the places of the digit rather than all cells, so a set need not lie wholly in
            // the unit that is named.
            const int unit = steps[i - 1].on
                ? (oneCell ? NoUnit : unitHolding(before.digitCells | n.digitCells))
                : (edge != edges.end() ? edge->unit : NoUnit);
            if (unit != NoUnit)
                inference.unit = unitAt(unit);
        }
        graph.add(std::move(inference));
    }
    return graph;
}

std::string nodeWords(const Inference& node, Words words)
{
    const char digit = digitChar(node.digit);
    const std::string cells = groupName(node.cells, words);
    switch (node.kind) {
    case NodeKind::Candidate:
        return cells + (node.on ? " is " : " is not ") + digit;
    case NodeKind::Group:
        return std::string(1, digit) + (node.on ? " is in " : " is not in ") + cells;
    case NodeKind::AlmostLockedSet:
        return "the almost locked set " + cells + (node.on ? " holds " : " is without ") + digit;
    case NodeKind::Contradiction:
        // Makes no statement about a digit, so only the name of its cells is returned.
        break;
    }
    return cells;
}

std::string chainSteps(const InferenceGraph& graph, std::size_t first, Words words)
{
    std::string text;
    for (std::size_t i = first; i < graph.size(); ++i) {
        // In plain words a step's cells end in "and r3c6": a comma alone
        // would read as one more cell.
        if (!text.empty())
            text += words == Words::Plain ? "; " : ", ";
        const Inference& node = graph[i];
        text += nodeWords(node, words);
        // A set's way through: kept from one digit, it holds the next.
        if (node.kind == NodeKind::AlmostLockedSet && i + 1 < graph.size()
            && graph[i + 1].kind == NodeKind::AlmostLockedSet && graph[i + 1].cells == node.cells) {
            // Joins the two nodes of one set into a single phrase, such as "is without 3 and so
            // holds 7", and skips the second so that it is not told twice.
            text += std::string(" and so holds ") + digitChar(graph[i + 1].digit);
            ++i;
        }
    }
    return text;
}

// The cheap test that shortest runs on every end it reaches. It may let through a pair that
// chainEndChanges then finds empty, but must not refuse one that would give a change, or that
// chain would be lost.
bool chainEndsMayChange(const ChainNetwork& network, int start, int end, bool endOn)
{
    const ChainNode& a = network.node(start);
    const ChainNode& b = network.node(end);
    if (!endOn || start == end || b.kind == NodeKind::AlmostLockedSet)
        return false;
    // Ends with different digits act on each other's cells, so both must be single cells, either
    // the same one or two that see each other.
    if (a.digit != b.digit)
        return a.kind == NodeKind::Candidate && b.kind == NodeKind::Candidate
            && (a.cells == b.cells || sees(a.cells.first(), b.cells.first()));
    return !(seenByAll(a.cells) & seenByAll(b.cells) & network.grid().withDigit(a.digit)).empty();
}

// If the start is off the end is on, so at least one of the two is true; whatever conflicts with
// both can go. Returns nothing for chains of another form, so the caller needs no check of its
// own.
std::vector<Change> chainEndChanges(const ChainNetwork& network, const std::vector<ChainStep>& steps)
{
    const ChainNode& start = network.node(steps.front().node);
    const ChainNode& end = network.node(steps.back().node);
    if (steps.front().on || !steps.back().on || steps.front().node == steps.back().node
        || end.kind == NodeKind::AlmostLockedSet)
        return {};
    const PositionAnalysis& grid = network.grid();
    Deduction made;
    if (start.digit == end.digit) {
        // A cell that sees all of both ends cannot hold their digit, whichever end is true. The
        // ends' own cells are kept out.
        const CellSet removed = (seenByAll(start.cells) & seenByAll(end.cells) & grid.withDigit(start.digit))
                                    .without(start.cells | end.cells);
        eliminate(made, removed, start.digit);
        return made.changes;
    }
    if (start.kind != NodeKind::Candidate || end.kind != NodeKind::Candidate)
        return {};
    const int a = start.cells.first();
    const int b = end.cells.first();
    if (a == b) {
        // One cell must hold one of the two end digits: with 2, 5 and 8 in it and the ends 2 and
        // 5, it loses 8.
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (digit != start.digit && digit != end.digit && grid.has(a, digit))
                eliminate(made, a, digit);
        }
    } else if (sees(a, b)) {
        // Say a is 3 or b is 6, and they see each other. Then a cannot be 6: it is 3, or it sees
        // the 6 in b. In the same way b cannot be 3.
        const std::array<std::pair<int, int>, 2> targets { std::pair { a, int { end.digit } },
            std::pair { b, int { start.digit } } };
        for (const auto& [cell, digit] : targets) {
            if (grid.has(cell, digit))
                eliminate(made, cell, digit);
        }
        // The pair comes in chain order, and b may be the lower cell.
        std::sort(made.changes.begin(), made.changes.end(), [](const Change& x, const Change& y) {
            return x.cell != y.cell ? x.cell < y.cell : x.digit < y.digit;
        });
    }
    return made.changes;
}

Deduction chainDeduction(const TechniqueInfo& technique, const ChainNetwork& network,
    const std::vector<ChainStep>& steps, std::vector<Change> changes)
{
    Deduction deduction { &technique, std::move(changes), {}, {}, {}, network.graph(steps) };
    // Lists the digits of the two ends, a shared one only once; cells and units stay empty.
    for (const ChainStep& step : { steps.front(), steps.back() }) {
        const auto digit = network.node(step.node).digit;
        if (std::find(deduction.digits.begin(), deduction.digits.end(), digit) == deduction.digits.end())
            deduction.digits.push_back(digit);
    }
    deduction.score = technique.score + chainLengthIncrement(static_cast<int>(deduction.graph.size()));
    return deduction;
}

// The most nodes a chain may have and still score strictly under below, at most MaxChainNodes. It
// stops at the first length that fails, so it relies on the increment not falling as chains grow.
// The result is 0 when even one node scores too much.
int longestChainBelow(const TechniqueInfo& technique, int below)
{
    int nodes = 0;
    while (nodes < MaxChainNodes && technique.score + chainLengthIncrement(nodes + 1) < below)
        ++nodes;
    return nodes;
}

std::optional<Deduction> shortestEndChain(
    const PositionAnalysis& grid, const TechniqueInfo& technique, bool grouped, int maxNodes)
{
    // A chain needs a start and an end, so a limit of 0 or 1 from longestChainBelow ends the
    // search before a network is built.
    if (maxNodes < 2)
        return std::nullopt;
    const ChainNetwork& network = grid.chainNetwork(grouped);
    std::vector<Change> changes;
    // Passing grouped as needsSpecial makes the grouped search accept only chains through a group
    // or set, and so leave plain ones to the plain search.
    const auto steps = network.shortest(
        false, grouped,
        [&](int start, int end, bool endOn) { return chainEndsMayChange(network, start, end, endOn); },
        [&](const std::vector<ChainStep>& chain) { return chainEndChanges(network, chain); }, changes,
        maxNodes);
    if (!steps)
        return std::nullopt;
    return chainDeduction(technique, network, *steps, std::move(changes));
}

std::string chainReason(const Deduction& deduction, Words words)
{
    const InferenceGraph& graph = deduction.graph;
    // The premise has the start off, while the conclusion needs it on, so a copy is flipped: "if A
    // is not 5, then ... B is 5; so A is 5 or B is 5".
    Inference first = graph[0];
    first.on = true;
    return "if " + nodeWords(graph[0], words) + ", then " + chainSteps(graph, 1, words) + "; so "
        + nodeWords(first, words) + " or " + nodeWords(graph.back(), words);
}

} // namespace sudoku::human
