#pragma once

// A deduction's pattern as an inference graph: its nodes (a candidate, a
// group of one digit's candidates in a box-line intersection, an almost
// locked set, or the contradiction a branch ends in), each with the link
// that leads to it from an earlier node. A node keeps its parent, so a chain,
// a colouring's tree, a trial's proof and the branches of a forcing chain are
// all one structure, and whoever reads a deduction (its words, the steps
// panel, the verifier) reads the graph, never the words.
//
//   chain      every node's link comes from the node before it
//   proof      singles forced one after another from a premise, ending in
//              a contradiction (a trial's refutation)
//   branches   a forcing chain's: each branch a proof's shape, its own
//              premise first (a Premise node, from -1) and its forced nodes
//              after it, each from the node before; the branches stored one
//              after another, each ending in the chain's conclusion (or a
//              contradiction)
//   nested     a nested forcing chain's branches: as a forcing chain's, but
//              a node of a branch may be ruled out by a contradiction forcing
//              chain of its own, whose proof (premise, singles, contradiction,
//              on the position the branch has made before that node) is kept
//              in the graph's `proofs` and named by the node's `proof`

#include "cell_geometry.h"

#include <cstdint>
#include <vector>

namespace sudoku {

struct TechniqueInfo;

enum class NodeKind : std::uint8_t {
    Candidate, // `digit` in the node's one cell
    Group, // `digit` somewhere in the node's cells, all in one box and one line
    AlmostLockedSet, // n cells holding n + 1 digits between them
    Contradiction, // a cell left without candidates (its cell, digit 0), or a
                   // unit left without a place for `digit` (no cell, `unit`)
};

enum class LinkKind : std::uint8_t {
    Premise, // no link: an assumption or the start of a chain
    Strong, // if the node it comes from is false, this one is true
    Weak, // if the node it comes from is true, this one is false
    Forced, // follows by a single from the nodes before it: `unit` None for
            // a cell's last candidate, else the unit of a digit's last place;
            // a node ruled out (`on` false) follows by the simple technique
            // it names in `technique` (a dynamic forcing chain), by the
            // inner proof `proof` names (a nested forcing chain), or, named
            // none, is a candidate the placements before it took away
};

struct Inference
{
    NodeKind kind = NodeKind::Candidate;
    std::uint8_t digit = 0;
    std::vector<std::uint8_t> cells {};
    bool on = true; // the node holds at this point (false: it is ruled out)
    LinkKind link = LinkKind::Premise;
    int from = -1; // the node the link comes from; -1 for a premise
    Unit unit {}; // the unit that makes the link (None: within one cell)
    // For a Forced node ruled out by a simple technique (Pointing, Claiming,
    // Naked Pair, Hidden Pair): that technique, its pattern in `unit`. For
    // one ruled out by a contradiction forcing chain: that technique, and
    // its proof in the graph's `proofs` at `proof`.
    const TechniqueInfo* technique = nullptr;
    int proof = -1;
    friend bool operator==(const Inference&, const Inference&) = default;

    int cell() const { return cells.empty() ? 0 : cells.front(); }
};

struct InferenceGraph
{
    std::vector<Inference> nodes {};
    // The inner proofs of the nodes ruled out by one (a nested forcing
    // chain's), each a proof of its own: a premise, singles, a contradiction.
    std::vector<InferenceGraph> proofs {};
    friend bool operator==(const InferenceGraph&, const InferenceGraph&) = default;

    bool empty() const { return nodes.empty(); }
    std::size_t size() const { return nodes.size(); }
    const Inference& operator[](std::size_t i) const { return nodes.at(i); }
    const Inference& back() const { return nodes.back(); }

    // Adds a node and returns its index.
    int add(Inference node);
    // Adds a candidate node whose link comes from the node added last (a
    // premise when it is the first).
    int chain(int cell, int digit, bool on, LinkKind link, Unit unit = {});

    // A trial's proof: a premise, singles forced from it, a contradiction.
    bool isProof() const;
    // Every cell of every node, in node order, each once.
    std::vector<int> cells() const;
};

// A candidate node.
Inference candidateNode(
    int cell, int digit, bool on, LinkKind link = LinkKind::Premise, int from = -1, Unit unit = {});

} // namespace sudoku
