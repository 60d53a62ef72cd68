#pragma once

// Every technique the helper names, in difficulty order, simplest first:
// the solving loop's own, the hint's, and the trial last. A technique's
// place in this list is its order; scores and levels never fall along it.
//
// Adding a technique: its file (finder, words, TechniqueInfo with its
// description), its row in technique_registry.cpp, and its fixtures.

#include "technique.h"

#include <span>
#include <string_view>

namespace sudoku {

std::span<const TechniqueInfo* const> techniqueRegistry();

// Its place in the registry (0 for the simplest); -1 for a technique not in
// it (the solution's digit, which is no technique).
int techniqueOrder(const TechniqueInfo& technique);

// The technique of that name, or nullptr.
const TechniqueInfo* techniqueNamed(std::string_view name);

} // namespace sudoku
