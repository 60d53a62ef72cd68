#pragma once

// The techniques the hint looks for on a position, each in a file of its own
// with its TechniqueInfo constant, its finder and its words. Naked Pair,
// Pointing and Hidden Pair are the solving loop's as well. Their order, with
// the loop's own techniques and the trial, is the registry's
// (technique_registry.h).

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
extern const TechniqueInfo UniqueRectangleType2;
extern const TechniqueInfo UniqueRectangleType3;
extern const TechniqueInfo UniqueRectangleType4;
extern const TechniqueInfo UniqueRectangleType5;
extern const TechniqueInfo UniqueRectangleType6;
extern const TechniqueInfo HiddenRectangle;
extern const TechniqueInfo NakedQuad;
extern const TechniqueInfo SueDeCoq; // a box-line intersection with a set in each of the two
extern const TechniqueInfo Jellyfish;
extern const TechniqueInfo HiddenQuad;
extern const TechniqueInfo BugPlusOne;
extern const TechniqueInfo SimpleColouring; // colour trap and colour wrap
extern const TechniqueInfo XYChain;
extern const TechniqueInfo EmptyRectangle;
extern const TechniqueInfo FinnedXWing; // fins in one box
extern const TechniqueInfo SashimiXWing; // a base line with one place in the covers
extern const TechniqueInfo FinnedSwordfish;
extern const TechniqueInfo SashimiSwordfish;
extern const TechniqueInfo FinnedJellyfish;
extern const TechniqueInfo SashimiJellyfish;
extern const TechniqueInfo XChain; // shortest first
extern const TechniqueInfo GroupedXChain; // with box-line groups
extern const TechniqueInfo AIC; // alternating inference chain of candidates
extern const TechniqueInfo NiceLoop; // continuous and discontinuous
extern const TechniqueInfo ALSXZ; // singly and doubly linked
extern const TechniqueInfo GroupedAIC; // with groups and almost locked sets
extern const TechniqueInfo ALSXYWing;
extern const TechniqueInfo DeathBlossom; // a stem of two or three candidates
// Forcing chains (forcing_chains.cpp): the last named rungs.
extern const TechniqueInfo ContradictionForcingChain;
extern const TechniqueInfo CellForcingChain;
extern const TechniqueInfo UnitForcingChain;
extern const TechniqueInfo DynamicForcingChain;
extern const TechniqueInfo NestedForcingChain; // with contradiction forcing chains inside the branches

// Every technique of the registry that the hint looks for, simplest first.
std::span<const TechniqueInfo* const> humanTechniques();

// The simplest deduction that changes something on the position: the
// lowest score (scoreOf: a chain's grows with its length), the earlier
// technique among equal scores, each technique's own choice (its shortest)
// among its deductions. Techniques that assume a single solution, and those
// kept for a board with one (`onlyWithOneSolution`), are tried only with
// `uniquenessAllowed` (a puzzle the counter proves unique).
std::optional<Deduction> simplestHumanDeduction(const Grid& position, bool uniquenessAllowed);

} // namespace sudoku::human
