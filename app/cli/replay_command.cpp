/*
 * Turns a text script into user actions on a SudokuForm, in two passes. replayScript first parses
 * the lines with parseScriptLine, which matches the verb and its argument against name tables and
 * fills an Action. The first malformed line ends the run before a form exists, so a script with a
 * typo changes nothing. Only then is the form built and started, and performAction maps each
 * stored action to a handler call on it. A std::exception from a handler is printed and the script
 * goes on, so later actions work on the state the earlier ones left.
 */
#include "replay_command.h"

#include "form_driver.h"
#include "key_table.h"
#include "text_input.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <istream>
#include <ostream>
#include <vector>

namespace sudoku::cli {

namespace {

// The digits are not here because keyCode computes their codes before it searches this table. The
// declared length must match the entries: with too few, the rest would be filled with empty names.
constexpr std::array<Named<int>, 11> KeyNames { {
    { "Clear", vk::Clear },
    { "CapsLock", vk::CapsLock },
    { "PageUp", vk::PageUp },
    { "PageDown", vk::PageDown },
    { "End", vk::End },
    { "Home", vk::Home },
    { "Left", vk::Left },
    { "Up", vk::Up },
    { "Right", vk::Right },
    { "Down", vk::Down },
    { "Delete", vk::Delete },
} };

// Linear search with an exact, case-sensitive comparison, so `menu undo` finds nothing. The
// pointer leads into the table passed in, which must outlive it; null means no match.
template<typename Value, std::size_t N>
const Named<Value>* findName(const std::array<Named<Value>, N>& names, std::string_view name)
{
    const auto found
        = std::find_if(names.begin(), names.end(), [&](const Named<Value>& n) { return n.name == name; });
    return found == names.end() ? nullptr : &*found;
}

// The tokens are views into `line`, so they are valid only as long as its characters are. A token
// is never empty, which lets parseScriptLine read its first character unchecked.
std::vector<std::string_view> splitTokens(std::string_view line)
{
    std::vector<std::string_view> tokens;
    std::size_t start = line.find_first_not_of(" \t");
    while (start != std::string_view::npos) {
        // The last token may have no blank after it; the search then gives npos and min cuts that
        // to the line's size. For `key 5` the second token starts at 4 and ends at 5.
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        tokens.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(" \t", end);
    }
    return tokens;
}

ScriptLine malformed(std::string problem)
{
    ScriptLine result;
    result.kind = ScriptLine::Kind::Malformed;
    result.problem = std::move(problem);
    return result;
}

// 1..81 written in decimal digits only; 0 for anything else.
int parseCell(std::string_view token)
{
    int cell = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), cell);
    // from_chars accepts a minus sign and stops at the first character that does not fit, so each
    // test has its case: `99999999999` overflows, `12x` leaves a rest, `-5` and `82` are out of
    // range.
    if (error != std::errc {} || end != token.data() + token.size() || cell < 1 || cell > CellCount)
        return 0;
    return cell;
}

// The list the message of an unknown item gives keeps its words as they
// were before Redo joined the menu names: scripts and their checks read it.
constexpr std::size_t ListedMenuNames = 12;

std::string menuList()
{
    std::string list;
    for (std::size_t i = 0; i < ListedMenuNames; ++i) {
        // With twelve names, index 11 gets " or " before it and indexes 1 to 10 a comma.
        if (i > 0)
            list += i + 1 == ListedMenuNames ? " or " : ", ";
        list += MenuNames[i].name;
    }
    return list;
}

} // namespace

int keyCode(std::string_view token)
{
    // The code is an offset from Key1, so `7` gives Key1 + 6. This relies on the digit codes being
    // consecutive.
    if (token.size() == 1 && isDigitChar(token[0]))
        return vk::Key1 + (token[0] - '1');
    if (const Named<int>* key = findName(KeyNames, token))
        return key->value;
    return vk::Unknown;
}

ScriptLine parseScriptLine(std::string_view line)
{
    // Tested before anything else, so a NUL is an error even in a comment line. The position is
    // counted from 1.
    if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos)
        return malformed("NUL byte at position " + std::to_string(nul + 1));
    // Without this, a script with CRLF line ends would keep the carriage return on its last token,
    // and `dump` would be an unknown action.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::vector<std::string_view> tokens = splitTokens(line);
    // The default ScriptLine has kind Ignored. Only the first token is tested, so `dump # now` is
    // not a comment: it is refused for its extra tokens.
    if (tokens.empty() || tokens.front().front() == '#')
        return {};

    const std::string_view verb = tokens.front();
    // `hint` is Extra > Hint under its own name, the same as `menu Hint`.
    if (verb == "hint") {
        if (tokens.size() != 1)
            return malformed(quoted(verb) + " takes no argument");
        ScriptLine hint;
        hint.kind = ScriptLine::Kind::Action;
        hint.action.kind = ActionKind::Menu;
        hint.action.menu = MenuItem::Hint;
        return hint;
    }
    const Named<ActionKind>* name = findName(ActionNames, verb);
    if (!name)
        return malformed("unknown action " + quoted(verb));

    ScriptLine result;
    result.kind = ScriptLine::Kind::Action;
    Action& action = result.action;
    action.kind = name->value;

    const bool takesArgument = action.kind != ActionKind::New && action.kind != ActionKind::Dump
        && action.kind != ActionKind::Steps;
    // The count includes the verb, so `select 5 6` has three tokens and is reported as having 2
    // arguments. Blanks split tokens and there is no quoting, so a path containing a blank is
    // refused here as well.
    const std::size_t wanted = takesArgument ? 2 : 1;
    if (tokens.size() != wanted) {
        if (!takesArgument)
            return malformed(quoted(verb) + " takes no argument");
        if (tokens.size() < wanted)
            return malformed(quoted(verb) + " needs an argument");
        return malformed(quoted(verb) + " takes one argument, not " + std::to_string(tokens.size() - 1));
    }
    if (!takesArgument)
        return result;

    const std::string_view argument = tokens[1];
    switch (action.kind) {
    case ActionKind::Select:
        action.cell = parseCell(argument);
        if (action.cell == 0)
            return malformed(quoted(argument) + " is not a cell number 1..81");
        break;
    case ActionKind::Key:
        // An unknown key name is not malformed: it becomes vk::Unknown and still reaches FormKeyUp
        // as a key release.
        action.virtualKey = keyCode(argument);
        break;
    case ActionKind::Menu:
        if (const Named<MenuItem>* item = findName(MenuNames, argument))
            action.menu = item->value;
        else
            return malformed("unknown menu item " + quoted(argument) + " (" + menuList() + ")");
        break;
    case ActionKind::Givens: {
        const PuzzleLine puzzle = parsePuzzleLine(argument);
        if (puzzle.kind != PuzzleLine::Kind::Puzzle)
            return malformed("givens: " + puzzle.problem);
        action.givens = puzzle.givens;
        break;
    }
    case ActionKind::Open:
    case ActionKind::Save:
    case ActionKind::Paste:
        // Copied because `argument` is a view into the caller's line, which replayScript reuses
        // for the next read while the action waits to be run.
        action.path = std::string(argument);
        break;
    case ActionKind::New:
    case ActionKind::Dump:
    case ActionKind::Steps:
        break;
    }
    return result;
}

void performAction(
    SudokuForm& form, const Action& action, std::ostream& out, std::ostream& err, long long lineNumber)
{
    // Only exceptions derived from std::exception are caught; others leave performAction and end
    // the replay.
    try {
        switch (action.kind) {
        case ActionKind::New:
            form.miNewClick();
            break;
        case ActionKind::Select:
            selectCell(form, action.cell);
            break;
        case ActionKind::Key:
            form.FormKeyUp(action.virtualKey);
            break;
        case ActionKind::Menu:
            switch (action.menu) {
            case MenuItem::New:
                form.miNewClick();
                break;
            case MenuItem::Undo:
                form.miUndoClick();
                break;
            case MenuItem::Continue:
                form.miContClick();
                break;
            case MenuItem::Manual:
                form.miManualClick();
                break;
            case MenuItem::ManualScan:
                form.miManualPlusClick();
                break;
            case MenuItem::Numbers:
                form.miNumbersClick();
                break;
            case MenuItem::Candidates:
                form.miGmodeClick();
                break;
            case MenuItem::Hint:
                // The line the steps panel shows.
                out << "Hint: " << escapedText(form.miHintClick().text) << '\n';
                break;
            case MenuItem::ApplyHint:
                form.miApplyHintClick();
                break;
            case MenuItem::RevealCell:
                form.miRevealCellClick();
                break;
            case MenuItem::CheckPuzzle:
                // The text of the message box.
                out << escapedText(form.checkPuzzleReport()) << '\n';
                break;
            case MenuItem::MarkGivens:
                // Nothing to print: `dump` shows the user's ink while it is on.
                form.miMarkGivensClick();
                break;
            case MenuItem::Redo:
                // Greyed (nothing to redo), it does nothing, as in the window.
                form.miRedoClick();
                break;
            }
            break;
        case ActionKind::Givens:
            enterGivens(form, std::string_view(action.givens.data(), action.givens.size()), OnRefusal::GoOn);
            break;
        case ActionKind::Open:
            form.openPuzzleFile(action.path);
            break;
        case ActionKind::Save:
            form.savePuzzleFile(action.path);
            break;
        case ActionKind::Dump:
            out << dumpState(form);
            break;
        case ActionKind::Steps: {
            std::string text;
            appendLogText(text, form.actionLog(), 0);
            out << text;
            break;
        }
        case ActionKind::Paste:
            // Edit > Paste Puzzle of the text of that file.
            form.pastePuzzle(readSmallFile(action.path));
            break;
        }
    } catch (const std::exception& error) {
        // The window shows the message in a box and carries on with the
        // state as the handler left it; so does the script.
        out << "error: " << escapedText(error.what()) << '\n';
        // The system's reason for a file's failure is no part of the
        // message; the command line says it beside the output.
        if (const auto* fileError = dynamic_cast<const FileError*>(&error);
            fileError && !fileError->reason().empty())
            err << "replay: line " << lineNumber << ": " << escapedText(error.what()) << ": "
                << escapedText(fileError->reason()) << '\n';
    }
}

int replayScript(std::istream& in, std::ostream& out, std::ostream& err)
{
    std::vector<Action> actions;
    std::vector<long long> actionLines;
    std::string line;
    long long lineNumber = 0;
    for (LineRead read = readLine(in, line); read != LineRead::End; read = readLine(in, line)) {
        ++lineNumber;
        if (read == LineRead::TooLong) {
            err << "script error: line " << lineNumber << ": " << tooLongProblem() << '\n';
            return 2;
        }
        ScriptLine parsed = parseScriptLine(line);
        if (parsed.kind == ScriptLine::Kind::Malformed) {
            err << "script error: line " << lineNumber << ": " << parsed.problem << '\n';
            return 2;
        }
        if (parsed.kind == ScriptLine::Kind::Action) {
            actions.push_back(std::move(parsed.action));
            actionLines.push_back(lineNumber);
        }
    }

    SudokuForm form;
    // The whole script is known by now, so a single `steps` at its end is enough to turn the log
    // on before the first action runs.
    form.setActionLogEnabled(std::any_of(actions.begin(), actions.end(),
        [](const Action& action) { return action.kind == ActionKind::Steps; }));
    startUp(form);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!out)
            break; // a failed write: nothing more could be reported
        performAction(form, actions[i], out, err, actionLines[i]);
    }
    return 0;
}

} // namespace sudoku::cli
