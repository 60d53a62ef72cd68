#pragma once

// A judge of deductions that shares no code with the techniques: it knows
// only the rules of the puzzle and the shape of a deduction, and re-derives
// from the candidates before a deduction whether it holds.
//
//  - A completion of a position fills every empty cell with one of its
//    candidates, no digit twice in a row, column or box (the filled cells
//    included).
//  - An elimination is valid when no completion has the digit in the cell;
//    a placement when no completion has another digit there.
//  - The pattern the words name is checked where it is plain: a naked
//    single's one candidate, a hidden single's one place, the scan's holder,
//    the pointing cells, the pairs, the filled band segment. A pattern is
//    held to what its logic needs ("hold only 6 and 7": nothing else), since
//    a use of a technique is told whole at its first change and an earlier
//    use's later changes may already have narrowed it.
//  - A trial's proof is replayed link by link: the tried digit placed, each
//    link a naked or hidden single in the state the links before it make
//    (a placement removes its digit from the cell's row, column and box),
//    and the last a cell with no candidate or a unit with no place for a digit.
//  - A forcing chain's branches are replayed the same way, each from its own
//    premise: a node ruled out names the simple technique that rules it out
//    (checked on the state before it), or ends its branch as a candidate the
//    placements before it took. One branch refutes its premise; several try
//    every candidate of one cell or every place of a digit in one unit, each
//    once, and end in the one change (or a contradiction). A node a
//    nested forcing chain rules out names the contradiction forcing chain
//    that does, whose inner proof (singles only) is replayed the same way on
//    the state before the node and must end in a contradiction.

#include "deduction.h"
#include "step_log.h"

#include <string>

// Positions are written Grid: next to the solver's solving_loop.h,
// Grid names its band helper.

namespace sudoku::test {

// The number of completions of `position`, counted up to `limit`; the first
// one found goes to `first` when given.
int countCompletions(const Grid& position, int limit, Grid* first = nullptr);

// What is wrong with `deduction` on the position just before it; empty when
// it is valid. Also empty for a line without a technique (a change of the
// user's own).
std::string deductionFault(const Grid& before, const Deduction& deduction);

// What is wrong with a trial's proof or a forcing chain's branches (see
// above); empty when they hold, or for a deduction without forced nodes.
std::string proofFault(const Grid& before, const Deduction& deduction);
// What is wrong with the links of a chain's or a colouring's graph on the
// position it was found on: every strong link a conjugate pair or a
// bivalue cell, every weak link two candidates that cannot both hold, the
// truth of the nodes alternating as the links say, each link from an
// earlier node. "" when every link holds, or when the graph is empty. A
// proof's graph (a trial's or a forcing chain's, nodes forced one after
// another) is judged by proofFault.
// A group node is two or more cells of one box in one line; a link by a
// unit joins two nodes of one digit there sharing no cell, and a strong one
// two that are together every place of the digit in the unit.
// An almost locked set node must be n empty cells of one unit holding
// n + 1 digits; a link into or out of one: strong inside the set (from one
// of its digits, false, to another, true), weak between nodes of one digit
// whose cells with it all see each other (a group there as above).
// A Death Blossom's graph is held to its shape as well: for each candidate
// of the stem cell, once, a premise of the stem with it, its petal (an
// almost locked set) without it, the petal with z, a digit the stem lacks;
// and each change removes z from a cell that sees every z of every petal.
std::string graphFault(const Grid& before, const Deduction& deduction);
// What is wrong with a fish found by the hint (X-Wing, Swordfish, Jellyfish,
// finned and sashimi): its units the base lines, then as many cover lines of
// the other kind; every place of the digit in the base lines in a cover or
// a fin (a cell of the pattern outside the covers), the fins in one box (a
// finned or sashimi fish has one, a plain fish none), a sashimi fish's base
// line with one place in the covers, and each change the digit removed from
// a cover's cell outside the base lines that sees every fin. "" for a
// deduction of another family.
std::string fishFault(const Grid& before, const Deduction& deduction);
// What is wrong with a uniqueness rectangle found by the hint (Unique
// Rectangle and its types 2 to 6, Hidden Rectangle): its first four cells
// the corners of a rectangle in two rows, two columns and two boxes, all
// empty and holding its digits x and y (digits 0 and 1); the floors (the
// corners holding only x and y) and the roofs where the type puts them and
// holding what it says; its strong links (types 4 and 6, Hidden Rectangle)
// the digit's only places in their units; and each change one the type
// makes. "" for a deduction of another kind.
//  Type 1      three floors; x and y removed from the fourth corner
//  Type 2      two floors on one side, the roofs only x, y and z (digit 2);
//              z removed from cells that see both roofs
//  Type 3      two floors on one side, the roofs in units[4] with the cells
//              after the corners, which hold with the roofs' other digits
//              only the digits after x and y, one more than those cells;
//              those digits removed from the unit's other cells
//  Type 4      two floors on one side; x only in the two roofs in units[4];
//              y removed from the roofs
//  Type 5      one floor, or two opposite ones; the roofs only x, y and z;
//              z removed from cells that see every roof
//  Type 6      two opposite floors; x only in the corners in both rows or
//              both columns; x removed from the roofs
//  Hidden      the first corner a floor; x only in the rectangle in the row
//              and the column of the opposite corner (the fourth); y
//              removed from that corner
std::string rectangleFault(const Grid& before, const Deduction& deduction);

// What is wrong with a Sue de Coq found by the hint: its units a line and a
// box that cross; its graph the pattern's three parts, each as one node (an
// almost locked set node, a premise held true) for every digit of its
// cells: first two or three empty cells where the line meets the box,
// holding at least two digits more than they are cells, then an almost
// locked set in the rest of the line, then one in the rest of the box; the
// two sets sharing no digit, and the three parts together holding as many
// digits as they have cells. Each change removes a digit of the line's part
// (the first two, less the box set's digits) from the line outside them, or
// a digit of the box's part from the box outside them. "" for a deduction of
// another technique. graphFault judges such a graph this way.
std::string sueDeCoqFault(const Grid& before, const Deduction& deduction);

// What in a text said in plain words (Words::Plain) is still written the
// compact way; empty when nothing is:
//  - a cell group: "r36c4", "r4c456", or cells joined by commas alone
//    ("r4c4, r5c6, r6c5"; a plain list ends in "and" or "or");
//  - a change: "r3c4=6", "r3c4-6", "r3c4+6";
//  - digits straight after a unit's name, which read as more units: "in
//    column 4, 5 and 7 lie", "in rows 2 and 6, 4 lies".
std::string plainWordsFault(const std::string& text);

} // namespace sudoku::test
