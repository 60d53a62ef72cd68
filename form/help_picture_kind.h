#pragma once

// Which help picture the window shows over the board, if any.

namespace sudoku {

enum class HelpPicture { None, About, Instructions };

} // namespace sudoku
