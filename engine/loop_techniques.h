#pragma once

// The solving loop's own techniques and the trial, as deductions describe
// them: one TechniqueInfo each, defined beside the technique's code with its
// words. The loop finds them in its own order, so none has a finder of its
// own (find is null); a recorded step becomes a deduction when the log is
// read (explain_steps.h).
//
// What each keeps of its pattern, for its words and the cells to mark:
//
//   CandidateScanTechnique  cells {holder}, digits {d}: d is seen from the holder
//   NakedSingleTechnique    nothing: the changed cell's only candidate
//   HiddenSingleTechnique   cells: the unit's nine, units {unit}, digits {d}
//   NakedPairTechnique      cells {a, b}, digits {x, y}, units {unit}
//   PointingTechnique       cells {a, b}, digits {d}, units {box, row or column}
//   HiddenPairTechnique     cells {p, q}, digits {x, y}, units {box}
//   BandSegmentTechnique    cells {holder, the filled segment's three}, digits {d},
//                           units {the box changed, the segment's row}
//   TrialTechnique          cells {tried cell[, the cell the loop emptied]},
//                           digits {refuted, kept}, links: the proof (trial_proof.h)

#include "deduction.h"

namespace sudoku {

extern const TechniqueInfo CandidateScanTechnique; // candidate_scan.cpp
extern const TechniqueInfo NakedSingleTechnique; // single_placements.cpp
extern const TechniqueInfo HiddenSingleTechnique; // single_placements.cpp
extern const TechniqueInfo NakedPairTechnique; // pair_eliminations.cpp
extern const TechniqueInfo PointingTechnique; // pair_eliminations.cpp
extern const TechniqueInfo HiddenPairTechnique; // pair_eliminations.cpp
extern const TechniqueInfo BandSegmentTechnique; // band_patterns.cpp
extern const TechniqueInfo TrialTechnique; // bivalue_trial.cpp

} // namespace sudoku
