#pragma once

// Fixtures for the form and window tests: the engine's fixtures, a canvas
// that records every drawing call, and the puzzle collections of the project
// (SUDOKU_PUZZLE_DIR, read with loadPuzzleCollection).

#include "canvas.h"
#include "engine_fixtures.h"
#include "form_driver.h"
#include "puzzle_collection.h"

#include <string>
#include <vector>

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
    void setClip(const std::optional<Rect>& a) override
    {
        add(a ? "clip " + point(a->left, a->top) + "-" + point(a->right, a->bottom)
              : std::string("clip none"));
    }

    std::vector<std::string> calls;
    bool contains(const std::string& call) const;

private:
    void add(std::string call) { calls.push_back(std::move(call)); }
    static std::string point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    static std::string colorName(Color c);
};

} // namespace sudoku::test
