#pragma once

// The engine's one window onto the screen: "paint cell N as ...".
// The window draws it on its surface; the command-line companion paints nothing.

#include "sudoku_types.h"

namespace sudoku {

struct CellLook
{
    enum class Kind : std::uint8_t {
        Blank, // only the white erase box: an empty cell of an untouched new puzzle
        Digit, // a placed digit
        Candidates, // the candidate digits of an empty cell (possibly none)
    };
    Kind kind = Kind::Blank;
    char digit = EmptyCell; // the board character when kind is Digit
    CandidateMask candidates = 0; // when kind is Candidates

    friend bool operator==(const CellLook&, const CellLook&) = default;
};

class CellPainter
{
public:
    virtual ~CellPainter() = default;
    virtual void paintCell(int cell, const CellLook& look) = 0;
};

} // namespace sudoku
