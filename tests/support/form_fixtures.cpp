/*
 * Looks up recorded drawing calls by their exact text and names the colours in those texts,
 * falling back on red, green and blue numbers for a colour without a word.
 */
#include "form_fixtures.h"

#include <algorithm>

namespace sudoku::test {

bool RecordingCanvas::contains(const std::string& call) const
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

std::string RecordingCanvas::colorName(Color c)
{
    if (c == White)
        return "white";
    if (c == Black)
        return "black";
    if (c == Red)
        return "red";
    if (c == Green)
        return "green";
    if (c == Navy)
        return "navy";
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

} // namespace sudoku::test
