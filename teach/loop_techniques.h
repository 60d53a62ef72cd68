#pragma once

// The techniques only the solving loop finds, and the trial of Continue, as
// deductions describe them. The loop finds them in its own order, so none has
// a finder of the hint's (find is null); a recorded step becomes a deduction
// when the log is read (explain_steps.h). The loop's Naked Pair, Pointing and
// Hidden Pair are the hint's techniques of those names (technique_table.h).
//
// What each keeps of its pattern, for its words and the cells to mark:
//
//   CandidateScanTechnique  cells {holder}, digits {d}: d is seen from the holder
//   NakedSingleTechnique    nothing: the changed cell's only candidate
//   HiddenSingleTechnique   cells: the unit's nine, units {unit}, digits {d}
//   Naked Pair              cells {a, b}, digits {x, y}, units {unit}
//   Pointing                cells {a, b}, digits {d}, units {box, row or column}
//   Hidden Pair             cells {p, q}, digits {x, y}, units {box}
//   BandSegmentTechnique    cells {holder, the filled segment's three}, digits {d},
//                           units {the box changed, the segment's row}
//   TrialTechnique          cells {tried cell[, the cell the loop emptied]},
//                           digits {refuted, kept}, links: the proof (trial_proof.h)

#include "deduction.h"

namespace sudoku {

extern const TechniqueInfo CandidateScanTechnique;
extern const TechniqueInfo NakedSingleTechnique;
extern const TechniqueInfo HiddenSingleTechnique;
extern const TechniqueInfo BandSegmentTechnique;
extern const TechniqueInfo TrialTechnique;

} // namespace sudoku
