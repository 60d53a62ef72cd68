#pragma once

// What the human techniques share: the 27 units as numbers, sets of cells as
// bit sets, a position's candidates indexed by unit and digit, the words that
// several reasons use, and the searches that several techniques run with a
// different size (subsets and fish).
//
// Units are numbered 0..26: rows 0..8, columns 9..17, boxes 18..26. Inside a
// unit, cell k (0..8) is the k-th cell of unitCells: rows and columns in
// reading order, a box row by row.

#include "bit_tricks.h"
#include "deduction.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sudoku::human {

inline constexpr int UnitCount = 27;

constexpr int rowUnit(int cell)
{
    return rowOf(cell);
}
constexpr int columnUnit(int cell)
{
    return 9 + columnOf(cell);
}
constexpr int boxUnit(int cell)
{
    return 18 + boxIndexOf(cell);
}
constexpr Unit unitAt(int unit)
{
    const auto index = static_cast<std::uint8_t>(unit % 9);
    return { unit < 9 ? UnitKind::Row : unit < 18 ? UnitKind::Column : UnitKind::Box, index };
}

// The cells of every unit, by unit number 0..26.
inline constexpr std::array<UnitCells, UnitCount> UnitCellTable = [] {
    std::array<UnitCells, UnitCount> table {};
    for (int unit = 0; unit < UnitCount; ++unit)
        table[unit] = unitCells(unitAt(unit));
    return table;
}();

// Bits set in a word. Without a popcount instruction in the target,
// std::popcount is a library call, and sets are counted on every search.
constexpr int bitCount(std::uint64_t word)
{
    word -= (word >> 1) & 0x5555555555555555U;
    word = (word & 0x3333333333333333U) + ((word >> 2) & 0x3333333333333333U);
    word = (word + (word >> 4)) & 0x0f0f0f0f0f0f0f0fU;
    return static_cast<int>((word * 0x0101010101010101U) >> 56);
}

// A set of cells 1..81 as two machine words.
struct CellSet
{
    std::uint64_t low = 0; // cells 1..64
    std::uint64_t high = 0; // cells 65..81

    constexpr void add(int cell)
    {
        if (cell <= 64)
            low |= std::uint64_t { 1 } << (cell - 1);
        else
            high |= std::uint64_t { 1 } << (cell - 65);
    }
    constexpr void remove(int cell)
    {
        if (cell <= 64)
            low &= ~(std::uint64_t { 1 } << (cell - 1));
        else
            high &= ~(std::uint64_t { 1 } << (cell - 65));
    }
    constexpr bool has(int cell) const
    {
        return cell <= 64 ? ((low >> (cell - 1)) & 1) != 0 : ((high >> (cell - 65)) & 1) != 0;
    }
    constexpr bool empty() const { return low == 0 && high == 0; }
    constexpr int count() const { return bitCount(low) + bitCount(high); }
    // The lowest cell; the set must not be empty.
    constexpr int first() const { return low != 0 ? std::countr_zero(low) + 1 : std::countr_zero(high) + 65; }
    // The highest cell; the set must not be empty.
    constexpr int last() const
    {
        return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(low);
    }
    constexpr CellSet operator&(const CellSet& other) const { return { low & other.low, high & other.high }; }
    constexpr CellSet operator|(const CellSet& other) const { return { low | other.low, high | other.high }; }
    // The cells of this set that are not in `other`.
    constexpr CellSet without(const CellSet& other) const { return { low & ~other.low, high & ~other.high }; }
    friend constexpr bool operator==(const CellSet&, const CellSet&) = default;

    // Calls f(cell) for every cell, ascending.
    template<typename F> constexpr void forEach(F&& f) const
    {
        for (std::uint64_t bits = low; bits != 0; bits &= bits - 1)
            f(std::countr_zero(bits) + 1);
        for (std::uint64_t bits = high; bits != 0; bits &= bits - 1)
            f(std::countr_zero(bits) + 65);
    }
};

constexpr CellSet singleCell(int cell)
{
    CellSet set;
    set.add(cell);
    return set;
}

// The 20 cells that share a row, column or box with a cell (not the cell).
inline constexpr std::array<CellSet, CellCount> PeerTable = [] {
    std::array<CellSet, CellCount> table {};
    for (int a = 1; a <= CellCount; ++a) {
        for (int b = 1; b <= CellCount; ++b) {
            if (a != b
                && (rowOf(a) == rowOf(b) || columnOf(a) == columnOf(b) || boxIndexOf(a) == boxIndexOf(b)))
                table[a - 1].add(b);
        }
    }
    return table;
}();

inline const CellSet& peersOf(int cell)
{
    return PeerTable[cell - 1];
}
inline bool sees(int a, int b)
{
    return peersOf(a).has(b);
}

// A unit holding two cells that see each other: their row, else their
// column, else their box.
constexpr int sharedUnit(int a, int b)
{
    if (rowOf(a) == rowOf(b))
        return rowUnit(a);
    return columnOf(a) == columnOf(b) ? columnUnit(a) : boxUnit(a);
}

// The cells of every unit as a set, by unit number 0..26.
inline constexpr std::array<CellSet, UnitCount> UnitSetTable = [] {
    std::array<CellSet, UnitCount> table {};
    for (int unit = 0; unit < UnitCount; ++unit) {
        for (const int cell : UnitCellTable[unit])
            table[unit].add(cell);
    }
    return table;
}();

inline const CellSet& unitSet(int unit)
{
    return UnitSetTable[unit];
}
// A conjugate pair: the only two places of a digit in a unit (a strong
// link: one of the two holds the digit).
struct StrongLink
{
    std::uint8_t unit = 0; // 0..26
    std::uint8_t from = 0; // the cell first in the unit's order
    std::uint8_t to = 0;
};

// An almost locked set: n cells of one unit (n = 1..4) holding n + 1 digits
// between them. Kept from one of its digits, the set is locked: its other n
// digits fill its n cells, so each of them lies somewhere in the set.
struct AlmostLockedSet
{
    CellSet cells;
    CandidateMask digits = 0;
    std::uint8_t unit = 0; // 0..26: the first unit, in unit order, that holds every cell
    std::array<CellSet, DigitCount> cellsWith {}; // by digit - 1: its cells holding the digit
    // By digit - 1: the cells that see every one of its cells holding the
    // digit (where the digit would go if the set were kept from it).
    std::array<CellSet, DigitCount> seeingWith {};

    int size() const { return cells.count(); }
    const CellSet& with(int digit) const { return cellsWith[digit - 1]; }
    const CellSet& seeing(int digit) const { return seeingWith[digit - 1]; }
};

// The cells that see every cell of a set (none of the set itself).
CellSet seenByAll(const CellSet& cells);

// The restricted commons of two sets apart: the digits of both whose every
// place in the one sees every place in the other, so that at most one of the
// two sets holds the digit.
CandidateMask restrictedCommons(const AlmostLockedSet& a, const AlmostLockedSet& b);
// An almost locked set's node for one of its digits (its cells in order).
Inference almostLockedSetNode(
    const AlmostLockedSet& set, int digit, bool on, LinkKind link, int from, Unit unit = {});

// What every finder reads of a position, built once per position: the
// candidates indexed three ways, the strong links, the bivalue cells, the
// box-line groups and the almost locked sets. Filled cells count as holding
// no candidate, whatever their mask says.
class ChainNetwork;

struct PositionAnalysis
{
    std::array<CandidateMask, CellCount> marks {}; // by cell - 1
    // places[unit][digit - 1]: bit k set when cell k of the unit holds the digit
    std::array<std::array<std::uint16_t, DigitCount>, UnitCount> places {};
    std::array<CellSet, DigitCount> cellsWith {}; // by digit - 1
    CellSet emptyCells;
    CellSet bivalue; // cells holding exactly two candidates
    // Every strong link of each digit (by digit - 1), units in order.
    std::array<std::vector<StrongLink>, DigitCount> strongLinks {};
    // groups[box][line][digit - 1]: the digit's candidates where a box meets
    // one of its lines (line 0..2 its rows top down, 3..5 its columns left to
    // right), the nodes of grouped chains.
    std::array<std::array<std::array<CellSet, DigitCount>, 6>, 9> groups {};
    // Every almost locked set of one to four cells, each cell set once (the
    // sets of a box-line intersection under their line): by unit, then by
    // size, then in the order of the unit's cells.
    std::vector<AlmostLockedSet> almostLockedSets {};

    explicit PositionAnalysis(const Grid& position);

    // The chain network of the position (chain_network.h): of its
    // candidates alone, or with its groups and almost locked sets; built on
    // first use and walked by every technique that needs it.
    const ChainNetwork& chainNetwork(bool grouped) const;

    CandidateMask at(int cell) const { return marks[cell - 1]; }
    bool has(int cell, int digit) const { return (marks[cell - 1] & digitBit(digit)) != 0; }
    std::uint16_t placesOf(int unit, int digit) const { return places[unit][digit - 1]; }
    const CellSet& withDigit(int digit) const { return cellsWith[digit - 1]; }
    const CellSet& bivalueCells() const { return bivalue; }
    const std::vector<StrongLink>& strongLinksOf(int digit) const { return strongLinks[digit - 1]; }

private:
    // A copy builds its own: the network points into the analysis it was
    // built from.
    struct NetworkCache
    {
        NetworkCache() = default;
        NetworkCache(const NetworkCache&) { }
        NetworkCache& operator=(const NetworkCache&)
        {
            networks = {};
            return *this;
        }
        ~NetworkCache() = default;
        std::array<std::shared_ptr<const ChainNetwork>, 2> networks; // candidates alone, grouped
    };
    mutable NetworkCache m_networkCache;
};

// The cells of a unit picked by a bit mask of unit positions.
CellSet cellsAt(int unit, std::uint16_t positions);
inline int candidateCount(CandidateMask mask)
{
    return bits::NumBitsSet(mask);
}

// Changes, always listed by cell and then by digit.
void eliminate(Deduction& deduction, int cell, int digit);
void eliminate(Deduction& deduction, const CellSet& cells, int digit);
void addCells(Deduction& deduction, const CellSet& cells);

// Calls f(chosen) for every choice of `size` (1..4) of the first `count`
// items, in lexicographic order; chosen holds the item numbers, ascending.
// Stops and returns true as soon as f returns true.
template<typename F> bool forEachCombination(int count, int size, F&& f)
{
    std::array<int, 4> chosen {};
    for (int i = 0; i < size; ++i)
        chosen[i] = i;
    if (size > count)
        return false;
    while (true) {
        if (f(chosen))
            return true;
        int i = size - 1;
        while (i >= 0 && chosen[i] == count - size + i)
            --i;
        if (i < 0)
            return false;
        ++chosen[i];
        for (int j = i + 1; j < size; ++j)
            chosen[j] = chosen[j - 1] + 1;
    }
}

// --- Words ---
//
// A reason is said in the words asked for (Words in technique.h): it builds
// its text from these helpers and those of deduction.h (cellGroupName,
// changeText), passing the words on, so that the window's plain words need
// nothing of its own. A cell group is never written by hand, and digits that
// follow a unit's name go through theDigits.

// "3", "3 and 8", "3, 5 and 8" (or with "or").
std::string digitList(CandidateMask digits, std::string_view conjunction = "and");
// Digits right after a unit's name, where a bare digit would read as one
// more unit ("in column 4, 5 and 7 lie ..."): "5 and 7" (Compact), "the
// digits 5 and 7", "the digit 5" (Plain).
std::string theDigits(CandidateMask digits, Words words);
// The pattern digits of a deduction as a mask.
CandidateMask digitMask(const Deduction& deduction);
// "rows 2 and 6", "columns 1, 4 and 8": units of one kind.
std::string unitList(const std::vector<Unit>& units);
std::vector<int> toCells(const std::vector<std::uint8_t>& cells);
// "r4c4, r5c6" or "r4c456" (Plain: "r4c4 and r5c6", "r4c4, r4c5 and
// r4c6"): a group of pattern cells.
std::string groupName(const std::vector<std::uint8_t>& cells, Words words);

// --- Searches shared by techniques that differ only in size ---

// The words the techniques of one family share: "r1c23 hold only 4 and 7 in
// row 1", "in row 2, 4 and 7 lie only in r2c58", "in rows 2 and 5, 6 lies
// only in columns 3 and 7".
std::string nakedSubsetReason(const Deduction& d, Words words);
std::string hiddenSubsetReason(const Deduction& d, Words words);
std::string fishReason(const Deduction& d, Words words);

// `size` cells of one unit that together hold only `size` digits.
std::optional<Deduction> findNakedSubset(
    const PositionAnalysis& grid, int size, const TechniqueInfo& technique);
// `size` digits of one unit that together lie in only `size` cells.
std::optional<Deduction> findHiddenSubset(
    const PositionAnalysis& grid, int size, const TechniqueInfo& technique);
// What a fish may have besides its base and cover lines.
enum class Fins : std::uint8_t {
    None, // every place of the digit in the base lines lies in a cover line
    Finned, // the rest (the fins) lie in one box, and each base line keeps two places in the covers
    Sashimi, // the same, but some base line keeps only one place in the covers
};

// A digit that lies in `size` rows only in `size` columns, or the other way
// round; with fins, only in those columns or in the fins, all in one box (a
// cell in the covers that sees every fin loses the digit). units: base lines,
// then cover lines; cells: every place of the digit in the base lines, fins
// included. The first such fish in the order digit, rows before columns,
// base lines, covers.
std::optional<Deduction> findFish(
    const PositionAnalysis& grid, int size, const TechniqueInfo& technique, Fins fins = Fins::None);
// The fins of a fish's deduction: its cells in none of its cover lines.
std::vector<int> fishFins(const Deduction& d);
// "in rows 2 and 6, 4 lies only in columns 3 and 7, besides the fin r2c9 in box 3".
std::string finnedFishReason(const Deduction& d, Words words);

// A single-digit chain: nodes of one digit (a candidate, or a group: the
// digit's places where a box meets a line), each linked to the one before
// it, strongly (the two are the digit's only places in a unit) and weakly
// (both lie in one unit) by turns, starting and ending with a strong link.
// One of its two ends holds the digit, so a cell that sees every cell of
// both ends loses it. The shortest such chain of at least four nodes (one
// group at least when `grouped`, else candidates only), the first of that
// length in the order digit, first node; nothing when none removes a
// candidate. graph: the nodes, the first the premise (off), then on and off
// by turns; score: the chain's.
std::optional<Deduction> findDigitChain(
    const PositionAnalysis& grid, const TechniqueInfo& technique, bool grouped);
// "7 r1c1=r1c8-r5c8=r5c5, so r1c1 or r5c5 holds 7": the chain of a
// single-digit deduction's graph, '=' a strong link and '-' a weak one. In
// plain words each node is said true or false in turn: "if r1c1 is not 7,
// then r1c8 is 7, r5c8 is not 7 and r5c5 is 7; so r1c1 or r5c5 holds 7".
std::string digitChainText(const Deduction& d, Words words);
// A node of one digit: a candidate node for one cell, else a group node.
Inference digitNode(const CellSet& cells, int digit, bool on, LinkKind link, int from, int unit);
// The chain techniques' scores: `base` and what their length adds.
int chainScore(int base, int nodes);

// "in box 1, 6 lies only in r1c1 and r1c3, both in row 1": the reason of Pointing
// and Claiming (units: the unit the digit is looked at in, then the other).
std::string lockedCandidatesReason(const Deduction& d, Words words);
// Pointing and Claiming: `cells`, the cells of unit `from` that hold the
// digit, all lie in unit `into` as well, so the rest of `into` loses it.
// Nothing when they do not, or when `into` has no other such cell.
std::optional<Deduction> lockedCandidates(const PositionAnalysis& grid, const TechniqueInfo& technique,
    int from, int into, int digit, const CellSet& cells);

// Two conjugate pairs of one digit (strong links) joined where one end of
// each shares a unit (the weak link): one of the two far ends holds the
// digit. graph: far end, near end, near end, far end; units: the first
// pair's unit, the second pair's unit, the shared unit.
std::string twoStrongLinksReason(const Deduction& deduction, Words words);
// The deduction of such a pattern (Skyscraper, 2-String Kite): `removed`
// lose the digit; the pattern cells and links in the order above.
Deduction twoStrongLinks(const TechniqueInfo& technique, int digit, const CellSet& removed,
    const std::array<int, 4>& ends, Unit firstPair, Unit secondPair, Unit shared);

} // namespace sudoku::human
