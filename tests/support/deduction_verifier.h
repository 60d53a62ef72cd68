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

// What is wrong with a trial's proof; empty when it holds, or for a
// deduction that is not a trial.
std::string proofFault(const Grid& before, const Deduction& deduction);
// What is wrong with the links of a chain's or a colouring's graph on the
// position it was found on: every strong link a conjugate pair or a
// bivalue cell, every weak link two candidates that cannot both hold, the
// truth of the nodes alternating as the links say, each link from an
// earlier node. "" when every link holds, or when the graph is a proof (see
// proofFault) or empty.
// A group node is two or more cells of one box in one line; a link by a
// unit joins two nodes of one digit there sharing no cell, and a strong one
// two that are together every place of the digit in the unit.
// An almost locked set node must be n empty cells of one unit holding
// n + 1 digits; a link into or out of one: strong inside the set (from one
// of its digits, false, to another, true), weak between nodes of one digit
// whose cells with it all see each other (a group there as above).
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

} // namespace sudoku::test
