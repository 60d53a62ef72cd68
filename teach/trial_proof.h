#pragma once

// Why a tried digit fails, told as a player would check it: the shortest
// sequence of singles from the digit to a cell with no candidate or a digit
// with no place in a unit. The search is the explainer's own, not the
// solving loop: singles only, breadth first (every single of the position is
// placed before those they lead to), and of what the waves placed only the
// placements the contradiction depends on are kept.
//
// The proof is an inference graph (inference_graph.h):
//   front    the tried digit in its cell, the premise
//   middle   each single placed, forced, in an order where every one follows
//            from those before it: unit None for a naked single, else the
//            unit where its digit has no other place
//   back     the contradiction: a cell with no candidate, or a unit with no
//            place for a digit

#include "deduction.h"
#include "inference_graph.h"
#include "step_log.h"

#include <string>
#include <vector>

namespace sudoku {

// The proof that `digit` in `cell` fails on `position`, or nothing (an empty
// graph) when singles alone do not reach a contradiction.
InferenceGraph singlesRefutation(const Grid& position, int cell, int digit);

// "6 in r3c5 => r3c7=1 (Naked Single) => r4c7=8 (Hidden Single in column 7)
// => column 4 has no place for 7" (Plain: "r3c7 = 1", "r4c7 = 8").
std::string proofText(const InferenceGraph& proof, Words words = Words::Compact);
// Node `i` of a proof alone: "6 in r3c5", "r3c7=1 (Naked Single)", "column 4
// has no place for 7".
std::string proofLinkText(const InferenceGraph& proof, std::size_t i, Words words = Words::Compact);
// The proof with the singles between its first and last node counted, not
// said, where there are two or more: "6 in r3c5 => … 4 singles … => column 4
// has no place for 7".
std::string foldedProofText(const InferenceGraph& proof, Words words = Words::Compact);

inline constexpr const char* ProofArrow = " => ";

} // namespace sudoku
