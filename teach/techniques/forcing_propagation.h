#pragma once

// What one assumed digit forces, the way the forcing chains follow it: the
// digit placed, then wave after wave every single of the position (each with
// its shortest justification, as a trial's proof has it: trial_proof.h),
// and, where singles are stuck and the propagation is dynamic, every
// elimination of the simple techniques (Pointing, Claiming, Naked Pair,
// Hidden Pair), and, where those are stuck too and the propagation is nested,
// every candidate whose own assumption leads by singles to a contradiction
// (a contradiction forcing chain inside the branch, its proof kept with the
// elimination), until a contradiction, nothing new, or a bound on the waves.
//
// Every fact found (the premise, a placement, an elimination by a technique)
// keeps the facts it needs, so a branch to any conclusion holds only what
// that conclusion depends on, in the order found: each node follows from the
// premise and the nodes before it.

#include "technique_support.h"

#include <bitset>
#include <limits>

namespace sudoku::human {

enum class Propagation : std::uint8_t {
    Singles, // naked and hidden singles
    Dynamic, // singles, then Pointing, Claiming, Naked and Hidden Pairs
    Nested, // as Dynamic, then contradiction forcing chains by singles
};

// Facts by their index: 0 the premise, the rest in the order found. A
// propagation that would find more stops there.
inline constexpr std::size_t MaxFacts = 256;
using FactSet = std::bitset<MaxFacts>;

class ForcingPropagation
{
public:
    ForcingPropagation(const PositionAnalysis& start, Propagation kind);

    // Places `digit` in `cell` (a candidate of an empty cell) and follows it
    // for at most `maxWaves` waves (a wave: the singles of the position, or
    // a sweep of the simple techniques). True when it ends in a contradiction.
    bool run(int cell, int digit, int maxWaves = std::numeric_limits<int>::max());
    // The same in steps: the premise placed, then one wave at a time; false
    // once the propagation has ended (a contradiction, nothing new, or full).
    void assume(int cell, int digit);
    bool advance();

    bool contradicted() const { return m_contradiction.has_value(); }
    // Nodes of the proof to the contradiction: premise, forced, contradiction
    // (with the nodes of the inner proofs it holds).
    int contradictionNodes() const;
    // Appends that proof as one branch.
    void appendContradiction(InferenceGraph& graph) const;

    // Nodes of the branch to a candidate of the start placed or removed
    // (premise, forced, the conclusion last, with the nodes of the inner
    // proofs it holds); 0 when it does not follow.
    int placementNodes(int cell, int digit) const;
    int eliminationNodes(int cell, int digit) const;
    // Appends the branch to `conclusion`, which must follow.
    void appendBranch(InferenceGraph& graph, const Change& conclusion) const;
    // Whether the proof to the contradiction, or the branch to a candidate of
    // the start placed or removed, holds an inner proof.
    bool contradictionNested() const;
    bool nested(int cell, int digit) const;

private:
    struct Fact
    {
        std::uint8_t cell = 0;
        std::uint8_t digit = 0;
        bool on = true; // a placement; else an elimination by `technique`
        Unit unit {};
        const TechniqueInfo* technique = nullptr;
        int proof = -1; // ruled out by the inner proof m_proofs[proof]
        FactSet closure; // itself and every fact it needs
    };
    struct Ending
    {
        Inference contradiction;
        FactSet needs;
    };
    struct Tally
    {
        CandidateMask none = 0; // digits with no place in the unit, not placed there
        CandidateMask once = 0; // digits with one place, not placed there
    };
    struct Single
    {
        int cell = 0;
        int digit = 0;
        Unit unit {};
        FactSet needs;
    };

    bool holds(int cell, int digit) const { return (m_marks[cell - 1] & digitBit(digit)) != 0; }
    int removedBy(int cell, int digit) const { return m_removedBy[(cell - 1) * DigitCount + digit - 1]; }
    bool settled(int unit, int digit) const { return (m_settled[unit] & digitBit(digit)) != 0; }

    bool add(Fact fact);
    void place(const Single& single);
    void remove(int cell, int digit, int by);
    bool eliminate(int cell, int digit, int unit, const TechniqueInfo& technique, const FactSet& needs);
    Tally tally(int unit) const;
    std::optional<Ending> contradiction() const;
    std::vector<Single> singles() const;
    bool techniques();
    bool lockedCandidates();
    bool pairs();
    bool innerContradictions();
    bool refutedBySingles(int cell, int digit) const;
    int nodesOf(const FactSet& facts) const;
    FactSet cellNeeds(int cell, CandidateMask keep) const;
    FactSet unitNeeds(int unit, int digit, std::uint16_t keep) const;
    void appendFacts(InferenceGraph& graph, const FactSet& facts) const;

    const PositionAnalysis& m_start;
    Propagation m_kind;
    std::array<CandidateMask, CellCount> m_marks {};
    CellSet m_open; // empty cells not yet placed
    std::array<CandidateMask, UnitCount> m_settled {}; // digits placed in each unit
    std::array<std::int16_t, CellCount * DigitCount> m_removedBy {};
    std::vector<Fact> m_facts;
    std::optional<Ending> m_contradiction;
    std::vector<InferenceGraph> m_proofs; // the inner proofs, by the facts they rule out
    FactSet m_withProof; // the facts ruled out by an inner proof
    bool m_full = false; // MaxFacts reached
    bool m_done = false;
};

// "6 in r3c5", "r3c7 is 1 (Naked Single)", "r4c7 is 8 (Hidden Single in
// column 7)", "r4c5 is not 3 (Pointing in box 5)", "r1c1 is not 4", "column 4
// has no place for 7", "r2c2 is not 5 (Contradiction Forcing Chain)": one
// node of a branch (without the inner proof a node may hold).
std::string forcingNodeText(const Inference& node);
// The branch that starts at node `first`, its nodes joined by " => "; a node
// ruled out by an inner proof says that proof after a colon: "r2c2 is not 5
// (Contradiction Forcing Chain: 5 in r2c2 => ... => r2c7 has no candidate)".
std::string forcingBranchText(const InferenceGraph& graph, std::size_t first);

} // namespace sudoku::human
