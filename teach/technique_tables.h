#pragma once

// The registry as the docs and help texts list it, so that none of them keeps
// a table of its own: a test holds each doc to these.

#include "technique.h"

#include <string>

namespace sudoku {

// The techniques of a level, in registry order: "Pointing, Band Segment,
// Claiming, Naked Pair, X-Wing, Hidden Pair".
std::string levelTechniques(Level level);

// One line per technique of the registry, fields separated by tabs: name,
// level ("-" for none), score with one decimal, description.
std::string techniqueListing();

// "3.2" for a score of 32 tenths.
std::string scoreText(int score);

} // namespace sudoku
