// The puzzles that fill a book: generated as `generate` makes them, or read
// from a list, each with its answer and level note.

#include "book_puzzles.h"

#include <gtest/gtest.h>

#include <sstream>

namespace sudoku::paper {
namespace {

const std::string Puzzle
    = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

TEST(BookPuzzles, AGeneratedPuzzleIsTheGeneratorsOfTheSameSeedAndIndexWithItsAnswer)
{
    const std::optional<BookPuzzle> made = generatedBookPuzzle(Level::Medium, 11, 2, true);
    ASSERT_TRUE(made);
    const std::optional<GeneratedPuzzle> generated
        = generatePuzzle({ .level = Level::Medium, .symmetry = Symmetry::Rotate180, .seed = 11, .index = 2 });
    ASSERT_TRUE(generated);
    EXPECT_EQ(made->givens, generated->puzzle);
    ASSERT_EQ(made->solution.size(), 81u);
    for (std::size_t i = 0; i < 81; ++i) {
        if (made->givens[i] != '.') {
            EXPECT_EQ(made->solution[i], made->givens[i]) << i;
        }
    }
    EXPECT_TRUE(made->note.starts_with("medium")) << made->note;
    EXPECT_EQ(made->note, levelNote(generated->rating));

    EXPECT_FALSE(generatedBookPuzzle(Level::Hard, 11, 0, false, [] { return true; }));
}

// The technique a note names is one the puzzle needs, of the puzzle's own
// level, and none of that level it needs scores higher.
TEST(BookPuzzles, ANoteNamesTheHardestTechniqueOfThePuzzlesLevel)
{
    for (const Level level : { Level::Medium, Level::Hard, Level::Expert }) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            const std::optional<GeneratedPuzzle> made = generatePuzzle(
                { .level = level, .symmetry = Symmetry::Rotate180, .seed = seed, .index = 0 });
            ASSERT_TRUE(made);
            const std::string note = levelNote(made->rating);
            const std::string prefix = std::string(levelName(level)) + ", ";
            ASSERT_TRUE(note.starts_with(prefix)) << note;
            const std::string name = note.substr(prefix.size());
            int score = -1;
            int highest = -1;
            for (const TechniqueInfo* technique : made->rating.used) {
                if (techniqueLevel(*technique) != level)
                    continue;
                highest = std::max(highest, technique->score);
                if (technique->name == name)
                    score = technique->score;
            }
            EXPECT_GE(score, 0) << note << ": not a technique of the level that the puzzle needs";
            EXPECT_EQ(score, highest) << note;
        }
    }
}

TEST(BookPuzzles, NotesSayTheLevelOrWhyThereIsNone)
{
    const struct
    {
        std::string givens;
        std::string note;
        bool answered;
    } cases[] = {
        { Puzzle, "easy, ", true },
        { std::string(81, '.'), "no level: more than one solution", false },
        { "11" + std::string(79, '.'), "no level: no solution", false },
        // Beyond every forcing chain but the nested one, the last named rung.
        { "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..",
            "nightmare, Nested Forcing Chain", true },
    };
    for (const auto& c : cases) {
        const BookPuzzle puzzle = bookPuzzle(c.givens, true);
        EXPECT_TRUE(puzzle.note.starts_with(c.note)) << c.givens << ": " << puzzle.note;
        EXPECT_EQ(puzzle.solution.empty(), !c.answered) << c.givens;
        EXPECT_EQ(puzzle.givens, c.givens);
        EXPECT_TRUE(bookPuzzle(c.givens, false).note.empty());
    }
}

TEST(BookPuzzles, AListIsReadWholeOrRefusedByItsFirstBadLine)
{
    std::istringstream lines(Puzzle + "\n\n" + std::string(80, '.') + "1\n");
    EXPECT_EQ(readPuzzleList(lines), (std::vector<std::string> { Puzzle, std::string(80, '.') + "1" }));

    std::istringstream grid(" . . 3 | . 2 . | 6 . .\n9 . . 3 . 5 . . 1\n. . 1 8 . 6 4 . .\n"
                            ". . 8 1 . 2 9 . .\n7 . . . . . . . 8\n. . 6 7 . 8 2 . .\n"
                            ". . 2 6 . 9 5 . .\n8 . . 2 . 3 . . 9\n. . 5 . 1 . 3 . .\n");
    EXPECT_EQ(readPuzzleList(grid), std::vector<std::string> { Puzzle });

    const struct
    {
        std::string text;
        std::string message;
    } bad[] = {
        { Puzzle + "\n" + Puzzle.substr(1) + "\n", "line 2: " },
        { "\n\n", "no puzzle in the list" },
        { "", "no puzzle in the list" },
    };
    for (const auto& c : bad) {
        std::istringstream in(c.text);
        try {
            readPuzzleList(in);
            ADD_FAILURE() << "read: " << c.text;
        } catch (const BookInputError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
        }
    }
}

TEST(BookPuzzles, AListOfMoreThanABookHoldsIsRefused)
{
    std::string text;
    for (int i = 0; i <= MaxBookPuzzles; ++i)
        text += Puzzle + "\n";
    std::istringstream in(text);
    EXPECT_THROW(readPuzzleList(in), BookInputError);
}

} // namespace
} // namespace sudoku::paper
