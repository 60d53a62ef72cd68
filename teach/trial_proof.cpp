/*
 * Tries a digit in a cell, follows the singles it leads to, and turns the first contradiction
 * reached into a proof and its text. singlesRefutation drives a Propagation: place the digit, then
 * alternate between looking for a contradiction and placing a wave of singles. Placements are
 * known by their index, and the propagation records which one removed each candidate and which
 * earlier ones it rests on. From these records chainTo keeps just the placements behind the
 * contradiction. The text functions work on the finished graph alone.
 */
#include "trial_proof.h"

#include <array>
#include <bitset>
#include <optional>

namespace sudoku {

namespace {

// A set of placements of one propagation, by their index.
using Placements = std::bitset<CellCount + 1>;

// The twenty cells that share a row, column or box with each cell.
using PeerList = std::array<int, 20>;
// The table is built on the first call and kept. Cells count from 1 but lists from 0, hence the
// cell - 1 at every lookup.
const std::array<PeerList, CellCount>& peers()
{
    static const std::array<PeerList, CellCount> table = [] {
        std::array<PeerList, CellCount> lists {};
        for (int cell = 1; cell <= CellCount; ++cell) {
            int n = 0;
            for (int other = 1; other <= CellCount; ++other) {
                // Eight cells of the row, eight of the column and the four of the box not yet
                // counted make twenty, so n fills the list exactly.
                if (other != cell
                    && (rowOf(other) == rowOf(cell) || columnOf(other) == columnOf(cell)
                        || boxIndexOf(other) == boxIndexOf(cell)))
                    lists[cell - 1][n++] = other;
            }
        }
        return lists;
    }();
    return table;
}

// Takes 0 to 26. For example, 13 gives 13 / 9 = 1, a column, and 13 % 9 = 4, its index counted
// from zero.
Unit unitNumber(int n)
{
    // 0..8 rows, 9..17 columns, 18..26 boxes.
    const UnitKind kinds[] = { UnitKind::Row, UnitKind::Column, UnitKind::Box };
    return { kinds[n / 9], static_cast<std::uint8_t>(n % 9) };
}

// A single not yet placed. The unit stays empty for a naked single, and needs leaves out the
// single itself, whose index is not known until place adds it.
struct Single
{
    int cell = 0;
    int digit = 0;
    Unit unit {};
    Placements needs;
};

// The contradiction node has no predecessor yet, since its place in the proof is known only once
// chainTo has chosen the placements.
struct Ending
{
    Inference contradiction;
    Placements needs;
};

// Singles placed wave after wave, each remembering the placements it needs.
class Propagation
{
public:
    // The start is held by reference, so the grid must outlive the propagation. In m_removedBy, -1
    // means that no placement has removed the candidate.
    explicit Propagation(const Grid& start)
        : m_start(start)
        , m_now(start)
    {
        for (auto& row : m_removedBy)
            row.fill(-1);
    }

    bool holds(int cell, int digit) const { return m_now.isEmpty(cell) && m_now.hasCandidate(cell, digit); }

    // Does not check that the digit still fits; callers ask holds first.
    void place(const Single& single)
    {
        // The index is the position the entry is about to take in m_placed. A third placement that
        // needs 0 and 1 gets index 2 and closure {0, 1, 2}.
        const int index = static_cast<int>(m_placed.size());
        Placements closure = single.needs;
        closure.set(static_cast<std::size_t>(index));
        m_placed.push_back({ single.cell, single.digit, single.unit, closure });
        // The cell's other candidates go with it.
        for (int d = 1; d <= DigitCount; ++d) {
            // This must run before the candidates are cleared below, or there would be nothing
            // left to record.
            if (m_now.hasCandidate(single.cell, d))
                removed(single.cell, d, index);
        }
        m_now.board[single.cell - 1] = digitChar(single.digit);
        m_now.candidates[single.cell - 1] = 0;
        for (const int peer : peers()[single.cell - 1]) {
            // Candidates already gone are skipped, so each keeps the placement that first removed
            // it as its reason.
            if (holds(peer, single.digit)) {
                m_now.candidates[peer - 1] &= static_cast<CandidateMask>(~digitBit(single.digit));
                removed(peer, single.digit, index);
            }
        }
    }

    // The singles of the position as it stands, each with its shortest justification.
    std::vector<Single> singles() const
    {
        std::array<std::optional<Single>, CellCount> best {};
        const auto offer = [&](Single single) {
            auto& slot = best[single.cell - 1];
            // For the same digit, the justification with fewer placements wins. If two units claim
            // the cell for different digits, the first offer stays; once it is placed, the other
            // digit has no place in its unit and contradiction reports that.
            if (!slot || (slot->digit == single.digit && single.needs.count() < slot->needs.count()))
                slot = std::move(single);
        };
        for (int cell = 1; cell <= CellCount; ++cell) {
            const CandidateMask mask = m_now.candidatesOf(cell);
            // mask & (mask - 1) clears the lowest bit, so it is zero for a single candidate: 0100
            // & 0011 is 0, but 0110 & 0101 leaves 0100.
            if (!m_now.isEmpty(cell) || mask == 0 || (mask & (mask - 1)) != 0)
                continue;
            int digit = 1;
            while (mask != digitBit(digit))
                ++digit;
            offer({ cell, digit, {}, cellNeeds(cell, digit) });
        }
        for (int n = 0; n < 27; ++n) {
            const Unit unit = unitNumber(n);
            for (int digit = 1; digit <= DigitCount; ++digit) {
                int place = 0;
                int places = 0;
                for (const int cell : unitCells(unit)) {
                    if (holds(cell, digit)) {
                        place = cell;
                        ++places;
                    }
                }
                // A unit that already has the digit needs no single for it, even if the position
                // still lists it as a candidate there.
                if (places == 1 && !placedIn(unit, digit))
                    offer({ place, digit, unit, unitNeeds(unit, digit, place) });
            }
        }
        std::vector<Single> found;
        for (auto& single : best) {
            if (single)
                found.push_back(std::move(*single));
        }
        return found;
    }

    // The contradiction that needs the fewest placements, if the position holds one.
    std::optional<Ending> contradiction() const
    {
        std::optional<Ending> best;
        const auto offer = [&](Ending ending) {
            // Ties keep the earlier offer, so cells come before units, and rows before columns
            // before boxes.
            if (!best || ending.needs.count() < best->needs.count())
                best = std::move(ending);
        };
        for (int cell = 1; cell <= CellCount; ++cell) {
            // The 0 passed to cellNeeds matches no digit, so the removal of every candidate has to
            // be accounted for.
            if (m_now.isEmpty(cell) && m_now.candidatesOf(cell) == 0)
                offer({ Inference { .kind = NodeKind::Contradiction,
                            .cells = { static_cast<std::uint8_t>(cell) },
                            .on = false,
                            .link = LinkKind::Forced },
                    cellNeeds(cell, 0) });
        }
        for (int n = 0; n < 27; ++n) {
            const Unit unit = unitNumber(n);
            for (int digit = 1; digit <= DigitCount; ++digit) {
                // A digit has its place if it is already written in the unit or still a candidate
                // in one of its empty cells.
                bool place = placedIn(unit, digit);
                for (const int cell : unitCells(unit))
                    place = place || holds(cell, digit);
                if (!place)
                    offer({ Inference { .kind = NodeKind::Contradiction,
                                .digit = static_cast<std::uint8_t>(digit),
                                .on = false,
                                .link = LinkKind::Forced,
                                .unit = unit },
                        unitNeeds(unit, digit, 0) });
            }
        }
        return best;
    }

    // The proof from the first placement to the ending: the placements it
    // needs, in the order they were made, each forced by those before it.
    InferenceGraph chainTo(const Ending& ending) const
    {
        InferenceGraph proof;
        for (std::size_t i = 0; i < m_placed.size(); ++i) {
            // The tried digit is kept even if the contradiction does not depend on it, as when the
            // position was already broken. Closures include the needs of their members, so no kept
            // placement lacks one it rests on.
            if (i == 0 || ending.needs.test(i)) {
                const Placed& placed = m_placed[i];
                proof.chain(placed.cell, placed.digit, true, LinkKind::Forced, placed.unit);
            }
        }
        Inference end = ending.contradiction;
        // Links the ending to the last placement kept; there is one, because index 0 is never
        // dropped.
        end.from = static_cast<int>(proof.size()) - 1;
        proof.add(std::move(end));
        return proof;
    }

private:
    struct Placed
    {
        int cell = 0;
        int digit = 0;
        Unit unit {};
        Placements closure;
    };

    void removed(int cell, int digit, int index) { m_removedBy[cell - 1][digit - 1] = index; }

    bool placedIn(Unit unit, int digit) const
    {
        for (const int cell : unitCells(unit)) {
            if (m_now.digit(cell) == digit)
                return true;
        }
        return false;
    }

    // What removed the candidates `cell` started with, but `keep`.
    Placements cellNeeds(int cell, int keep) const
    {
        // Candidates the start did not have need no reason. For the others the whole closure of
        // the remover is merged in, which brings its own needs along.
        Placements needs;
        for (int d = 1; d <= DigitCount; ++d) {
            const int by = m_removedBy[cell - 1][d - 1];
            if (d != keep && m_start.hasCandidate(cell, d) && by >= 0)
                needs |= m_placed[static_cast<std::size_t>(by)].closure;
        }
        return needs;
    }

    // What removed `digit` from the cells of the unit that started with it, but `keep`.
    Placements unitNeeds(Unit unit, int digit, int keep) const
    {
        // A filled cell counts too, since place records itself as the remover of all the
        // candidates that cell still had.
        Placements needs;
        for (const int cell : unitCells(unit)) {
            const int by = m_removedBy[cell - 1][digit - 1];
            if (cell != keep && m_start.hasCandidate(cell, digit) && by >= 0)
                needs |= m_placed[static_cast<std::size_t>(by)].closure;
        }
        return needs;
    }

    const Grid& m_start;
    Grid m_now;
    std::array<std::array<int, DigitCount>, CellCount> m_removedBy {};
    std::vector<Placed> m_placed;
};

} // namespace

InferenceGraph singlesRefutation(const Grid& position, int cell, int digit)
{
    // Arguments out of range, a filled cell or a digit already ruled out give the same empty graph
    // as a search without result.
    if (cell < 1 || cell > CellCount || digit < 1 || digit > DigitCount || !position.isEmpty(cell)
        || !position.hasCandidate(cell, digit))
        return {};
    Propagation propagation(position);
    // The tried digit becomes index 0 with no needs, the root of the closures that follow.
    propagation.place({ cell, digit, {}, {} });
    for (;;) {
        // Checked before each wave is placed, so the search stops at the first wave that breaks
        // the position.
        if (const std::optional<Ending> ending = propagation.contradiction())
            return propagation.chainTo(*ending);
        const std::vector<Single> wave = propagation.singles();
        if (wave.empty())
            return {};
        for (const Single& single : wave) {
            // An earlier single of the wave may have taken this one away. If two cells of a row
            // are both down to 4, the first gets it and the second is left with no candidate,
            // which the next check finds. The first single of a wave still holds, so each round
            // places something and the loop ends.
            if (propagation.holds(single.cell, single.digit))
                propagation.place(single);
        }
    }
}

std::string proofLinkText(const InferenceGraph& proof, std::size_t i, Words words)
{
    const Inference& node = proof[i];
    if (node.link == LinkKind::Premise)
        return std::string(1, digitChar(node.digit)) + " in " + cellName(node.cell());
    if (node.kind == NodeKind::Contradiction) {
        // A cell number of 0 marks a contradiction about a unit, as contradiction sets no cell for
        // those.
        if (node.cell() != 0)
            return cellName(node.cell()) + " has no candidate";
        return unitName(node.unit) + " has no place for " + digitChar(node.digit);
    }
    const std::string placed
        = changeText({ Change::Kind::Placement, static_cast<std::uint8_t>(node.cell()), node.digit }, words);
    // The missing unit is what tells a naked single from a hidden one.
    if (node.unit.kind == UnitKind::None)
        return placed + " (Naked Single)";
    return placed + " (Hidden Single in " + unitName(node.unit) + ")";
}

std::string proofText(const InferenceGraph& proof, Words words)
{
    if (!proof.isProof())
        return "";
    std::string text = proofLinkText(proof, 0, words);
    for (std::size_t i = 1; i < proof.size(); ++i)
        text += ProofArrow + proofLinkText(proof, i, words);
    return text;
}

std::string foldedProofText(const InferenceGraph& proof, Words words)
{
    // The sizes are unsigned, so the test keeps the subtraction from wrapping round. Six nodes
    // leave four singles between the premise and the ending.
    const std::size_t singles = proof.size() > 2 ? proof.size() - 2 : 0;
    // A lone single is spelled out, since counting it would save nothing.
    if (!proof.isProof() || singles < 2)
        return proofText(proof, words);
    return proofLinkText(proof, 0, words) + ProofArrow + "\u2026 " + std::to_string(singles)
        + " singles \u2026" + ProofArrow + proofLinkText(proof, proof.size() - 1, words);
}

} // namespace sudoku
