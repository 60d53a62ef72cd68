#pragma once

// A deduction's inference graph as it is drawn over the board: every node a
// spot where its candidates stand (a ring round a candidate's small digit,
// an outline round the small digits of a group or round the cells of an
// almost locked set or of a contradiction), every link an arrow from the
// spot it comes from to its own. An arrow between cells is curved, so that
// it passes beside the small digits on its way rather than through them, and
// it starts and ends at the spots' edges, clear of the digits it joins.
//
// Positions are the window's logical pixels, as the board's metrics give
// them; the window draws the picture over the board, never into it.

#include "board_geometry.h"
#include "inference_graph.h"

#include <cstdint>
#include <vector>

namespace sudoku {

struct PointF
{
    double x = 0;
    double y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

struct RectF
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    friend bool operator==(const RectF&, const RectF&) = default;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    PointF centre() const { return { (left + right) / 2, (top + bottom) / 2 }; }
    bool contains(PointF p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    RectF united(const RectF& other) const;
};

// Where the ink of a small digit lies, measured from the point its text is
// written at (the top left of the text's box): the window's font decides it.
struct GlyphBox
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct ChainSpot
{
    enum class Shape : std::uint8_t {
        None, // a node with nothing to show (no cell, no unit)
        Ring, // round one small digit: `areas` holds the ring's bounding square
        Outline, // round small digits or cells: one rectangle per run of cells
    };
    Shape shape = Shape::None;
    std::vector<RectF> areas;
    bool on = true; // the node holds at its point of the chain (else it is ruled out)
    bool end = false; // a premise, or a node no link leads on from
    bool contradiction = false;
};

struct ChainArrow
{
    // A quadratic curve from `from` to the tip `to`, pulled towards `bend`
    // (`bend` halfway between them for a straight arrow).
    PointF from;
    PointF bend;
    PointF to;
    LinkKind link = LinkKind::Strong;
};

struct ChainPicture
{
    std::vector<ChainSpot> spots; // one per node, in node order
    std::vector<ChainArrow> arrows; // one per link shown
    double lineWidth = 1; // of an arrow, in logical pixels: it grows with the small digits

    bool empty() const { return arrows.empty() && spots.empty(); }
    // Every spot and arrow lies inside (an arrow inside the triangle of its points).
    RectF bounds() const;
};

// The middle of a small digit's ink.
PointF candidateCentre(const Metrics& metrics, int cell, int digit, const GlyphBox& glyph);
// The radius of the ring round a small digit: clear of its ink, inside its
// share of the cell.
double candidateRingRadius(const Metrics& metrics, const GlyphBox& glyph);
// The area of a cell, inside its grid lines and the outlines of marked cells.
RectF cellOutlineArea(const Metrics& metrics, int cell);

ChainPicture chainPicture(const InferenceGraph& graph, const Metrics& metrics, const GlyphBox& glyph);

} // namespace sudoku
