#pragma once

// Fixtures for the tests: boards from 81-character strings ('.' or '0' for
// an empty cell), recording painters, and the public puzzle collections.

#include "canvas.h"
#include "cell_painter.h"
#include "form_driver.h"
#include "puzzle_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace sudoku::test {

// New-puzzle state (all candidates, move 1) with the digits of `board`
// written in and every empty cell's candidates reduced to what its box, row
// and column leave open. Nothing runs and nothing is painted.
void loadBoard(PuzzleState& state, std::string_view board);
// Sets the candidates of a cell from a string of digits, e.g. "38".
void setCandidateDigits(PuzzleState& state, int cell, std::string_view digits);
CandidateMask mask(std::string_view digits);
std::string candidateString(CandidateMask mask);

struct PaintEvent
{
    int cell = 0;
    CellLook look;
    friend bool operator==(const PaintEvent&, const PaintEvent&) = default;
};

class RecordingPainter : public CellPainter
{
public:
    void paintCell(int cell, const CellLook& look) override { events.push_back({ cell, look }); }
    std::vector<PaintEvent> events;
};

// The public puzzle collections live beside the project; where they are
// missing, tests over whole collections skip (loadPuzzles gives nothing).
bool havePuzzleCollections();
#define SKIP_WITHOUT_PUZZLE_COLLECTIONS()                                                                    \
    if (!::sudoku::test::havePuzzleCollections())                                                            \
    GTEST_SKIP() << "puzzle collections not found in " << SUDOKU_PUZZLE_DIR
// Puzzles of a collection in ../shared/puzzles, e.g. "top95.txt".
std::vector<std::string> loadPuzzles(const std::string& fileName);

} // namespace sudoku::test

namespace sudoku::test {

// Records every drawing call as a line of text, e.g. "rect 12,11-72,72".
class RecordingCanvas : public Canvas
{
public:
    void setPenColor(Color c) override { add("pen " + colorName(c)); }
    void setPenWidth(int width) override { add("width " + std::to_string(width)); }
    void setBrushColor(Color c) override { add("brush " + colorName(c)); }
    void setFontName(const std::string& name) override { add("font " + name); }
    void setFontSize(int points) override { add("size " + std::to_string(points)); }
    void setFontColor(Color c) override { add("fontcolor " + colorName(c)); }
    void moveTo(int x, int y) override { add("move " + point(x, y)); }
    void lineTo(int x, int y) override { add("line " + point(x, y)); }
    void rectangle(int l, int t, int r, int b) override { add("rect " + point(l, t) + "-" + point(r, b)); }
    void fillRect(int l, int t, int r, int b) override { add("fill " + point(l, t) + "-" + point(r, b)); }
    void textOut(int x, int y, const std::string& text) override { add("text " + point(x, y) + " " + text); }

    std::vector<std::string> calls;
    bool contains(const std::string& call) const;

private:
    void add(std::string call) { calls.push_back(std::move(call)); }
    static std::string point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    static std::string colorName(Color c);
};

} // namespace sudoku::test
