#pragma once

// The pixels of the board: grid, selection frame and one cell at a time,
// drawn on a Canvas at the current metrics.

#include "board_geometry.h"
#include "canvas.h"
#include "cell_painter.h"
#include "user_digits.h"

#include <array>
#include <string>

namespace sudoku {

// The ink of the user's own digits under Extra > Mark Givens. Navy is dark
// enough to read as ink beside the helper's red, yet still a colour and not
// the black of the candidates; and it is one of the 16 colours of the
// printed bitmap, so the page shows the very colour of the screen.
inline constexpr Color UserDigitInk = Navy;

class BoardPainter : public CellPainter
{
public:
    explicit BoardPainter(Canvas* canvas = nullptr)
        : m_canvas(canvas)
    { }

    void setCanvas(Canvas* canvas);
    void setMetrics(const Metrics& metrics);
    const Metrics& metrics() const { return m_metrics; }

    // The face of all text, set once when the window is created.
    void setFontName(const std::string& name)
    {
        if (m_canvas)
            m_canvas->setFontName(name);
    }

    void DrawGrid();
    void DrawCursor(int cell, Color color);
    void fillBackground(const Rect& area);
    void paintCell(int cell, const CellLook& look) override;

    // Extra > Mark Givens: while set, a digit that `userDigits` says is the
    // user's is drawn in UserDigitInk; null (the default) draws every digit
    // red. Changing it draws nothing: the caller draws the digits again.
    void setUserDigits(const UserDigits* userDigits) { m_userDigits = userDigits; }
    // The digit of a filled cell, already drawn there, written again in the
    // ink it has now. Only the text is written: its opaque box is the very
    // box of the digit drawn before, so it covers that exactly, and nothing
    // else of the cell changes (the erase box of a whole paint would reach
    // into the thick grid line above the cell).
    void repaintDigitInk(int cell, char digit);

    // Forget what the cells show: the next paint of every cell draws again.
    void invalidate() { m_shown.fill(Shown {}); }
    // Whether a cell whose look has not changed is left as it is (the
    // default) or drawn again; the pixels are the same either way.
    void setSkipUnchanged(bool skip)
    {
        m_skipUnchanged = skip;
        invalidate();
    }

private:
    void drawCellPixels(int cell, const CellLook& look, bool userInk);
    bool drawnInUserInk(int cell, const CellLook& look) const
    {
        return m_userDigits && look.kind == CellLook::Kind::Digit && m_userDigits->isUsers(cell, look.digit);
    }
    void writeDigit(int cell, char digit, bool userInk);

    // What a cell last showed. The solver paints the same cell many times
    // over with the same look; drawing text is slow, so a cell whose pixels
    // would not change is not drawn again. Any other drawing that can touch a
    // cell (grid, frame, background) forgets them all. The ink is part of
    // what a cell shows: switching Mark Givens draws the user's digits again.
    struct Shown
    {
        bool known = false;
        CellLook look;
        bool userInk = false;
    };

    Canvas* m_canvas = nullptr;
    Metrics m_metrics;
    std::array<Shown, 81> m_shown {};
    const UserDigits* m_userDigits = nullptr;
    bool m_skipUnchanged = true;
};

} // namespace sudoku
