// Death Blossom: a stem cell of two or three candidates, and for each of
// them a petal, an almost locked set whose every place of that digit sees
// the stem. Whichever digit the stem holds, its petal holds none of it, so
// the petal is locked without it and holds every other digit of its own. A
// digit z that every petal holds and the stem does not is then in one of the
// petals, and a cell outside them that sees every z of all of them loses z.
// The blossom with the fewest cells is given.

#include "technique_support.h"
#include "technique_table.h"

#include <limits>

namespace sudoku::human {

namespace {

// graph: for each digit of the stem, ascending, the stem with it, the
// digit's petal without it, the petal with z.
std::string reason(const Deduction& d, Words words)
{
    const InferenceGraph& graph = d.graph;
    const std::string stem = groupName(graph[0].cells, words);
    const char z = digitChar(graph[2].digit);
    CandidateMask digits = 0;
    std::string petals;
    for (std::size_t i = 0; i + 2 < graph.size(); i += 3) {
        digits |= digitBit(graph[i].digit);
        petals += (petals.empty() ? "for " : ", for ") + std::string(1, digitChar(graph[i].digit))
            + " the petal " + groupName(graph[i + 1].cells, words);
    }
    return "the stem " + stem + " holds only " + digitList(digits)
        + ", and each of them has a petal, an almost locked set whose places of that digit all see the "
          "stem: "
        + petals + "; whichever digit the stem holds, its petal is locked without it and holds " + z + ", so "
        + z + " is in one of the petals";
}

// A set that can be the petal of a stem digit, and the cells it would let
// lose z: those holding z that see its every z.
struct Petal
{
    std::size_t set = 0;
    CellSet targets;
};

// The search of one stem and one z: a petal for each stem digit from
// `petals`, the petals apart, the cells that see every z of all of them.
struct Blossom
{
    const std::vector<AlmostLockedSet>& sets;
    const std::vector<std::vector<Petal>>& petals; // by stem digit, in order
    std::vector<std::size_t> chosen {};
    std::vector<std::size_t> best {};
    int bestCells = std::numeric_limits<int>::max();
    CellSet bestTargets {};

    void grow(std::size_t digit, CellSet used, CellSet targets, int cells)
    {
        if (cells >= bestCells || targets.empty())
            return;
        if (digit == petals.size()) {
            best = chosen;
            bestCells = cells;
            bestTargets = targets;
            return;
        }
        for (const Petal& petal : petals[digit]) {
            const AlmostLockedSet& set = sets[petal.set];
            if (!(set.cells & used).empty())
                continue;
            chosen.push_back(petal.set);
            grow(digit + 1, used | set.cells, (targets & petal.targets).without(set.cells),
                cells + set.size());
            chosen.pop_back();
        }
    }
};

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    const std::vector<AlmostLockedSet>& sets = grid.almostLockedSets;
    int bestCells = std::numeric_limits<int>::max();
    std::optional<Deduction> best;
    grid.emptyCells.forEach([&](int stem) {
        const CandidateMask stemDigits = grid.at(stem);
        const int count = candidateCount(stemDigits);
        if (count < 2 || count > 3)
            return;
        for (int z = 1; z <= DigitCount; ++z) {
            if ((stemDigits & digitBit(z)) != 0)
                continue;
            std::vector<std::vector<Petal>> petals;
            std::vector<int> stemList;
            for (int digit = 1; digit <= DigitCount; ++digit) {
                if ((stemDigits & digitBit(digit)) == 0)
                    continue;
                stemList.push_back(digit);
                std::vector<Petal>& ofDigit = petals.emplace_back();
                for (std::size_t i = 0; i < sets.size(); ++i) {
                    const AlmostLockedSet& set = sets[i];
                    const CandidateMask both = digitBit(digit) | digitBit(z);
                    if ((set.digits & both) != both || set.cells.has(stem)
                        || !set.with(digit).without(peersOf(stem)).empty())
                        continue;
                    ofDigit.push_back({ i, set.seeing(z) & grid.withDigit(z) });
                }
            }
            Blossom blossom { sets, petals };
            blossom.bestCells = bestCells;
            blossom.grow(0, singleCell(stem), grid.withDigit(z), 1);
            if (blossom.best.empty())
                continue;
            Deduction deduction { &DeathBlossom, {}, {}, {}, {}, {} };
            eliminate(deduction, blossom.bestTargets, z);
            deduction.cells.push_back(static_cast<std::uint8_t>(stem));
            InferenceGraph& graph = deduction.graph;
            for (std::size_t i = 0; i < stemList.size(); ++i) {
                const AlmostLockedSet& petal = sets[blossom.best[i]];
                const int digit = stemList[i];
                addCells(deduction, petal.cells);
                deduction.digits.push_back(static_cast<std::uint8_t>(digit));
                deduction.units.push_back(unitAt(petal.unit));
                const int from = graph.add(candidateNode(stem, digit, true));
                graph.add(almostLockedSetNode(petal, digit, false, LinkKind::Weak, from));
                graph.add(
                    almostLockedSetNode(petal, z, true, LinkKind::Strong, from + 1, unitAt(petal.unit)));
            }
            deduction.digits.push_back(static_cast<std::uint8_t>(z));
            deduction.score = DeathBlossom.score + chainLengthIncrement(static_cast<int>(graph.size()));
            bestCells = blossom.bestCells;
            best = std::move(deduction);
        }
    });
    return best;
}

} // namespace

const TechniqueInfo DeathBlossom {
    .name = "Death Blossom",
    .family = Family::AlmostLockedSets,
    .score = 74,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "A stem cell with two or three candidates, and for each of them a petal: an almost locked set (a group "
      "of cells in one unit holding one digit more than it has cells) whose places of that candidate all see "
      "the stem. Whichever digit the stem holds, its petal loses that digit and must hold all of its others. "
      "So a digit Z that every petal holds, and the stem does not, lies in one of the petals, and a cell "
      "that "
      "sees every Z of all the petals loses Z.",
};

} // namespace sudoku::human
