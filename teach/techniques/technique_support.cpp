/*
 * Turns a position into bit tables once, then searches those tables for subsets, fish and
 * single-digit chains and puts the findings into words. The PositionAnalysis constructor fills the
 * candidate and place tables first, because the strong links and almost locked sets are read from
 * them. A finder returns a Deduction only if it changes something, and nullopt otherwise. The
 * order in which finders append cells, units and graph nodes is a contract: the reason functions
 * at the end tell base from cover, or far end from near end, by position alone.
 */
#include "technique_support.h"

#include <algorithm>
#include <limits>
#include <span>

namespace sudoku::human {

namespace {

// Combinations arrive in arrays of four indices, so a larger size would need wider arrays in the
// callbacks too.
inline constexpr int MaxAlmostLockedSetSize = 4;

// The almost locked sets of one unit, added to `sets`: a set lying in one
// box-line intersection is kept under its line only, and a single cell
// under its row only.
void addAlmostLockedSets(const PositionAnalysis& grid, int unit, std::vector<AlmostLockedSet>& sets)
{
    std::array<int, 9> members {};
    int memberCount = 0;
    for (const int cell : UnitCellTable[unit]) {
        const int count = candidateCount(grid.at(cell));
        // A set of n cells holds n + 1 digits, so with at most four cells no member can have more
        // than five candidates. Cells without candidates are left out.
        if (count >= 1 && count <= MaxAlmostLockedSetSize + 1)
            members[memberCount++] = cell;
    }
    const bool line = unit < 18;
    for (int size = 1; size <= MaxAlmostLockedSetSize; ++size) {
        if (size == 1 && unit >= 9)
            continue;
        forEachCombination(memberCount, size, [&](const std::array<int, 4>& chosen) {
            CandidateMask digits = 0;
            CellSet cells;
            for (int i = 0; i < size; ++i) {
                digits |= grid.at(members[chosen[i]]);
                cells.add(members[chosen[i]]);
            }
            // Cells {1,2} and {2,3} qualify: two cells, three digits. Losing any one digit would
            // leave as many digits as cells and lock them in. Returning false only moves on to the
            // next combination.
            if (candidateCount(digits) != size + 1)
                return false;
            // A box set such as r1c1 and r1c2 was already found under row 1, since the rows and
            // columns are units 0..17 and each of them is searched for the same sizes. Keeping it
            // here as well would give every pairing of sets a duplicate.
            if (!line && size > 1) {
                const int first = cells.first();
                bool oneLine = true;
                bool oneColumn = true;
                cells.forEach([&](int cell) {
                    oneLine = oneLine && rowOf(cell) == rowOf(first);
                    oneColumn = oneColumn && columnOf(cell) == columnOf(first);
                });
                if (oneLine || oneColumn)
                    return false;
            }
            AlmostLockedSet set { cells, digits, static_cast<std::uint8_t>(unit), {}, {} };
            for (int d = 1; d <= DigitCount; ++d) {
                if ((digits & digitBit(d)) != 0) {
                    // Both are worked out once per set because comparing sets needs them for every
                    // pair. Each digit here comes from some cell of the set, so cellsWith is not
                    // empty and seenByAll gives a real intersection.
                    set.cellsWith[d - 1] = cells & grid.withDigit(d);
                    set.seeingWith[d - 1] = seenByAll(set.cellsWith[d - 1]);
                }
            }
            sets.push_back(set);
            return false;
        });
    }
}

} // namespace

// Builds all tables in one pass over the empty cells, then derives the strong links and almost
// locked sets from them. Filled cells add nothing, so a digit already placed in a unit has no
// places there.
PositionAnalysis::PositionAnalysis(const Grid& position)
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!position.isEmpty(cell))
            continue;
        emptyCells.add(cell);
        // Each bit kept here becomes an index into the per-digit tables below, so bits outside the
        // candidates must be masked off first.
        const CandidateMask mask = static_cast<CandidateMask>(position.candidatesOf(cell) & AllCandidates);
        marks[cell - 1] = mask;
        if (candidateCount(mask) == 2)
            bivalue.add(cell);
        const int row = rowOf(cell);
        const int column = columnOf(cell);
        // A place is a cell's position within its unit: the column in a row, the row in a column,
        // and reading order in a box. For r5c6 (row 4, column 5) these are bits 5, 4 and 1 * 3 + 2
        // = 5. They must agree with the order of UnitCellTable, which turns places back into
        // cells.
        const auto rowBit = static_cast<std::uint16_t>(1u << column);
        const auto columnBit = static_cast<std::uint16_t>(1u << row);
        const auto boxBit = static_cast<std::uint16_t>(1u << ((row % 3) * 3 + column % 3));
        const int box = boxIndexOf(cell);
        // Each pass clears the lowest set bit. Here d counts from 0, while the functions taking a
        // digit count from 1.
        for (CandidateMask rest = mask; rest != 0; rest &= static_cast<CandidateMask>(rest - 1)) {
            const int d = std::countr_zero(static_cast<unsigned>(rest));
            places[rowUnit(cell)][d] |= rowBit;
            places[columnUnit(cell)][d] |= columnBit;
            places[boxUnit(cell)][d] |= boxBit;
            cellsWith[d].add(cell);
            // Entries 0..2 of a box are its three row segments and 3..5 its three column segments;
            // DigitGraph relies on this numbering for its group nodes.
            groups[box][row % 3][d].add(cell);
            groups[box][3 + column % 3][d].add(cell);
        }
    }
    for (int d = 0; d < DigitCount; ++d) {
        for (int unit = 0; unit < UnitCount; ++unit) {
            const unsigned unitPlaces = places[unit][d];
            // Exactly two places means one of them must hold the digit. The lowest and highest set
            // bits are then the two ends: places 1 and 5 give countr_zero 1 and bit_width 6 - 1 =
            // 5. A pair sharing both a line and a box is listed once for each unit.
            if (bits::NumBitsSet(unitPlaces) != 2)
                continue;
            strongLinks[d].push_back({ static_cast<std::uint8_t>(unit),
                static_cast<std::uint8_t>(UnitCellTable[unit][std::countr_zero(unitPlaces)]),
                static_cast<std::uint8_t>(UnitCellTable[unit][std::bit_width(unitPlaces) - 1]) });
        }
    }
    // This has to come last, as it reads the candidates and digit cells of this very object.
    for (int unit = 0; unit < UnitCount; ++unit)
        addAlmostLockedSets(*this, unit, almostLockedSets);
}

CellSet seenByAll(const CellSet& cells)
{
    // Starts from the full board, 64 cells in the first word and 81 - 64 = 17 in the second, and
    // narrows it by the peers of each cell.
    CellSet seen { ~std::uint64_t { 0 }, (std::uint64_t { 1 } << (CellCount - 64)) - 1 };
    cells.forEach([&](int cell) { seen = seen & peersOf(cell); });
    // With no cells nothing would have narrowed the full board, so an empty input is answered with
    // an empty set instead.
    return cells.empty() ? CellSet {} : seen;
}

// A digit counts when every cell of b that holds it sees every cell of a that holds it, so it
// cannot be true in both sets. If a has 5 only in r1c1 and b has it in r1c7 and r1c8, 5 qualifies;
// a further 5 of b in r2c8 would spoil it. Seeing is mutual, so swapping a and b gives the same
// mask.
CandidateMask restrictedCommons(const AlmostLockedSet& a, const AlmostLockedSet& b)
{
    CandidateMask common = 0;
    for (int digit = 1; digit <= DigitCount; ++digit) {
        if ((a.digits & b.digits & digitBit(digit)) != 0 && b.with(digit).without(a.seeing(digit)).empty())
            common |= digitBit(digit);
    }
    return common;
}

Inference almostLockedSetNode(
    const AlmostLockedSet& set, int digit, bool on, LinkKind link, int from, Unit unit)
{
    Inference node { .kind = NodeKind::AlmostLockedSet,
        .digit = static_cast<std::uint8_t>(digit),
        .cells = {},
        .on = on,
        .link = link,
        .from = from,
        .unit = unit };
    // The node lists the whole set, not only the cells that can hold `digit`, because the
    // inference rests on all of them together.
    set.cells.forEach([&](int cell) { node.cells.push_back(static_cast<std::uint8_t>(cell)); });
    return node;
}

// Turns a place mask back into cells. For unit 13 (column 5), places 0 and 3 give r1c5 and r4c5.
CellSet cellsAt(int unit, std::uint16_t positions)
{
    CellSet cells;
    for (unsigned rest = positions; rest != 0; rest &= rest - 1)
        cells.add(UnitCellTable[unit][std::countr_zero(rest)]);
    return cells;
}

// Does not look whether the cell holds the digit. Callers filter first, because a non-empty
// `changes` is what they take as proof that a deduction achieves something.
void eliminate(Deduction& deduction, int cell, int digit)
{
    deduction.changes.push_back(
        { Change::Kind::Elimination, static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit) });
}

void eliminate(Deduction& deduction, const CellSet& cells, int digit)
{
    cells.forEach([&](int cell) { eliminate(deduction, cell, digit); });
}

// Appends behind whatever is already listed, so the order of the calls fixes the order in which a
// reason can read the parts back.
void addCells(Deduction& deduction, const CellSet& cells)
{
    cells.forEach([&](int cell) { deduction.cells.push_back(static_cast<std::uint8_t>(cell)); });
}

std::string digitList(CandidateMask digits, std::string_view conjunction)
{
    std::string text;
    const int total = candidateCount(digits);
    int written = 0;
    for (int d = 1; d <= DigitCount; ++d) {
        if ((digits & digitBit(d)) == 0)
            continue;
        if (written > 0) {
            // The total is needed up front to know which digit is last: digits 1, 3 and 7 with the
            // conjunction "and" become "1, 3 and 7". An empty mask gives empty text.
            if (written == total - 1) {
                text += ' ';
                text += conjunction;
                text += ' ';
            } else {
                text += ", ";
            }
        }
        text += digitChar(d);
        ++written;
    }
    return text;
}

std::string theDigits(CandidateMask digits, Words words)
{
    if (words == Words::Compact)
        return digitList(digits);
    return (candidateCount(digits) == 1 ? "the digit " : "the digits ") + digitList(digits);
}

// The mask drops order and repeats, so texts made from it name the digits in ascending order.
CandidateMask digitMask(const Deduction& deduction)
{
    CandidateMask mask = 0;
    for (const std::uint8_t d : deduction.digits)
        mask |= digitBit(d);
    return mask;
}

// Takes the kind from the first unit alone, so the units must all be of one kind: rows with index
// 0 and 3 become "rows 1 and 4".
std::string unitList(const std::vector<Unit>& units)
{
    if (units.empty())
        return "";
    std::string text = unitName(units.front());
    // Cuts the number off the first unit's name to keep the bare kind. This depends on unitName
    // putting a space between the two; erase would throw if none were found.
    text.erase(text.find(' '));
    text += "s ";
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (i > 0)
            text += i + 1 == units.size() ? " and " : ", ";
        text += std::to_string(units[i].index + 1);
    }
    return text;
}

std::vector<int> toCells(const std::vector<std::uint8_t>& cells)
{
    return { cells.begin(), cells.end() };
}

std::string groupName(const std::vector<std::uint8_t>& cells, Words words)
{
    return cellGroupName(toCells(cells), words);
}

// Looks for `size` cells of a unit that hold only `size` digits between them; the unit's other
// cells then lose those digits. Units are tried in number order and the first subset that removes
// something is returned. The size can be at most 4, the length of a combination.
std::optional<Deduction> findNakedSubset(
    const PositionAnalysis& grid, int size, const TechniqueInfo& technique)
{
    for (int unit = 0; unit < UnitCount; ++unit) {
        // Empty cells of the unit that could belong to the subset.
        std::array<int, 9> members {};
        int memberCount = 0;
        int emptyCount = 0;
        for (const int cell : UnitCellTable[unit]) {
            const int count = candidateCount(grid.at(cell));
            emptyCount += grid.emptyCells.has(cell) ? 1 : 0;
            // A cell with more than `size` candidates can never fit, and one with a single
            // candidate is left to simpler techniques.
            if (count >= 2 && count <= size)
                members[memberCount++] = cell;
        }
        // If the subset would fill every empty cell of the unit, no other cell is left to lose a
        // digit.
        if (emptyCount <= size)
            continue;
        // The callback's own result can only stop the enumeration, so the deduction leaves through
        // this variable.
        std::optional<Deduction> found;
        forEachCombination(memberCount, size, [&](const std::array<int, 4>& chosen) {
            CandidateMask digits = 0;
            CellSet subset;
            for (int i = 0; i < size; ++i) {
                digits |= grid.at(members[chosen[i]]);
                subset.add(members[chosen[i]]);
            }
            // Two cells {3,7} and {3,7} pass for size 2, and a third cell {3,5,7} of the unit is
            // then cut down to {5}. Cells {3,7} and {3,8} hold three digits and fail.
            if (candidateCount(digits) != size)
                return false;
            Deduction deduction { &technique, {}, {}, {}, { unitAt(unit) }, {} };
            for (const int cell : UnitCellTable[unit]) {
                if (subset.has(cell))
                    continue;
                for (int d = 1; d <= DigitCount; ++d) {
                    if ((grid.at(cell) & digits & digitBit(d)) != 0)
                        eliminate(deduction, cell, d);
                }
            }
            // A true subset that removes nothing is passed over, otherwise it would hide a useful
            // one further on.
            if (deduction.changes.empty())
                return false;
            addCells(deduction, subset);
            for (int d = 1; d <= DigitCount; ++d) {
                if ((digits & digitBit(d)) != 0)
                    deduction.digits.push_back(static_cast<std::uint8_t>(d));
            }
            found = std::move(deduction);
            return true;
        });
        if (found)
            return found;
    }
    return std::nullopt;
}

// The mirror image of findNakedSubset: it combines digits instead of cells and counts the places
// they take up. When `size` digits have only `size` places in the unit, those cells lose all their
// other candidates.
std::optional<Deduction> findHiddenSubset(
    const PositionAnalysis& grid, int size, const TechniqueInfo& technique)
{
    for (int unit = 0; unit < UnitCount; ++unit) {
        std::array<int, 9> members {};
        int memberCount = 0;
        for (int d = 1; d <= DigitCount; ++d) {
            const int count = bits::NumBitsSet(grid.placesOf(unit, d));
            // A digit with more than `size` places cannot take part, and one with a single place
            // is a simpler find.
            if (count >= 2 && count <= size)
                members[memberCount++] = d;
        }
        std::optional<Deduction> found;
        forEachCombination(memberCount, size, [&](const std::array<int, 4>& chosen) {
            std::uint16_t positions = 0;
            CandidateMask digits = 0;
            for (int i = 0; i < size; ++i) {
                positions |= grid.placesOf(unit, members[chosen[i]]);
                digits |= digitBit(members[chosen[i]]);
            }
            // If 2 and 5 both lie only at places 1 and 4 of the unit, the union has two bits, and
            // those two cells must hold 2 and 5 in some order.
            if (bits::NumBitsSet(positions) != size)
                return false;
            const CellSet cells = cellsAt(unit, positions);
            Deduction deduction { &technique, {}, {}, {}, { unitAt(unit) }, {} };
            cells.forEach([&](int cell) {
                for (int d = 1; d <= DigitCount; ++d) {
                    // Only digits outside the subset go; the subset's own digits stay in its
                    // cells.
                    if ((grid.at(cell) & ~digits & digitBit(d)) != 0)
                        eliminate(deduction, cell, d);
                }
            });
            if (deduction.changes.empty())
                return false;
            addCells(deduction, cells);
            for (int i = 0; i < size; ++i)
                deduction.digits.push_back(static_cast<std::uint8_t>(members[chosen[i]]));
            found = std::move(deduction);
            return true;
        });
        if (found)
            return found;
    }
    return std::nullopt;
}

namespace {

// The base lines `lines` (positions `linePlaces`) with covers `covers`,
// every place outside the covers in one stack (band): the fins, when they
// lie in one box (their lines in one band, or stack) and every base line
// keeps a place in the covers; whether a line keeps only one is told in
// `sashimi`.
std::optional<CellSet> finsOf(std::span<const int> lines, std::span<const std::uint16_t> linePlaces,
    std::uint16_t covers, bool& sashimi)
{
    sashimi = false;
    int finBand = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int body = bits::NumBitsSet(static_cast<CandidateMask>(linePlaces[i] & covers));
        // Also ends the search early for a line made of fins alone; `sashimi` means something only
        // when a set is returned.
        if (body == 0)
            return std::nullopt;
        sashimi = sashimi || body == 1;
        if ((linePlaces[i] & ~covers) == 0)
            continue;
        // Taking the unit modulo 9 serves rows and columns alike: row unit 4 and column unit 13
        // both lie in band 4 / 3 = 1.
        const int band = (lines[i] % 9) / 3;
        // The caller already keeps the places outside the covers within one stack. With their
        // lines in one band as well, the fins share one box, which the reason text counts on.
        if (finBand >= 0 && band != finBand)
            return std::nullopt;
        finBand = band;
    }
    // No place outside the covers means a plain fish, which is not what a finned search wants.
    if (finBand < 0)
        return std::nullopt;
    CellSet fins;
    for (std::size_t i = 0; i < lines.size(); ++i)
        fins = fins | cellsAt(lines[i], static_cast<std::uint16_t>(linePlaces[i] & ~covers));
    return fins;
}

} // namespace

// Tries each digit with rows as base and then with columns. `choose` picks the base lines,
// `fishOf` picks the covers for them, and `fishWith` builds the deduction if anything can be
// removed. The first success ends the search through `found`. Sizes up to 4 fit the fixed arrays.
std::optional<Deduction> findFish(
    const PositionAnalysis& grid, int size, const TechniqueInfo& technique, Fins fins)
{
    // The base lines hold at most `size` places in the covers and, with
    // fins, at most three more in the stack of the fins' box: so does each.
    const int mostPlaces = fins == Fins::None ? size : size + 3;
    for (int digit = 1; digit <= DigitCount; ++digit) {
        const CellSet digitCells = grid.withDigit(digit);
        // Base lines rows (cover lines columns), then the other way round.
        for (const int baseFirst : { 0, 9 }) {
            // Base lines from 0 (rows) take covers from 9 (columns), and the other way round.
            const int coverFirst = 9 - baseFirst;
            std::array<int, 9> members {};
            int memberCount = 0;
            for (int line = baseFirst; line < baseFirst + 9; ++line) {
                const int count = bits::NumBitsSet(grid.placesOf(line, digit));
                // Two places are the least even for a sashimi line: one in the covers and at least
                // one fin.
                if (count >= 2 && count <= mostPlaces)
                    members[memberCount++] = line;
            }
            const auto fishWith = [&](std::span<const int> lines, std::uint16_t covers,
                                      const CellSet& finCells) -> std::optional<Deduction> {
                CellSet baseLines;
                for (const int line : lines)
                    baseLines = baseLines | unitSet(line);
                CellSet coverLines;
                for (unsigned rest = covers; rest != 0; rest &= rest - 1)
                    coverLines = coverLines | unitSet(coverFirst + std::countr_zero(rest));
                // The base lines supply the digit to every cover, so it leaves the covers' other
                // cells. With rows 1 and 4 as base and columns 3 and 7 as covers, r6c3 would lose
                // it but r1c3 would not.
                CellSet removed = (coverLines & digitCells).without(baseLines);
                // Should a fin hold the digit, the argument for the covers fails, so a cell is
                // removed only if it sees every fin as well. Without fins this changes nothing.
                finCells.forEach([&](int fin) { removed = removed & peersOf(fin); });
                if (removed.empty())
                    return std::nullopt;
                Deduction deduction { &technique, {}, {}, { static_cast<std::uint8_t>(digit) }, {}, {} };
                eliminate(deduction, removed, digit);
                // All the digit's cells in the base lines are listed, fins among them; fishFins
                // separates them again later.
                addCells(deduction, baseLines & digitCells);
                // Base lines come first and then an equal number of covers. fishReason and
                // fishFins split the list in the middle and would mix the two up in any other
                // order.
                for (const int line : lines)
                    deduction.units.push_back(unitAt(line));
                for (unsigned rest = covers; rest != 0; rest &= rest - 1)
                    deduction.units.push_back(unitAt(coverFirst + std::countr_zero(rest)));
                // A finned Swordfish counts as 6 nodes and a finned Jellyfish as 8; a plain fish
                // gets no score of its own here.
                if (fins != Fins::None) {
                    // As the chain through its base lines, two nodes a line.
                    deduction.score = chainScore(technique.score, 2 * size);
                }
                return deduction;
            };
            std::optional<Deduction> found;
            // A row's positions are column numbers and the other way round.
            std::array<int, 4> lines {};
            // Runs parallel to `lines`. `choose` overwrites both entry by entry as it backtracks,
            // so they are valid only while `fishOf` runs on a full choice.
            std::array<std::uint16_t, 4> linePlaces {};
            // The base lines `lines`, all `size` of them chosen, with their
            // places `places`: the first fish they make, if any.
            const auto fishOf = [&](std::uint16_t places) {
                const int placeCount = bits::NumBitsSet(places);
                const std::span<const int> baseLines(lines.data(), static_cast<std::size_t>(size));
                if (fins == Fins::None) {
                    // `size` lines whose places fill exactly `size` covers need no further choice:
                    // the places are the covers.
                    if (placeCount == size)
                        found = fishWith(baseLines, places, CellSet {});
                    return found.has_value();
                }
                // The fins take one to three places of one stack.
                if (placeCount <= size || placeCount > size + 3)
                    return false;
                // The fins lie in one stack (band) of three columns (rows):
                // every place outside it is a cover.
                for (int stack = 0; stack < 3; ++stack) {
                    const auto stackPlaces = static_cast<std::uint16_t>(0b111u << (3 * stack));
                    const auto required = static_cast<std::uint16_t>(places & ~stackPlaces);
                    const auto optional = static_cast<std::uint16_t>(places & stackPlaces);
                    // The number of covers still to be taken from the stack. With size 2 and
                    // places in columns 1, 5 and 6, the middle stack gives one required cover, two
                    // optional ones and missing = 1, so either column 5 or column 6 is the cover
                    // and the other holds the fins.
                    const int missing = size - bits::NumBitsSet(required);
                    // Negative means too many places lie outside this stack; taking all the
                    // optional places as covers would leave no fin.
                    if (missing < 0 || missing >= bits::NumBitsSet(optional))
                        continue;
                    // Each choice of `missing` of the stack's places as covers.
                    for (unsigned pick = optional;; pick = (pick - 1) & optional) {
                        // Stepping with (pick - 1) & optional visits every subset of the stack's
                        // places once, from all of them down to none; just those of the right size
                        // become covers.
                        if (bits::NumBitsSet(static_cast<CandidateMask>(pick)) == missing) {
                            const auto covers = static_cast<std::uint16_t>(required | pick);
                            bool sashimi = false;
                            const std::optional<CellSet> finCells = finsOf(baseLines,
                                std::span(linePlaces.data(), static_cast<std::size_t>(size)), covers,
                                sashimi);
                            // A finned search passes over sashimi shapes and the sashimi search
                            // over the rest, so the two techniques do not report each other's
                            // fish. A fish that removes nothing leaves `found` empty and the loop
                            // goes on.
                            if (finCells && sashimi == (fins == Fins::Sashimi))
                                found = fishWith(baseLines, covers, *finCells);
                            if (found)
                                return true;
                        }
                        // The empty subset is tested before leaving because `missing` may be 0.
                        // Without this exit, 0 - 1 would wrap and start again from the full set.
                        if (pick == 0)
                            break;
                    }
                }
                return false;
            };
            // Base lines in lexicographic order, leaving out every choice
            // whose places already outnumber what a fish of its kind can hold.
            const auto choose = [&](const auto& self, int next, int chosen, std::uint16_t places) -> bool {
                if (chosen == size)
                    return fishOf(places);
                // Leaves enough members for the lines still to be chosen: with 5 members, size 3
                // and one chosen, m stops at 3 so that one more can follow. Fewer members than
                // `size` means no pass at all.
                for (int m = next; m <= memberCount - (size - chosen); ++m) {
                    const auto withLine
                        = static_cast<std::uint16_t>(places | grid.placesOf(members[m], digit));
                    // The union of places can only grow with further lines, so a choice that is
                    // too wide now can be dropped with everything below it.
                    if (bits::NumBitsSet(withLine) > mostPlaces)
                        continue;
                    lines[chosen] = members[m];
                    linePlaces[chosen] = grid.placesOf(members[m], digit);
                    if (self(self, m + 1, chosen + 1, withLine))
                        return true;
                }
                return false;
            };
            // The returned flag is not needed, as `found` carries the result.
            choose(choose, 0, 0, 0);
            if (found)
                return found;
        }
    }
    return std::nullopt;
}

std::vector<int> fishFins(const Deduction& d)
{
    // The second half of the units are the covers, in the order findFish appended them.
    const auto covers = d.units.begin() + static_cast<std::ptrdiff_t>(d.units.size() / 2);
    std::vector<int> fins;
    for (const int cell : d.cells) {
        // A listed cell lies in a base line by construction; if no cover line runs through it, it
        // is a fin. A plain fish therefore has none.
        const bool covered = std::any_of(covers, d.units.end(), [&](Unit unit) {
            return unit.kind == UnitKind::Row ? unit.index == rowOf(cell) : unit.index == columnOf(cell);
        });
        if (!covered)
            fins.push_back(cell);
    }
    return fins;
}

std::string finnedFishReason(const Deduction& d, Words words)
{
    const std::vector<int> fins = fishFins(d);
    if (fins.empty())
        return fishReason(d, words);
    // All fins lie in one box, so the first one is enough to name it.
    return fishReason(d, words) + (fins.size() == 1 ? ", besides the fin " : ", besides the fins ")
        + cellGroupName(fins, words) + " in "
        + unitName({ UnitKind::Box, static_cast<std::uint8_t>(boxIndexOf(fins[0])) });
}

int chainScore(int base, int nodes)
{
    return base + chainLengthIncrement(nodes);
}

namespace {

// The nodes of one digit a chain may pass through and the links between
// them. Node n's cells are cells[n]; candidates come first, in cell order,
// then the groups of two or more cells, box by box.
struct DigitGraph
{
    std::vector<CellSet> cells;
    // Lets a chain's eliminations be found by intersecting two sets, one for each end. The vectors
    // share the node index, so addNode fills them together.
    std::vector<CellSet> seenByAll; // the cells that see every cell of the node
    std::vector<bool> group;
    struct Link
    {
        // Up to 81 candidates and 9 * 6 = 54 groups can be nodes, more than a signed 8-bit index
        // could hold.
        std::int16_t to = 0;
        std::uint8_t unit = 0;
    };
    // Each node's links, all in one array: node n's from first[n] to first[n + 1].
    struct Links
    {
        std::vector<Link> all;
        // Has one entry more than there are nodes, so that the last node's end can be read the
        // same way as the others.
        std::vector<int> first;
        std::span<const Link> of(int node) const
        {
            return std::span(all).subspan(static_cast<std::size_t>(first[node]),
                static_cast<std::size_t>(first[node + 1] - first[node]));
        }
    };
    Links strong;
    Links weak;

    // Numbers the nodes first, then collects linked pairs unit by unit, and only then packs them
    // into the link arrays, since packing needs the final counts.
    DigitGraph(const PositionAnalysis& grid, int digit, bool grouped)
    {
        // Indexed by cell number, which starts at 1. Cells without the digit keep 0, which is also
        // a valid node, so only cells known to hold the digit may be looked up.
        std::array<std::int16_t, CellCount + 1> candidateNode {};
        grid.withDigit(digit).forEach([&](int cell) {
            candidateNode[cell] = static_cast<std::int16_t>(cells.size());
            addNode(singleCell(cell), false);
        });
        std::array<std::array<std::int16_t, 6>, 9> groupNode {};
        for (auto& box : groupNode)
            box.fill(-1);
        if (grouped) {
            for (int box = 0; box < 9; ++box) {
                for (int line = 0; line < 6; ++line) {
                    const CellSet& group = grid.groups[box][line][digit - 1];
                    // A segment with a single candidate is already a candidate node, and a second
                    // node for it would only duplicate its links.
                    if (!group.empty() && group.first() != group.last()) {
                        groupNode[box][line] = static_cast<std::int16_t>(cells.size());
                        addNode(group, true);
                    }
                }
            }
        }
        const std::size_t count = cells.size();
        // Each pair once (a row and a box may both join two cells), by the first unit found.
        struct Pair
        {
            std::int16_t a = 0;
            std::int16_t b = 0;
            std::uint8_t unit = 0;
        };
        std::vector<Pair> weakPairs;
        std::vector<Pair> strongPairs;
        // A pair that meets in two units comes in the same order both times, so one entry at a *
        // count + b is enough to recognise it.
        std::vector<std::uint8_t> seen(count * count, 0); // bit 1 weak, bit 2 strong
        std::vector<int> inUnit;
        for (int unit = 0; unit < UnitCount; ++unit) {
            const std::uint16_t unitPlaces = grid.placesOf(unit, digit);
            if (bits::NumBitsSet(unitPlaces) < 2)
                continue;
            const CellSet places = cellsAt(unit, unitPlaces);
            // The unit's candidates, then its groups: a box's six, a line's
            // three (one in each box it crosses).
            inUnit.clear();
            places.forEach([&](int cell) { inUnit.push_back(candidateNode[cell]); });
            for (int k = 0; k < 3; ++k) {
                if (unit < 9) {
                    // Row unit 4 crosses boxes 3, 4 and 5, where it is row segment 1.
                    inUnit.push_back(groupNode[(unit / 3) * 3 + k][unit % 3]);
                } else if (unit < 18) {
                    inUnit.push_back(groupNode[k * 3 + (unit - 9) / 3][3 + (unit - 9) % 3]);
                } else {
                    inUnit.push_back(groupNode[unit - 18][k]);
                    inUnit.push_back(groupNode[unit - 18][3 + k]);
                }
            }
            // Segments without a group, and all segments when the chain is not grouped, left -1
            // behind, which must not be used as a node.
            std::erase(inUnit, -1);
            for (std::size_t i = 0; i < inUnit.size(); ++i) {
                for (std::size_t j = i + 1; j < inUnit.size(); ++j) {
                    const int a = inUnit[i];
                    const int b = inUnit[j];
                    // A group and a candidate inside it, or a row and a column segment that cross
                    // on a candidate, can both be true at once, so neither kind of link holds
                    // between them.
                    if (!(cells[a] & cells[b]).empty())
                        continue;
                    const Pair pair { static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                        static_cast<std::uint8_t>(unit) };
                    std::uint8_t& known
                        = seen[static_cast<std::size_t>(a) * count + static_cast<std::size_t>(b)];
                    // Two separate nodes of one unit cannot both hold the digit, so any such pair
                    // is weakly linked.
                    if ((known & 1) == 0) {
                        known |= 1;
                        weakPairs.push_back(pair);
                    }
                    // If the two nodes together take up all the unit's places, one of them must
                    // hold the digit. This has a flag of its own because the pair may meet first
                    // in a row with three places and only later in a box with just these two. A
                    // strong pair is always a weak one too.
                    if ((cells[a] | cells[b]) == places && (known & 2) == 0) {
                        known |= 2;
                        strongPairs.push_back(pair);
                    }
                }
            }
        }
        strong = linksOf(strongPairs, count);
        weak = linksOf(weakPairs, count);
    }

    // Both ways of every pair, grouped by node in pair order.
    template<typename Pairs> static Links linksOf(const Pairs& pairs, std::size_t count)
    {
        Links links;
        // Counts each node's links one slot ahead, so that the running sum turns the counts into
        // start positions: counts 2, 0 and 1 become starts 0, 2 and 2 with the end at 3.
        links.first.assign(count + 1, 0);
        for (const auto& pair : pairs) {
            ++links.first[static_cast<std::size_t>(pair.a) + 1];
            ++links.first[static_cast<std::size_t>(pair.b) + 1];
        }
        for (std::size_t n = 0; n < count; ++n)
            links.first[n + 1] += links.first[n];
        links.all.resize(2 * pairs.size());
        // A copy serves as the write cursors, because `first` must keep the starts for later
        // reading.
        std::vector<int> next(links.first.begin(), links.first.end() - 1);
        for (const auto& pair : pairs) {
            links.all[static_cast<std::size_t>(next[pair.a]++)] = { pair.b, pair.unit };
            links.all[static_cast<std::size_t>(next[pair.b]++)] = { pair.a, pair.unit };
        }
        return links;
    }

    void addNode(const CellSet& nodeCells, bool isGroup)
    {
        // The node must not be empty, as the peers of its first cell are the starting point; the
        // others only narrow them.
        CellSet seen = peersOf(nodeCells.first());
        nodeCells.forEach([&](int cell) { seen = seen & peersOf(cell); });
        cells.push_back(nodeCells);
        seenByAll.push_back(seen);
        group.push_back(isGroup);
    }
};

} // namespace

Inference digitNode(const CellSet& cells, int digit, bool on, LinkKind link, int from, int unit)
{
    // A set whose first and last cell are the same has one cell and is named as a plain candidate.
    // A negative unit stands for no link, as at the start of a chain.
    Inference node { .kind = cells.first() == cells.last() ? NodeKind::Candidate : NodeKind::Group,
        .digit = static_cast<std::uint8_t>(digit),
        .cells = {},
        .on = on,
        .link = link,
        .from = from,
        .unit = unit < 0 ? Unit {} : unitAt(unit) };
    cells.forEach([&](int cell) { node.cells.push_back(static_cast<std::uint8_t>(cell)); });
    return node;
}

// Finds the shortest alternating chain of one digit: start off, then a strong link to on, a weak
// link to off, and so on, ending on. If the start is not the digit the end is, so one of them
// holds it and cells that see both lose it. A breadth-first search runs from every node with a
// strong link; among equal lengths the first found stays.
std::optional<Deduction> findDigitChain(
    const PositionAnalysis& grid, const TechniqueInfo& technique, bool grouped)
{
    std::optional<Deduction> best;
    int bestLength = std::numeric_limits<int>::max();
    for (int digit = 1; digit <= DigitCount; ++digit) {
        const DigitGraph links(grid, digit, grouped);
        const int count = static_cast<int>(links.cells.size());
        // A state: a node, whether it holds at that point, and (for a
        // grouped chain) whether a group came before.
        const auto stateOf
            = [](int node, bool on, bool withGroup) { return node * 4 + (on ? 2 : 0) + (withGroup ? 1 : 0); };
        std::vector<int> parent(static_cast<std::size_t>(count) * 4);
        std::vector<std::uint8_t> length(parent.size()); // nodes up to the state; 0 while unseen
        std::vector<int> queue(parent.size());
        for (int start = 0; start < count; ++start) {
            if (links.strong.of(start).empty())
                continue;
            std::fill(length.begin(), length.end(), 0);
            int head = 0;
            int tail = 0;
            // Starting on "off" makes the first link a strong one, and the alternation then
            // follows from the flag alone.
            const int first = stateOf(start, false, links.group[start]);
            queue[tail++] = first;
            length[first] = 1;
            parent[first] = -1;
            bool found = false;
            while (head < tail && !found) {
                const int state = queue[head++];
                // States leave the queue in order of length, so once the next node could not beat
                // the best chain, nothing behind it can either.
                if (length[state] + 1 >= bestLength)
                    break;
                const int node = state / 4;
                const bool on = (state & 2) != 0;
                const bool withGroup = (state & 1) != 0;
                // Off, the next node of a strong link holds; on, the next of a weak link does not.
                for (const DigitGraph::Link& link : on ? links.weak.of(node) : links.strong.of(node)) {
                    const int to = link.to;
                    // No two nodes of a chain share a cell.
                    bool apart = true;
                    // Walks back over the path so far. This comes before the state is marked as
                    // seen, so a state refused on this path can still be reached along another.
                    for (int s = state; s >= 0 && apart; s = parent[s])
                        apart = (links.cells[s / 4] & links.cells[to]).empty();
                    if (!apart)
                        continue;
                    const bool toGroup = withGroup || links.group[to];
                    const int toState = stateOf(to, !on, toGroup);
                    if (length[toState] != 0)
                        continue;
                    // Nodes of a chain share no cell, so there are at most 81 of them and the
                    // length fits a byte.
                    length[toState] = static_cast<std::uint8_t>(length[state] + 1);
                    parent[toState] = state;
                    queue[tail++] = toState;
                    // Only a node that holds can end a chain, hence the even lengths. Two nodes
                    // are just a pair within one unit, so four are the least, and a grouped search
                    // ignores chains without any group.
                    if (on || length[toState] < 4 || (grouped && !toGroup))
                        continue;
                    CellSet chainCells;
                    for (int s = toState; s >= 0; s = parent[s])
                        chainCells = chainCells | links.cells[s / 4];
                    // The ends are candidates or groups, and a target must see every cell of both.
                    // The chain's own cells are taken out because the chain argues from them.
                    const CellSet removed
                        = (grid.withDigit(digit) & links.seenByAll[start] & links.seenByAll[to])
                              .without(chainCells);
                    if (removed.empty())
                        continue;
                    found = true;
                    // From now on only strictly shorter chains are accepted, for this digit and
                    // the later ones.
                    bestLength = length[toState];
                    std::vector<int> path;
                    // The parents lead from the end to the start, so each state goes in at the
                    // front.
                    for (int s = toState; s >= 0; s = parent[s])
                        path.insert(path.begin(), s);
                    Deduction deduction { &technique, {}, {}, { static_cast<std::uint8_t>(digit) }, {}, {} };
                    eliminate(deduction, removed, digit);
                    int previous = -1;
                    for (std::size_t i = 0; i < path.size(); ++i) {
                        const int pathNode = path[i] / 4;
                        const bool holds = (path[i] & 2) != 0;
                        int unit = -1;
                        if (previous >= 0) {
                            const std::span<const DigitGraph::Link> from
                                = holds ? links.strong.of(previous) : links.weak.of(previous);
                            // The link is there to be found, since the path was built from these
                            // same lists; it is looked up again only to name its unit.
                            unit = std::find_if(from.begin(), from.end(), [&](const DigitGraph::Link& l) {
                                return l.to == pathNode;
                            })->unit;
                        }
                        const LinkKind kind = previous < 0 ? LinkKind::Premise
                            : holds                        ? LinkKind::Strong
                                                           : LinkKind::Weak;
                        // Each node's predecessor sits directly before it in the graph; the
                        // premise gets -1.
                        deduction.graph.add(digitNode(
                            links.cells[pathNode], digit, holds, kind, static_cast<int>(i) - 1, unit));
                        links.cells[pathNode].forEach(
                            [&](int cell) { deduction.cells.push_back(static_cast<std::uint8_t>(cell)); });
                        previous = pathNode;
                    }
                    deduction.score = chainScore(technique.score, bestLength);
                    best = std::move(deduction);
                    // Leaves the link loop, and `found` ends the queue loop, so the next start is
                    // tried with the tighter limit.
                    break;
                }
            }
        }
    }
    return best;
}

namespace {

// A node of a single-digit chain in plain words: "r1c5 is 7", "r1c5 is not
// 7", "r1c2 or r1c3 is 7", "neither r1c2 nor r1c3 is 7".
std::string plainNodeText(const Inference& node, char digit)
{
    const std::string is = std::string(" is ") + (node.on ? "" : "not ") + digit;
    if (node.cells.size() == 1)
        return cellName(node.cells.front()) + is;
    // A group that holds does so in one of its cells, hence "or". When it does not, two cells read
    // "neither ... nor" and three read "none of r1c1, r1c2 and r1c3 is 7".
    const char* last = node.on ? " or " : node.cells.size() == 2 ? " nor " : " and ";
    std::string cells;
    for (std::size_t i = 0; i < node.cells.size(); ++i) {
        if (i > 0)
            cells += i + 1 == node.cells.size() ? last : ", ";
        cells += cellName(node.cells[i]);
    }
    return node.on ? cells + " is " + digit
                   : (node.cells.size() == 2 ? "neither " : "none of ") + cells + " is " + digit;
}

// The ends of a chain in plain words: "r1c1", "one of r1c2 and r1c3".
std::string plainEndText(const Inference& node)
{
    const std::string cells = groupName(node.cells, Words::Plain);
    return node.cells.size() == 1 ? cells : "one of " + cells;
}

} // namespace

std::string digitChainText(const Deduction& d, Words words)
{
    const InferenceGraph& chain = d.graph;
    const char digit = digitChar(d.digits.at(0));
    // Gives, for example, "if r1c1 is not 7, then r1c5 is 7, r4c5 is not 7 and r4c9 is 7; so r1c1
    // or r4c9 holds 7".
    if (words == Words::Plain) {
        std::string text = "if " + plainNodeText(chain[0], digit) + ", then ";
        for (std::size_t i = 1; i < chain.size(); ++i) {
            if (i > 1)
                text += i + 1 == chain.size() ? " and " : ", ";
            text += plainNodeText(chain[i], digit);
        }
        return text + "; so " + plainEndText(chain.nodes.front()) + " or " + plainEndText(chain.back())
            + " holds " + digit;
    }
    std::string text(1, digit);
    text += ' ';
    // The same chain in compact form is "7 r1c1=r1c5-r4c5=r4c9, so r1c1 or r4c9 holds 7"; the
    // first node is a premise and gets no sign.
    for (const Inference& node : chain.nodes) {
        if (node.link == LinkKind::Strong)
            text += '=';
        else if (node.link == LinkKind::Weak)
            text += '-';
        text += groupName(node.cells, words);
    }
    return text + ", so " + groupName(chain.nodes.front().cells, words) + " or "
        + groupName(chain.back().cells, words) + " holds " + digit;
}

// Reads the four nodes as far end, near end, near end, far end, and the units as first pair,
// second pair and shared unit, exactly as twoStrongLinks lays them out.
std::string twoStrongLinksReason(const Deduction& deduction, Words words)
{
    const InferenceGraph& chain = deduction.graph;
    const auto cell = [&](std::size_t i) { return chain[i].cell(); };
    const std::string digit(1, digitChar(deduction.digits.at(0)));
    return digit + " lies only in " + cellGroupName({ cell(0), cell(1) }, words) + " in "
        + unitName(deduction.units.at(0)) + " and only in " + cellGroupName({ cell(2), cell(3) }, words)
        + " in " + unitName(deduction.units.at(1)) + "; as " + cellName(cell(1)) + " and " + cellName(cell(2))
        + " share " + unitName(deduction.units.at(2)) + ", " + cellName(cell(0)) + " or " + cellName(cell(3))
        + " is " + digit;
}

std::string fishReason(const Deduction& d, Words words)
{
    // The first half of the units are the base lines, the rest the covers: "in rows 1 and 4, the
    // digit 7 lies only in columns 3 and 7".
    const auto middle = d.units.begin() + static_cast<std::ptrdiff_t>(d.units.size() / 2);
    return "in " + unitList({ d.units.begin(), middle }) + ", " + theDigits(digitMask(d), words)
        + " lies only in " + unitList({ middle, d.units.end() });
}

std::string hiddenSubsetReason(const Deduction& d, Words words)
{
    return "in " + unitName(d.units.at(0)) + ", " + theDigits(digitMask(d), words) + " lie only in "
        + groupName(d.cells, words);
}

std::string nakedSubsetReason(const Deduction& d, Words words)
{
    return groupName(d.cells, words) + " hold only " + digitList(digitMask(d)) + " in "
        + unitName(d.units.at(0));
}

std::optional<Deduction> lockedCandidates(const PositionAnalysis& grid, const TechniqueInfo& technique,
    int from, int into, int digit, const CellSet& cells)
{
    const CellSet intoCells = unitSet(into);
    // `cells` must be all the places of the digit in `from`, and not empty, or the conclusion does
    // not follow. If box 1 has its 4s only in r1c1 and r1c2, row 1 takes its 4 there and loses its
    // other 4s.
    if (!cells.without(intoCells).empty())
        return std::nullopt;
    const CellSet removed = (intoCells & grid.withDigit(digit)).without(cells);
    if (removed.empty())
        return std::nullopt;
    Deduction deduction { &technique, {}, {}, { static_cast<std::uint8_t>(digit) },
        { unitAt(from), unitAt(into) }, {} };
    eliminate(deduction, removed, digit);
    addCells(deduction, cells);
    return deduction;
}

// Builds the four-node chain for two strong links joined by a weak one. `ends` must run farA,
// nearA, nearB, farB, and `removed` must already be the cells that see both far ends and hold the
// digit, since nothing is checked here.
Deduction twoStrongLinks(const TechniqueInfo& technique, int digit, const CellSet& removed,
    const std::array<int, 4>& ends, Unit firstPair, Unit secondPair, Unit shared)
{
    const auto d = static_cast<std::uint8_t>(digit);
    Deduction deduction { &technique, {}, {}, { d }, { firstPair, secondPair, shared }, {} };
    eliminate(deduction, removed, digit);
    for (const int cell : ends)
        deduction.cells.push_back(static_cast<std::uint8_t>(cell));
    const auto [farA, nearA, nearB, farB] = ends;
    // If farA is not the digit, nearA is; then nearB is not, and farB is.
    deduction.graph.chain(farA, digit, false, LinkKind::Premise);
    // Each unit belongs to the link that leads into its node, so the premise before it has none.
    deduction.graph.chain(nearA, digit, true, LinkKind::Strong, firstPair);
    deduction.graph.chain(nearB, digit, false, LinkKind::Weak, shared);
    deduction.graph.chain(farB, digit, true, LinkKind::Strong, secondPair);
    return deduction;
}

std::string lockedCandidatesReason(const Deduction& d, Words words)
{
    // The units are `from` and then `into`: "in box 1, the digit 4 lies only in r1c1 and r1c2,
    // both in row 1".
    return "in " + unitName(d.units.at(0)) + ", " + theDigits(digitMask(d), words) + " lies only in "
        + groupName(d.cells, words) + (d.cells.size() == 2 ? ", both in " : ", all in ")
        + unitName(d.units.at(1));
}

} // namespace sudoku::human
