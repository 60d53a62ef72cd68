#pragma once

// `sudoku-helper-cli replay`: a script of user actions, one per line, run on
// the board window as a user would run them, with state dumps on request.
//
//   new | select N | key K | menu M | givens S | open PATH | save PATH | dump | steps
//   | paste PATH | hint (the same as menu Hint)
//
// Blank lines and lines starting with '#' are ignored; tokens are separated
// by spaces or tabs.

#include "puzzle_line.h"
#include "sudoku_form.h"

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>

namespace sudoku::cli {

enum class ActionKind { New, Select, Key, Menu, Givens, Open, Save, Dump, Steps, Paste };
enum class MenuItem {
    New,
    Undo,
    Continue,
    Manual,
    ManualScan,
    Numbers,
    Candidates,
    Hint,
    ApplyHint,
    RevealCell,
    CheckPuzzle,
    MarkGivens,
    Redo
};

template<typename Value> struct Named
{
    std::string_view name;
    Value value;
};

inline constexpr std::array<Named<ActionKind>, 10> ActionNames { {
    { "new", ActionKind::New },
    { "select", ActionKind::Select },
    { "key", ActionKind::Key },
    { "menu", ActionKind::Menu },
    { "givens", ActionKind::Givens },
    { "open", ActionKind::Open },
    { "save", ActionKind::Save },
    { "dump", ActionKind::Dump },
    { "steps", ActionKind::Steps },
    { "paste", ActionKind::Paste },
} };

inline constexpr std::array<Named<MenuItem>, 13> MenuNames { {
    { "New", MenuItem::New },
    { "Undo", MenuItem::Undo },
    { "Continue", MenuItem::Continue },
    { "Manual", MenuItem::Manual },
    { "ManualScan", MenuItem::ManualScan },
    { "Numbers", MenuItem::Numbers },
    { "Candidates", MenuItem::Candidates },
    { "Hint", MenuItem::Hint },
    { "ApplyHint", MenuItem::ApplyHint },
    { "RevealCell", MenuItem::RevealCell },
    { "CheckPuzzle", MenuItem::CheckPuzzle },
    { "MarkGivens", MenuItem::MarkGivens },
    { "Redo", MenuItem::Redo },
} };

// The virtual-key code of a key token: "1".."9" are the main-keyboard digits,
// "Clear", "CapsLock", "PageUp", "PageDown", "End", "Home", "Left", "Up",
// "Right", "Down" and "Delete" the keys of those names; every other token is
// a key that types no digit.
int keyCode(std::string_view token);

struct Action
{
    ActionKind kind = ActionKind::Dump;
    int cell = 0; // select
    int virtualKey = 0; // key
    MenuItem menu = MenuItem::New; // menu
    Givens givens {}; // givens
    std::string path; // open, save, paste

    friend bool operator==(const Action&, const Action&) = default;
};

struct ScriptLine
{
    enum class Kind {
        Ignored, // blank, or a comment starting with '#'
        Action,
        Malformed, // `problem` says what is wrong
    };
    Kind kind = Kind::Ignored;
    Action action;
    std::string problem;
};

// A carriage return at the end of the line is ignored.
ScriptLine parseScriptLine(std::string_view line);

// Runs one action, from line `lineNumber` of its script. Output of `dump`
// and `steps`, and `error: <message>` for an action that fails with a
// run-time error, go to `out`; the form stays as the action left it. A file
// that cannot be opened has its reason on `err`: "replay: line 16: Cannot
// open file missing.sdk: No such file or directory".
void performAction(
    SudokuForm& form, const Action& action, std::ostream& out, std::ostream& err, long long lineNumber);

// Checks the whole script, then runs it from the state after start-up. The
// log of actions and steps is kept only for a script that asks for it.
// Returns 0, or 2 after `script error: line <n>: <what>` on `err` for the
// first malformed line (nothing is run then).
int replayScript(std::istream& in, std::ostream& out, std::ostream& err);

} // namespace sudoku::cli
