#pragma once

// The board window without its toolkit: every handler of the main window as a
// plain call, with the window's own state (caption, check marks, help
// pictures, print rectangle). The Qt window forwards its events here and
// mirrors the state; the command-line companion drives it directly.

#include "action_log.h"
#include "board_geometry.h"
#include "board_painter.h"
#include "canvas.h"
#include "help_picture_kind.h"
#include "hint.h"
#include "puzzle_file.h"
#include "puzzle_state.h"
#include "solving_loop.h"
#include "user_digits.h"

#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

inline constexpr const char* NewCaption = "Varlen Sudoku Helper ";
inline constexpr const char* CreationCaption = "Varlen Sudoku Utility";
inline constexpr Rect DefaultPrintRect { 0, 0, 910, 910 };

// Check marks of the Entry menu.
struct MenuChecks
{
    bool numbers = true; // miNumbers
    bool candidates = false; // miGmode
    bool manual = false; // miManual
    bool manualPlus = false; // miManualPlus
    friend bool operator==(const MenuChecks&, const MenuChecks&) = default;
};

class SudokuForm
{
public:
    // A null canvas paints nothing (the command-line companion).
    explicit SudokuForm(Canvas* canvas = nullptr);
    SudokuForm(const SudokuForm&) = delete;
    SudokuForm& operator=(const SudokuForm&) = delete;

    PuzzleState& state() { return m_state; }
    const PuzzleState& state() const { return m_state; }
    BoardPainter& painter() { return m_painter; }
    const Metrics& metrics() const { return m_painter.metrics(); }
    const std::string& caption() const { return m_caption; }
    const MenuChecks& menuChecks() const { return m_checks; }
    HelpPicture helpPicture() const { return m_help; }
    const Rect& PrintRect() const { return m_printRect; }
    const ControlLayout& controlLayout() const { return m_layout; }

    // --- The story of the puzzle ---
    // Off at first. While on, every action that changes the puzzle is an
    // entry of the log with the steps it caused; the puzzle behaves exactly
    // as with it off. Switching on starts with the next action.
    void setActionLogEnabled(bool on);
    const ActionLog& actionLog() const { return m_actionLog; }
    // The next step the techniques would take from the board as it is
    // (Extra > Hint); changes nothing. What is wrong with the board comes
    // first (see findHint): the board is compared with the solution of the
    // puzzle Check Puzzle counts, and a wrong digit is said to be the user's
    // or the helper's as Mark Givens tells them apart. Said in the window's
    // plain words unless asked otherwise.
    Hint hint(Words words = Words::Plain) const;
    // Extra > Hint: the hint as said at the level it has reached (see
    // hintAtLevel in hint_levels.h), in the window's plain words unless
    // asked otherwise (a script's replay keeps the command line's). The first Hint on a board says where to
    // look and which technique; asked again on the same board (digits and
    // candidates unchanged) it says one level more, up to the last; a
    // changed board, New and Open start again at the first.
    Hint miHintClick(Words words = Words::Plain);
    // The level of the last Hint (0 before the first, and after New).
    int hintLevel() const { return m_hintLevel; }
    // Whether the hint of the board as it is has a deduction to carry out,
    // or says what is wrong with the board, which Apply Hint then says
    // (Extra > Apply Hint is greyed otherwise).
    bool hintCanBeApplied() const;
    // Extra > Apply Hint: carries out the hint's deduction as the user would
    // enter it. A placement is a click in its cell and its digit key in
    // number entry; eliminations are their candidates switched off in
    // candidate entry (a click and the digit key each). The entry mode is
    // switched as a user switches it and put back afterwards. The solver
    // reacts as to the user's own keys (not at all in Manual). A change the
    // board no longer needs by its turn (the solver made it already) is
    // left out. All of it is one move, and the log's one entry ("Apply
    // Hint: " and the deduction), so Undo right after it gives back exactly
    // the board and candidates before it: changes not yet stamped (candidate
    // keys, Delete, Continue) are first stamped as a move of their own, and
    // whatever the hint changed carries its move even where an earlier move
    // had stamped it (a candidate switched on again, a digit deleted).
    // Without a hint to apply it does nothing. Where it cannot be
    // carried out it throws RunTimeError saying why: the board is wrong
    // ("Apply Hint: " and the hint's words, changing nothing), or a digit it
    // entered was taken back at once.
    void miApplyHintClick();
    // Extra > Reveal Cell: the solution's digit key released on the
    // selected empty cell in number entry (switched to and back as a user
    // would), so it is a move Undo takes back, when the board has exactly
    // one solution; the log says "revealed". Otherwise throws RunTimeError saying why ("this puzzle has
    // no solution", "more than one solution", the cell is not empty) and
    // changes nothing.
    void miRevealCellClick();
    // Extra > Mark Givens, checkable, off at start. While on, the digits
    // the user put on the board (typed in number entry, pasted, dropped,
    // read from a file; see user_digits.h) are drawn in UserDigitInk, and
    // those the helper found (the solving loop, Continue, Apply Hint, Reveal
    // Cell) stay red. Switching it paints the digits again and changes
    // nothing else; off, the board is drawn exactly as without it.
    void miMarkGivensClick();
    bool markGivens() const { return m_markGivens; }
    // Whether the digit in the cell is one the user put there, as Mark
    // Givens shows it; false for an empty cell.
    bool placedByUser(int cell) const { return m_userDigits.isUsers(cell, m_state.Board(cell)); }

    // A cell as a screen reader says it, as the board shows it: "r3c4, 7",
    // "r3c4, empty, candidates 2 5 7", "r3c4, empty, no candidates", or
    // "r3c4, empty" while a new board shows no candidates yet.
    std::string cellDescription(int cell) const;

    // --- Geometry and painting ---
    // The outer height of the new window on a screen of this height; the
    // window then applies it through FormResize.
    int FormCreate(int screenHeight);
    // The resize rule: returns the outer size the window must have, and sets
    // the metrics and the help controls' places from it.
    WindowSize FormResize(int outerHeight);
    // The height the screen has for the window, frame included, in the
    // window's own pixels. Where it is less than the window would be (a high
    // scale factor), FormCreate gives the window that height and resizing
    // may go down to it; the usual 600 stays the minimum otherwise.
    void setAvailableOuterHeight(int outerHeight);
    int minimumOuterHeight() const { return m_minimumOuterHeight; }
    // Full repaint of the area (background, grid, cells); never starts the solver.
    void FormPaint(const Rect& area);

    // --- Entry ---
    void FormKeyUp(int virtualKey);
    void FormMouseDOWN(int x, int y);
    void miNumbersClick();
    void miGmodeClick();
    void miManualClick();
    void miManualPlusClick();

    // --- Commands ---
    void FormActivate(); // New, on the first activation only
    void miNewClick();
    void miUndoClick();
    // Edit > Redo, after the Edit menu's own items: brings back exactly what
    // the last Undo replaced (board, candidates, stamps and move number, the
    // log, the user's digits), as long as nothing changed since; Undos in a
    // row are redone in turn, the last first. Greyed otherwise (canRedo),
    // and then it does nothing.
    void miRedoClick();
    bool canRedo() const;
    void miContClick();
    void miAboutClick() { m_help = HelpPicture::About; }
    void miInstrClick() { m_help = HelpPicture::Instructions; }
    void BtnCloseClick() { m_help = HelpPicture::None; }
    // Print, before the dialog: the selection frame is erased.
    void erasePrintFrame();

    // --- Puzzle file (the window asks for the name first) ---
    // Loads a whole, checked file; a bad file throws FileError and changes nothing.
    void openPuzzleFile(const std::string& path);
    void savePuzzleFile(const std::string& path) const;
    Grid currentGrid() const;

    // --- Puzzles in and out, Check Puzzle (no dialogs; the window shows the text) ---
    // Paste Puzzle: reads one puzzle from `text` (see puzzle_text.h); text
    // that is not one puzzle throws PuzzleTextError and changes nothing.
    // Then File > New, Entry > Manual and Manual + Scan ticked again where
    // they were ticked before, and, for each given in reading order, a click
    // on its cell and its digit key, exactly as a user types them, so the
    // solving loop runs as it would (not at all in Manual). A given that
    // does not stay in its cell (refused, or taken back because it left a
    // cell without candidates) stops the paste there and throws
    // PuzzleEntryError "r2c5: 7 cannot be entered here"; the givens before
    // it stay entered. The message goes on to say why: the pasted givens it
    // clashes with ("...: the pasted 7 in r2c1 is in its row"), else the
    // digit the helper found that it clashes with ("...: the helper's 7 in
    // r8c5 is in its column") or that it was taken back ("...: the board
    // contradicted itself and took it back"), then "; the puzzle has no
    // solution. " and the suspects as Check Puzzle names them (see
    // blameSentence in puzzle_check.h). A paste whose givens all stand but
    // during which a given was taken back at once all the same (the
    // automatic Undo: it was typed over a digit the helper had found) ends
    // as usual, then throws PuzzleEntryError "The board contradicted itself
    // when the 7 in r9c9 was entered: the puzzle has no solution. " and the
    // suspects; the board stays as the paste left it, and Check Puzzle
    // counts the pasted puzzle. Otherwise a puzzle (not a pencil-mark grid)
    // whose givens all stand is counted at once: with no solution it throws
    // PuzzleEntryError "The puzzle has no solution. " and the suspects; with
    // more than one, "The puzzle has more than one solution. " and the
    // changes of one given that make it unique (changeSentence in
    // puzzle_check.h). The board stays as the paste left it.
    // A pencil-mark grid (readPastedText in pencil_marks.h) is a position:
    // its cells of one digit are the givens, typed as above; then each
    // candidate the grid leaves out of an empty cell is switched off as a
    // user would, a click and the digit key in candidate entry (switched to
    // and back), stamped as one move. Candidates the solver has removed by
    // then need no key. So Copy Pencil Marks and Paste Puzzle give back the
    // board and its candidates. A grid that leaves an empty cell without
    // candidates (a '.' cell) is pasted all the same, then throws
    // PuzzleEntryError "The pasted grid leaves r1c2 empty without a
    // candidate: the board contradicts itself. ...".
    void pastePuzzle(std::string_view text);
    // The message of Extra > Check Puzzle (see checkReport in puzzle_check.h):
    // "no solution" with its plain reason where there is one and the givens
    // whose removal leaves exactly one solution, "exactly one solution; ..."
    // with whether every digit on the board agrees with it, or "more than
    // one solution". After a paste whose givens all went in, and
    // while every given cell still holds a digit, the solutions counted are
    // those of the pasted puzzle, so a wrong digit typed since is named;
    // otherwise those of the board itself. After a paste that stopped, and
    // until the board changes, the pasted puzzle is checked and the answer
    // says so: "The pasted puzzle (the paste stopped; the board holds only
    // part of it): no solution: ...". With exactly one solution, an
    // empty cell that has lost the solution's digit from its candidates is
    // named too.
    std::string checkPuzzleReport() const;
    // The board as one 81-character line, '.' for an empty cell (Copy Puzzle).
    std::string puzzleLineText() const;
    // The puzzle on the board, 81 characters, '.' for an empty cell: the
    // givens of the last complete paste while each still stands in its cell,
    // otherwise every digit on the board (File > Print Puzzle).
    std::string boardPuzzle() const;
    // The board with its candidates as a pencil-mark grid (Copy Puzzle's
    // second text), see formatPencilMarks in puzzle_text.h.
    std::string pencilMarkText() const;

private:
    void undo(bool automatic);
    // The message of a paste stopped at the given in `refused`; `givens` is
    // the pasted puzzle (' ' an empty cell).
    std::string refusalMessage(std::string_view givens, int refused) const;
    // A digit key released for the helper (Apply Hint, Reveal Cell): the
    // user's own key path, but the digit it places is the helper's.
    void typeHelpersDigit(int digit);
    // Entry > Numbers or Entry > Candidates, as the user would choose it,
    // unless the entry mode is that already.
    void setCandidateEntry(bool on);
    // A candidate of an empty cell switched off as the user would: a click
    // and its digit key in candidate entry. False, and no key, when the
    // cell is filled or the candidate is off already.
    bool switchOffCandidate(int cell, int digit);
    // Stamps the candidate keys before it as a move of their own.
    void stampCandidateKeys();
    // Everything that changed since `before` (a history of move N), and
    // every stamp above N, carries move N + 1, and that is the move: the
    // moves Apply Hint stamped become one, and so do its log entries (from
    // `firstEntry` on).
    void joinIntoOneMove(const PuzzleState::History& before, std::size_t firstEntry);
    // The board as 81 characters, ' ' for an empty cell.
    std::string windowBoard() const;
    // The puzzle whose solutions Check Puzzle counts: the givens of the last
    // complete paste while every given cell holds a digit, else the board.
    std::string countedPuzzle() const;
    // The candidates the grid leaves out of its empty cells switched off, as
    // Paste Puzzle does for a pencil-mark grid.
    void switchOffCandidatesNotIn(const Grid& position);
    // Every given of a paste that stands in its cell is the user's.
    void markPastedGivens(std::string_view puzzle);
    // A filled cell's digit written again in the ink Mark Givens gives it.
    void repaintDigit(int cell);
    bool logging() const { return m_actionLog.enabled(); }
    // Begins an entry of the log while it is on.
    void logAction(UserAction action, int cell = 0, int digit = 0);
    void logStep(StepKind kind, StepCause technique, int cell, int digit = 0);

    Color frameColor() const { return m_state.CandidateEntry ? Green : Red; }

    PuzzleState m_state;
    BoardPainter m_painter;
    std::string m_caption = CreationCaption;
    MenuChecks m_checks;
    HelpPicture m_help = HelpPicture::None;
    Rect m_printRect {};
    ControlLayout m_layout {};
    int m_availableOuterHeight = 0; // 0: no limit
    int m_minimumOuterHeight = MinimumOuterHeight;
    bool m_activated = false;
    ActionLog m_actionLog;
    // The givens of the last complete paste (' ' for an empty cell), or
    // empty; New forgets them.
    std::string m_pastedGivens;
    // The givens of a paste that stopped (' ' for an empty cell) and the
    // board it left; Check Puzzle checks those givens until the board
    // differs. New forgets them.
    std::string m_stoppedPaste;
    Grid m_stoppedPasteGrid {};
    // The cell typed into when the first automatic Undo since Paste Puzzle
    // began came (0: none).
    int m_contradictedCell = 0;
    // The level of the last Hint and the board it was asked on.
    int m_hintLevel = 0;
    Grid m_hintGrid {};
    // The user's digits (Mark Givens), kept whether it is on or off.
    UserDigits m_userDigits;
    bool m_markGivens = false;
    // What each Undo since the last change replaced, the last at the back,
    // with the history it left.
    struct RedoStep
    {
        PuzzleState::History before;
        PuzzleState::History after;
        ActionLog log;
        UserDigits userDigits;
    };
    std::vector<RedoStep> m_redo;
    // Set while the helper releases a digit key: the digit is not the user's.
    bool m_helpersKey = false;
    // The deduction Apply Hint is carrying out, said as its log entry says
    // it; empty otherwise. Its keys are that one entry, not one each.
    std::string m_applyingHint;
};

} // namespace sudoku
