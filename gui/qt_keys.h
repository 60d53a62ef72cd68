#pragma once

// Qt's keys as the board's key table knows them.

#include <Qt>

namespace sudoku {

// The key code of a Qt key event, as the board's key table knows keys.
int virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode);

} // namespace sudoku
