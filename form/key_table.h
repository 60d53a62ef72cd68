#pragma once

// Keys as virtual-key codes. The window maps its key events to these codes;
// the board then turns a code into a digit character or a space.

namespace sudoku {

namespace vk {
inline constexpr int Clear = 0x0C; // keypad 5 with Num Lock off
inline constexpr int CapsLock = 0x14;
inline constexpr int PageUp = 0x21; // keypad 9
inline constexpr int PageDown = 0x22; // keypad 3
inline constexpr int End = 0x23; // keypad 1
inline constexpr int Home = 0x24; // keypad 7
inline constexpr int Left = 0x25; // keypad 4
inline constexpr int Up = 0x26; // keypad 8
inline constexpr int Right = 0x27; // keypad 6
inline constexpr int Down = 0x28; // keypad 2
inline constexpr int Delete = 0x2E; // keypad decimal point
inline constexpr int Key0 = 0x30;
inline constexpr int Key1 = 0x31; // main-keyboard digits 1..9 are 0x31..0x39
inline constexpr int Key9 = 0x39;
inline constexpr int Numpad0 = 0x60; // keypad digits with Num Lock on are 0x60..0x69
inline constexpr int Space = 0x20;
inline constexpr int Unknown = 0xFF; // any key without a code of its own
} // namespace vk

// The character a key types: '1'..'9', or a space for every other key.
constexpr char keyCharacter(int virtualKey)
{
    switch (virtualKey) {
    case vk::Clear:
        return '5';
    case vk::PageUp:
        return '9';
    case vk::PageDown:
        return '3';
    case vk::End:
        return '1';
    case vk::Home:
        return '7';
    case vk::Left:
        return '4';
    case vk::Up:
        return '8';
    case vk::Right:
        return '6';
    case vk::Down:
        return '2';
    default:
        break;
    }
    if (virtualKey >= vk::Key1 && virtualKey <= vk::Key9)
        return static_cast<char>('1' + (virtualKey - vk::Key1));
    return ' ';
}

} // namespace sudoku
