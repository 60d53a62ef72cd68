#include "technique_support.h"

#include <algorithm>

namespace sudoku::human {

namespace {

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
            if (candidateCount(digits) != size + 1)
                return false;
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
            AlmostLockedSet set { cells, digits, static_cast<std::uint8_t>(unit), {} };
            for (int d = 1; d <= DigitCount; ++d) {
                if ((digits & digitBit(d)) != 0)
                    set.cellsWith[d - 1] = cells & grid.withDigit(d);
            }
            sets.push_back(set);
            return false;
        });
    }
}

} // namespace

PositionAnalysis::PositionAnalysis(const Grid& position)
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!position.isEmpty(cell))
            continue;
        emptyCells.add(cell);
        const CandidateMask mask = static_cast<CandidateMask>(position.candidatesOf(cell) & AllCandidates);
        marks[cell - 1] = mask;
        if (candidateCount(mask) == 2)
            bivalue.add(cell);
        const int row = rowOf(cell);
        const int column = columnOf(cell);
        const auto rowBit = static_cast<std::uint16_t>(1u << column);
        const auto columnBit = static_cast<std::uint16_t>(1u << row);
        const auto boxBit = static_cast<std::uint16_t>(1u << ((row % 3) * 3 + column % 3));
        const int box = boxIndexOf(cell);
        for (CandidateMask rest = mask; rest != 0; rest &= static_cast<CandidateMask>(rest - 1)) {
            const int d = std::countr_zero(static_cast<unsigned>(rest));
            places[rowUnit(cell)][d] |= rowBit;
            places[columnUnit(cell)][d] |= columnBit;
            places[boxUnit(cell)][d] |= boxBit;
            cellsWith[d].add(cell);
            groups[box][row % 3][d].add(cell);
            groups[box][3 + column % 3][d].add(cell);
        }
    }
    for (int d = 0; d < DigitCount; ++d) {
        for (int unit = 0; unit < UnitCount; ++unit) {
            const unsigned unitPlaces = places[unit][d];
            if (std::popcount(unitPlaces) != 2)
                continue;
            strongLinks[d].push_back({ static_cast<std::uint8_t>(unit),
                static_cast<std::uint8_t>(UnitCellTable[unit][std::countr_zero(unitPlaces)]),
                static_cast<std::uint8_t>(UnitCellTable[unit][std::bit_width(unitPlaces) - 1]) });
        }
    }
    for (int unit = 0; unit < UnitCount; ++unit)
        addAlmostLockedSets(*this, unit, almostLockedSets);
}

CellSet seenByAll(const CellSet& cells)
{
    CellSet seen { ~std::uint64_t { 0 }, (std::uint64_t { 1 } << (CellCount - 64)) - 1 };
    cells.forEach([&](int cell) { seen = seen & peersOf(cell); });
    return cells.empty() ? CellSet {} : seen;
}

CellSet cellsAt(int unit, std::uint16_t positions)
{
    CellSet cells;
    for (unsigned rest = positions; rest != 0; rest &= rest - 1)
        cells.add(UnitCellTable[unit][std::countr_zero(rest)]);
    return cells;
}

void eliminate(Deduction& deduction, int cell, int digit)
{
    deduction.changes.push_back(
        { Change::Kind::Elimination, static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit) });
}

void eliminate(Deduction& deduction, const CellSet& cells, int digit)
{
    cells.forEach([&](int cell) { eliminate(deduction, cell, digit); });
}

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

CandidateMask digitMask(const Deduction& deduction)
{
    CandidateMask mask = 0;
    for (const std::uint8_t d : deduction.digits)
        mask |= digitBit(d);
    return mask;
}

std::string unitList(const std::vector<Unit>& units)
{
    if (units.empty())
        return "";
    std::string text = unitName(units.front());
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

std::string groupName(const std::vector<std::uint8_t>& cells)
{
    return cellGroupName(toCells(cells));
}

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
            if (count >= 2 && count <= size)
                members[memberCount++] = cell;
        }
        if (emptyCount <= size)
            continue;
        std::optional<Deduction> found;
        forEachCombination(memberCount, size, [&](const std::array<int, 4>& chosen) {
            CandidateMask digits = 0;
            CellSet subset;
            for (int i = 0; i < size; ++i) {
                digits |= grid.at(members[chosen[i]]);
                subset.add(members[chosen[i]]);
            }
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

std::optional<Deduction> findHiddenSubset(
    const PositionAnalysis& grid, int size, const TechniqueInfo& technique)
{
    for (int unit = 0; unit < UnitCount; ++unit) {
        std::array<int, 9> members {};
        int memberCount = 0;
        for (int d = 1; d <= DigitCount; ++d) {
            const int count = std::popcount(static_cast<unsigned>(grid.placesOf(unit, d)));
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
            if (std::popcount(static_cast<unsigned>(positions)) != size)
                return false;
            const CellSet cells = cellsAt(unit, positions);
            Deduction deduction { &technique, {}, {}, {}, { unitAt(unit) }, {} };
            cells.forEach([&](int cell) {
                for (int d = 1; d <= DigitCount; ++d) {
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

std::optional<Deduction> findFish(const PositionAnalysis& grid, int size, const TechniqueInfo& technique)
{
    for (int digit = 1; digit <= DigitCount; ++digit) {
        // Base lines rows (cover lines columns), then the other way round.
        for (const int baseFirst : { 0, 9 }) {
            const int coverFirst = 9 - baseFirst;
            std::array<int, 9> members {};
            int memberCount = 0;
            for (int line = baseFirst; line < baseFirst + 9; ++line) {
                const int count = std::popcount(static_cast<unsigned>(grid.placesOf(line, digit)));
                if (count >= 2 && count <= size)
                    members[memberCount++] = line;
            }
            std::optional<Deduction> found;
            forEachCombination(memberCount, size, [&](const std::array<int, 4>& chosen) {
                // A row's positions are column numbers and the other way round.
                std::uint16_t covers = 0;
                CellSet baseCells;
                CellSet baseLines;
                for (int i = 0; i < size; ++i) {
                    covers |= grid.placesOf(members[chosen[i]], digit);
                    baseLines = baseLines | unitSet(members[chosen[i]]);
                }
                if (std::popcount(static_cast<unsigned>(covers)) != size)
                    return false;
                CellSet coverLines;
                for (unsigned rest = covers; rest != 0; rest &= rest - 1)
                    coverLines = coverLines | unitSet(coverFirst + std::countr_zero(rest));
                const CellSet digitCells = grid.withDigit(digit);
                const CellSet removed = (coverLines & digitCells).without(baseLines);
                if (removed.empty())
                    return false;
                Deduction deduction { &technique, {}, {}, { static_cast<std::uint8_t>(digit) }, {}, {} };
                eliminate(deduction, removed, digit);
                addCells(deduction, baseLines & digitCells);
                for (int i = 0; i < size; ++i)
                    deduction.units.push_back(unitAt(members[chosen[i]]));
                for (unsigned rest = covers; rest != 0; rest &= rest - 1)
                    deduction.units.push_back(unitAt(coverFirst + std::countr_zero(rest)));
                found = std::move(deduction);
                return true;
            });
            if (found)
                return found;
        }
    }
    return std::nullopt;
}

std::string twoStrongLinksReason(const Deduction& deduction)
{
    const InferenceGraph& chain = deduction.graph;
    const auto cell = [&](std::size_t i) { return chain[i].cell(); };
    const std::string digit(1, digitChar(deduction.digits.at(0)));
    return digit + " lies only in " + cellGroupName({ cell(0), cell(1) }) + " in "
        + unitName(deduction.units.at(0)) + " and only in " + cellGroupName({ cell(2), cell(3) }) + " in "
        + unitName(deduction.units.at(1)) + "; as " + cellName(cell(1)) + " and " + cellName(cell(2))
        + " share " + unitName(deduction.units.at(2)) + ", " + cellName(cell(0)) + " or " + cellName(cell(3))
        + " is " + digit;
}

std::string fishReason(const Deduction& d)
{
    const auto middle = d.units.begin() + static_cast<std::ptrdiff_t>(d.units.size() / 2);
    return "in " + unitList({ d.units.begin(), middle }) + ", " + digitChar(d.digits.at(0)) + " lies only in "
        + unitList({ middle, d.units.end() });
}

std::string hiddenSubsetReason(const Deduction& d)
{
    return "in " + unitName(d.units.at(0)) + ", " + digitList(digitMask(d)) + " lie only in "
        + groupName(d.cells);
}

std::string nakedSubsetReason(const Deduction& d)
{
    return groupName(d.cells) + " hold only " + digitList(digitMask(d)) + " in " + unitName(d.units.at(0));
}

std::optional<Deduction> lockedCandidates(const PositionAnalysis& grid, const TechniqueInfo& technique,
    int from, int into, int digit, const CellSet& cells)
{
    const CellSet intoCells = unitSet(into);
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
    deduction.graph.chain(nearA, digit, true, LinkKind::Strong, firstPair);
    deduction.graph.chain(nearB, digit, false, LinkKind::Weak, shared);
    deduction.graph.chain(farB, digit, true, LinkKind::Strong, secondPair);
    return deduction;
}

std::string lockedCandidatesReason(const Deduction& d)
{
    return "in " + unitName(d.units.at(0)) + ", " + digitChar(d.digits.at(0)) + " lies only in "
        + groupName(d.cells) + (d.cells.size() == 2 ? ", both in " : ", all in ") + unitName(d.units.at(1));
}

} // namespace sudoku::human
