// Reading the companion's input: puzzle lines for `solve` and action lines
// for `replay`, each as a table of lines and what they must give.

#include "key_table.h"
#include "puzzle_line.h"
#include "replay_command.h"

#include <gtest/gtest.h>

#include <string>

namespace sudoku::cli {
namespace {

// Checks the two line readers, parsePuzzleLine and parseScriptLine, against tables that pair an
// input line with its outcome. Each loop first asserts the kind of the result and only then
// compares the part that belongs to that kind: the givens, the action or the problem text.
// Messages are compared in full, so their wording, escapes and positions are part of the contract.
// Small builders make long inputs from counted dots and expected actions from a kind and one
// argument.
std::string dots(int count)
{
    // The count must not be negative: converted to size_t it would become a huge length and the
    // constructor would throw.
    return std::string(std::size_t(count), '.');
}

// The givens of a parsed line, back as text with '.' for an empty cell.
std::string givensText(const Givens& givens)
{
    std::string text;
    // Input may write an empty cell as '0' or '.', and both come out as '.', so expected texts use
    // dots only.
    for (const char ch : givens)
        text += ch == EmptyCell ? '.' : ch;
    return text;
}

// One row of the table; expected stays empty for a blank line, where nothing beyond the kind is
// compared.
struct PuzzleLineCase
{
    std::string line;
    PuzzleLine::Kind kind;
    std::string expected; // the givens for a puzzle, the problem for a bad line
};

TEST(PuzzleLineParsing, LinesGiveGivensOrSayWhatIsWrong)
{
    using Kind = PuzzleLine::Kind;
    const std::string first
        = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    // Only white space after 81 cells starts a trailing remark. A space at position 41 is a bad
    // character, and 80 dots with " 5" count as 82 characters. Length is judged in characters
    // before their values: 40 dots, a two-byte letter and 39 dots make 81 bytes but 80 characters,
    // so the length is reported and not the letter. "\xC3" and "5" are separate literals because a
    // hex escape takes in every hex digit that follows it.
    const PuzzleLineCase cases[] = {
        { first, Kind::Puzzle, first },
        { "0" + first.substr(1), Kind::Puzzle, "." + first.substr(1) }, // '0' is an empty cell
        { first + "\r", Kind::Puzzle, first }, // CR LF line ends
        { dots(81), Kind::Puzzle, dots(81) },
        { "", Kind::Blank, "" },
        { "  \t ", Kind::Blank, "" },
        { "\r", Kind::Blank, "" },
        { dots(80), Kind::Bad, "80 characters, expected 81" },
        { dots(82), Kind::Bad, "82 characters, expected 81" },
        { "5", Kind::Bad, "1 character, expected 81" },
        { first.substr(0, 40) + " " + first.substr(41), Kind::Bad,
            "character ' ' at position 41 is not 1-9, '.' or '0'" },
        { "x" + dots(80), Kind::Bad, "character 'x' at position 1 is not 1-9, '.' or '0'" },
        { dots(80) + "-", Kind::Bad, "character '-' at position 81 is not 1-9, '.' or '0'" },
        { dots(9) + "\x01" + dots(71), Kind::Bad, "character '\\x01' at position 10 is not 1-9, '.' or '0'" },
        // Lengths and positions in characters: "\xC3\xA9" is one character (e acute).
        { dots(79) + "\xC3\xA9", Kind::Bad, "80 characters, expected 81" },
        { dots(80) + "\xC3\xA9", Kind::Bad, "character '\\xC3\\xA9' at position 81 is not 1-9, '.' or '0'" },
        { "\xE2\x82\xAC" + dots(80), Kind::Bad,
            "character '\\xE2\\x82\\xAC' at position 1 is not 1-9, '.' or '0'" },
        { dots(40) + "\xC3\xA9" + dots(39), Kind::Bad, "80 characters, expected 81" }, // 81 bytes
        // A byte that starts no valid sequence is a character of its own.
        { dots(80) + "\xFF", Kind::Bad, "character '\\xFF' at position 81 is not 1-9, '.' or '0'" },
        { dots(79) + "\xC3" + "5", Kind::Bad, "character '\\xC3' at position 80 is not 1-9, '.' or '0'" },
        // 81 cells, then white space and anything: a rating, a comment, an outcome.
        { first + " Naked Single 2.3 unique", Kind::Puzzle, first },
        { first + "\t# from the paper", Kind::Puzzle, first },
        { first + "   ", Kind::Puzzle, first },
        { first + " solved\r", Kind::Puzzle, first },
        { dots(80) + " 5", Kind::Bad, "82 characters, expected 81" },
        { first + "x rated", Kind::Bad, "88 characters, expected 81" },
    };
    for (const PuzzleLineCase& c : cases) {
        SCOPED_TRACE(c.line);
        const PuzzleLine parsed = parsePuzzleLine(c.line);
        // Fatal, because givens and problem are only worth comparing when the kind is right; the
        // first wrong kind ends the whole table.
        ASSERT_EQ(parsed.kind, c.kind);
        if (c.kind == Kind::Puzzle) {
            EXPECT_EQ(givensText(parsed.givens), c.expected);
        }
        if (c.kind == Kind::Bad) {
            EXPECT_EQ(parsed.problem, c.expected);
        }
    }
}

// Base of the builders below: sets the kind and leaves the other fields as a fresh Action has
// them. Each builder then fills the one field its kind uses, so the result can be compared with a
// parsed action as a whole.
Action action(ActionKind kind)
{
    Action a;
    a.kind = kind;
    return a;
}
// The cell is numbered from 1 to 81, as in the script, not from 0.
Action select(int cell)
{
    Action a = action(ActionKind::Select);
    a.cell = cell;
    return a;
}
// Takes a code from vk, not the name written in the script; the table pairs the two.
Action key(int virtualKey)
{
    Action a = action(ActionKind::Key);
    a.virtualKey = virtualKey;
    return a;
}
Action menu(MenuItem item)
{
    Action a = action(ActionKind::Menu);
    a.menu = item;
    return a;
}
// Serves both Open and Save, which differ only in kind; the path is taken by value so that it can
// be moved in.
Action file(ActionKind kind, std::string path)
{
    Action a = action(kind);
    a.path = std::move(path);
    return a;
}

// A script line and the whole action it must give, arguments included.
struct ActionCase
{
    std::string line;
    Action expected;
};

TEST(ScriptLineParsing, ActionsAreReadWithTheirArguments)
{
    // Blanks around a line and a tab before the argument are accepted, and a leading zero is
    // harmless: "07" is cell 7. Key names are matched by case, but an unmatched one is no error:
    // "delete" and "12" both become vk::Unknown, unlike an unmatched menu item, which makes the
    // line malformed.
    const ActionCase cases[] = {
        { "new", action(ActionKind::New) },
        { "dump", action(ActionKind::Dump) },
        { "  dump  \r", action(ActionKind::Dump) },
        { "select 1", select(1) },
        { "select\t81", select(81) },
        { "select 07", select(7) },
        { "key 1", key(vk::Key1) },
        { "key 9", key(vk::Key9) },
        { "key Clear", key(vk::Clear) },
        { "key CapsLock", key(vk::CapsLock) },
        { "key PageUp", key(vk::PageUp) },
        { "key PageDown", key(vk::PageDown) },
        { "key End", key(vk::End) },
        { "key Home", key(vk::Home) },
        { "key Left", key(vk::Left) },
        { "key Up", key(vk::Up) },
        { "key Right", key(vk::Right) },
        { "key Down", key(vk::Down) },
        { "key Delete", key(vk::Delete) },
        // Any other single token is a key that types no digit.
        { "key 0", key(vk::Unknown) },
        { "key KP5", key(vk::Unknown) },
        { "key delete", key(vk::Unknown) },
        { "key 12", key(vk::Unknown) },
        { "menu New", menu(MenuItem::New) },
        { "menu Undo", menu(MenuItem::Undo) },
        { "menu Continue", menu(MenuItem::Continue) },
        { "menu Manual", menu(MenuItem::Manual) },
        { "menu ManualScan", menu(MenuItem::ManualScan) },
        { "menu Numbers", menu(MenuItem::Numbers) },
        { "menu Candidates", menu(MenuItem::Candidates) },
        { "menu Hint", menu(MenuItem::Hint) },
        { "menu ApplyHint", menu(MenuItem::ApplyHint) },
        { "menu RevealCell", menu(MenuItem::RevealCell) },
        { "menu CheckPuzzle", menu(MenuItem::CheckPuzzle) },
        { "menu MarkGivens", menu(MenuItem::MarkGivens) },
        { "open puzzles/Save1.sdk", file(ActionKind::Open, "puzzles/Save1.sdk") },
        { "save /tmp/x.sdk", file(ActionKind::Save, "/tmp/x.sdk") },
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptLine parsed = parseScriptLine(c.line);
        // Prints the parser's own complaint on failure, which tells why a line meant to be valid
        // was refused.
        ASSERT_EQ(parsed.kind, ScriptLine::Kind::Action) << parsed.problem;
        EXPECT_EQ(parsed.action, c.expected);
    }
}

TEST(ScriptLineParsing, GivensAreReadAsAPuzzleLine)
{
    // Three characters, 75 dots and three more make the 81 cells; the '0' near the end must come
    // back as '.'.
    const ScriptLine parsed = parseScriptLine("givens 5.3" + dots(75) + "0.9");
    ASSERT_EQ(parsed.kind, ScriptLine::Kind::Action) << parsed.problem;
    EXPECT_EQ(parsed.action.kind, ActionKind::Givens);
    EXPECT_EQ(givensText(parsed.action.givens), "5.3" + dots(75) + "..9");
}

TEST(ScriptLineParsing, BlankAndCommentLinesAreIgnored)
{
    // The list holds C strings, so each turn builds its own std::string. A '#' starts a comment
    // even after blanks, and "#dump" shows that no space is needed behind it.
    for (const std::string line : { "", "   ", "\t", "\r", "# a comment", "   # indented", "#dump" }) {
        SCOPED_TRACE(line);
        EXPECT_EQ(parseScriptLine(line).kind, ScriptLine::Kind::Ignored);
    }
}

// A script line and the exact problem text that it must be refused with.
struct MalformedCase
{
    std::string line;
    std::string problem;
};

TEST(ScriptLineParsing, MalformedLinesSayWhatIsWrong)
{
    // Action names are matched by case, so "New" is unknown although "new" works. A sign is
    // refused even in "+5", where the number would be in range. Paths are split at blanks like
    // other arguments, so "my puzzle.sdk" counts as two. For givens the position is counted inside
    // the argument: the 'a' after 80 dots is at 81, whatever stands before it. The NUL rows pass
    // an explicit length, since a string built from a plain literal would end at the NUL. In "open
    // a.sdk" it follows 10 characters, hence position 11, and it is reported even inside a
    // comment.
    const MalformedCase cases[] = {
        { "jump 3", "unknown action 'jump'" },
        { "New", "unknown action 'New'" },
        { "new game", "'new' takes no argument" },
        { "dump all", "'dump' takes no argument" },
        { "select", "'select' needs an argument" },
        { "select 0", "'0' is not a cell number 1..81" },
        { "select 82", "'82' is not a cell number 1..81" },
        { "select -1", "'-1' is not a cell number 1..81" },
        { "select +5", "'+5' is not a cell number 1..81" },
        { "select 5x", "'5x' is not a cell number 1..81" },
        { "select 1 2", "'select' takes one argument, not 2" },
        { "key", "'key' needs an argument" },
        { "key Shift Tab", "'key' takes one argument, not 2" },
        { "menu undo",
            "unknown menu item 'undo' (New, Undo, Continue, Manual, ManualScan, Numbers, Candidates, Hint, "
            "ApplyHint, RevealCell, CheckPuzzle or MarkGivens)" },
        { "menu Print",
            "unknown menu item 'Print' (New, Undo, Continue, Manual, ManualScan, Numbers, Candidates, Hint, "
            "ApplyHint, RevealCell, CheckPuzzle or MarkGivens)" },
        { "givens 123", "givens: 3 characters, expected 81" },
        { "givens " + dots(80) + "a", "givens: character 'a' at position 81 is not 1-9, '.' or '0'" },
        { "open", "'open' needs an argument" },
        { "save my puzzle.sdk", "'save' takes one argument, not 2" },
        // Bytes of a binary script are shown escaped, and a NUL byte never cuts a path short.
        { "jump\xFF\x01", "unknown action 'jump\\xFF\\x01'" },
        { "menu \x1B[2J",
            "unknown menu item '\\x1B[2J' (New, Undo, Continue, Manual, ManualScan, Numbers, Candidates, "
            "Hint, ApplyHint, RevealCell, CheckPuzzle or MarkGivens)" },
        { std::string("open a.sdk\0.txt", 15), "NUL byte at position 11" },
        { std::string("save x\0", 7), "NUL byte at position 7" },
        { std::string("# a comment \0", 13), "NUL byte at position 13" },
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptLine parsed = parseScriptLine(c.line);
        // Ignored would be wrong here too: a line with a NUL byte is refused even when it starts
        // with '#'.
        ASSERT_EQ(parsed.kind, ScriptLine::Kind::Malformed);
        EXPECT_EQ(parsed.problem, c.problem);
    }
}

} // namespace
} // namespace sudoku::cli
