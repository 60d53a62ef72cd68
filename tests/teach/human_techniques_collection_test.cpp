// The human techniques over real puzzles: every deduction any technique
// offers at any point where singles are stuck must agree with the puzzle's
// one solution, and its pattern must lie on empty cells.

#include "deduction.h"
#include "deduction_verifier.h"
#include "engine_fixtures.h"
#include "grid_singles.h"
#include "solution_counter.h"
#include "techniques/technique_support.h"
#include "techniques/technique_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>

namespace sudoku {
namespace {

using human::humanTechniques;
using human::PositionAnalysis;

using test::placeDigit;
using test::placeSingle;

// Whether text holds something written like a change: "r1c2-4", "r3c5=7".
bool readsLikeAChange(const std::string& text)
{
    // A change takes at least six characters, so the bound keeps text[at + 5] inside the text, and
    // a shorter text skips the loop. Adding 6 to the position, not taking it from the size, avoids
    // an unsigned wrap. A chain such as "r8c2=r4c2" does not match: a letter, not a digit, follows
    // its sign.
    for (std::size_t at = 0; at + 6 <= text.size(); ++at) {
        if (text[at] == 'r' && isDigitChar(text[at + 1]) && text[at + 2] == 'c' && isDigitChar(text[at + 3])
            && (text[at + 4] == '-' || text[at + 4] == '=' || text[at + 4] == '+')
            && isDigitChar(text[at + 5]))
            return true;
    }
    return false;
}

// What is wrong with a deduction on a position, given the solution; empty if nothing.
std::string faultOf(const Deduction& deduction, const Grid& position, const std::string& solution)
{
    // The first fault found is returned, so one call names one fault. A deduction without changes
    // needs its own check, because the loop over the changes would let it pass.
    if (deduction.changes.empty())
        return "no change";
    if (std::string links = test::graphFault(position, deduction); !links.empty())
        return links;
    if (std::string rectangle = test::rectangleFault(position, deduction); !rectangle.empty())
        return rectangle;
    for (const Change& change : deduction.changes) {
        // Cells count from 1, the solution's characters from 0. With the answer 7, placing 4 is a
        // fault and so is eliminating 7, while eliminating 4 passes.
        const int answer = solution[change.cell - 1] - '0';
        if (!position.isEmpty(change.cell))
            return "a change on a filled cell " + cellName(change.cell);
        if (!position.hasCandidate(change.cell, change.digit))
            return "a change of a candidate the cell does not hold: " + changesText({ change });
        if (change.kind == Change::Kind::Placement && change.digit != answer)
            return "a wrong placement " + changesText({ change });
        if (change.kind == Change::Kind::Elimination && change.digit == answer)
            return "the solution's digit eliminated: " + changesText({ change });
    }
    // Each change is looked up among those before it; an iterator equal to the end of that range
    // means it is new. The first has none before it, so the loop starts at 1.
    for (std::size_t i = 1; i < deduction.changes.size(); ++i) {
        if (std::find(deduction.changes.begin(), deduction.changes.begin() + static_cast<std::ptrdiff_t>(i),
                deduction.changes[i])
            != deduction.changes.begin() + static_cast<std::ptrdiff_t>(i))
            return "a change listed twice";
    }
    for (const int cell : patternCells(deduction)) {
        if (!position.isEmpty(cell))
            return "a filled pattern cell " + cellName(cell);
    }
    const std::string reason = deduction.technique->reason(deduction, Words::Compact);
    if (readsLikeAChange(reason))
        return "a reason that reads like a change: " + reason;
    if (const std::string plain = test::plainWordsFault(deductionText(deduction, Words::Plain));
        !plain.empty())
        return "in plain words, " + plain;
    return "";
}

// The techniques that look for a pattern, without the forcing chains (which
// follow candidates instead; forcing_chains_test.cpp judges them): each is
// tried at every stuck point here.
std::vector<const TechniqueInfo*> namedPatterns()
{
    // Keeps the order of humanTechniques(), on which the choice among equal scores in the test
    // below relies.
    std::vector<const TechniqueInfo*> patterns;
    for (const TechniqueInfo* technique : humanTechniques()) {
        if (technique->family != Family::ForcingChains)
            patterns.push_back(technique);
    }
    return patterns;
}

// A puzzle file and how many puzzles of it are played.
struct Collection
{
    const char* file;
    std::size_t count; // the first `count` puzzles
};

// Each puzzle is played as the hint would play it: singles until none is left, then all patterns
// tried on the same position, and the simplest deduction applied.
TEST(HumanTechniquesOverCollections, EveryDeductionAgreesWithTheSolution)
{
    // Counts by technique name the stuck states where it found something; operator[] gives 0 for
    // one that never did.
    std::map<std::string, int> fired;
    int stuckStates = 0;
    int solved = 0;
    int puzzles = 0;
    for (const Collection collection :
        { Collection { "top95.txt", 95 }, Collection { "top1465.txt", 300 } }) {
        std::vector<std::string> boards = test::puzzleCollection(collection.file);
        // Must hold before the resize, which would otherwise fill a short list up with empty
        // boards.
        ASSERT_GE(boards.size(), collection.count) << collection.file;
        boards.resize(collection.count);
        for (std::size_t number = 0; number < boards.size(); ++number) {
            std::string board = boards[number];
            std::replace_if(
                board.begin(), board.end(), [](char ch) { return !isDigitChar(ch); }, EmptyCell);
            const SolutionCount count = countSolutions(board);
            // Without a unique solution, count.solution would be no yardstick for the deductions.
            ASSERT_EQ(count.kind, SolutionKind::Unique) << collection.file << " " << number + 1;
            ++puzzles;
            Grid position = test::positionFrom(boards[number]);
            // Ends when the board is full or no pattern applies. faultOf has demanded at least one
            // change of a candidate still held, so a round that applies a deduction brings the
            // position forward.
            while (true) {
                while (placeSingle(position)) { }
                if (std::all_of(position.board.begin(), position.board.end(), isDigitChar)) {
                    ++solved;
                    break;
                }
                ++stuckStates;
                std::optional<Deduction> simplest;
                // One analysis serves all techniques of this round; it is built inside the loop
                // because the position changes from round to round.
                const PositionAnalysis analysis(position);
                for (const TechniqueInfo* technique : namedPatterns()) {
                    const std::optional<Deduction> deduction = technique->find(analysis);
                    if (!deduction)
                        continue;
                    ++fired[std::string(technique->name)];
                    ASSERT_EQ(deduction->technique, technique);
                    // Judged before anything is applied, since one wrong change would spoil the
                    // rest of the puzzle.
                    const std::string fault = faultOf(*deduction, position, count.solution);
                    ASSERT_EQ(fault, "") << collection.file << " puzzle " << number + 1 << ": "
                                         << deductionText(*deduction) << "\n"
                                         << test::pencilMarks(position);
                    // The ladder's choice: the lowest score, the earlier technique among equals.
                    if (!simplest || scoreOf(*deduction) < scoreOf(*simplest))
                        simplest = deduction;
                }
                // A puzzle no pattern can take further is no failure; it just does not count as
                // solved.
                if (!simplest)
                    break;
                // A forcing chain may score below a long chain of a pattern.
                const std::optional<Deduction> ladder = human::simplestHumanDeduction(position, true);
                ASSERT_TRUE(ladder.has_value());
                if (ladder->technique->family == Family::ForcingChains)
                    ASSERT_LE(scoreOf(*ladder), scoreOf(*simplest));
                else
                    ASSERT_EQ(ladder, simplest);
                // The patterns' own choice is applied even where the ladder prefers a forcing
                // chain, so the walk goes through positions reached by named patterns and singles
                // alone.
                applyDeduction(position, *simplest);
                for (const Change& change : simplest->changes) {
                    if (change.kind == Change::Kind::Placement)
                        placeDigit(position, change.cell, change.digit);
                }
            }
        }
    }
    std::cout << puzzles << " puzzles, " << solved << " solved without a trial, " << stuckStates
              << " states where singles are stuck\n";
    for (const TechniqueInfo* technique : namedPatterns())
        std::cout << "  " << technique->name << ": " << fired[std::string(technique->name)] << "\n";
    // Every technique finds something somewhere in these puzzles.
    for (const TechniqueInfo* technique : namedPatterns())
        EXPECT_GT(fired[std::string(technique->name)], 0) << technique->name;
}

} // namespace
} // namespace sudoku
