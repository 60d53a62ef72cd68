#pragma once

// Our drawing surface: the few verbs the board needs, in client pixels with
// the origin at the top left. Rectangles take an exclusive second corner.
// The window implements it on QPainter; tests record the calls.

#include <cstdint>
#include <optional>
#include <string>

namespace sudoku {

struct Color
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color White { 255, 255, 255 };
inline constexpr Color Black { 0, 0, 0 };
inline constexpr Color Red { 255, 0, 0 };
inline constexpr Color Green { 0, 128, 0 };
inline constexpr Color Navy { 0, 0, 128 };

struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

class Canvas
{
public:
    virtual ~Canvas() = default;

    virtual void setPenColor(Color color) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void setBrushColor(Color color) = 0;
    virtual void setFontName(const std::string& name) = 0;
    virtual void setFontSize(int points) = 0;
    virtual void setFontColor(Color color) = 0;

    // A line from the current position to (x, y) in the pen; (x, y) becomes
    // the current position. Lines of width 1 leave out their end point; wider
    // ones cover both end points and half the width beyond them.
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    // Outlined in the pen and filled with the brush.
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    // Filled with the brush, no outline.
    virtual void fillRect(int left, int top, int right, int bottom) = 0;
    // Text in the current font with its top-left corner at (x, y), on a
    // background of the brush colour.
    virtual void textOut(int x, int y, const std::string& text) = 0;
    // From now on drawing reaches only the pixels inside `area` (exclusive
    // second corner); with none, every pixel again.
    virtual void setClip(const std::optional<Rect>& area) = 0;
};

} // namespace sudoku
