#pragma once

// The network the alternating inference chains walk: every candidate of a
// position as a node and, when asked for, every group (a digit's two or
// three candidates where a box meets a line) and every digit of every
// almost locked set. Links run from a node's truth to the next node's:
//
//   strong  node off => next on: the digit's only other place in a unit (a
//           candidate or a group), a cell's only other candidate, or, inside
//           an almost locked set kept from one digit, each other digit
//   weak    node on  => next off: the same digit where every cell of the one
//           sees every cell of the other, or another digit of the same cell
//
// An almost locked set is entered by a weak link on one of its digits (the
// set then keeps none of it) and left by its strong link to another digit
// (which it then holds), so it always stands in a chain as two nodes.
//
// The search walks breadth first from every start, so the chain it returns
// is the shortest (fewest nodes) that gives a change, and never longer than
// MaxChainNodes.

#include "technique_support.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace sudoku::human {

inline constexpr int MaxChainNodes = 24;

struct ChainNode
{
    NodeKind kind = NodeKind::Candidate;
    std::uint8_t digit = 0;
    CellSet cells; // a candidate's one cell, a group's cells, the whole almost locked set
    CellSet digitCells; // the cells holding `digit`: the node's own cells but for a set
    int set = -1; // the almost locked set's index in the analysis
};

// One step of a chain: a node and its truth there.
struct ChainStep
{
    int node = 0;
    bool on = false;
};

class ChainNetwork
{
public:
    // Candidates only, or with groups and almost locked sets as well.
    ChainNetwork(const PositionAnalysis& grid, bool grouped);

    const PositionAnalysis& grid() const { return m_grid; }
    const ChainNode& node(int index) const { return m_nodes[static_cast<std::size_t>(index)]; }
    int nodeCount() const { return static_cast<int>(m_nodes.size()); }
    bool special(int index) const { return node(index).kind != NodeKind::Candidate; }

    // What the search asks of a chain it reached: the changes it gives
    // (none: walk on), with `steps` first to last.
    using Judge = std::function<std::vector<Change>(const std::vector<ChainStep>& steps)>;
    // Whether a chain from `start` to `end` (with its truth there) may give
    // a change at all: asked before the chain is read back and judged.
    using EndFilter = std::function<bool(int start, int end, bool endOn)>;

    // The shortest chain from a start node (a candidate or a group) with the
    // truth `startOn`, judged at every step it reaches; with `needsSpecial`
    // only chains through a group or an almost locked set count. Candidates
    // are visited as starts in cell order, digits ascending, then groups; of
    // chains of one length the first found is kept. Chains longer than
    // `maxNodes` are not looked for.
    std::optional<std::vector<ChainStep>> shortest(bool startOn, bool needsSpecial, const EndFilter& worth,
        const Judge& judge, std::vector<Change>& changes, int maxNodes = MaxChainNodes) const;

    // The steps as an inference graph: each step's node with the link from
    // the step before it (the first a premise).
    InferenceGraph graph(const std::vector<ChainStep>& steps) const;

    // Whether a weak link joins two nodes (the first on, the second off).
    bool weaklyLinked(int from, int to) const;

    // The node of a candidate, or -1.
    int candidateNode(int cell, int digit) const;

private:
    // A link and the unit that makes it (-1: within one cell, or no one
    // unit holds both nodes).
    struct Edge
    {
        int to = 0;
        int unit = -1;
    };

    // Every link of one kind, by the node it leaves, each node's in the
    // order they were added.
    struct Links
    {
        std::vector<Edge> edges;
        std::vector<int> start; // node k's links: edges[start[k]] up to edges[start[k + 1]]
        std::span<const Edge> from(int node) const
        {
            const auto first = static_cast<std::size_t>(start[static_cast<std::size_t>(node)]);
            const auto last = static_cast<std::size_t>(start[static_cast<std::size_t>(node) + 1]);
            return std::span<const Edge>(edges).subspan(first, last - first);
        }
    };
    struct RawLink
    {
        int from = 0;
        Edge edge;
    };
    // Sorts the links as added into `links` by node, keeping their order;
    // with `once`, only the first link between two nodes.
    void collect(const std::vector<RawLink>& raw, Links& links, bool once) const;
    std::span<const Edge> linksFrom(int node, bool on) const
    {
        return on ? m_weak.from(node) : m_strong.from(node);
    }

    int addNode(ChainNode node);

    const PositionAnalysis& m_grid;
    std::vector<ChainNode> m_nodes;
    std::array<int, CellCount * DigitCount> m_candidate {}; // node of (cell - 1) * 9 + digit - 1, or -1
    Links m_strong; // from a node off to the nodes then on
    Links m_weak; // from a node on to the nodes then off
    int m_firstGroup = 0; // candidates first, then groups, then the sets' nodes
    int m_startCount = 0; // the candidates and groups
};

// Whether a chain from one node off to another on can remove anything (the
// cheap test of chainEndChanges, before the chain is read back).
bool chainEndsMayChange(const ChainNetwork& network, int start, int end, bool endOn);

// What an alternating inference chain from a node off to another node on
// gives: one of its two ends is true. Ends of one digit: a cell that sees
// every cell of both loses it. Two candidates of one cell: the cell loses
// its other digits. Two candidates of different digits in cells that see
// each other: each cell loses the other end's digit. Nothing for a chain
// back to its start or ending in a set.
std::vector<Change> chainEndChanges(const ChainNetwork& network, const std::vector<ChainStep>& steps);

// A chain's deduction: its graph, its changes, the digits of its ends, and
// its score grown with the number of its nodes.
Deduction chainDeduction(const TechniqueInfo& technique, const ChainNetwork& network,
    const std::vector<ChainStep>& steps, std::vector<Change> changes);

// The words of the steps of a graph from node `first` on: "r1c5 is 4, r3c5
// is not 4, 4 is in r3c789, ...": an almost locked set's two steps as one
// ("the almost locked set r2c13 is without 3 and so holds 5").
std::string chainSteps(const InferenceGraph& graph, std::size_t first, Words words);
// One node of a graph as its step reads: "r1c5 is 4", "4 is in r1c123".
std::string nodeWords(const Inference& node, Words words);
// The shortest chain with two ends that changes something, as `technique`'s
// deduction: of candidates alone, or (`grouped`) through at least one group
// or almost locked set. AIC and Grouped AIC differ only in that. Chains
// longer than `maxNodes` are not looked for.
std::optional<Deduction> shortestEndChain(
    const PositionAnalysis& grid, const TechniqueInfo& technique, bool grouped, int maxNodes = MaxChainNodes);
// The most nodes a chain of `technique` may have to score below `below`
// (0: none does), at most MaxChainNodes.
int longestChainBelow(const TechniqueInfo& technique, int below);
// The reason of a chain with two ends: "if r1c1 is not 4, then r1c5 is 4,
// ..., r7c7 is 6; so r1c1 is 4 or r7c7 is 6".
std::string chainReason(const Deduction& deduction, Words words);

} // namespace sudoku::human
