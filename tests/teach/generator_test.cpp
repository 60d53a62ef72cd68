// The generator, judged by code of its own: the counter for the single
// solution, the symmetry of the givens worked out cell by cell here, the
// rating for the level, and that no symmetric group of givens could be
// taken away.

#include "generator.h"
#include "ladder.h"
#include "loop_techniques.h"
#include "solution_counter.h"
#include "techniques/technique_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace sudoku {
namespace {

// Swaps the dots for blanks, the empty cells of the board handed to countSolutions. The string is
// taken by value, so the caller's puzzle keeps its dots, which isGiven relies on.
std::string onBoard(std::string puzzle)
{
    std::replace(puzzle.begin(), puzzle.end(), '.', ' ');
    return puzzle;
}

// The images of cell (row, column) under the symmetry, the cell itself included.
std::set<int> imagesOf(Symmetry symmetry, int row, int column)
{
    // Cells are numbered row * 9 + column from 0. The set merges images that coincide, so the
    // centre cell, 40, is a group of one under Rotate180.
    switch (symmetry) {
    case Symmetry::None:
        return { row * 9 + column };
    case Symmetry::Rotate180:
        return { row * 9 + column, (8 - row) * 9 + 8 - column };
    case Symmetry::Rotate90:
        // The cell and its three quarter turns: (row, column) goes to (column, 8 - row), then (8 -
        // row, 8 - column), then (8 - column, row). From row 0, column 1 that gives 1, 17, 79 and
        // 63.
        return { row * 9 + column, column * 9 + 8 - row, (8 - row) * 9 + 8 - column, (8 - column) * 9 + row };
    case Symmetry::Mirror:
        // Left and right change places and the row stays, so a cell of column 4 is its own image.
        return { row * 9 + column, row * 9 + 8 - column };
    case Symmetry::Diagonal:
        // Row and column change places: cell 2 (row 0, column 2) pairs with 18, and a cell with
        // equal row and column stands alone.
        return { row * 9 + column, column * 9 + row };
    }
    return {};
}

bool isGiven(const std::string& puzzle, int index)
{
    // Expects the dotted form; a blank from onBoard would count as a given.
    return puzzle[static_cast<std::size_t>(index)] != '.';
}

// One request to the generator. The level and symmetry are also what the finished puzzle is judged
// against.
struct GeneratorCase
{
    Level level;
    Symmetry symmetry;
    std::uint64_t seed;
    std::uint64_t index;
};

// Cheap levels more often than the expensive ones, every symmetry once.
const GeneratorCase Cases[] = {
    { Level::Easy, Symmetry::Rotate180, 1, 0 },
    { Level::Easy, Symmetry::None, 2, 5 },
    { Level::Easy, Symmetry::Rotate90, 3, 1 },
    { Level::Medium, Symmetry::Rotate180, 1, 0 },
    { Level::Medium, Symmetry::Mirror, 4, 2 },
    { Level::Hard, Symmetry::Rotate180, 1, 0 },
    { Level::Hard, Symmetry::Diagonal, 5, 3 },
    { Level::Expert, Symmetry::Rotate180, 1, 0 },
    { Level::Extreme, Symmetry::Rotate180, 1, 0 },
    { Level::Master, Symmetry::Rotate180, 1, 0 },
    { Level::Nightmare, Symmetry::Rotate180, 1, 0 },
};

TEST(Generator, PuzzlesHaveOneSolutionTheSymmetryTheLevelAndNoGivenToSpare)
{
    for (const GeneratorCase& c : Cases) {
        // An ASSERT that fails in this loop ends the whole test, later cases included, so the
        // trace has to say which case it was.
        SCOPED_TRACE(std::string(levelName(c.level)) + " " + std::string(symmetryName(c.symmetry)) + " seed "
            + std::to_string(c.seed) + " index " + std::to_string(c.index));
        const std::optional<GeneratedPuzzle> generated
            = generatePuzzle({ .level = c.level, .symmetry = c.symmetry, .seed = c.seed, .index = c.index });
        // Guards the dereference below, since the generator may return an empty optional.
        ASSERT_TRUE(generated);
        const std::string& puzzle = generated->puzzle;
        // The checks below index the string with cells 0 to 80, so its length has to be settled
        // first.
        ASSERT_EQ(puzzle.size(), 81u);
        ASSERT_TRUE(
            std::all_of(puzzle.begin(), puzzle.end(), [](char ch) { return ch == '.' || isDigitChar(ch); }));

        EXPECT_EQ(countSolutions(onBoard(puzzle)).kind, SolutionKind::Unique);

        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 9; ++column) {
                // Comparing each cell with all its images makes a group either wholly given or
                // wholly empty.
                for (const int image : imagesOf(c.symmetry, row, column))
                    EXPECT_EQ(isGiven(puzzle, image), isGiven(puzzle, row * 9 + column))
                        << "r" << row + 1 << "c" << column + 1 << " and its image " << image;
            }
        }

        // Rated afresh from the string alone, so that the rating the generator handed back can be
        // compared with it below.
        const Rating rating = ratePuzzle(puzzle);
        // A rating that needs a trial has no level, so this failure explains the one that would
        // follow on the next line.
        EXPECT_FALSE(rating.needsTrial);
        EXPECT_EQ(puzzleLevel(rating), c.level);
        EXPECT_EQ(ratingText(rating), ratingText(generated->rating));
        if (c.level == Level::Easy) {
            for (const TechniqueInfo* used : rating.used)
                EXPECT_TRUE(used == &NakedSingleTechnique || used == &HiddenSingleTechnique
                    || used == &CandidateScanTechnique)
                    << used->name;
        }
        // What the level promises is what the hardest step teaches.
        ASSERT_NE(rating.hardest, nullptr);
        EXPECT_EQ(techniqueLevel(*rating.hardest), c.level) << rating.hardest->name;

        // No symmetric group of givens can go: the solution would not stay
        // single or, for the levels that are kept while removing, the level
        // would rise.
        std::set<int> seen;
        // A group is tried once, at its lowest index: under Rotate180 a given at 0 also marks 80
        // as seen, and the loop skips it there.
        for (int index = 0; index < 81; ++index) {
            if (!isGiven(puzzle, index) || seen.contains(index))
                continue;
            const std::set<int> group = imagesOf(c.symmetry, index / 9, index % 9);
            seen.insert(group.begin(), group.end());
            std::string fewer = puzzle;
            // The whole group goes at once, since taking a single cell would break the symmetry.
            for (const int cell : group)
                fewer[static_cast<std::size_t>(cell)] = '.';
            const bool unique = countSolutions(onBoard(fewer)).kind == SolutionKind::Unique;
            // Relies on Level being ordered from easy to hard. For Easy and Medium a smaller
            // puzzle may still have one solution, provided its level is higher or it has none. For
            // the harder levels one solution is already a failure. An Easy or Medium puzzle that
            // lost its single solution goes to the else branch and passes.
            if (c.level <= Level::Medium && unique) {
                const std::optional<Level> level = puzzleLevel(ratePuzzle(fewer));
                EXPECT_TRUE(!level || *level > c.level) << "given r" << index / 9 + 1 << "c" << index % 9 + 1;
            } else {
                EXPECT_FALSE(unique) << "given r" << index / 9 + 1 << "c" << index % 9 + 1;
            }
        }
    }
}

TEST(Generator, APuzzleDependsOnTheSeedAndItsIndexAlone)
{
    const GeneratorRequest request {
        .level = Level::Easy, .symmetry = Symmetry::Rotate180, .seed = 7, .index = 3
    };
    const std::string first = generatePuzzle(request)->puzzle;
    // Another puzzle made in between does not change it.
    const std::string other = generatePuzzle({ .level = Level::Easy, .seed = 7, .index = 4 })->puzzle;
    // Asked again after a different index was generated, so state carried over from one call to
    // the next would show here.
    EXPECT_EQ(generatePuzzle(request)->puzzle, first);
    EXPECT_NE(other, first);
    // The same index as the first request under another seed: the seed has to matter too.
    EXPECT_NE(generatePuzzle({ .level = Level::Easy, .seed = 8, .index = 3 })->puzzle, first);
}

TEST(Generator, AStopThatAnswersTrueEndsWithNothing)
{
    // The callback asks to stop whenever it is consulted, and the result must then be an empty
    // optional, not a partly made puzzle.
    EXPECT_FALSE(generatePuzzle({ .level = Level::Extreme }, [] { return true; }));
}

TEST(GeneratorLevels, EveryTechniqueOfTheLadderHasItsLevel)
{
    struct LevelCase
    {
        const TechniqueInfo* technique;
        Level level;
    };
    // One name, one level: the loop's Naked Pair, Pointing and Hidden Pair
    // are the hint's.
    const LevelCase cases[] = {
        { &HiddenSingleTechnique, Level::Easy },
        { &NakedSingleTechnique, Level::Easy },
        { &CandidateScanTechnique, Level::Easy },
        { &human::NakedPair, Level::Medium },
        { &human::Pointing, Level::Medium },
        { &human::HiddenPair, Level::Medium },
        { &BandSegmentTechnique, Level::Medium },
        { &human::Claiming, Level::Medium },
        { &human::XWing, Level::Medium },
        { &human::Swordfish, Level::Hard },
        { &human::TwoStringKite, Level::Hard },
        { &human::NakedQuad, Level::Expert },
        { &human::HiddenQuad, Level::Expert },
        { &human::XYWing, Level::Expert },
        { &human::BugPlusOne, Level::Expert },
        { &human::SimpleColouring, Level::Extreme },
        { &human::XYChain, Level::Master },
        { &human::EmptyRectangle, Level::Master },
        { &human::FinnedXWing, Level::Master },
        { &human::XChain, Level::Master },
        { &human::AIC, Level::Master },
        { &human::ALSXZ, Level::Master },
        { &human::GroupedAIC, Level::Master },
        { &human::ContradictionForcingChain, Level::Nightmare },
        { &human::CellForcingChain, Level::Nightmare },
        { &human::DynamicForcingChain, Level::Nightmare },
    };
    for (const LevelCase& c : cases)
        EXPECT_EQ(techniqueLevel(*c.technique), c.level) << c.technique->name;
    // The table above pins the levels of chosen techniques. This pass asks just that each entry of
    // humanTechniques() has some level, so one added there without a level fails.
    for (const TechniqueInfo* technique : human::humanTechniques())
        EXPECT_TRUE(techniqueLevel(*technique).has_value()) << technique->name;
    // The trial has no level of its own, in line with puzzleLevel giving none to a rating that
    // needs one.
    EXPECT_FALSE(techniqueLevel(TrialTechnique).has_value());
}

TEST(GeneratorLevels, ThePuzzleTakesTheHighestLevelAndNoneForATrialOrSeveralSolutions)
{
    // Built by hand, with just the fields this test varies, so no puzzle has to be solved.
    Rating rating;
    rating.solutions = SolutionKind::Unique;
    // Easy, Expert, Expert, Medium: the highest is neither first nor last, so taking either end of
    // the list would fail.
    rating.used = { &HiddenSingleTechnique, &human::XYWing, &human::NakedQuad, &human::Pointing };
    EXPECT_EQ(puzzleLevel(rating), Level::Expert);
    rating.used = { &NakedSingleTechnique, &CandidateScanTechnique };
    EXPECT_EQ(puzzleLevel(rating), Level::Easy);
    // With no technique used the level falls back to the lowest, Easy, rather than to none.
    rating.used = {};
    EXPECT_EQ(puzzleLevel(rating), Level::Easy);
    rating.used = { &BandSegmentTechnique };
    EXPECT_EQ(puzzleLevel(rating), Level::Medium);
    rating.used = { &human::SimpleColouring, &human::XChain, &human::XYWing };
    EXPECT_EQ(puzzleLevel(rating), Level::Master);
    rating.used = { &human::CellForcingChain, &human::GroupedAIC, &human::SimpleColouring };
    EXPECT_EQ(puzzleLevel(rating), Level::Nightmare);
    // The techniques stay as they were, so the flag alone takes the level away.
    rating.needsTrial = true;
    EXPECT_FALSE(puzzleLevel(rating));
    // Cleared again so that the several solutions are the one reason left for having no level.
    rating.needsTrial = false;
    rating.solutions = SolutionKind::Multiple;
    EXPECT_FALSE(puzzleLevel(rating));
}

TEST(GeneratorLevels, NamesReadBack)
{
    // The casts need the enumerators to run from 0 to LevelCount - 1 without gaps.
    for (int level = 0; level < LevelCount; ++level)
        EXPECT_EQ(levelFromName(levelName(static_cast<Level>(level))), static_cast<Level>(level));
    for (const Symmetry symmetry :
        { Symmetry::None, Symmetry::Rotate180, Symmetry::Rotate90, Symmetry::Mirror, Symmetry::Diagonal })
        EXPECT_EQ(symmetryFromName(symmetryName(symmetry)), symmetry);
    // Levels in any case, as the menu writes them ("Expert") or the help does.
    EXPECT_EQ(levelFromName("Easy"), Level::Easy);
    EXPECT_EQ(levelFromName("EXPERT"), Level::Expert);
    EXPECT_EQ(levelFromName("Nightmare"), Level::Nightmare);
    // The whole name must match; beginning with a level's name is not enough.
    EXPECT_FALSE(levelFromName("Expertly"));
    EXPECT_FALSE(levelFromName(""));
    EXPECT_FALSE(symmetryFromName("rotate"));
}

TEST(GeneratorLevels, SymmetryGroupsCoverEveryCellOnceAndMapOntoThemselves)
{
    for (const Symmetry symmetry :
        { Symmetry::None, Symmetry::Rotate180, Symmetry::Rotate90, Symmetry::Mirror, Symmetry::Diagonal }) {
        SCOPED_TRACE(std::string(symmetryName(symmetry)));
        std::vector<int> count(81, 0);
        for (const std::vector<int>& group : symmetryGroups(symmetry)) {
            const std::set<int> cells(group.begin(), group.end());
            // Compared as sets, so the order within a group is free. A cell listed twice would
            // vanish in the set, but the count below catches it.
            EXPECT_EQ(cells, imagesOf(symmetry, group.front() / 9, group.front() % 9));
            for (const int cell : group)
                ++count[static_cast<std::size_t>(cell)];
        }
        // A cell left out counts 0 and one in two groups counts 2, so 81 ones mean the groups
        // split the board exactly.
        EXPECT_EQ(std::count(count.begin(), count.end(), 1), 81);
    }
}

} // namespace
} // namespace sudoku
