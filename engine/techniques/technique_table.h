#pragma once

// The human techniques: the ones the solving loop does not use, for the
// hint, the rating and the generator. Each lives in a file of its own with
// its TechniqueInfo constant, its finder and its words; this table lists them
// in difficulty order, simplest first. Adding a technique: one file, its
// declaration below and its row in humanTechniques().
//
// Scores, in tenths, follow the well-known explainer scale, where the
// hardest technique a puzzle needs sets its rating:
//     1.5 hidden single      2.3 naked single       2.6 pointing
//     2.8 claiming           3.0 naked pair         3.2 X-Wing
//     3.4 hidden pair        3.6 naked triple       3.8 Swordfish
//     4.0 hidden triple      4.1 Skyscraper, 2-String Kite (short single-digit chains)
//     4.2 XY-Wing            4.3 W-Wing             4.4 XYZ-Wing
//     4.5 Unique Rectangle   5.0 naked quad         5.2 Jellyfish
//     5.4 hidden quad        5.6 BUG+1              6.2 Simple Colouring
//     6.6 XY-Chain
// Singles are the solving loop's own and have no row here.

#include "deduction.h"

#include <optional>
#include <span>

namespace sudoku::human {

extern const TechniqueInfo Pointing; // two or three cells of a box in one line
extern const TechniqueInfo Claiming; // box-line reduction
extern const TechniqueInfo NakedPair; // any two cells of a unit
extern const TechniqueInfo XWing;
extern const TechniqueInfo HiddenPair; // rows, columns and boxes
extern const TechniqueInfo NakedTriple;
extern const TechniqueInfo Swordfish;
extern const TechniqueInfo HiddenTriple;
extern const TechniqueInfo Skyscraper;
extern const TechniqueInfo TwoStringKite;
extern const TechniqueInfo XYWing;
extern const TechniqueInfo WWing;
extern const TechniqueInfo XYZWing;
extern const TechniqueInfo UniqueRectangle; // type 1
extern const TechniqueInfo NakedQuad;
extern const TechniqueInfo Jellyfish;
extern const TechniqueInfo HiddenQuad;
extern const TechniqueInfo BugPlusOne;
extern const TechniqueInfo SimpleColouring; // colour trap and colour wrap
extern const TechniqueInfo XYChain;

// Every human technique, simplest first.
std::span<const TechniqueInfo* const> humanTechniques();

// The first deduction of the simplest technique that changes something on
// the position. Techniques that assume a single solution are tried only with
// `uniquenessAllowed` (a puzzle the counter proves unique).
std::optional<Deduction> simplestHumanDeduction(const Grid& position, bool uniquenessAllowed);

} // namespace sudoku::human
