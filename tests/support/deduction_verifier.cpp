/*
 * Judges a solver's deductions against the position they were made on and answers with a fault in
 * words, or an empty string when it finds none. A search that counts completions settles whether
 * changes are true; separate checks then ask whether the named pattern is there. Proofs are
 * replayed branch by branch on a copy of the grid, and graphFault judges other links one by one
 * and hands forced graphs to proofFault. Deductions number cells 1 to 81 while arrays and boxOf
 * count from 0, so each helper's convention matters. plainWordsFault stands apart and scans
 * explanation text for compact notation.
 */
#include "deduction_verifier.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

namespace sudoku::test {

namespace {

// Takes an index from 0 to 80, not a cell number, so callers with a cell pass cell - 1. Index 50
// is row 5, column 5, and gives 1 * 3 + 1 = box 4.
int boxOf(int i)
{
    return (i / 27) * 3 + (i % 9) / 3;
}

// Takes cell numbers from 1. A cell is not its own peer, so code that places a digit has to clear
// that cell's candidates separately. Cells 1 and 11 are peers by their box alone.
bool arePeers(int a, int b)
{
    const int i = a - 1;
    const int j = b - 1;
    return a != b && (i / 9 == j / 9 || i % 9 == j % 9 || boxOf(i) == boxOf(j));
}

// The cell counts from 1 and the unit's index from 0: cell 11 is in row 1, column 1 and box 0. A
// unit of kind None holds no cell, so callers that give None a meaning of its own must test for it
// first.
bool inUnit(Unit unit, int cell)
{
    const int i = cell - 1;
    switch (unit.kind) {
    case UnitKind::Row:
        return i / 9 == unit.index;
    case UnitKind::Column:
        return i % 9 == unit.index;
    case UnitKind::Box:
        return boxOf(i) == unit.index;
    case UnitKind::None:
        break;
    }
    return false;
}

// Ascending order is relied on: placesOf keeps it, and callers compare its result with sorted
// lists by plain equality.
std::vector<int> cellsOf(Unit unit)
{
    std::vector<int> cells;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (inUnit(unit, cell))
            cells.push_back(cell);
    }
    return cells;
}

// Digit 1 is bit 0 and digit 9 is bit 8. The digit must be at least 1, because a shift by a
// negative count is undefined.
CandidateMask bitOf(int digit)
{
    return static_cast<CandidateMask>(1u << (digit - 1));
}

// The empty cells of the unit with `digit` among their candidates.
std::vector<int> placesOf(const Grid& p, Unit unit, int digit)
{
    // Ends up empty both when the digit has no place left and when it already stands in the unit
    // with no candidates over, so callers that need the difference also ask placedIn.
    std::vector<int> places;
    for (const int cell : cellsOf(unit)) {
        if (p.isEmpty(cell) && (p.candidatesOf(cell) & bitOf(digit)) != 0)
            places.push_back(cell);
    }
    return places;
}

// Reads the digits on the board and not the candidates, so it still answers rightly where a
// candidate was left beside a placed digit.
bool placedIn(const Grid& p, Unit unit, int digit)
{
    const std::vector<int> cells = cellsOf(unit);
    return std::any_of(cells.begin(), cells.end(), [&](int cell) { return p.digit(cell) == digit; });
}

std::string named(const Change& change)
{
    return cellName(change.cell) + (change.kind == Change::Kind::Placement ? "=" : "-")
        + std::string(1, static_cast<char>('0' + change.digit));
}

// --- Completions ---

class Search
{
public:
    // The position is copied, and the search writes to the copy. The pointer may be null; it is
    // not owned and is written once, at the first completion.
    Search(const Grid& position, int limit, Grid* first)
        : m_position(position)
        , m_limit(limit)
        , m_first(first)
    { }

    // Enters the digits already on the board into the unit masks, then searches. Meant for one
    // call on an object: the masks keep those digits, so a second run on a grid with digits would
    // find them used and return 0.
    int run()
    {
        for (int i = 0; i < CellCount; ++i) {
            const int digit = m_position.digit(i + 1);
            if (digit == 0)
                continue;
            // Asked before the digit is marked, as afterwards it would be found every time. A
            // digit twice in a unit means no completion, and the search is not started.
            if (used(i) & bitOf(digit))
                return 0;
            mark(i, digit, true);
        }
        search();
        return m_count;
    }

private:
    // The digits that stand in the cell's row, column or box, which the cell can no longer take.
    CandidateMask used(int i) const
    {
        return static_cast<CandidateMask>(m_rows[i / 9] | m_columns[i % 9] | m_boxes[boxOf(i)]);
    }
    // Switching off undoes switching on exactly, because the search marks a digit just where its
    // three units lack it. The position's candidates are left alone, so going back has nothing
    // else to restore.
    void mark(int i, int digit, bool on)
    {
        const CandidateMask bit = bitOf(digit);
        for (CandidateMask* unit : { &m_rows[i / 9], &m_columns[i % 9], &m_boxes[boxOf(i)] })
            *unit = static_cast<CandidateMask>(on ? *unit | bit : *unit & ~bit);
        m_position.board[i] = on ? static_cast<char>('0' + digit) : ' ';
    }

    // The cells of the 27 units, by index 0..80.
    static const std::array<std::array<int, 9>, 27>& units()
    {
        // Built once, at the first call. Rows are units 0 to 8, columns 9 to 17 and boxes 18 to
        // 26; index 40, for example, goes into units 4, 13 and 22.
        static const std::array<std::array<int, 9>, 27> table = [] {
            std::array<std::array<int, 9>, 27> cells {};
            std::array<int, 27> filled {};
            for (int i = 0; i < CellCount; ++i) {
                for (const int unit : { i / 9, 9 + i % 9, 18 + boxOf(i) })
                    cells[unit][filled[unit]++] = i;
            }
            return cells;
        }();
        return table;
    }

    // Depth first, always the most constrained choice: a cell with the
    // fewest digits left, or a digit with one place left in a unit. A cell
    // without a digit, or a digit without a place, ends the branch.
    void search()
    {
        std::array<CandidateMask, CellCount> free {};
        int best = -1;
        // Above the nine digits a cell can have, so the first empty cell is taken whatever it
        // holds.
        int bestCount = 10;
        for (int i = 0; i < CellCount; ++i) {
            if (m_position.board[i] != ' ')
                continue;
            // The position's own candidates limit the search, not just the digits placed. A
            // candidate eliminated earlier stays out, so completions are counted within what the
            // solver had left, and deductionFault's probes work by editing these masks.
            free[i] = static_cast<CandidateMask>(m_position.candidates[i] & ~used(i));
            const int count = std::popcount(static_cast<unsigned>(free[i]));
            if (count < bestCount) {
                best = i;
                bestCount = count;
            }
        }
        // No empty cell is left, so the board is one completion. The first one found is copied
        // out.
        if (best < 0) {
            if (++m_count == 1 && m_first != nullptr)
                *m_first = m_position;
            return;
        }
        if (bestCount == 0)
            return;
        // With a single digit left in a cell the move is forced already, and the wider scan of the
        // units would gain nothing.
        if (bestCount > 1) {
            for (int unit = 0; unit < 27; ++unit) {
                const std::array<int, 9>& cells = units()[unit];
                // Digits that already stand in the unit need no place and are skipped below.
                CandidateMask present = 0;
                for (const int i : cells) {
                    if (m_position.board[i] != ' ')
                        present = static_cast<CandidateMask>(present | bitOf(m_position.board[i] - '0'));
                }
                for (int digit = 1; digit <= DigitCount; ++digit) {
                    if ((present & bitOf(digit)) != 0)
                        continue;
                    int place = -1;
                    int places = 0;
                    for (const int i : cells) {
                        if (m_position.board[i] == ' ' && (free[i] & bitOf(digit)) != 0) {
                            place = i;
                            ++places;
                        }
                    }
                    // The unit can no longer get this digit, whatever the other cells hold.
                    if (places == 0)
                        return;
                    // Returning right after this one choice loses no completion: any other digit
                    // in the cell would leave the unit without this one.
                    if (places == 1) {
                        mark(place, digit, true);
                        search();
                        mark(place, digit, false);
                        return;
                    }
                }
            }
        }
        // The limit is tested before each try, so once it is reached the calls above stop as well
        // and the count does not run past it.
        for (int digit = 1; digit <= DigitCount && m_count < m_limit; ++digit) {
            if ((free[best] & bitOf(digit)) == 0)
                continue;
            mark(best, digit, true);
            search();
            mark(best, digit, false);
        }
    }

    Grid m_position;
    int m_limit;
    Grid* m_first;
    int m_count = 0;
    // In these three arrays bit d - 1 is set while digit d stands in that row, column or box.
    // Keeping them up to date makes used() three reads in place of a scan.
    std::array<CandidateMask, 9> m_rows {};
    std::array<CandidateMask, 9> m_columns {};
    std::array<CandidateMask, 9> m_boxes {};
};

// --- The pattern each technique's words name ---

std::string eliminationsOnly(const Deduction& d, int digit, const auto& allowedCell)
{
    // A digit of 0 admits any digit. The predicate gets the whole change, so it can judge the
    // digit as well as the cell; the first change it refuses is the one reported.
    for (const Change& change : d.changes) {
        if (change.kind != Change::Kind::Elimination || (digit != 0 && change.digit != digit)
            || !allowedCell(change))
            return named(change) + " is not what the pattern removes";
    }
    return {};
}

// Judges the shape on the position before any of the deduction's changes. The technique is read
// when byLoop is set, so it must not be null then; deductionFault returns earlier for a null one.
// A name without a shape here passes with no fault.
std::string patternFault(const Grid& p, const Deduction& d)
{
    // The shapes below are the solving loop's own; what the hint's finders
    // found under the same name is judged by its changes alone.
    const std::string_view name = d.byLoop ? d.technique->name : std::string_view();
    // Null unless the deduction is one placement and nothing else. The pointer leads into the
    // deduction's own changes.
    const auto onePlacement = [&]() -> const Change* {
        return d.changes.size() == 1 && d.changes[0].kind == Change::Kind::Placement ? &d.changes[0]
                                                                                     : nullptr;
    };
    if (name == "Naked Single") {
        const Change* c = onePlacement();
        // Equality of the masks demands this digit and no other, so a cell with no candidates
        // fails too.
        if (c == nullptr || p.candidatesOf(c->cell) != bitOf(c->digit))
            return "not the cell's only candidate";
        return {};
    }
    if (name == "Hidden Single") {
        const Change* c = onePlacement();
        if (c == nullptr || d.units.size() != 1 || !inUnit(d.units[0], c->cell))
            return "not a placement in its unit";
        // Both questions are needed: a candidate left behind could make one place for a digit that
        // the unit already has.
        if (placedIn(p, d.units[0], c->digit)
            || placesOf(p, d.units[0], c->digit) != std::vector<int> { c->cell })
            return "not the digit's only place in " + unitName(d.units[0]);
        return {};
    }
    if (name == "Candidate Scan") {
        // The one named cell holds the digit, and what may go is that digit from the cells that
        // see it.
        if (d.cells.size() != 1 || d.digits.size() != 1 || p.digit(d.cells[0]) != d.digits[0])
            return "the named cell does not hold the digit";
        return eliminationsOnly(
            d, d.digits[0], [&](const Change& c) { return arePeers(c.cell, d.cells[0]); });
    }
    if (name == "Pointing") {
        // The units come in a fixed order, the box first and then the line.
        if (d.cells.size() != 2 || d.digits.size() != 1 || d.units.size() != 2
            || d.units[0].kind != UnitKind::Box)
            return "not a pointing pattern";
        const int digit = d.digits[0];
        for (const int cell : d.cells) {
            if (!inUnit(d.units[0], cell) || !inUnit(d.units[1], cell))
                return cellName(cell) + " is not in both units";
        }
        // With every place of the digit in the box among two cells of the line, the box's digit
        // falls on that line. It can then go from the line outside the box, which is what the last
        // check admits.
        for (const int place : placesOf(p, d.units[0], digit)) {
            if (place != d.cells[0] && place != d.cells[1])
                return "the digit has another place in the box: " + cellName(place);
        }
        return eliminationsOnly(d, digit,
            [&](const Change& c) { return inUnit(d.units[1], c.cell) && !inUnit(d.units[0], c.cell); });
    }
    if (name == "Naked Pair") {
        if (d.cells.size() != 2 || d.digits.size() != 2 || d.units.size() != 1)
            return "not a pair pattern";
        // Each of the two cells holds nothing but the pair's digits: then
        // the two digits fill the two cells. (A cell may hold one of them
        // only: the log tells a use whole at its first change, and a nested
        // run may have taken a digit from the cell before the use's last.)
        const CandidateMask pair = static_cast<CandidateMask>(bitOf(d.digits[0]) | bitOf(d.digits[1]));
        for (const int cell : d.cells) {
            const CandidateMask held = p.candidatesOf(cell);
            // For the pair 3 and 7 the mask is 4 + 64 = 68. A cell holding just 3 leaves nothing
            // outside it and passes; one holding 3 and 5 has 4 + 16 = 20, of which 16 is outside,
            // and fails.
            if (!inUnit(d.units[0], cell) || !p.isEmpty(cell) || held == 0 || (held & ~pair) != 0)
                return cellName(cell) + " holds more than the pair";
        }
        return eliminationsOnly(d, 0, [&](const Change& c) {
            return (bitOf(c.digit) & pair) != 0 && inUnit(d.units[0], c.cell) && c.cell != d.cells[0]
                && c.cell != d.cells[1];
        });
    }
    if (name == "Hidden Pair") {
        if (d.cells.size() != 2 || d.digits.size() != 2 || d.units.size() != 1)
            return "not a pair pattern";
        // Both digits have no place but the two cells: then they fill them
        // (one of them may have lost a place already, as for a naked pair).
        for (const int digit : d.digits) {
            const std::vector<int> places = placesOf(p, d.units[0], digit);
            const bool outside = std::any_of(places.begin(), places.end(),
                [&](int cell) { return cell != d.cells[0] && cell != d.cells[1]; });
            // A digit with no place at all is a fault as well, since it could not help to fill the
            // two cells.
            if (places.empty() || placedIn(p, d.units[0], digit) || outside)
                return std::string("the places of ") + static_cast<char>('0' + digit)
                    + " are not within the pair";
        }
        // The reverse of a naked pair: other digits go from the two cells themselves, while the
        // rest of the unit is left alone.
        return eliminationsOnly(d, 0, [&](const Change& c) {
            return (c.cell == d.cells[0] || c.cell == d.cells[1]) && c.digit != d.digits[0]
                && c.digit != d.digits[1];
        });
    }
    if (name == "Band Segment") {
        // The first cell is the one that holds the digit and the next three are the segment;
        // removals are measured against the first unit. This checks the named cells, while the
        // count of completions in deductionFault settles whether the removals follow.
        if (d.cells.size() != 4 || d.digits.size() != 1 || d.units.size() != 2)
            return "not a band pattern";
        const int digit = d.digits[0];
        if (p.digit(d.cells[0]) != digit)
            return "the named cell does not hold the digit";
        for (int k = 1; k < 4; ++k) {
            // The three cells must be filled, hold other digits and lie in one row, that of the
            // first of them.
            if (p.isEmpty(d.cells[k]) || p.digit(d.cells[k]) == digit
                || (d.cells[k] - 1) / 9 != (d.cells[1] - 1) / 9)
                return "the segment is not filled without the digit";
        }
        return eliminationsOnly(d, digit, [&](const Change& c) { return inUnit(d.units[0], c.cell); });
    }
    return {};
}

// Whether the simple technique a forced elimination names takes `node`'s
// digit from its cell on position p: "" when it does.
std::string techniqueFault(const Grid& p, const Inference& node)
{
    // The node must name a technique, whose name is read at once. Unlike patternFault this judges
    // the removal of a single candidate, on the state that a branch has reached.
    const int cell = node.cell();
    const int digit = node.digit;
    const std::string_view name = node.technique->name;
    const Unit unit = node.unit;
    if (name == "Pointing" || name == "Claiming") {
        const bool pointing = name == "Pointing";
        // The unit is where the digit is confined: a box for Pointing, a line for Claiming. The
        // cell that loses the digit must lie outside it.
        if ((unit.kind == UnitKind::Box) != pointing || inUnit(unit, cell))
            return "not a " + std::string(name) + " pattern";
        const std::vector<int> places = placesOf(p, unit, digit);
        if (places.empty() || placedIn(p, unit, digit))
            return std::string(name) + ": the digit has no place in " + unitName(unit);
        // Every place shares a line with the cell (pointing) or its box (claiming).
        const auto all = [&](auto&& together) { return std::all_of(places.begin(), places.end(), together); };
        // Pointing needs all places in the cell's row or all in its column: places in cells 1 and
        // 2 reach cell 7 by row 0. Claiming needs all places in the cell's box: places in cells 1
        // and 3 of a row reach cell 11 in box 0.
        const bool apart = pointing ? !all([&](int q) { return (q - 1) / 9 == (cell - 1) / 9; })
                && !all([&](int q) { return (q - 1) % 9 == (cell - 1) % 9; })
                                    : !all([&](int q) { return boxOf(q - 1) == boxOf(cell - 1); });
        if (apart)
            return std::string(name) + ": the places in " + unitName(unit) + " lie apart from "
                + cellName(cell);
        return {};
    }
    // Both kinds of pair work inside their unit, so here the cell has to be in it, the opposite of
    // the two techniques above.
    if (!inUnit(unit, cell))
        return "the cell is not in " + unitName(unit);
    const std::vector<int> cells = cellsOf(unit);
    if (name == "Naked Pair") {
        for (const int a : cells) {
            for (const int b : cells) {
                // Taking a below b visits each pair of cells once. The cell that loses the digit
                // cannot be part of the pair.
                if (a >= b || a == cell || b == cell || !p.isEmpty(a) || !p.isEmpty(b))
                    continue;
                const CandidateMask pair = static_cast<CandidateMask>(p.candidatesOf(a) | p.candidatesOf(b));
                // The two cells together hold exactly two digits, which they must fill between
                // them. One of them may hold a single digit: 3 beside 3 and 7 passes, but 3 beside
                // 3 does not, as that union has one digit.
                if (p.candidatesOf(a) != 0 && p.candidatesOf(b) != 0 && std::popcount(pair) == 2
                    && (pair & bitOf(digit)) != 0)
                    return {};
            }
        }
        return "no naked pair of " + unitName(unit) + " holds " + std::to_string(digit);
    }
    if (name == "Hidden Pair") {
        for (int x = 1; x <= DigitCount; ++x) {
            for (int y = x + 1; y <= DigitCount; ++y) {
                // The removed digit cannot be one of the pair, and a digit that already stands in
                // the unit needs no cell.
                if (x == digit || y == digit || placedIn(p, unit, x) || placedIn(p, unit, y))
                    continue;
                const std::vector<int> px = placesOf(p, unit, x);
                const std::vector<int> py = placesOf(p, unit, y);
                std::vector<int> both = px;
                both.insert(both.end(), py.begin(), py.end());
                std::sort(both.begin(), both.end());
                both.erase(std::unique(both.begin(), both.end()), both.end());
                // Two digits whose places together are two cells must fill those cells, so nothing
                // else fits there. Places in cells 1 and 2 for one digit and in cell 2 for the
                // other make the union 1 and 2, which passes.
                if (!px.empty() && !py.empty() && both.size() == 2
                    && std::find(both.begin(), both.end(), cell) != both.end())
                    return {};
            }
        }
        return "no hidden pair of " + unitName(unit) + " lies in " + cellName(cell);
    }
    // A name not handled above is a fault here, whereas patternFault lets such a name pass.
    return "a technique the verifier cannot judge: " + std::string(name);
}

// Declared ahead because innerProofFault and branchFault call each other.
std::string branchFault(const Grid& before, const InferenceGraph& proof, std::size_t first, std::size_t end);

// Whether the inner proof a node of a nested forcing chain names refutes the
// node's candidate on position p (the state its branch has made before it):
// its premise that candidate, singles only after it (one level deep), each
// replayed, the last a contradiction. "" when it does.
std::string innerProofFault(const Grid& p, const InferenceGraph& outer, const Inference& node)
{
    // The node's proof is an index into the outer graph's list of proofs, and a negative one means
    // that none is named.
    if (node.proof < 0 || static_cast<std::size_t>(node.proof) >= outer.proofs.size())
        return "a contradiction forcing chain without its proof";
    const InferenceGraph& inner = outer.proofs[static_cast<std::size_t>(node.proof)];
    if (inner.size() < 2 || inner[0].kind != NodeKind::Candidate || inner[0].cell() != node.cell()
        || inner[0].digit != node.digit)
        return "the inner proof does not start from the candidate it rules out";
    for (std::size_t i = 1; i < inner.size(); ++i) {
        // The premise at index 0 is the only one allowed, since a second would start another
        // branch.
        if (inner[i].link == LinkKind::Premise)
            return "an inner proof of more than one branch";
        // This bounds the recursion: branchFault turns to an inner proof just for a node with a
        // technique, and none of these has one.
        if (inner[i].technique != nullptr || inner[i].proof >= 0 || !inner.proofs.empty())
            return "an inner proof beyond singles";
    }
    if (inner.back().kind != NodeKind::Contradiction)
        return "the inner proof does not end in a contradiction";
    // Replayed on the state the outer branch has reached, so the inner proof may use what that
    // branch placed or removed before this node.
    if (std::string fault = branchFault(p, inner, 0, inner.size()); !fault.empty())
        return "inner proof: " + fault;
    return {};
}

// Replays the branch of nodes [first, end): its premise placed, each node a
// single (or the simple technique it names) in the state the nodes before
// it make, a candidate taken only by those nodes, a contradiction only last.
std::string branchFault(const Grid& before, const InferenceGraph& proof, std::size_t first, std::size_t end)
{
    // The replay works on this copy. The untouched position is still needed when a branch ends in
    // a removed candidate, and the next branch starts from it again.
    Grid p = before;
    // Empties the cell's own candidates and takes the digit from each peer. Later nodes are judged
    // by these candidates, so leaving out either step would hide singles and contradictions that
    // the placement brings about.
    const auto place = [&p](int cell, int digit) {
        p.board[cell - 1] = static_cast<char>('0' + digit);
        p.candidates[cell - 1] = 0;
        for (int other = 1; other <= CellCount; ++other) {
            if (arePeers(cell, other))
                p.candidates[other - 1] &= static_cast<CandidateMask>(~bitOf(digit));
        }
    };
    const Inference& tried = proof[first];
    if (tried.kind != NodeKind::Candidate || !tried.on || tried.cells.size() != 1)
        return "the premise is not a candidate supposed true";
    // Checked before the placement, which would clear the very candidate asked about.
    if (!p.isEmpty(tried.cell()) || !p.hasCandidate(tried.cell(), tried.digit))
        return "the tried digit is not a candidate";
    place(tried.cell(), tried.digit);
    // A premise alone proves nothing, so at least one node must follow it.
    if (end - first < 2)
        return "a branch without an end";
    for (std::size_t i = first + 1; i < end; ++i) {
        const Inference& node = proof[i];
        const int cell = node.cell();
        const std::string at = "node " + std::to_string(i) + " (" + cellName(cell) + (node.on ? "=" : "-")
            + std::to_string(node.digit) + "): ";
        // Each node names the one directly before it as its source. The index is that of the whole
        // graph, not a count within the branch.
        if (node.link != LinkKind::Forced || node.from != static_cast<int>(i) - 1)
            return at + "not forced by the nodes before it on its branch";
        const bool last = i + 1 == end;
        if (node.kind == NodeKind::Contradiction) {
            if (!last)
                return at + "a contradiction before the branch ends";
            // A contradiction takes one of two forms. With a cell, that cell is empty and has no
            // candidate; with cell 0, a unit neither holds the node's digit nor has a place for
            // it.
            if (cell != 0) {
                if (!p.isEmpty(cell) || p.candidatesOf(cell) != 0)
                    return cellName(cell) + " still has a candidate";
                return {};
            }
            if (node.unit.kind == UnitKind::None || node.digit < 1 || node.digit > DigitCount)
                return "the proof's end names no unit";
            // An empty list of places is no contradiction if the digit is already there, so both
            // are asked.
            if (placedIn(p, node.unit, node.digit) || !placesOf(p, node.unit, node.digit).empty())
                return unitName(node.unit) + " still has a place for " + std::to_string(node.digit);
            return {};
        }
        if (node.kind != NodeKind::Candidate || cell < 1 || cell > CellCount || node.digit < 1
            || node.digit > DigitCount)
            return at + "not a single forced by the nodes before it";
        if (!node.on && node.technique == nullptr) {
            // The branch's end: a candidate the placements before it took.
            if (!last)
                return at + "a candidate taken before the branch ends";
            // Asked of the starting position: taking away something that was no candidate at the
            // outset would show nothing.
            if (!before.isEmpty(cell) || !before.hasCandidate(cell, node.digit))
                return at + "not a candidate of the position";
            // A filled cell keeps no candidates, so its digit is compared instead: if the branch
            // placed this very digit, the candidate was confirmed and not taken.
            if (p.isEmpty(cell) ? p.hasCandidate(cell, node.digit) : p.digit(cell) == node.digit)
                return at + "still a candidate where the branch ends";
            return {};
        }
        // Holds for placements and removals alike, so a node that repeats an earlier one is a
        // fault.
        if (!p.isEmpty(cell) || !p.hasCandidate(cell, node.digit))
            return at + "not a candidate of an empty cell";
        if (!node.on && node.technique->name == "Contradiction Forcing Chain") {
            if (std::string fault = innerProofFault(p, proof, node); !fault.empty())
                return at + fault;
            // The removal is applied once its inner proof holds, so the following nodes may build
            // on it.
            p.candidates[cell - 1] &= static_cast<CandidateMask>(~bitOf(node.digit));
            continue;
        }
        if (!node.on) {
            // The technique is judged before the candidate goes, as its places and pairs are read
            // from the state without this removal.
            if (std::string fault = techniqueFault(p, node); !fault.empty())
                return at + fault;
            p.candidates[cell - 1] &= static_cast<CandidateMask>(~bitOf(node.digit));
            continue;
        }
        // Without a unit the node claims a naked single, the cell's last candidate; with one it
        // claims a hidden single, the digit's last place there.
        if (node.unit.kind == UnitKind::None) {
            if (p.candidatesOf(cell) != bitOf(node.digit))
                return at + "not a naked single";
        } else if (!inUnit(node.unit, cell) || placedIn(p, node.unit, node.digit)
            || placesOf(p, node.unit, node.digit) != std::vector<int> { cell }) {
            return at + "not a hidden single in " + unitName(node.unit);
        }
        // Reached by placements alone, after the single was confirmed; the branches for removals
        // have moved on by then.
        place(cell, node.digit);
    }
    return {};
}

// --- Nodes of several cells: groups and almost locked sets ---

bool isSueDeCoq(const Deduction& d)
{
    // A deduction by the solving loop is excluded even under this name, as are those in the other
    // checks of shapes that come from the hint's finders.
    return d.technique != nullptr && d.technique->name == "Sue de Coq" && !d.byLoop;
}

bool isSetNode(const Inference& node)
{
    return node.kind == NodeKind::Group || node.kind == NodeKind::AlmostLockedSet;
}

// The cells of a node that hold its digit on the position.
std::vector<int> digitCells(const Grid& p, const Inference& node)
{
    // Cells of an almost locked set need not all hold the node's digit, and a link concerns just
    // those that do.
    std::vector<int> cells;
    for (const int cell : node.cells) {
        if (p.isEmpty(cell) && (p.candidatesOf(cell) & bitOf(node.digit)) != 0)
            cells.push_back(cell);
    }
    return cells;
}

bool oneUnitHolds(const std::vector<int>& cells)
{
    // An empty list would pass at the first row, so the caller makes sure there is a cell.
    for (const UnitKind kind : { UnitKind::Row, UnitKind::Column, UnitKind::Box }) {
        for (std::uint8_t index = 0; index < 9; ++index) {
            if (std::all_of(cells.begin(), cells.end(), [&](int cell) {
                    return inUnit({ kind, index }, cell);
                }))
                return true;
        }
    }
    return false;
}

// A group: the digit in each of its cells, all empty, in one box and one
// line. An almost locked set: n distinct empty cells of one unit holding
// n + 1 digits between them, the node's digit one of them.
std::string setNodeFault(const Grid& p, const Inference& node)
{
    const std::vector<int> cells(node.cells.begin(), node.cells.end());
    if (cells.empty() || node.digit < 1 || node.digit > DigitCount)
        return "a node without cells or digit";
    // The range is tested first, which keeps the grid from being asked about a cell that does not
    // exist. The count finds a cell listed twice.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] < 1 || cells[i] > CellCount || !p.isEmpty(cells[i])
            || std::count(cells.begin(), cells.end(), cells[i]) != 1)
            return "not distinct empty cells";
    }
    if (node.kind == NodeKind::Group) {
        // As many cells with the digit as there are cells means that none lacks it.
        if (digitCells(p, node).size() != cells.size())
            return "a group cell without the digit";
        const auto sameBox = [&](int cell) { return boxOf(cell - 1) == boxOf(cells[0] - 1); };
        const auto sameRow = [&](int cell) { return (cell - 1) / 9 == (cells[0] - 1) / 9; };
        const auto sameColumn = [&](int cell) { return (cell - 1) % 9 == (cells[0] - 1) % 9; };
        if (!std::all_of(cells.begin(), cells.end(), sameBox)
            || !(std::all_of(cells.begin(), cells.end(), sameRow)
                || std::all_of(cells.begin(), cells.end(), sameColumn)))
            return "a group not within one box and one line";
        return {};
    }
    if (!oneUnitHolds(cells))
        return "an almost locked set not within one unit";
    CandidateMask digits = 0;
    for (const int cell : cells)
        digits = static_cast<CandidateMask>(digits | p.candidatesOf(cell));
    // Two cells with 2, 5 and 5, 8 hold three digits and pass. Take away any one of the three and
    // the other two must fill the cells, which is what links inside the set rest on.
    if (std::popcount(static_cast<unsigned>(digits)) != static_cast<int>(cells.size()) + 1)
        return "not an almost locked set: " + std::to_string(cells.size()) + " cells holding "
            + std::to_string(std::popcount(static_cast<unsigned>(digits))) + " digits";
    if ((digits & bitOf(node.digit)) == 0)
        return "the set does not hold the node's digit";
    return {};
}

// The link into a node when it, or the node it comes from, is an almost
// locked set.
//  - strong only inside a set: the same set, from one of its digits (kept
//    out) to another (then held);
//  - weak: one digit, the two nodes' cells with it apart, and each of the
//    one seeing each of the other.
std::string setLinkFault(const Grid& p, const Inference& from, const Inference& node)
{
    const std::vector<int> a = digitCells(p, from);
    const std::vector<int> b = digitCells(p, node);
    // Sets are the same when they have the same cells in whatever order; their digits differ from
    // node to node.
    const bool sameSet = from.kind == NodeKind::AlmostLockedSet && node.kind == NodeKind::AlmostLockedSet
        && std::is_permutation(from.cells.begin(), from.cells.end(), node.cells.begin(), node.cells.end());
    // With n cells and n + 1 digits, one digit kept out forces each of the others in. That gives a
    // strong link between two different digits and nothing for a digit linked to itself.
    if (sameSet) {
        if (node.link != LinkKind::Strong || from.digit == node.digit)
            return "a link inside an almost locked set that is not strong between two of its digits";
        return {};
    }
    if (from.digit != node.digit)
        return "a link between a group or a set and another digit";
    if (a.empty() || b.empty())
        return "a node whose cells do not hold its digit";
    // A shared cell could make both nodes true with one digit, and a weak link says that they are
    // not true together.
    for (const int x : a) {
        if (std::find(b.begin(), b.end(), x) != b.end())
            return "two linked nodes share " + cellName(x);
    }
    const auto inLinkUnit = [&](const std::vector<int>& cells) {
        return std::all_of(cells.begin(), cells.end(), [&](int cell) { return inUnit(node.unit, cell); });
    };
    // A link may leave its unit open; the cells then just have to see each other. If it names one,
    // both nodes must lie in it.
    if (node.unit.kind != UnitKind::None && (!inLinkUnit(a) || !inLinkUnit(b)))
        return "a link by " + unitName(node.unit) + " whose nodes are not both in it";
    // Links inside one set were dealt with above, so a strong link that gets here joins a set to
    // something else.
    if (node.link == LinkKind::Strong)
        return "a strong link into or out of an almost locked set";
    for (const int x : a) {
        for (const int y : b) {
            // One pair of cells that do not see each other would be enough for the digit to stand
            // in both nodes.
            if (!arePeers(x, y))
                return cellName(x) + " does not see " + cellName(y);
        }
    }
    return {};
}

// A Death Blossom's shape, its links judged already: for each candidate of
// the stem, once, the stem with it, its petal without it, the petal with z;
// z one digit the stem lacks; each change z removed from a cell that sees
// every z of every petal. "" for a deduction of another technique.
std::string deathBlossomFault(const Grid& p, const Deduction& d)
{
    if (d.technique == nullptr || d.technique->name != "Death Blossom" || d.byLoop)
        return {};
    const InferenceGraph& graph = d.graph;
    // Three nodes for each candidate of the stem and at least two candidates, hence six nodes or
    // more, in threes.
    if (graph.size() < 6 || graph.size() % 3 != 0)
        return "not a stem and its petals";
    const int stem = graph[0].cell();
    // Taken from the first petal and then demanded of the others. It cannot be a candidate of the
    // stem: that candidate's petal would link the digit to itself, which setLinkFault refuses.
    const int z = graph[2].digit;
    CandidateMask tried = 0;
    std::vector<int> zCells;
    for (std::size_t i = 0; i < graph.size(); i += 3) {
        const Inference& premise = graph[i];
        const Inference& without = graph[i + 1];
        const Inference& with = graph[i + 2];
        const int from = static_cast<int>(i);
        if (premise.kind != NodeKind::Candidate || premise.link != LinkKind::Premise || !premise.on
            || premise.cell() != stem || (tried & bitOf(premise.digit)) != 0)
            return "node " + std::to_string(i) + ": not a premise of another digit of the stem";
        // Collects the stem's digits as they are tried, so a digit that comes twice is caught and
        // the full set can be compared at the end.
        tried = static_cast<CandidateMask>(tried | bitOf(premise.digit));
        // The middle node comes from the premise and the third from the middle one, with the same
        // cells in the same order: the premise's digit is kept out of the petal, so the petal
        // holds z.
        if (without.kind != NodeKind::AlmostLockedSet || without.from != from || without.on
            || without.digit != premise.digit || with.kind != NodeKind::AlmostLockedSet
            || with.from != from + 1 || !with.on || with.cells != without.cells || with.digit != z)
            return "node " + std::to_string(i + 1) + ": not the petal of " + std::to_string(premise.digit)
                + " with " + std::to_string(z);
        for (const int cell : digitCells(p, with))
            zCells.push_back(cell);
    }
    // One candidate untried would leave a case in which no petal is shown to hold z.
    if (!p.isEmpty(stem) || tried != p.candidatesOf(stem))
        return "the branches do not try every candidate of " + cellName(stem);
    for (const Change& change : d.changes) {
        // Whichever candidate the stem takes, one petal holds z in one of these cells. Which one
        // is not known, so the cell that loses z must see them all.
        const bool seesAll = std::all_of(
            zCells.begin(), zCells.end(), [&](int cell) { return arePeers(cell, change.cell); });
        if (change.kind != Change::Kind::Elimination || change.digit != z || !seesAll)
            return named(change) + " is not a cell that sees every " + std::to_string(z) + " of the petals";
    }
    return {};
}
} // namespace

// Counts up to the limit and stops, so a limit of 2 is enough to tell none, one and several apart.
// The candidates of the position restrict the count along with its digits. The last argument is
// written when a completion is found and left as it was otherwise.
int countCompletions(const Grid& position, int limit, Grid* first)
{
    return Search(position, limit, first).run();
}

// First asks whether the changes are possible, then whether they are true, and last whether the
// named pattern is there. Without a technique nothing is judged. The graph is left to proofFault
// and graphFault.
std::string deductionFault(const Grid& before, const Deduction& d)
{
    if (d.technique == nullptr)
        return {};
    if (d.changes.empty())
        return "no change";
    // Every change must be one the position allows.
    Grid after = before;
    // Changes are applied one after another, so the same change given twice fails the second time.
    // A placement clears its own cell and leaves the peers' candidates as they are.
    for (const Change& change : d.changes) {
        // The range must be known before the cell is used as an index below.
        if (change.cell < 1 || change.cell > CellCount || change.digit < 1 || change.digit > DigitCount)
            return "a change out of range";
        if (!after.isEmpty(change.cell) || !after.hasCandidate(change.cell, change.digit))
            return named(change) + ": not a candidate of an empty cell";
        if (change.kind == Change::Kind::Placement) {
            after.board[change.cell - 1] = static_cast<char>('0' + change.digit);
            after.candidates[change.cell - 1] = 0;
        } else {
            after.candidates[change.cell - 1] &= static_cast<CandidateMask>(~bitOf(change.digit));
        }
    }
    // Valid: true of every completion of the position before it.
    Grid only;
    // The second completion is sought just to learn whether the first is the only one, in which
    // case all changes can be checked against it at no further cost.
    const int completions = countCompletions(before, 2, &only);
    if (completions == 0)
        return "the position before it has no completion";
    for (const Change& change : d.changes) {
        bool valid = false;
        if (completions == 1) {
            // A placement must match the solution and an elimination must not. If the cell's
            // solution is 5, removing 5 compares true with false and fails, while removing 7
            // compares false with false and holds.
            valid = (only.digit(change.cell) == change.digit) == (change.kind == Change::Kind::Placement);
        } else {
            Grid probe = before;
            // A reference into the probe, so the assignment below edits the grid that is then
            // counted.
            CandidateMask& candidates = probe.candidates[change.cell - 1];
            // Supposes the opposite of the change: the digit removed from the cell for a
            // placement, or left as the sole candidate for an elimination. If no completion exists
            // then, the change is true of all of them.
            candidates = change.kind == Change::Kind::Placement
                ? static_cast<CandidateMask>(candidates & ~bitOf(change.digit))
                : bitOf(change.digit);
            valid = countCompletions(probe, 1) == 0;
        }
        if (!valid)
            return named(change) + " does not follow from the candidates before it";
    }
    // Each of these checks answers with an empty string for techniques that are not its own, so
    // they can all be run in turn.
    if (std::string fault = patternFault(before, d); !fault.empty())
        return fault;
    if (std::string fault = rectangleFault(before, d); !fault.empty())
        return fault;
    if (std::string fault = fishFault(before, d); !fault.empty())
        return fault;
    return sueDeCoqFault(before, d);
}

std::string proofFault(const Grid& before, const Deduction& d)
{
    // Judges graphs in which at least one node is forced and passes any other without a word, so
    // an empty result alone does not mean that links were checked; graphFault does that.
    const InferenceGraph& proof = d.graph;
    // A graph of nodes forced one after another is a proof (a trial's, or
    // a forcing chain's branches); a chain's or a colouring's links are
    // judged with its pattern.
    if (std::none_of(proof.nodes.begin(), proof.nodes.end(),
            [](const Inference& node) { return node.link == LinkKind::Forced; }))
        return {};
    if (proof.size() < 2)
        return "a proof without an end";
    // Each premise opens a branch, which runs up to the next premise or the end of the graph.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < proof.size(); ++i) {
        if (proof[i].link == LinkKind::Premise)
            starts.push_back(i);
    }
    // Nodes ahead of the first premise would belong to no branch and go unjudged.
    if (starts.empty() || starts.front() != 0)
        return "a proof that does not start from a premise";
    for (std::size_t b = 0; b < starts.size(); ++b) {
        const std::size_t end = b + 1 < starts.size() ? starts[b + 1] : proof.size();
        // Every branch is replayed from the original position, so nothing found in one can support
        // another.
        if (std::string fault = branchFault(before, proof, starts[b], end); !fault.empty())
            return (starts.size() > 1 ? "branch " + std::to_string(b + 1) + ": " : "") + fault;
    }
    const bool forcing = d.technique != nullptr && d.technique->family == Family::ForcingChains;
    // One branch is a refutation: it supposes the first listed digit in the first listed cell and
    // must end in a contradiction.
    if (starts.size() == 1) {
        const Inference& tried = proof[0];
        if (d.cells.empty() || tried.cell() != d.cells[0] || d.digits.empty() || tried.digit != d.digits[0])
            return "the proof does not start from the refuted digit in the tried cell";
        if (proof.back().kind != NodeKind::Contradiction)
            return "the proof does not end in a contradiction";
        // For a forcing chain the elimination of the refuted digit has to be the whole list of
        // changes. Other families are not held to that here; deductionFault judges their changes.
        if (forcing
            && d.changes
                != std::vector<Change> { { Change::Kind::Elimination, tried.cells[0], tried.digit } })
            return "the change is not the refuted digit";
        return {};
    }
    // Several branches: every one of them from one premise of a cell or of
    // a unit, each premise once, all ending in the one change.
    if (d.changes.size() != 1)
        return "branches that do not end in one change";
    const Change& change = d.changes[0];
    // A branch that ends in a contradiction cannot be the true one, so it need not reach the
    // change. The others must arrive at the same cell and digit with the same truth.
    for (std::size_t b = 0; b < starts.size(); ++b) {
        const Inference& last = proof[b + 1 < starts.size() ? starts[b + 1] - 1 : proof.size() - 1];
        if (last.kind == NodeKind::Contradiction)
            continue;
        if (last.kind != NodeKind::Candidate || last.cell() != change.cell || last.digit != change.digit
            || last.on != (change.kind == Change::Kind::Placement))
            return "branch " + std::to_string(b + 1) + " ends elsewhere than " + named(change);
    }
    std::vector<int> premiseCells;
    CandidateMask premiseDigits = 0;
    for (const std::size_t start : starts) {
        premiseCells.push_back(proof[start].cell());
        // Digits and cells of the premises are gathered together, as it is not yet known whether
        // they share a cell or a digit.
        premiseDigits = static_cast<CandidateMask>(premiseDigits | bitOf(proof[start].digit));
    }
    const bool oneCell = std::all_of(
        premiseCells.begin(), premiseCells.end(), [&](int cell) { return cell == premiseCells.front(); });
    if (oneCell) {
        // The masks must agree and the number of branches must match. For candidates 2, 5 and 8,
        // four branches with 2 tried twice give the same mask but 4 against 3.
        if (premiseDigits != before.candidatesOf(premiseCells.front())
            || static_cast<int>(starts.size()) != std::popcount(premiseDigits))
            return "the branches do not try every candidate of " + cellName(premiseCells.front());
        return {};
    }
    const int digit = proof[0].digit;
    // If the cells differ, the premises must share one digit, and the deduction names the one unit
    // they cover.
    if (d.units.size() != 1 || premiseDigits != bitOf(digit))
        return "the branches try neither one cell nor one digit in a unit";
    // Sorted to compare with placesOf, which ascends and lists each cell once; a place tried twice
    // or left out breaks the equality.
    std::sort(premiseCells.begin(), premiseCells.end());
    if (placedIn(before, d.units[0], digit) || placesOf(before, d.units[0], digit) != premiseCells)
        return "the branches do not try every place of " + std::to_string(digit) + " in "
            + unitName(d.units[0]);
    return {};
}

namespace {

// A node's cells, ascending.
std::vector<int> nodeCells(const Inference& node)
{
    // A sorted copy, so two nodes can be merged and compared with placesOf.
    std::vector<int> cells(node.cells.begin(), node.cells.end());
    std::sort(cells.begin(), cells.end());
    return cells;
}

// True for an empty list, so callers have to know that there are cells.
bool allIn(Unit unit, const std::vector<int>& cells)
{
    return std::all_of(cells.begin(), cells.end(), [&](int cell) { return inUnit(unit, cell); });
}

// A group: two or more cells of one box that share a row or a column.
bool isGroup(const std::vector<int>& cells)
{
    // A single cell is a candidate node and not a group, although setNodeFault sets no such
    // minimum.
    if (cells.size() < 2)
        return false;
    // Comparing each cell with the first is enough, since equal boxes, rows or columns carry over
    // between the rest.
    const int first = cells.front() - 1;
    const bool oneBox
        = std::all_of(cells.begin(), cells.end(), [&](int cell) { return boxOf(cell - 1) == boxOf(first); });
    const bool oneRow
        = std::all_of(cells.begin(), cells.end(), [&](int cell) { return (cell - 1) / 9 == first / 9; });
    const bool oneColumn
        = std::all_of(cells.begin(), cells.end(), [&](int cell) { return (cell - 1) % 9 == first % 9; });
    return oneBox && (oneRow || oneColumn);
}

} // namespace

// Walks the nodes in order and stops at the first fault. Links with an almost locked set, links
// within a cell and links along a unit have rules of their own; the shape of a Death Blossom comes
// last.
std::string graphFault(const Grid& before, const Deduction& d)
{
    // Its graph is a list of premises with no links, so the general rules would have nothing to
    // say about it.
    if (isSueDeCoq(d))
        return sueDeCoqFault(before, d);
    const InferenceGraph& graph = d.graph;
    for (std::size_t i = 0; i < graph.size(); ++i) {
        const Inference& node = graph[i];
        const std::string at = "node " + std::to_string(i) + " (" + cellName(node.cell()) + " "
            + std::to_string(node.digit) + "): ";
        // One forced node makes the whole graph a proof, so the verdict on all of it is handed
        // over, including nodes already passed in this loop.
        if (node.link == LinkKind::Forced)
            return proofFault(before, d);
        // Links into and out of almost locked sets are judged apart.
        const bool fromSet = node.from >= 0 && static_cast<std::size_t>(node.from) < i
            && graph[static_cast<std::size_t>(node.from)].kind == NodeKind::AlmostLockedSet;
        // A plain candidate that comes from a set also goes this way, because the link is judged
        // by the digit's cells in the set.
        if (node.kind == NodeKind::AlmostLockedSet || fromSet) {
            if (isSetNode(node)) {
                if (const std::string fault = setNodeFault(before, node); !fault.empty())
                    return at + fault;
            } else if (node.kind != NodeKind::Candidate || node.cells.size() != 1
                || !before.isEmpty(node.cell()) || !before.hasCandidate(node.cell(), node.digit)) {
                return at + "not a candidate of an empty cell";
            }
            if (node.link == LinkKind::Premise) {
                // A premise is supposed and not derived, and -1 is the mark for no source.
                if (node.from != -1)
                    return at + "a premise that comes from a node";
                continue;
            }
            // A source must come earlier in the list, which rules out circles and keeps the index
            // in range.
            if (node.from < 0 || static_cast<std::size_t>(node.from) >= i)
                return at + "a link from no earlier node";
            const Inference& from = graph[static_cast<std::size_t>(node.from)];
            if (const std::string fault = setLinkFault(before, from, node); !fault.empty())
                return at + fault;
            // In an almost locked set two digits can be true together, so a strong link says
            // something just when the first is false.
            if (node.link == LinkKind::Strong && (from.on || !node.on))
                return at + "a strong link not from a false node to a true node";
            // From a true node the next must be false. Starting from a false node is not refused
            // here.
            if (node.link == LinkKind::Weak && from.on && node.on)
                return at + "a weak link from a true node to a true node";
            continue;
        }
        if (node.kind != NodeKind::Candidate && node.kind != NodeKind::Group)
            return at + "a kind of node the verifier cannot judge";
        // Sorted for the merge further down; the order of the node itself does not matter.
        const std::vector<int> cells = nodeCells(node);
        if (node.kind == NodeKind::Candidate ? cells.size() != 1 : !isGroup(cells))
            return at
                + (node.kind == NodeKind::Candidate ? "a candidate node of more than one cell"
                                                    : "a group not within one box and one line");
        for (const int cell : cells) {
            // The range comes first, so that the grid is not asked about a cell that does not
            // exist.
            if (cell < 1 || cell > CellCount || !before.isEmpty(cell)
                || !before.hasCandidate(cell, node.digit))
                return at + cellName(cell) + " is not a candidate of an empty cell";
        }
        if (node.link == LinkKind::Premise) {
            if (node.from != -1)
                return at + "a premise that comes from a node";
            continue;
        }
        if (node.from < 0 || static_cast<std::size_t>(node.from) >= i)
            return at + "a link from no earlier node";
        const Inference& from = graph[static_cast<std::size_t>(node.from)];
        const std::vector<int> fromCells = nodeCells(from);
        const int cell = node.cell();
        // No unit means that the link stays inside one cell and joins two of its digits, which
        // needs two candidate nodes.
        if (node.unit.kind == UnitKind::None) {
            if (node.kind != NodeKind::Candidate || from.kind != NodeKind::Candidate || from.cell() != cell
                || from.digit == node.digit)
                return at + "a link within a cell that joins no two digits of one cell";
            // If the cell holds a third digit, both of the two could be false. For 3 and 7 the
            // candidates must be exactly 4 + 64 = 68.
            if (node.link == LinkKind::Strong
                && before.candidatesOf(cell) != (bitOf(from.digit) | bitOf(node.digit)))
                return at + "a strong link in a cell that holds more than its two digits";
        } else {
            // Two nodes of one digit in the unit, sharing no cell.
            std::vector<int> both = fromCells;
            // Merged and sorted, so that a shared cell shows up as two equal neighbours and the
            // list can be compared with placesOf as it stands.
            both.insert(both.end(), cells.begin(), cells.end());
            std::sort(both.begin(), both.end());
            if (from.digit != node.digit || !allIn(node.unit, both)
                || std::adjacent_find(both.begin(), both.end()) != both.end())
                return at + "a link by " + unitName(node.unit)
                    + " that joins no two places of one digit there";
            // Strong: together they are every place of the digit there.
            if (node.link == LinkKind::Strong && placesOf(before, node.unit, node.digit) != both)
                return at + "not the digit's only places in " + unitName(node.unit);
        }
        // Here the nodes cover all places or all digits, so exactly one is true and the link may
        // run either way. Links inside a set run from false to true alone.
        if (node.link == LinkKind::Strong && node.on == from.on)
            return at + "a strong link between nodes of the same truth";
        if (node.link == LinkKind::Weak && from.on && node.on)
            return at + "a weak link from a true node to a true node";
    }
    // Runs after the loop because it takes the links as judged and looks at nothing but the
    // arrangement.
    return deathBlossomFault(before, d);
}

namespace {

// False beyond the end, so callers can look ahead without a test of their own. A 0 does not count,
// as rows, columns and boxes are named 1 to 9 in the text.
bool digitAt(const std::string& text, std::size_t at)
{
    return at < text.size() && text[at] >= '1' && text[at] <= '9';
}

// The length of "r3c4" at `at` (digits of any count), or 0.
std::size_t cellTokenAt(const std::string& text, std::size_t at, std::size_t* rowDigits = nullptr,
    std::size_t* columnDigits = nullptr)
{
    // A letter before the r means that it is inside a word and starts no cell.
    if (at >= text.size() || text[at] != 'r'
        || (at > 0 && std::isalpha(static_cast<unsigned char>(text[at - 1]))))
        return 0;
    // For "r12c3" the row digits end after two characters, the c follows and one column digit
    // comes next, so the length is 5 with counts 2 and 1.
    std::size_t end = at + 1;
    while (digitAt(text, end))
        ++end;
    const std::size_t rows = end - at - 1;
    if (rows == 0 || end >= text.size() || text[end] != 'c')
        return 0;
    const std::size_t columnStart = ++end;
    while (digitAt(text, end))
        ++end;
    if (end == columnStart)
        return 0;
    // The counts are written on success alone; a caller that gets 0 must not read them as a
    // result.
    if (rowDigits != nullptr)
        *rowDigits = rows;
    if (columnDigits != nullptr)
        *columnDigits = end - columnStart;
    return end - at;
}

// One row digit and one column digit, as in "r3c4"; longer forms name several cells at once.
bool plainCellAt(const std::string& text, std::size_t at)
{
    std::size_t rows = 0;
    std::size_t columns = 0;
    return cellTokenAt(text, at, &rows, &columns) != 0 && rows == 1 && columns == 1;
}

// The start may be at most the text's length, because compare throws beyond that. A text that ends
// too soon just compares as unequal.
bool textAt(const std::string& text, std::size_t at, std::string_view word)
{
    return text.compare(at, word.size(), word) == 0;
}

// After a unit's name at `at` (its number next), where the digits that
// follow its number (or its list of numbers) start, if they do.
std::optional<std::size_t> digitsAfterUnits(const std::string& text, std::size_t at, bool several)
{
    // For "row 3, 5" this starts at the 3 and returns the position of the 5. For "rows 1, 2 and 3,
    // 4" it steps over the list up to the 3 and returns the position of the 4.
    if (!digitAt(text, at))
        return std::nullopt;
    ++at;
    if (several) {
        // Each turn steps over a comma, a space and one digit.
        while (textAt(text, at, ", ") && digitAt(text, at + 2))
            at += 3;
        // A list of several units must close with "and" before digits can follow it; without one,
        // nothing is reported.
        if (!textAt(text, at, " and ") || !digitAt(text, at + 5))
            return std::nullopt;
        at += 6;
    }
    if (textAt(text, at, ", ") && digitAt(text, at + 2))
        return at + 2;
    return std::nullopt;
}

} // namespace

// Scans from left to right and returns the first compact form it meets, quoted within the whole
// text, or an empty string if there is none.
std::string plainWordsFault(const std::string& text)
{
    const auto fault = [&](const char* what, std::size_t from, std::size_t to) {
        return std::string(what) + " \"" + text.substr(from, to - from) + "\" in: " + text;
    };
    std::size_t runStart = std::string::npos; // the first cell of cells joined by ", "
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t rows = 0;
        std::size_t columns = 0;
        if (const std::size_t length = cellTokenAt(text, at, &rows, &columns)) {
            const std::size_t end = at + length;
            if (rows != 1 || columns != 1)
                return fault("a compact cell group", at, end);
            // A sign followed by a digit right after the cell, as in "r1c2-5". A hyphen followed
            // by something else is ordinary text.
            if (end + 1 < text.size() && (text[end] == '-' || text[end] == '=' || text[end] == '+')
                && digitAt(text, end + 1))
                return fault("a compact change", at, end + 2);
            // Another cell follows the comma, so the list goes on; just the start of its first
            // cell is kept for the message.
            if (textAt(text, end, ", ") && plainCellAt(text, end + 2)) {
                if (runStart == std::string::npos)
                    runStart = at;
            } else {
                // In "r1c1, r1c2 and r1c3" the list counts as closed at r1c2, since "and" with a
                // cell comes next. In "r1c1, r1c2 see" nothing closes it, and the two cells are
                // reported.
                const bool listEnds = (textAt(text, end, " and ") && plainCellAt(text, end + 5))
                    || (textAt(text, end, " or ") && plainCellAt(text, end + 4));
                if (runStart != std::string::npos && !listEnds)
                    return fault("cells joined by commas alone", runStart, end);
                runStart = std::string::npos;
            }
            // The loop adds one, so the scan resumes right behind the cell.
            at = end - 1;
            continue;
        }
        // Unit names must start a word: "arrow 3" contains "row " but is no row.
        if (at > 0 && std::isalpha(static_cast<unsigned char>(text[at - 1])))
            continue;
        // The space belongs to each name, so "row " does not match the start of "rows " and the
        // singular and plural rules stay apart.
        for (const auto& [name, several] :
            { std::pair { std::string_view("row "), false }, std::pair { std::string_view("column "), false },
                std::pair { std::string_view("box "), false }, std::pair { std::string_view("rows "), true },
                std::pair { std::string_view("columns "), true },
                std::pair { std::string_view("boxes "), true } }) {
            if (!textAt(text, at, name))
                continue;
            if (const std::optional<std::size_t> digits = digitsAfterUnits(text, at + name.size(), several))
                return fault("digits straight after a unit", at, *digits + 1);
        }
    }
    return "";
}

// Judges fish from the hint's finders; other deductions pass. The first half of the units are base
// lines, the second half cover lines, and the listed cells must include the fins.
std::string fishFault(const Grid& before, const Deduction& d)
{
    if (d.technique == nullptr || d.technique->family != Family::Fish || d.byLoop)
        return {};
    // An odd number of units fails the comparison with twice the half, and a single base line is
    // no fish.
    const std::size_t size = d.units.size() / 2;
    if (size < 2 || d.units.size() != 2 * size || d.digits.size() != 1)
        return "not a fish's base and cover lines";
    const int digit = d.digits[0];
    const std::vector<Unit> base(d.units.begin(), d.units.begin() + static_cast<std::ptrdiff_t>(size));
    const std::vector<Unit> cover(d.units.begin() + static_cast<std::ptrdiff_t>(size), d.units.end());
    const UnitKind baseKind = base[0].kind;
    if ((baseKind != UnitKind::Row && baseKind != UnitKind::Column)
        || std::any_of(base.begin(), base.end(), [&](Unit u) { return u.kind != baseKind; })
        || std::any_of(cover.begin(), cover.end(),
            [&](Unit u) { return u.kind != (baseKind == UnitKind::Row ? UnitKind::Column : UnitKind::Row); }))
        return "base lines of one kind and cover lines of the other are needed";
    const auto inAny = [](const std::vector<Unit>& units, int cell) {
        return std::any_of(units.begin(), units.end(), [&](Unit u) { return inUnit(u, cell); });
    };
    // Every place of the digit in the base lines lies in a cover or is a fin.
    std::vector<int> fins;
    bool oneInCovers = false;
    for (const Unit line : base) {
        // Counts the digit's places of this base line that lie in a cover. With none, the line
        // would rest on its fins alone.
        int body = 0;
        for (const int place : placesOf(before, line, digit)) {
            if (inAny(cover, place)) {
                ++body;
                continue;
            }
            // The deduction must name each place outside the covers; one it leaves out would be a
            // case that it did not consider.
            if (std::find(d.cells.begin(), d.cells.end(), place) == d.cells.end())
                return cellName(place) + " holds the digit in a base line, outside the covers, and is no fin";
            fins.push_back(place);
        }
        if (body == 0)
            return unitName(line) + " has no place in the covers";
        // One such base line is enough to make the whole fish a sashimi one, and the name has to
        // agree with that in both directions.
        oneInCovers = oneInCovers || body == 1;
    }
    if (oneInCovers != d.technique->name.starts_with("Sashimi"))
        return oneInCovers ? "a base line keeps one place in the covers: a sashimi fish"
                           : "every base line keeps two places in the covers: no sashimi fish";
    const bool finned = d.technique->name.starts_with("Finned") || d.technique->name.starts_with("Sashimi");
    // One comparison covers both errors: no fins with a finned name, and fins with a plain name.
    if (fins.empty() == finned)
        return finned ? "a finned fish without a fin" : "a fish with a fin";
    for (const int fin : fins) {
        if (boxOf(fin - 1) != boxOf(fins[0] - 1))
            return "the fin " + cellName(fin) + " is not in the box of " + cellName(fins[0]);
    }
    for (const Change& change : d.changes) {
        // True at once for a fish without fins, so the same test serves both kinds.
        const bool seesFins
            = std::all_of(fins.begin(), fins.end(), [&](int fin) { return arePeers(fin, change.cell); });
        // If no fin holds the digit, the base lines put one digit into each cover line and its
        // other cells lose it. If a fin does, the cells that see it lose it. A cell that sees
        // every fin loses it in either case.
        if (change.kind != Change::Kind::Elimination || change.digit != digit || !inAny(cover, change.cell)
            || inAny(base, change.cell) || !seesFins)
            return named(change) + " is not a cover's cell outside the base lines that sees every fin";
    }
    return {};
}

// Takes over techniques of the uniqueness family that have Rectangle in their name and passes the
// rest. It proves the corners first, sorts them into floors and roofs, then applies the rule of
// the named type. The first two digits are the pair.
std::string rectangleFault(const Grid& before, const Deduction& d)
{
    if (d.technique == nullptr || d.technique->family != Family::Uniqueness
        || d.technique->name.find("Rectangle") == std::string_view::npos)
        return {};
    const std::string_view name = d.technique->name;
    if (d.cells.size() < 4 || d.digits.size() < 2)
        return "not a rectangle's four corners and two digits";
    // Cells after the fourth are the further cells that type 3 uses.
    const std::vector<int> corners(d.cells.begin(), d.cells.begin() + 4);
    std::vector<int> rows;
    std::vector<int> columns;
    std::vector<int> boxes;
    for (const int cell : corners) {
        for (auto [list, value] : { std::pair { &rows, (cell - 1) / 9 },
                 std::pair { &columns, (cell - 1) % 9 }, std::pair { &boxes, boxOf(cell - 1) } }) {
            if (std::find(list->begin(), list->end(), value) == list->end())
                list->push_back(value);
        }
    }
    const auto sorted = [](std::vector<int> cells) {
        std::sort(cells.begin(), cells.end());
        return cells;
    };
    // Two rows and two columns can also come from three cells with one repeated, so the four
    // crossings are worked out and compared. Rows 0 and 1 with columns 1 and 4 give cells 2, 5, 11
    // and 14.
    if (rows.size() != 2 || columns.size() != 2
        || sorted(corners)
            != sorted({ rows[0] * 9 + columns[0] + 1, rows[0] * 9 + columns[1] + 1,
                rows[1] * 9 + columns[0] + 1, rows[1] * 9 + columns[1] + 1 }))
        return "the four cells are not the corners of a rectangle";
    // Exchanging the two digits around the corners leaves rows, columns and boxes intact just when
    // the rectangle spans two boxes. That second solution is what the whole argument rests on.
    if (boxes.size() != 2)
        return "a rectangle over " + std::to_string(boxes.size()) + " boxes";
    const int x = d.digits[0];
    const int y = d.digits[1];
    const CandidateMask pair = static_cast<CandidateMask>(bitOf(x) | bitOf(y));
    std::vector<int> floors;
    std::vector<int> roofs;
    for (const int cell : corners) {
        // Each corner has to hold both digits. Those with nothing else are the floors, those with
        // more the roofs, each list in the order of the corners.
        if (!before.isEmpty(cell) || (before.candidatesOf(cell) & pair) != pair)
            return cellName(cell) + " does not hold both " + std::to_string(x) + " and " + std::to_string(y);
        (before.candidatesOf(cell) == pair ? floors : roofs).push_back(cell);
    }
    // Opposite corners share neither row nor column.
    const auto opposite
        = [](int a, int b) { return (a - 1) / 9 != (b - 1) / 9 && (a - 1) % 9 != (b - 1) % 9; };
    const auto holdsOnly
        = [&](int cell, CandidateMask digits) { return before.candidatesOf(cell) == digits; };
    // Takes its own copy of the cells to sort, so callers may list them in any order.
    const auto onlyPlaces = [&](Unit unit, int digit, std::vector<int> cells) {
        return placesOf(before, unit, digit) == sorted(std::move(cells)) && !placedIn(before, unit, digit);
    };
    const auto seesAll = [&](int cell, const std::vector<int>& cells) {
        return std::all_of(cells.begin(), cells.end(), [&](int other) { return arePeers(cell, other); });
    };
    const auto changesOnly = [&](const auto& allowed) -> std::string {
        for (const Change& change : d.changes) {
            if (change.kind != Change::Kind::Elimination || !allowed(change))
                return named(change) + " is not what the rectangle removes";
        }
        return {};
    };
    const auto isRoof = [&](int cell) { return std::find(roofs.begin(), roofs.end(), cell) != roofs.end(); };
    // The floors the type needs: how many, and two of them on one side or
    // opposite.
    const auto floorsFault = [&](std::size_t count, bool oppositeFloors) -> std::string {
        // The flag matters for two floors alone; with three there is nothing to compare.
        if (floors.size() != count)
            return std::to_string(floors.size()) + " corners hold only " + std::to_string(x) + " and "
                + std::to_string(y) + ", not " + std::to_string(count);
        if (count == 2 && opposite(floors[0], floors[1]) != oppositeFloors)
            return oppositeFloors ? "the floors are not opposite corners" : "the floors are not on one side";
        return {};
    };
    // Each roof holds the pair and the same third digit z. One roof must be z, or all four corners
    // would be left with the pair, so z goes from any cell that sees every roof.
    const auto roofsWithZ = [&]() -> std::string {
        if (d.digits.size() != 3)
            return "no third digit";
        const int z = d.digits[2];
        for (const int roof : roofs) {
            if (!holdsOnly(roof, static_cast<CandidateMask>(pair | bitOf(z))))
                return "the roof " + cellName(roof) + " holds other than " + std::to_string(x) + ", "
                    + std::to_string(y) + " and " + std::to_string(z);
        }
        return changesOnly(
            [&](const Change& c) { return c.digit == z && !isRoof(c.cell) && seesAll(c.cell, roofs); });
    };
    if (name == "Unique Rectangle") {
        if (std::string fault = floorsFault(3, false); !fault.empty())
            return fault;
        // Three floors leave exactly one roof. It cannot take a digit of the pair, because the
        // rectangle could then be filled in two ways.
        return changesOnly(
            [&](const Change& c) { return c.cell == roofs[0] && (c.digit == x || c.digit == y); });
    }
    if (name == "Unique Rectangle Type 2") {
        if (std::string fault = floorsFault(2, false); !fault.empty())
            return fault;
        return roofsWithZ();
    }
    if (name == "Unique Rectangle Type 5") {
        // Two roofs on one side belong to type 2. What remains is two opposite floors or a single
        // floor with three roofs.
        if (floors.size() == 2 && !opposite(floors[0], floors[1]))
            return "the floors are on one side: type 2";
        if (floors.empty() || floors.size() > 2)
            return std::to_string(floors.size()) + " corners hold only " + std::to_string(x) + " and "
                + std::to_string(y);
        return roofsWithZ();
    }
    if (name == "Unique Rectangle Type 3" || name == "Unique Rectangle Type 4") {
        if (std::string fault = floorsFault(2, false); !fault.empty())
            return fault;
        // The shared unit is the fifth in the list, and the four before it are not read here.
        if (d.units.size() != 5 || !inUnit(d.units[4], roofs[0]) || !inUnit(d.units[4], roofs[1]))
            return "the roofs do not share the pattern's unit";
        const Unit unit = d.units[4];
        if (name == "Unique Rectangle Type 4") {
            // The first digit has no place in this unit but the roofs, so one roof takes it. The
            // second digit in the other roof would complete the exchangeable rectangle, so it goes
            // from both.
            if (!onlyPlaces(unit, x, roofs))
                return "not the digit's only places in " + unitName(unit);
            return changesOnly([&](const Change& c) { return c.digit == y && isRoof(c.cell); });
        }
        // The roofs' other digits and the cells after the corners: one more
        // digit than cells.
        const std::vector<int> others(d.cells.begin() + 4, d.cells.end());
        // The roofs act as one cell that holds their digits beyond the pair, since at least one of
        // them must take such a digit.
        CandidateMask held = static_cast<CandidateMask>(
            (before.candidatesOf(roofs[0]) | before.candidatesOf(roofs[1])) & ~pair);
        for (const int cell : others) {
            // A further cell has to be empty, in the shared unit and no corner, or its digits
            // would be counted for a cell that is already in use.
            if (!before.isEmpty(cell) || !inUnit(unit, cell) || isRoof(cell)
                || std::count(corners.begin(), corners.end(), cell) != 0)
                return cellName(cell) + " is no further cell of " + unitName(unit);
            held = static_cast<CandidateMask>(held | before.candidatesOf(cell));
        }
        CandidateMask listed = 0;
        for (std::size_t i = 2; i < d.digits.size(); ++i)
            listed = static_cast<CandidateMask>(listed | bitOf(d.digits[i]));
        // Counting the roofs as one cell, n further cells and n + 1 digits lock. Roofs with 3 and
        // 6 beyond the pair and one further cell with 3 and 6 make two digits for two cells.
        if (others.empty() || held != listed
            || std::popcount(static_cast<unsigned>(held)) != static_cast<int>(others.size()) + 1)
            return "the roofs' other digits and the further cells are no naked subset";
        // The locked digits go from the rest of the unit; the roofs and the further cells keep
        // them.
        return changesOnly([&](const Change& c) {
            return (held & bitOf(c.digit)) != 0 && inUnit(unit, c.cell) && !isRoof(c.cell)
                && std::find(others.begin(), others.end(), c.cell) == others.end();
        });
    }
    if (name == "Unique Rectangle Type 6") {
        // The floors must lie diagonally, which puts the two roofs on the other diagonal.
        if (std::string fault = floorsFault(2, true); !fault.empty())
            return fault;
        const auto line = [&](bool row, int index) {
            return Unit { row ? UnitKind::Row : UnitKind::Column, static_cast<std::uint8_t>(index) };
        };
        const auto inLine = [&](bool row, int index) {
            std::vector<int> cells;
            for (const int cell : corners) {
                if ((row ? (cell - 1) / 9 : (cell - 1) % 9) == index)
                    cells.push_back(cell);
            }
            return cells;
        };
        // If the first digit is confined to the corners in both rows, or in both columns, it takes
        // one diagonal of the rectangle. On the roofs it would force the other digit onto both
        // floors and make the exchangeable pattern, so it goes from the roofs.
        const bool byRows = onlyPlaces(line(true, rows[0]), x, inLine(true, rows[0]))
            && onlyPlaces(line(true, rows[1]), x, inLine(true, rows[1]));
        const bool byColumns = onlyPlaces(line(false, columns[0]), x, inLine(false, columns[0]))
            && onlyPlaces(line(false, columns[1]), x, inLine(false, columns[1]));
        if (!byRows && !byColumns)
            return "x lies elsewhere than the corners in a row and in a column";
        return changesOnly([&](const Change& c) { return c.digit == x && isRoof(c.cell); });
    }
    if (name == "Hidden Rectangle") {
        // The order of the corners matters in this type: the first is the floor and the fourth the
        // opposite corner that loses a digit.
        const int floor = corners[0];
        const int corner = corners[3];
        if (!holdsOnly(floor, pair) || !opposite(floor, corner))
            return "the first corner holds more than the pair, or the fourth is not opposite it";
        // The other two corners, named by the line they share with the fourth. For floor 2 and
        // corner 14 these are cell 11 in the corner's row and cell 5 in its column.
        const int inRow = ((corner - 1) / 9) * 9 + (floor - 1) % 9 + 1;
        const int inColumn = ((floor - 1) / 9) * 9 + (corner - 1) % 9 + 1;
        const Unit row { UnitKind::Row, static_cast<std::uint8_t>((corner - 1) / 9) };
        const Unit column { UnitKind::Column, static_cast<std::uint8_t>((corner - 1) % 9) };
        // If the corner took the second digit, the first would be forced into both neighbours and
        // the floor would take the second, which completes the exchangeable rectangle. Both lines
        // are needed for that.
        if (!onlyPlaces(row, x, { corner, inRow }) || !onlyPlaces(column, x, { corner, inColumn }))
            return "x lies elsewhere than the rectangle in the row or the column of " + cellName(corner);
        return changesOnly([&](const Change& c) { return c.digit == y && c.cell == corner; });
    }
    // A rectangle name without a rule here is a fault and does not pass unseen.
    return "a rectangle of a type the verifier cannot judge";
}

// Judges the line and the box where they cross, with a set in the rest of each. All of it is given
// as premises, one node for each digit of each part, and the parts come in the order crossing,
// line, box.
std::string sueDeCoqFault(const Grid& before, const Deduction& d)
{
    if (!isSueDeCoq(d))
        return {};
    if (d.units.size() != 2 || (d.units[0].kind != UnitKind::Row && d.units[0].kind != UnitKind::Column)
        || d.units[1].kind != UnitKind::Box)
        return "not a line and a box";
    const Unit line = d.units[0];
    const Unit box = d.units[1];
    // The parts: runs of nodes over the same cells.
    struct Part
    {
        std::vector<int> cells;
        CandidateMask digits = 0;
    };
    // Successive nodes with the same cells in the same order form one part, so the nodes of a part
    // must stand together.
    std::vector<Part> parts;
    for (std::size_t i = 0; i < d.graph.size(); ++i) {
        const Inference& node = d.graph[i];
        // The range of the digit is settled here, before a bit is made of it below.
        if (node.kind != NodeKind::AlmostLockedSet || node.link != LinkKind::Premise || node.from != -1
            || !node.on || node.digit < 1 || node.digit > DigitCount)
            return "node " + std::to_string(i) + ": not a part's digit held as a premise";
        const std::vector<int> cells(node.cells.begin(), node.cells.end());
        if (parts.empty() || parts.back().cells != cells)
            parts.push_back({ cells, 0 });
        if ((parts.back().digits & bitOf(node.digit)) != 0)
            return "node " + std::to_string(i) + ": a part's digit given twice";
        parts.back().digits = static_cast<CandidateMask>(parts.back().digits | bitOf(node.digit));
    }
    if (parts.size() != 3)
        return "not three parts";
    // Collects the cells of all parts, so a cell used by two parts is caught as well as one listed
    // twice. Its size is compared with the number of digits later.
    std::vector<int> all;
    for (const Part& part : parts) {
        CandidateMask held = 0;
        for (const int cell : part.cells) {
            if (cell < 1 || cell > CellCount || !before.isEmpty(cell)
                || std::find(all.begin(), all.end(), cell) != all.end())
                return "not distinct empty cells";
            all.push_back(cell);
            held = static_cast<CandidateMask>(held | before.candidatesOf(cell));
        }
        // The listed digits must be neither more nor fewer than the candidates of the cells, since
        // the counts below are made on them.
        if (held != part.digits)
            return "the digits of " + cellGroupName(part.cells) + " are not those it holds";
    }
    const auto count = [](CandidateMask digits) { return std::popcount(static_cast<unsigned>(digits)); };
    const auto size = [](const Part& part) { return static_cast<int>(part.cells.size()); };
    const Part& middle = parts[0];
    if (middle.cells.size() < 2 || middle.cells.size() > 3 || !allIn(line, middle.cells)
        || !allIn(box, middle.cells))
        return "not two or three cells where " + unitName(line) + " meets " + unitName(box);
    // Two cells need at least four digits and three need at least five.
    if (count(middle.digits) < size(middle) + 2)
        return "the intersection holds fewer than two digits more than its cells";
    const auto outside = [](Unit unit, const std::vector<int>& cells) {
        return std::none_of(cells.begin(), cells.end(), [&](int cell) { return inUnit(unit, cell); });
    };
    if (!allIn(line, parts[1].cells) || !outside(box, parts[1].cells))
        return "the line's set is not in the rest of " + unitName(line);
    if (!allIn(box, parts[2].cells) || !outside(line, parts[2].cells))
        return "the box's set is not in the rest of " + unitName(box);
    for (const Part* set : { &parts[1], &parts[2] }) {
        // One digit more than cells, so giving up one digit locks the others.
        if (count(set->digits) != size(*set) + 1)
            return "not an almost locked set: " + cellGroupName(set->cells);
    }
    // A digit in both sets might be used twice, once in the line and once in the box, and counting
    // digits against cells would prove nothing.
    if ((parts[1].digits & parts[2].digits) != 0)
        return "the two sets share a digit";
    const CandidateMask digits
        = static_cast<CandidateMask>(middle.digits | parts[1].digits | parts[2].digits);
    // Cells with 1, 2, 3, 4 and 1, 2, 3, 4 at the crossing, one with 1, 2 in the line and one with
    // 3, 4 in the box make four cells and four digits. Each digit is then used exactly once.
    if (count(digits) != static_cast<int>(all.size()))
        return std::to_string(all.size()) + " cells holding " + std::to_string(count(digits)) + " digits";
    // What the line can lose: digits of the crossing and of its own set that the box's set cannot
    // take. In the example above these are 1 and 2, and the box can lose 3 and 4. A digit held by
    // the crossing alone is in both masks.
    const auto lineDigits = static_cast<CandidateMask>((middle.digits | parts[1].digits) & ~parts[2].digits);
    const auto boxDigits = static_cast<CandidateMask>((middle.digits | parts[2].digits) & ~parts[1].digits);
    const auto in = [](const Part& part, int cell) {
        return std::find(part.cells.begin(), part.cells.end(), cell) != part.cells.end();
    };
    for (const Change& change : d.changes) {
        // The cell must be outside the parts that use up the digit. The box's set needs no mention
        // here, as it lies off the line.
        const bool fromLine = inUnit(line, change.cell) && !in(middle, change.cell)
            && !in(parts[1], change.cell) && (lineDigits & bitOf(change.digit)) != 0;
        const bool fromBox = inUnit(box, change.cell) && !in(middle, change.cell)
            && !in(parts[2], change.cell) && (boxDigits & bitOf(change.digit)) != 0;
        // One of the two reasons is enough, and a placement is refused in any case.
        if (change.kind != Change::Kind::Elimination || (!fromLine && !fromBox))
            return named(change) + " is not what the pattern removes";
    }
    return {};
}

} // namespace sudoku::test
