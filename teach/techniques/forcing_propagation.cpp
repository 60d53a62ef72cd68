/*
 * Assumes one candidate in a position and follows what it forces, wave by wave, until a
 * contradiction appears, nothing more follows or the fact store is full. Each consequence becomes
 * a fact whose closure is the set of facts it rests on, itself included, and m_removedBy links a
 * lost candidate to the fact that took it. Through those links, singles, patterns and
 * contradictions collect their justification back to the premise. Callers use assume and then
 * advance, or run for both; afterwards the branch can be counted, appended to an inference graph
 * and put into words.
 */
#include "forcing_propagation.h"

#include "technique_table.h"

namespace sudoku::human {

namespace {

std::size_t candidateIndex(int cell, int digit)
{
    // Cells and digits count from 1, the index from 0: cell 1 digit 1 gives 0, and cell 2 digit 3
    // gives 9 + 3 - 1 = 11.
    return static_cast<std::size_t>((cell - 1) * DigitCount + digit - 1);
}

} // namespace

ForcingPropagation::ForcingPropagation(const PositionAnalysis& start, Propagation kind)
    : m_start(start)
    , m_kind(kind)
    , m_marks(start.marks)
    , m_open(start.emptyCells)
{
    // -1 means that no fact removed the candidate. It stays so for candidates that are still held
    // and for those the start position never had, so neither adds to a justification.
    m_removedBy.fill(-1);
    // A digit without a place in a unit is placed there already (the
    // position holds no contradiction of its own).
    for (int unit = 0; unit < UnitCount; ++unit) {
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (start.placesOf(unit, digit) == 0)
                m_settled[unit] |= digitBit(digit);
        }
    }
}

// The wave that finds the contradiction makes advance return false, so it ends the loop without
// being counted. With maxWaves 0 only the premise itself is checked.
bool ForcingPropagation::run(int cell, int digit, int maxWaves)
{
    assume(cell, digit);
    for (int waves = 0; waves < maxWaves && advance();)
        ++waves;
    return contradicted();
}

// The premise has no needs, so its closure is just itself. In a fresh propagation it becomes fact
// 0, which the counting and appending methods rely on; innerContradictions calls this on a copy
// that already has facts, where it takes the next index.
void ForcingPropagation::assume(int cell, int digit)
{
    place({ cell, digit, {}, {} });
    m_contradiction = contradiction();
    m_done = m_contradiction.has_value();
}

// Collects the whole wave before placing any of it, so the singles of one wave are justified by
// earlier waves alone. Returns true only while another wave may follow.
bool ForcingPropagation::advance()
{
    if (m_done)
        return false;
    std::vector<Single> wave = singles();
    // The short circuit keeps the costlier steps back: patterns are tried only without singles,
    // nested proofs only when the patterns changed nothing. Both remove candidates as they are
    // tested; the singles this opens are placed in the next wave.
    if (wave.empty() && !(m_kind != Propagation::Singles && techniques())
        && !(m_kind == Propagation::Nested && innerContradictions())) {
        m_done = true;
        return false;
    }
    for (const Single& single : wave) {
        // An earlier single of the same wave may have taken this candidate, for example the same
        // digit in a cell it sees. Skipping it leaves the clash to show up as a contradiction
        // below.
        if (holds(single.cell, single.digit) && !m_full)
            place(single);
    }
    m_contradiction = contradiction();
    m_done = m_contradiction.has_value() || m_full;
    return !m_done;
}

// The one way into m_facts. A fact gets its own bit in its closure, so merging closures names the
// facts themselves as well as what they rest on. Indexes grow in order of discovery, so a
// justification always precedes what it supports.
bool ForcingPropagation::add(Fact fact)
{
    if (m_facts.size() >= MaxFacts) {
        m_full = true;
        return false;
    }
    fact.closure.set(m_facts.size());
    m_facts.push_back(std::move(fact));
    return true;
}

// Call it only for a candidate that is still held: a second call would replace the first cause
// with a later one, and the closure built from it could then rest on the wrong facts.
void ForcingPropagation::remove(int cell, int digit, int by)
{
    m_marks[cell - 1] &= static_cast<CandidateMask>(~digitBit(digit));
    m_removedBy[candidateIndex(cell, digit)] = static_cast<std::int16_t>(by);
}

// If the store is full nothing changes, so the marks never show a removal without a fact behind
// it.
void ForcingPropagation::place(const Single& single)
{
    const int index = static_cast<int>(m_facts.size());
    if (!add({ .cell = static_cast<std::uint8_t>(single.cell),
            .digit = static_cast<std::uint8_t>(single.digit),
            .on = true,
            .unit = single.unit,
            .closure = single.needs }))
        return;
    // The placed digit is cleared too and linked to its own placement; placementNodes later
    // recognises a placement by that link.
    for (int d = 1; d <= DigitCount; ++d) {
        if (holds(single.cell, d))
            remove(single.cell, d, index);
    }
    m_open.remove(single.cell);
    for (const int unit : { rowUnit(single.cell), columnUnit(single.cell), boxUnit(single.cell) })
        m_settled[unit] |= digitBit(single.digit);
    peersOf(single.cell).forEach([&](int peer) {
        if (holds(peer, single.digit))
            remove(peer, single.digit, index);
    });
}

// Returns true only when the candidate really went, which the callers use to tell progress from a
// pattern that removes nothing. The index is read before add so that it names the new fact.
bool ForcingPropagation::eliminate(
    int cell, int digit, int unit, const TechniqueInfo& technique, const FactSet& needs)
{
    if (!holds(cell, digit))
        return false;
    const int index = static_cast<int>(m_facts.size());
    if (!add({ .cell = static_cast<std::uint8_t>(cell),
            .digit = static_cast<std::uint8_t>(digit),
            .on = false,
            .unit = unitAt(unit),
            .technique = &technique,
            .closure = needs }))
        return false;
    remove(cell, digit, index);
    return true;
}

// Joins the closures behind the cell's lost candidates, except those in keep. With start
// candidates 2, 5 and 7 and keep {2, 7}, only the removal of 5 has to be explained. Closures are
// already complete, so no further search is needed.
FactSet ForcingPropagation::cellNeeds(int cell, CandidateMask keep) const
{
    FactSet needs;
    for (int d = 1; d <= DigitCount; ++d) {
        const int by = removedBy(cell, d);
        if ((keep & digitBit(d)) == 0 && m_start.has(cell, d) && by >= 0)
            needs |= m_facts[static_cast<std::size_t>(by)].closure;
    }
    return needs;
}

// The same for a digit's places in a unit, with keep as a mask of unit positions. If the digit
// started at positions 0, 3 and 5 and keep is 1 << 3, the removals at 0 and 5 are joined.
FactSet ForcingPropagation::unitNeeds(int unit, int digit, std::uint16_t keep) const
{
    FactSet needs;
    const std::uint16_t started = m_start.placesOf(unit, digit);
    for (int k = 0; k < DigitCount; ++k) {
        const int by = removedBy(UnitCellTable[unit][k], digit);
        if ((started >> k & 1) != 0 && (keep >> k & 1) == 0 && by >= 0)
            needs |= m_facts[static_cast<std::size_t>(by)].closure;
    }
    return needs;
}

// Sorts the unit's unsettled digits into those with no place and those with exactly one. Cells
// with {1,2}, {2} and {2,3} give once = {1,2,3} and more = {2}, so 1 and 3 have a single place.
ForcingPropagation::Tally ForcingPropagation::tally(int unit) const
{
    CandidateMask once = 0;
    CandidateMask more = 0;
    for (const int cell : UnitCellTable[unit]) {
        const CandidateMask mask = m_marks[cell - 1];
        more = static_cast<CandidateMask>(more | (once & mask));
        once = static_cast<CandidateMask>(once | mask);
    }
    const auto open = static_cast<CandidateMask>(AllCandidates & ~m_settled[unit]);
    return { static_cast<CandidateMask>(open & ~once), static_cast<CandidateMask>(open & once & ~more) };
}

std::optional<ForcingPropagation::Ending> ForcingPropagation::contradiction() const
{
    // The ending that needs the fewest facts: an empty cell (by its cell),
    // else a unit and digit; cells first, in order.
    int cell = 0;
    int unit = -1;
    int digit = 0;
    FactSet needs;
    std::size_t count = 0;
    const auto offer = [&](int atCell, int atUnit, int atDigit, const FactSet& atNeeds) {
        const std::size_t n = atNeeds.count();
        // The first offer is taken whatever its size, since count means nothing before it. The
        // strict comparison lets the earlier ending win a tie.
        if ((cell == 0 && unit < 0) || n < count) {
            cell = atCell;
            unit = atUnit;
            digit = atDigit;
            needs = atNeeds;
            count = n;
        }
    };
    m_open.forEach([&](int at) {
        if (m_marks[at - 1] == 0)
            offer(at, -1, 0, cellNeeds(at, 0));
    });
    for (int at = 0; at < UnitCount; ++at) {
        // Clearing the lowest set bit steps through the digits: 0b0110 yields digit 2, then 0b0100
        // yields digit 3.
        for (CandidateMask none = tally(at).none; none != 0; none &= static_cast<CandidateMask>(none - 1)) {
            const int d = std::countr_zero(static_cast<unsigned>(none)) + 1;
            offer(0, at, d, unitNeeds(at, d, 0));
        }
    }
    if (cell == 0 && unit < 0)
        return std::nullopt;
    Inference end { .kind = NodeKind::Contradiction, .on = false, .link = LinkKind::Forced };
    if (cell != 0) {
        end.cells = { static_cast<std::uint8_t>(cell) };
    } else {
        end.digit = static_cast<std::uint8_t>(digit);
        end.unit = unitAt(unit);
    }
    return Ending { std::move(end), needs };
}

std::vector<ForcingPropagation::Single> ForcingPropagation::singles() const
{
    // One single a cell, the first offered, unless the same digit comes
    // again with a shorter justification.
    std::array<Single, CellCount> best;
    CellSet offered;
    const auto offer = [&](int cell, int digit, Unit unit, const FactSet& needs) {
        Single& slot = best[static_cast<std::size_t>(cell - 1)];
        if (!offered.has(cell)) {
            offered.add(cell);
            slot = { cell, digit, unit, needs };
        } else if (slot.digit == digit && needs.count() < slot.needs.count()) {
            slot = { cell, digit, unit, needs };
        }
    };
    m_open.forEach([&](int cell) {
        const CandidateMask mask = m_marks[cell - 1];
        // A mask with one bit left becomes 0 when that bit is cleared. For 0b1000 three trailing
        // zeros plus one give digit 4. An empty cell is left to contradiction().
        if (mask != 0 && (mask & (mask - 1)) == 0)
            offer(cell, std::countr_zero(static_cast<unsigned>(mask)) + 1, {}, cellNeeds(cell, 0));
    });
    for (int unit = 0; unit < UnitCount; ++unit) {
        for (CandidateMask once = tally(unit).once; once != 0; once &= static_cast<CandidateMask>(once - 1)) {
            const int digit = std::countr_zero(static_cast<unsigned>(once)) + 1;
            int k = 0;
            // Needs no bound: the tally just found exactly one place for this digit, and nothing
            // changes the marks in between.
            while (!holds(UnitCellTable[unit][k], digit))
                ++k;
            offer(UnitCellTable[unit][k], digit, unitAt(unit),
                unitNeeds(unit, digit, static_cast<std::uint16_t>(1u << k)));
        }
    }
    std::vector<Single> found;
    found.reserve(static_cast<std::size_t>(offered.count()));
    offered.forEach([&](int cell) { found.push_back(best[static_cast<std::size_t>(cell - 1)]); });
    return found;
}

// Pairs are searched only when locked candidates removed nothing, so one wave uses one family of
// patterns.
bool ForcingPropagation::techniques()
{
    return lockedCandidates() || pairs();
}

// Looks for a digit whose places in one unit all lie in a second unit, and removes it from the
// rest of the second. Removals fall outside the first unit, so the places read for it stay valid
// throughout.
bool ForcingPropagation::lockedCandidates()
{
    bool changed = false;
    // The digit's places in a unit as unit positions, now.
    const auto placesNow = [&](int unit, int digit) {
        std::uint16_t places = 0;
        for (int k = 0; k < DigitCount; ++k) {
            if (holds(UnitCellTable[unit][k], digit))
                places |= static_cast<std::uint16_t>(1u << k);
        }
        return places;
    };
    // The positions in one unit of the cells it shares with another.
    static const auto sharedPositions = [] {
        std::array<std::array<std::uint16_t, UnitCount>, UnitCount> table {};
        for (int unit = 0; unit < UnitCount; ++unit) {
            for (int other = 0; other < UnitCount; ++other) {
                for (int k = 0; k < DigitCount; ++k) {
                    if (unitSet(other).has(UnitCellTable[unit][k]))
                        table[static_cast<std::size_t>(unit)][static_cast<std::size_t>(other)]
                            |= static_cast<std::uint16_t>(1u << k);
                }
            }
        }
        return table;
    }();
    const auto shared = [](int unit, int other) {
        return sharedPositions[static_cast<std::size_t>(unit)][static_cast<std::size_t>(other)];
    };
    for (int digit = 1; digit <= DigitCount; ++digit) {
        for (int from = 0; from < UnitCount; ++from) {
            if (settled(from, digit))
                continue;
            const std::uint16_t places = placesNow(from, digit);
            if (places == 0)
                continue;
            // A unit that contains all the places must contain the first, so only the three units
            // of that cell need checking.
            const int first = UnitCellTable[from][std::countr_zero(static_cast<unsigned>(places))];
            // A box's places in one line point along it; a line's in one box claim it.
            for (const int into : { rowUnit(first), columnUnit(first), boxUnit(first) }) {
                // Units below 18 are rows and columns, the others boxes. Only a box with a line
                // can lock a digit; two lines share at most one cell, and that would be a single.
                if (into == from || (from < 18) == (into < 18))
                    continue;
                const std::uint16_t inside = shared(from, into);
                if ((places & ~inside) != 0)
                    continue;
                const TechniqueInfo& technique = from >= 18 ? Pointing : Claiming;
                // The whole intersection is kept, not just the present places: if a shared cell
                // lost the digit, the pattern holds without explaining that. Only losses outside
                // the intersection count.
                const FactSet needs = unitNeeds(from, digit, inside);
                unitSet(into).without(unitSet(from)).forEach([&](int cell) {
                    // eliminate stands first so that it runs even after changed has become true.
                    changed = eliminate(cell, digit, from, technique, needs) || changed;
                });
            }
        }
    }
    return changed;
}

// Handles naked pairs and then hidden pairs in each unit. Marks are read afresh as it goes, so a
// removal in one unit can open a pair in the next.
bool ForcingPropagation::pairs()
{
    bool changed = false;
    for (int unit = 0; unit < UnitCount; ++unit) {
        const UnitCells& cells = UnitCellTable[unit];
        for (int a = 0; a < DigitCount; ++a) {
            for (int b = a + 1; b < DigitCount; ++b) {
                const CandidateMask ma = m_marks[cells[a] - 1];
                const CandidateMask mb = m_marks[cells[b] - 1];
                // The two cells may differ, as long as they hold two digits between them: {2,7}
                // and {7} qualify, {2,7} and {7,9} do not.
                const auto pair = static_cast<CandidateMask>(ma | mb);
                if (ma == 0 || mb == 0 || candidateCount(pair) != 2)
                    continue;
                // Losses inside the pair need no explanation, because two cells limited to two
                // digits use up both of them either way.
                const FactSet needs = cellNeeds(cells[a], pair) | cellNeeds(cells[b], pair);
                for (int k = 0; k < DigitCount; ++k) {
                    if (k == a || k == b)
                        continue;
                    for (int d = 1; d <= DigitCount; ++d) {
                        if ((pair & digitBit(d)) != 0)
                            changed = eliminate(cells[k], d, unit, NakedPair, needs) || changed;
                    }
                }
            }
        }
        // Each digit's places in the unit as positions, read again after
        // anything leaves it.
        std::array<std::uint16_t, DigitCount> places {};
        const auto readPlaces = [&] {
            places.fill(0);
            for (int k = 0; k < DigitCount; ++k) {
                for (CandidateMask rest = m_marks[cells[k] - 1]; rest != 0;
                     rest &= static_cast<CandidateMask>(rest - 1))
                    places[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(rest)))]
                        |= static_cast<std::uint16_t>(1u << k);
            }
        };
        readPlaces();
        for (int x = 1; x <= DigitCount; ++x) {
            for (int y = x + 1; y <= DigitCount; ++y) {
                if (settled(unit, x) || settled(unit, y))
                    continue;
                const std::uint16_t px = places[static_cast<std::size_t>(x - 1)];
                const std::uint16_t py = places[static_cast<std::size_t>(y - 1)];
                // Digit 3 at positions 1 and 4 (0b10010) and digit 7 at position 4 (0b10000)
                // together cover 0b10010, two cells. Those must hold 3 and 7, so their other
                // digits go.
                const auto both = static_cast<std::uint16_t>(px | py);
                if (px == 0 || py == 0 || bits::NumBitsSet(both) != 2)
                    continue;
                const FactSet needs = unitNeeds(unit, x, both) | unitNeeds(unit, y, both);
                bool removed = false;
                for (int k = 0; k < DigitCount; ++k) {
                    if ((both >> k & 1) == 0)
                        continue;
                    for (int d = 1; d <= DigitCount; ++d) {
                        if (d != x && d != y)
                            removed = eliminate(cells[k], d, unit, HiddenPair, needs) || removed;
                    }
                }
                if (removed) {
                    changed = true;
                    // The removals above change other digits' places, and the following pairs
                    // would otherwise be judged by old masks.
                    readPlaces();
                }
            }
        }
    }
    return changed;
}

bool ForcingPropagation::refutedBySingles(int cell, int digit) const
{
    // The singles of the position as it stands, placed one by one without
    // their justifications: only whether they end in a contradiction.
    std::array<CandidateMask, CellCount> marks = m_marks;
    std::array<CandidateMask, UnitCount> settled = m_settled;
    CellSet open = m_open;
    // Clearing the cell's mask also takes it out of the open set; without that the filled cell
    // would look like one without candidates and count as a contradiction.
    const auto put = [&](int at, int d) {
        const auto bit = digitBit(d);
        marks[at - 1] = 0;
        open.remove(at);
        for (const int unit : { rowUnit(at), columnUnit(at), boxUnit(at) })
            settled[unit] |= bit;
        peersOf(at).forEach([&](int peer) { marks[peer - 1] &= static_cast<CandidateMask>(~bit); });
    };
    put(cell, digit);
    for (bool changed = true; changed;) {
        changed = false;
        for (int at = 1; at <= CellCount; ++at) {
            if (!open.has(at))
                continue;
            const CandidateMask mask = marks[at - 1];
            if (mask == 0)
                return true;
            if ((mask & (mask - 1)) == 0) {
                put(at, std::countr_zero(static_cast<unsigned>(mask)) + 1);
                changed = true;
            }
        }
        for (int unit = 0; unit < UnitCount; ++unit) {
            // The tally is made again after each placement, because a placement changes the unit.
            // The loop ends because each round settles one more digit of the unit.
            for (;;) {
                CandidateMask once = 0;
                CandidateMask more = 0;
                for (const int at : UnitCellTable[unit]) {
                    more = static_cast<CandidateMask>(more | (once & marks[at - 1]));
                    once = static_cast<CandidateMask>(once | marks[at - 1]);
                }
                const auto unsettled = static_cast<CandidateMask>(AllCandidates & ~settled[unit]);
                // An unsettled digit without a place refutes the assumption. This also catches two
                // digits whose only place is the same cell: once the first is placed, the second
                // has none.
                if ((unsettled & ~once) != 0)
                    return true;
                const auto single = static_cast<CandidateMask>(unsettled & once & ~more);
                if (single == 0)
                    break;
                const int d = std::countr_zero(static_cast<unsigned>(single)) + 1;
                for (const int at : UnitCellTable[unit]) {
                    if ((marks[at - 1] & digitBit(d)) != 0) {
                        put(at, d);
                        break;
                    }
                }
                changed = true;
            }
        }
    }
    return false;
}

bool ForcingPropagation::innerContradictions()
{
    // Every candidate whose assumption the singles refute goes, each with
    // the proof of its refutation: followed again on a copy of this
    // propagation, the facts it adds after the inner premise are the proof,
    // the facts before it what the elimination needs.
    bool changed = false;
    for (int cell = 1; cell <= CellCount && !m_full; ++cell) {
        if (!m_open.has(cell))
            continue;
        for (int digit = 1; digit <= DigitCount; ++digit) {
            // The cheap test on bare marks goes first, so the costly copy with its facts is made
            // only for candidates known to fail.
            if (!holds(cell, digit) || !refutedBySingles(cell, digit))
                continue;
            // The proofs are moved aside while copying so that the copy does not duplicate them.
            // It runs with singles only and does not read them; they must be back before m_proofs
            // is used below.
            std::vector<InferenceGraph> proofs = std::move(m_proofs);
            ForcingPropagation inner(*this);
            m_proofs = std::move(proofs);
            inner.m_kind = Propagation::Singles;
            const std::size_t first = m_facts.size();
            inner.run(cell, digit);
            // The justified run can stop at its wave or fact limit before reaching the
            // contradiction. Without a complete proof the candidate stays.
            if (!inner.contradicted() || inner.m_full)
                continue;
            InferenceGraph proof;
            FactSet needs;
            // The copy starts with this propagation's facts, so indexes below first mean the same
            // in both. Index first is the inner premise, which the elimination discharges and so
            // must not need.
            for (std::size_t i = 0; i < first; ++i)
                needs[i] = inner.m_contradiction->needs[i];
            proof.add(candidateNode(cell, digit, true));
            for (std::size_t i = first + 1; i < inner.m_facts.size(); ++i) {
                if (!inner.m_contradiction->needs.test(i))
                    continue;
                const Fact& fact = inner.m_facts[i];
                // With singles only, the facts after the inner premise are all placements, hence
                // the fixed true.
                proof.add(candidateNode(fact.cell, fact.digit, true, LinkKind::Forced,
                    static_cast<int>(proof.size()) - 1, fact.unit));
            }
            Inference end = inner.m_contradiction->contradiction;
            end.from = static_cast<int>(proof.size()) - 1;
            proof.add(std::move(end));
            const int index = static_cast<int>(m_facts.size());
            // The proof index is the position the proof takes in m_proofs, so it is pushed only
            // once the fact is stored; a failed add leaves no stray proof behind.
            if (!add({ .cell = static_cast<std::uint8_t>(cell),
                    .digit = static_cast<std::uint8_t>(digit),
                    .on = false,
                    .technique = &ContradictionForcingChain,
                    .proof = static_cast<int>(m_proofs.size()),
                    .closure = needs }))
                return changed;
            m_proofs.push_back(std::move(proof));
            // Marks the fact so that one intersection with a closure tells whether a conclusion
            // rests on a nested proof.
            m_withProof.set(static_cast<std::size_t>(index));
            remove(cell, digit, index);
            changed = true;
        }
    }
    return changed;
}

// A fact with a proof counts as itself plus all the nodes of its proof, inner premise and ending
// included.
int ForcingPropagation::nodesOf(const FactSet& facts) const
{
    int nodes = static_cast<int>(facts.count());
    if (m_proofs.empty())
        return nodes;
    for (std::size_t i = 0; i < m_facts.size(); ++i) {
        if (facts.test(i) && m_facts[i].proof >= 0)
            nodes += static_cast<int>(m_proofs[static_cast<std::size_t>(m_facts[i].proof)].size());
    }
    return nodes;
}

bool ForcingPropagation::contradictionNested() const
{
    return m_contradiction && (m_contradiction->needs & m_withProof).any();
}

bool ForcingPropagation::nested(int cell, int digit) const
{
    const int by = removedBy(cell, digit);
    return by >= 0 && (m_facts[static_cast<std::size_t>(by)].closure & m_withProof).any();
}

// The premise is counted even when the ending does not need it, because appendFacts writes it
// regardless. Needs {2, 5} become {0, 2, 5}, and the ending makes 4 nodes. Without a contradiction
// the result is 0.
int ForcingPropagation::contradictionNodes() const
{
    if (!m_contradiction)
        return 0;
    FactSet facts = m_contradiction->needs;
    facts.set(0);
    return nodesOf(facts) + 1;
}

// Returns 0 unless this very digit was placed in this cell; a candidate lost in another way also
// has a cause, but not a matching one.
int ForcingPropagation::placementNodes(int cell, int digit) const
{
    const int by = removedBy(cell, digit);
    if (by < 0)
        return 0;
    const Fact& fact = m_facts[static_cast<std::size_t>(by)];
    if (!fact.on || fact.cell != cell || fact.digit != digit)
        return 0;
    FactSet facts = fact.closure;
    facts.set(0);
    return nodesOf(facts);
}

// An elimination fact is its own last node. A candidate lost to a placement has no fact of its
// own, so one node is added for it, just as appendBranch writes it; the two must stay in step.
int ForcingPropagation::eliminationNodes(int cell, int digit) const
{
    const int by = removedBy(cell, digit);
    if (by < 0)
        return 0;
    const Fact& fact = m_facts[static_cast<std::size_t>(by)];
    if (fact.on && fact.cell == cell && fact.digit == digit)
        return 0; // placed, not removed
    FactSet facts = fact.closure;
    facts.set(0);
    const bool itself = !fact.on && fact.cell == cell;
    return nodesOf(facts) + (itself ? 0 : 1);
}

// Writes the premise and then the chosen facts in order of discovery, each linked to the node
// before it. Links are positions in the graph, so a branch can follow others already there.
void ForcingPropagation::appendFacts(InferenceGraph& graph, const FactSet& facts) const
{
    const Fact& premise = m_facts.front();
    graph.add(candidateNode(premise.cell, premise.digit, true));
    for (std::size_t i = 1; i < m_facts.size(); ++i) {
        if (!facts.test(i))
            continue;
        const Fact& fact = m_facts[i];
        Inference node = candidateNode(
            fact.cell, fact.digit, fact.on, LinkKind::Forced, static_cast<int>(graph.size()) - 1, fact.unit);
        node.technique = fact.technique;
        if (fact.proof >= 0) {
            // Proof numbers are local to the propagation, so the proof is copied and numbered
            // again by its place in the graph.
            node.proof = static_cast<int>(graph.proofs.size());
            graph.proofs.push_back(m_proofs[static_cast<std::size_t>(fact.proof)]);
        }
        graph.add(std::move(node));
    }
}

// Requires a contradiction to have been found; check contradicted() first.
void ForcingPropagation::appendContradiction(InferenceGraph& graph) const
{
    appendFacts(graph, m_contradiction->needs);
    Inference end = m_contradiction->contradiction;
    end.from = static_cast<int>(graph.size()) - 1;
    graph.add(std::move(end));
}

// Requires the conclusion's candidate to have been taken by a fact. That fact has the highest
// index in its own closure, so it comes last and already states a placement or a direct
// elimination; other losses need the closing node below.
void ForcingPropagation::appendBranch(InferenceGraph& graph, const Change& conclusion) const
{
    const Fact& fact = m_facts[static_cast<std::size_t>(removedBy(conclusion.cell, conclusion.digit))];
    appendFacts(graph, fact.closure);
    const bool implicit
        = conclusion.kind == Change::Kind::Elimination && (fact.on || fact.cell != conclusion.cell);
    if (!implicit)
        return;
    // Taken by a placement: of another digit in the cell, or of the digit in a cell it sees.
    const Unit unit = fact.cell == conclusion.cell ? Unit {} : unitAt(sharedUnit(fact.cell, conclusion.cell));
    graph.add(candidateNode(conclusion.cell, conclusion.digit, false, LinkKind::Forced,
        static_cast<int>(graph.size()) - 1, unit));
}

// The premise is tested first, then the contradiction, which may have no cell or digit; the rest
// are eliminations and placements. A placement without a unit is a naked single, as singles()
// offers those with an empty unit.
std::string forcingNodeText(const Inference& node)
{
    const char digit = digitChar(node.digit);
    if (node.link == LinkKind::Premise)
        return std::string(1, digit) + " in " + cellName(node.cell());
    if (node.kind == NodeKind::Contradiction) {
        if (node.cell() != 0)
            return cellName(node.cell()) + " has no candidate";
        return unitName(node.unit) + " has no place for " + digit;
    }
    if (!node.on) {
        std::string text = cellName(node.cell()) + " is not " + digit;
        if (node.technique != nullptr && node.unit.kind == UnitKind::None)
            text += " (" + std::string(node.technique->name) + ")";
        else if (node.technique != nullptr)
            text += " (" + std::string(node.technique->name) + " in " + unitName(node.unit) + ")";
        return text;
    }
    const std::string placed = cellName(node.cell()) + " is " + digit;
    if (node.unit.kind == UnitKind::None)
        return placed + " (Naked Single)";
    return placed + " (Hidden Single in " + unitName(node.unit) + ")";
}

// Joins the nodes from first up to the next premise, where another branch begins; first must be a
// valid position in the graph.
std::string forcingBranchText(const InferenceGraph& graph, std::size_t first)
{
    const auto said = [&graph](const Inference& node) {
        std::string text = forcingNodeText(node);
        if (node.proof >= 0 && static_cast<std::size_t>(node.proof) < graph.proofs.size()) {
            // An elimination with a proof names its technique, so its text ends in a bracket.
            // Dropping that bracket lets the proof go inside: "(name)" becomes "(name: premise =>
            // ... => ending)".
            text.pop_back();
            text += ": " + forcingBranchText(graph.proofs[static_cast<std::size_t>(node.proof)], 0) + ")";
        }
        return text;
    };
    std::string text = said(graph[first]);
    for (std::size_t i = first + 1; i < graph.size() && graph[i].link != LinkKind::Premise; ++i)
        text += " => " + said(graph[i]);
    return text;
}

} // namespace sudoku::human
