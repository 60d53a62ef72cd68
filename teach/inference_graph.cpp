/*
 * Builds and reads inference graphs whose nodes name their parents by index into one vector, so
 * nodes are only appended and an index stays valid as the graph grows.
 */
#include "inference_graph.h"

#include <algorithm>

namespace sudoku {

Inference candidateNode(int cell, int digit, bool on, LinkKind link, int from, Unit unit)
{
    return { .kind = NodeKind::Candidate,
        .digit = static_cast<std::uint8_t>(digit),
        .cells = { static_cast<std::uint8_t>(cell) },
        .on = on,
        .link = link,
        .from = from,
        .unit = unit };
}

int InferenceGraph::add(Inference node)
{
    nodes.push_back(std::move(node));
    return static_cast<int>(nodes.size()) - 1;
}

int InferenceGraph::chain(int cell, int digit, bool on, LinkKind link, Unit unit)
{
    // In an empty graph from is -1, and the caller's link is then replaced by Premise.
    const int from = static_cast<int>(nodes.size()) - 1;
    return add(candidateNode(cell, digit, on, from < 0 ? LinkKind::Premise : link, from, unit));
}

bool InferenceGraph::isProof() const
{
    // The size test comes first because front() and back() need a node; two is the least a proof
    // can have, a premise and its contradiction.
    return nodes.size() >= 2 && nodes.front().link == LinkKind::Premise
        && nodes.back().kind == NodeKind::Contradiction
        && std::all_of(
            nodes.begin() + 1, nodes.end(), [](const Inference& n) { return n.link == LinkKind::Forced; });
}

std::vector<int> InferenceGraph::cells() const
{
    std::vector<int> all;
    for (const Inference& node : nodes) {
        for (const int cell : node.cells) {
            if (std::find(all.begin(), all.end(), cell) == all.end())
                all.push_back(cell);
        }
    }
    return all;
}

} // namespace sudoku
