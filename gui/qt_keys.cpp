#include "qt_keys.h"

#include "key_table.h"

namespace sudoku {

int virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (keypad ? vk::Numpad0 : vk::Key0) + (qtKey - Qt::Key_0);
    // The navigation keys, on their own block or on the keypad with Num Lock off.
    switch (qtKey) {
    case Qt::Key_Clear:
        return vk::Clear;
    case Qt::Key_CapsLock:
        return vk::CapsLock;
    case Qt::Key_PageUp:
        return vk::PageUp;
    case Qt::Key_PageDown:
        return vk::PageDown;
    case Qt::Key_End:
        return vk::End;
    case Qt::Key_Home:
        return vk::Home;
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    case Qt::Key_Delete:
        return vk::Delete;
    case Qt::Key_Space:
        return vk::Space;
    default:
        break;
    }
    // The main keyboard's digit row by position (X11 key codes 10..18 are
    // 1..9), for layouts whose unshifted row types other characters.
    if (!keypad && nativeScanCode >= 10 && nativeScanCode <= 18)
        return vk::Key1 + int(nativeScanCode - 10);
    return vk::Unknown;
}

} // namespace sudoku
