// Forcing chains: what follows from assuming a candidate, told branch by
// branch (forcing_propagation.h).
//
//   Contradiction Forcing Chain  one candidate, of any cell, leads by singles
//                                to a cell with no candidate or a digit with
//                                no place in a unit: it is false. A trial of
//                                a cell with two candidates is its shortest
//                                case.
//   Cell Forcing Chain           every candidate of a cell leads by singles
//                                to the same placement or elimination.
//   Unit Forcing Chain           every place of a digit in a unit does.
//   Dynamic Forcing Chain        any of the three, where the propagation also
//                                uses Pointing, Claiming and the pairs.
//   Nested Forcing Chain         any of the three, where the propagation also
//                                rules out, inside a branch, a candidate that
//                                a contradiction forcing chain of its own
//                                refutes (one level deep: the inner proofs use
//                                singles only). Its nodes count those of the
//                                inner proofs.
//
// Each finder gives its technique's deduction of the fewest nodes over all
// branches. graph: the branches one after another (inference_graph.h);
// cells, digits, units: the tried cell and digit (a contradiction), the cell
// and its candidates (a cell's chain), or the places, the digit and the unit
// (a unit's chain).

#include "forcing_propagation.h"
#include "technique_table.h"

#include <bitset>
#include <limits>
#include <memory>

namespace sudoku::human {

namespace {

constexpr int NoChain = std::numeric_limits<int>::max();

struct Candidate
{
    int cell = 0;
    int digit = 0;
};

std::string conclusionText(const Change& change)
{
    return cellName(change.cell) + (change.kind == Change::Kind::Placement ? " is " : " is not ")
        + digitChar(change.digit);
}

std::vector<std::size_t> branchStarts(const InferenceGraph& graph)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < graph.size(); ++i) {
        if (graph[i].link == LinkKind::Premise)
            starts.push_back(i);
    }
    return starts;
}

// The same in both words: a branch writes no change or cell group compactly.
std::string reason(const Deduction& d, Words /*words*/)
{
    const std::vector<std::size_t> starts = branchStarts(d.graph);
    if (starts.size() == 1)
        return forcingBranchText(d.graph, 0);
    std::string text = !d.units.empty()
        ? "wherever " + std::string(1, digitChar(d.digits.at(0))) + " lies in " + unitName(d.units[0])
        : "whichever digit " + cellName(d.cells.at(0)) + " holds";
    text += ", " + conclusionText(d.changes.at(0)) + ": ";
    for (std::size_t b = 0; b < starts.size(); ++b)
        text += (b > 0 ? "; " : "") + forcingBranchText(d.graph, starts[b]);
    return text;
}

// What each candidate of the position forces, followed to the end once and
// kept for every cell and unit that tries it.
class Outcomes
{
public:
    Outcomes(const PositionAnalysis& grid, Propagation kind)
        : m_grid(grid)
        , m_kind(kind)
        , m_outcomes(CellCount * DigitCount)
    { }

    struct Outcome
    {
        int contradiction = 0; // the proof's nodes; 0: none
        std::array<std::uint8_t, CellCount * DigitCount> placed {}; // branch nodes; 0: not forced
        std::array<std::uint8_t, CellCount * DigitCount> removed {};
        // Where the branch holds an inner proof (a nested propagation's).
        bool contradictionNested = false;
        std::bitset<CellCount * DigitCount> placedNested;
        std::bitset<CellCount * DigitCount> removedNested;
    };

    const Outcome& of(Candidate premise)
    {
        auto& slot = m_outcomes[index(premise.cell, premise.digit)];
        if (!slot) {
            ForcingPropagation propagation(m_grid, m_kind);
            slot = std::make_unique<Outcome>();
            if (propagation.run(premise.cell, premise.digit)) {
                slot->contradiction = propagation.contradictionNodes();
                slot->contradictionNested = propagation.contradictionNested();
            } else {
                m_grid.emptyCells.forEach([&](int cell) {
                    for (int digit = 1; digit <= DigitCount; ++digit) {
                        if (!m_grid.has(cell, digit))
                            continue;
                        const std::size_t at = index(cell, digit);
                        slot->placed[at] = clip(propagation.placementNodes(cell, digit));
                        slot->removed[at] = clip(propagation.eliminationNodes(cell, digit));
                        if (propagation.nested(cell, digit))
                            (slot->placed[at] != 0 ? slot->placedNested : slot->removedNested).set(at);
                    }
                });
            }
        }
        return *slot;
    }

    static std::size_t index(int cell, int digit)
    {
        return static_cast<std::size_t>((cell - 1) * DigitCount + digit - 1);
    }

private:
    static std::uint8_t clip(int nodes) { return static_cast<std::uint8_t>(std::min(nodes, 255)); }

    const PositionAnalysis& m_grid;
    Propagation m_kind;
    std::vector<std::unique_ptr<Outcome>> m_outcomes;
};

// The best chain found so far: its premises (one for a contradiction) and
// what every branch concludes.
struct Best
{
    int nodes = NoChain;
    std::vector<Candidate> premises;
    Change conclusion {};
    int unit = -1; // a unit's chain
};

std::vector<Candidate> candidatesOf(const PositionAnalysis& grid, int cell)
{
    std::vector<Candidate> premises;
    for (int digit = 1; digit <= DigitCount; ++digit) {
        if (grid.has(cell, digit))
            premises.push_back({ cell, digit });
    }
    return premises;
}

std::vector<Candidate> placesOf(const PositionAnalysis& grid, int unit, int digit)
{
    std::vector<Candidate> premises;
    cellsAt(unit, grid.placesOf(unit, digit)).forEach([&](int cell) { premises.push_back({ cell, digit }); });
    return premises;
}

// The conclusion every branch from `premises` reaches with the fewest nodes
// in all, if it beats `best`. A premise that leads to a contradiction is a
// contradiction's chain, not this one. A nested propagation's chain holds an
// inner proof in one branch at least (else it is a dynamic chain).
void offerBranches(const PositionAnalysis& grid, Outcomes& outcomes, const std::vector<Candidate>& premises,
    int unit, Best& best, bool nested)
{
    if (premises.size() < 2)
        return;
    std::vector<const Outcomes::Outcome*> branches;
    for (const Candidate premise : premises) {
        const Outcomes::Outcome& outcome = outcomes.of(premise);
        if (outcome.contradiction != 0)
            return;
        branches.push_back(&outcome);
    }
    grid.emptyCells.forEach([&](int cell) {
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (!grid.has(cell, digit))
                continue;
            const std::size_t at = Outcomes::index(cell, digit);
            for (const Change::Kind kind : { Change::Kind::Placement, Change::Kind::Elimination }) {
                int nodes = 0;
                bool inner = false;
                for (const Outcomes::Outcome* branch : branches) {
                    const bool placed = kind == Change::Kind::Placement;
                    const int n = placed ? branch->placed[at] : branch->removed[at];
                    if (n == 0) {
                        nodes = NoChain;
                        break;
                    }
                    nodes += n;
                    inner = inner || (placed ? branch->placedNested : branch->removedNested).test(at);
                }
                if (nodes < best.nodes && (inner || !nested)) {
                    best = { nodes, premises,
                        { kind, static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit) }, unit };
                }
            }
        }
    });
}

void offerCells(const PositionAnalysis& grid, Outcomes& outcomes, Best& best, bool nested = false)
{
    grid.emptyCells.forEach(
        [&](int cell) { offerBranches(grid, outcomes, candidatesOf(grid, cell), -1, best, nested); });
}

void offerUnits(const PositionAnalysis& grid, Outcomes& outcomes, Best& best, bool nested = false)
{
    for (int unit = 0; unit < UnitCount; ++unit) {
        for (int digit = 1; digit <= DigitCount; ++digit)
            offerBranches(grid, outcomes, placesOf(grid, unit, digit), unit, best, nested);
    }
}

// The deduction of a chain found: its branches followed again, each kept to
// what its end needs.
Deduction chainDeduction(
    const PositionAnalysis& grid, const TechniqueInfo& technique, Propagation kind, const Best& best)
{
    Deduction d { .technique = &technique };
    if (best.premises.size() == 1) {
        const Candidate tried = best.premises.front();
        ForcingPropagation propagation(grid, kind);
        propagation.run(tried.cell, tried.digit);
        propagation.appendContradiction(d.graph);
        eliminate(d, tried.cell, tried.digit);
        d.cells = { static_cast<std::uint8_t>(tried.cell) };
        d.digits = { static_cast<std::uint8_t>(tried.digit) };
    } else {
        for (const Candidate premise : best.premises) {
            ForcingPropagation propagation(grid, kind);
            propagation.run(premise.cell, premise.digit);
            propagation.appendBranch(d.graph, best.conclusion);
        }
        d.changes = { best.conclusion };
        if (best.unit >= 0) {
            for (const Candidate premise : best.premises)
                d.cells.push_back(static_cast<std::uint8_t>(premise.cell));
            d.digits = { static_cast<std::uint8_t>(best.premises.front().digit) };
            d.units = { unitAt(best.unit) };
        } else {
            d.cells = { static_cast<std::uint8_t>(best.premises.front().cell) };
            for (const Candidate premise : best.premises)
                d.digits.push_back(static_cast<std::uint8_t>(premise.digit));
        }
    }
    int nodes = static_cast<int>(d.graph.size());
    for (const InferenceGraph& proof : d.graph.proofs)
        nodes += static_cast<int>(proof.size());
    d.score = technique.score + chainLengthIncrement(nodes);
    return d;
}

// The candidate whose refutation by singles is shortest: the fewest nodes,
// then the fewest waves, then cells in reading order and digits ascending.
// Every candidate is followed one wave at a time, all side by side; a proof
// found after w waves has w + 2 nodes at least, so the search ends as soon
// as no proof still to come can be shorter than the best.
void offerContradictions(const PositionAnalysis& grid, Best& best)
{
    std::vector<Candidate> tried;
    grid.emptyCells.forEach([&](int cell) {
        for (const Candidate candidate : candidatesOf(grid, cell))
            tried.push_back(candidate);
    });
    std::vector<ForcingPropagation> running;
    running.reserve(tried.size());
    std::vector<std::size_t> alive;
    for (std::size_t i = 0; i < tried.size(); ++i) {
        running.emplace_back(grid, Propagation::Singles);
        running.back().assume(tried[i].cell, tried[i].digit);
        alive.push_back(i);
    }
    for (int waves = 0; !alive.empty(); ++waves) {
        std::vector<std::size_t> still;
        for (const std::size_t i : alive) {
            if (waves > 0 && running[i].advance()) {
                still.push_back(i);
                continue;
            }
            if (waves == 0 && !running[i].contradicted()) {
                still.push_back(i);
                continue;
            }
            if (running[i].contradicted() && running[i].contradictionNodes() < best.nodes)
                best = { running[i].contradictionNodes(), { tried[i] }, {}, -1 };
        }
        alive = std::move(still);
        if (best.nodes <= waves + 3)
            break;
    }
}

std::optional<Deduction> findContradiction(const PositionAnalysis& grid)
{
    Best best;
    offerContradictions(grid, best);
    if (best.nodes == NoChain)
        return std::nullopt;
    return chainDeduction(grid, ContradictionForcingChain, Propagation::Singles, best);
}

std::optional<Deduction> findCell(const PositionAnalysis& grid)
{
    Outcomes outcomes(grid, Propagation::Singles);
    Best best;
    offerCells(grid, outcomes, best);
    if (best.nodes == NoChain)
        return std::nullopt;
    return chainDeduction(grid, CellForcingChain, Propagation::Singles, best);
}

std::optional<Deduction> findUnit(const PositionAnalysis& grid)
{
    Outcomes outcomes(grid, Propagation::Singles);
    Best best;
    offerUnits(grid, outcomes, best);
    if (best.nodes == NoChain)
        return std::nullopt;
    return chainDeduction(grid, UnitForcingChain, Propagation::Singles, best);
}

std::optional<Deduction> findPropagated(
    const PositionAnalysis& grid, const TechniqueInfo& technique, Propagation kind)
{
    Outcomes outcomes(grid, kind);
    Best best;
    const bool nested = kind == Propagation::Nested;
    grid.emptyCells.forEach([&](int cell) {
        for (const Candidate tried : candidatesOf(grid, cell)) {
            const Outcomes::Outcome& outcome = outcomes.of(tried);
            const int nodes = outcome.contradiction;
            if (nodes != 0 && nodes < best.nodes && (outcome.contradictionNested || !nested))
                best = { nodes, { tried }, {}, -1 };
        }
    });
    offerCells(grid, outcomes, best, nested);
    offerUnits(grid, outcomes, best, nested);
    if (best.nodes == NoChain)
        return std::nullopt;
    return chainDeduction(grid, technique, kind, best);
}

std::optional<Deduction> findDynamic(const PositionAnalysis& grid)
{
    return findPropagated(grid, DynamicForcingChain, Propagation::Dynamic);
}

std::optional<Deduction> findNested(const PositionAnalysis& grid)
{
    return findPropagated(grid, NestedForcingChain, Propagation::Nested);
}

} // namespace

const TechniqueInfo ContradictionForcingChain {
    .name = "Contradiction Forcing Chain",
    .family = Family::ForcingChains,
    .score = 75,
    .level = Level::Nightmare,
    .reason = reason,
    .find = findContradiction,
    .description = "Suppose one candidate is the cell's digit and follow the singles it forces. When they "
                   "leave a cell with no candidate, or a digit with no place in a unit, the supposition was "
                   "false and the candidate goes.",
};

const TechniqueInfo CellForcingChain {
    .name = "Cell Forcing Chain",
    .family = Family::ForcingChains,
    .score = 80,
    .level = Level::Nightmare,
    .reason = reason,
    .find = findCell,
    .description = "Follow the singles that each candidate of one cell would force. One of them is the "
                   "cell's digit, so whatever every one of them leads to is true.",
};

const TechniqueInfo UnitForcingChain {
    .name = "Unit Forcing Chain",
    .family = Family::ForcingChains,
    .score = 80,
    .level = Level::Nightmare,
    .reason = reason,
    .find = findUnit,
    .description = "Follow the singles that a digit would force in each of its places in a row, column or "
                   "box. The digit lies in one of them, so whatever every place leads to is true.",
};

const TechniqueInfo DynamicForcingChain {
    .name = "Dynamic Forcing Chain",
    .family = Family::ForcingChains,
    .score = 85,
    .level = Level::Nightmare,
    .reason = reason,
    .find = findDynamic,
    .description = "A forcing chain (from one candidate to a contradiction, or from every candidate of a "
                   "cell or every place of a digit in a unit to the same result) whose branches use "
                   "Pointing, Claiming and naked and hidden pairs as well as singles. Each branch names the "
                   "technique of every step.",
};

// Its base is the trial's: the last named rung, tried before a bare trial
// and beyond every other forcing chain; a chain's inner proofs make it long,
// so its length takes its score on past the trial's.
const TechniqueInfo NestedForcingChain {
    .name = "Nested Forcing Chain",
    .family = Family::ForcingChains,
    .score = 90,
    .level = Level::Nightmare,
    .onlyWithOneSolution = true,
    .reason = reason,
    .find = findNested,
    .description = "A dynamic forcing chain whose branches may also rule out a candidate by a contradiction "
                   "forcing chain of their own: inside the branch, that candidate's singles end in a "
                   "contradiction, so it goes. Each such step carries its inner proof, and the branches "
                   "then go on as before.",
};

} // namespace sudoku::human
