/*
 * Builds book entries from a caller's text or from the generator, and reads lists of puzzles into
 * the text that bookPuzzle takes. Both kinds of entry get their answer from countSolutions and,
 * when asked, a note from levelNote. Empty cells change their spelling on the way: boardOf turns
 * them into blanks for the counter, while bookPuzzle and readPuzzleList hand out dots.
 */
#include "book_puzzles.h"

#include "ladder.h"
#include "puzzle_input.h"
#include "solution_counter.h"

#include <istream>

namespace sudoku::paper {

namespace {

// The generator's symmetry when `generate` is given none.
constexpr Symmetry BookSymmetry = Symmetry::Rotate180;

// The length is kept and not checked here, so a short text stays short; '0', '.' and any other
// non-digit become a blank.
std::string boardOf(std::string_view givens)
{
    std::string board(givens);
    for (char& cell : board) {
        if (cell < '1' || cell > '9')
            cell = ' ';
    }
    return board;
}

} // namespace

std::string levelNote(const Rating& rating)
{
    if (const std::optional<Level> level = puzzleLevel(rating)) {
        // The technique that puts the puzzle at its level, the one of the
        // highest score where several do: a higher score of a lower level
        // (a loop technique beside a human one) would say less.
        const TechniqueInfo* named = nullptr;
        for (const TechniqueInfo* technique : rating.used) {
            // With a hard technique of score 40 and an easier-level one of score 50, the first is
            // named. On equal scores the earlier in the list stays.
            if (techniqueLevel(*technique) == level && (!named || technique->score > named->score))
                named = technique;
        }
        std::string note(levelName(*level));
        if (named)
            note += ", " + std::string(named->name);
        return note;
    }
    if (rating.solutions == SolutionKind::None)
        return "no level: no solution";
    if (rating.solutions == SolutionKind::Multiple)
        return "no level: more than one solution";
    return "no level: needs a trial";
}

BookPuzzle bookPuzzle(std::string_view givens, bool note)
{
    const std::string board = boardOf(givens);
    BookPuzzle puzzle;
    puzzle.givens = board;
    for (char& cell : puzzle.givens) {
        if (cell == ' ')
            cell = '.';
    }
    SolutionCount count = countSolutions(board);
    // Without a unique solution the field stays empty, and layoutBook then leaves the puzzle out
    // of the answer pages.
    if (count.kind == SolutionKind::Unique)
        puzzle.solution = std::move(count.solution);
    if (note)
        puzzle.note = levelNote(ratePuzzle(puzzle.givens));
    return puzzle;
}

std::optional<BookPuzzle> generatedBookPuzzle(
    Level level, std::uint64_t seed, std::uint64_t index, bool note, const std::function<bool()>& stop)
{
    const GeneratorRequest request { .level = level, .symmetry = BookSymmetry, .seed = seed, .index = index };
    const std::optional<GeneratedPuzzle> made = generatePuzzle(request, stop);
    if (!made)
        return std::nullopt;
    BookPuzzle puzzle;
    puzzle.givens = made->puzzle;
    puzzle.solution = countSolutions(boardOf(made->puzzle)).solution;
    // The generator's result carries its rating, so the puzzle is not rated again as in
    // bookPuzzle.
    if (note)
        puzzle.note = levelNote(made->rating);
    return puzzle;
}

std::vector<std::string> readPuzzleList(std::istream& in)
{
    std::vector<std::string> puzzles;
    cli::PuzzleReader reader(in);
    cli::PuzzleRecord record;
    while (reader.next(record)) {
        if (!record.isPuzzle)
            throw BookInputError("line " + std::to_string(record.lineNumber) + ": " + record.problem);
        // Tested before the puzzle is added: number 1000 still goes in, and one more throws.
        if (puzzles.size() == static_cast<std::size_t>(MaxBookPuzzles))
            throw BookInputError("more than " + std::to_string(MaxBookPuzzles) + " puzzles");
        puzzles.push_back(boardOf(std::string_view(record.givens.data(), record.givens.size())));
        for (char& cell : puzzles.back()) {
            if (cell == ' ')
                cell = '.';
        }
    }
    // Asked before the empty test, so that a stream that broke before its first puzzle is reported
    // as a read failure and not as an empty list.
    if (in.bad())
        throw BookInputError("the puzzles could not be read");
    if (puzzles.empty())
        throw BookInputError("no puzzle in the list");
    return puzzles;
}

} // namespace sudoku::paper
