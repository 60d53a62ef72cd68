// The one reader of cells behind every puzzle text: one set of marks, three
// grammars, and the list grammar a strict part of the text grammar.

#include "puzzle_input.h"
#include "puzzle_line.h"
#include "puzzle_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace sudoku {
namespace {

constexpr std::string_view Puzzle
    = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

TEST(PuzzleLineScan, OneSetOfMarksReadByEachGrammar)
{
    const struct
    {
        char mark;
        bool text; // a cell in Text and GridRow
        bool list; // a cell in List
    } cases[] = {
        { '5', true, true },
        { '.', true, true },
        { '0', true, true },
        { '-', true, false },
        { '_', true, false },
        { '*', true, false },
        { 'x', false, false },
        { '+', false, false },
    };
    for (const auto& c : cases) {
        const std::string line(1, c.mark);
        for (const LineGrammar grammar : { LineGrammar::Text, LineGrammar::GridRow, LineGrammar::List }) {
            const ScannedLine scanned = scanPuzzleLine(line, grammar);
            const bool cell = grammar == LineGrammar::List ? c.list : c.text;
            EXPECT_EQ(scanned.cells, cell ? std::string(1, isDigitChar(c.mark) ? c.mark : '.') : "") << line;
            EXPECT_EQ(scanned.wrong, cell ? "" : line) << line;
            EXPECT_EQ(scanned.length, 1u) << line;
        }
    }
    // What each grammar steps over.
    const ScannedLine row = scanPuzzleLine("5 3 . | . 7 . :\t. . .", LineGrammar::GridRow);
    EXPECT_EQ(row.cells, "53..7....");
    EXPECT_TRUE(row.wrong.empty());
    const ScannedLine text = scanPuzzleLine("5 3 . | . 7", LineGrammar::Text);
    EXPECT_EQ(text.wrong, "|");
    EXPECT_EQ(text.wrongPosition, 4u);
    const ScannedLine list = scanPuzzleLine("5\xC3\xA9 3", LineGrammar::List);
    EXPECT_EQ(list.length, 4u) << "characters, not bytes";
    EXPECT_EQ(list.wrong, "\xC3\xA9");
    EXPECT_EQ(list.wrongPosition, 2u);
}

// Every line the command line reads as a puzzle is that puzzle when pasted.
TEST(PuzzleLineScan, AListLineReadsAsTheSamePuzzlePasted)
{
    const std::string line(Puzzle);
    std::string zeros = line;
    std::replace(zeros.begin(), zeros.end(), '.', '0');
    for (const std::string& text : { line, zeros, line + "\r", std::string(81, '.') }) {
        const cli::PuzzleLine parsed = cli::parsePuzzleLine(text);
        ASSERT_EQ(parsed.kind, cli::PuzzleLine::Kind::Puzzle) << text;
        std::string cells;
        for (const char given : parsed.givens)
            cells += given == EmptyCell ? '.' : given;
        EXPECT_EQ(parsePuzzleText(text), cells) << text;
    }
    // The text grammar reads more than a list line may hold.
    std::string dashes = line;
    std::replace(dashes.begin(), dashes.end(), '.', '-');
    EXPECT_EQ(parsePuzzleText(dashes), line);
    EXPECT_EQ(cli::parsePuzzleLine(dashes).problem, "character '-' at position 3 is not 1-9, '.' or '0'");
}

} // namespace
} // namespace sudoku
