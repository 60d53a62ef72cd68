#include "sudoku_form.h"

#include "errors.h"
#include "form_driver.h"
#include "hint_levels.h"
#include "key_table.h"
#include "pencil_marks.h"
#include "puzzle_check.h"
#include "puzzle_text.h"
#include "solution_counter.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace sudoku {

namespace {

// The units `cell` shares with `other`: "row", "column and box", ...
std::string sharedUnits(int cell, int other)
{
    std::string units;
    const auto add
        = [&units](const char* unit) { units += (units.empty() ? "" : " and ") + std::string(unit); };
    if (rowOf(cell) == rowOf(other))
        add("row");
    if (columnOf(cell) == columnOf(other))
        add("column");
    if (boxIndexOf(cell) == boxIndexOf(other))
        add("box");
    return units;
}

// The cells other than `cell` in `board` (81 characters) that hold `given`
// in its row, column or box, each said as "<prefix><digit> in r1c9 is in
// its column", joined by " and ". `isCounted` picks the cells to name.
template<typename IsCounted>
std::string clashes(std::string_view board, int cell, char given, const char* prefix, IsCounted isCounted)
{
    std::string text;
    for (int other = 1; other <= CellCount; ++other) {
        const std::string units = sharedUnits(cell, other);
        if (other == cell || units.empty() || board[static_cast<std::size_t>(other - 1)] != given
            || !isCounted(other))
            continue;
        text += (text.empty() ? "" : " and ") + std::string(prefix) + given + " in " + cellName(other)
            + " is in its " + units;
    }
    return text;
}

// What the pasted puzzle `givens` (' ' an empty cell) is, for a paste
// message: "the puzzle has no solution. " with the sentence naming the
// suspects (blameSentence), or "the puzzle has more than one solution".
// Empty when it has exactly one.
std::string pastedPuzzleVerdict(std::string_view givens)
{
    switch (countSolutions(givens).kind) {
    case SolutionKind::None:
        return "the puzzle has no solution. " + blameSentence(givens, removeEachGiven(givens));
    case SolutionKind::Multiple:
        return "the puzzle has more than one solution";
    case SolutionKind::Unique:
        break;
    }
    return {};
}
// Gives a variable a value for as long as it lives, then its old one.
template<typename T> class ScopedValue
{
public:
    ScopedValue(T& variable, T value)
        : m_variable(variable)
        , m_old(std::exchange(variable, std::move(value)))
    { }
    ~ScopedValue() { m_variable = std::move(m_old); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_variable;
    T m_old;
};

} // namespace

SudokuForm::SudokuForm(Canvas* canvas)
    : m_painter(canvas)
{
    m_state.setPainter(&m_painter);
}

int SudokuForm::FormCreate(int screenHeight)
{
    int outerHeight = initialOuterHeight(screenHeight);
    if (m_availableOuterHeight > 0)
        outerHeight = std::min(outerHeight, std::max(m_availableOuterHeight, SmallestOuterHeight));
    FormResize(outerHeight);
    m_painter.setFontName("Arial");
    return outerHeight;
}

WindowSize SudokuForm::FormResize(int outerHeight)
{
    const WindowSize size = constrainedWindowSize(outerHeight, m_minimumOuterHeight);
    m_painter.setMetrics(Metrics::fromOuterHeight(size.outerHeight));
    m_layout = sudoku::controlLayout(size.outerWidth);
    return size;
}

void SudokuForm::setAvailableOuterHeight(int outerHeight)
{
    m_availableOuterHeight = outerHeight;
    m_minimumOuterHeight = std::clamp(outerHeight, SmallestOuterHeight, MinimumOuterHeight);
}

void SudokuForm::FormPaint(const Rect& area)
{
    m_painter.fillBackground(area);
    m_painter.DrawGrid();
    m_state.Changed = false;
    if (!m_state.BoardBlank)
        m_state.RedrawAll();
}

void SudokuForm::setActionLogEnabled(bool on)
{
    m_actionLog.setEnabled(on);
    m_state.setStepRecorder(on ? &m_actionLog.recorder() : nullptr);
}

void SudokuForm::logAction(UserAction action, int cell, int digit)
{
    if (!logging())
        return;
    if (!m_applyingHint.empty()) {
        // Apply Hint's keys belong to its entry; after an automatic Undo
        // among them the rest is an entry of its own.
        const auto& entries = m_actionLog.entries();
        if (entries.empty() || entries.back().action != UserAction::ApplyHint)
            m_actionLog.begin({ .action = UserAction::ApplyHint, .deduction = m_applyingHint });
        return;
    }
    m_actionLog.begin({ .action = action, .cell = cell, .digit = digit });
}

void SudokuForm::logStep(StepKind kind, StepCause technique, int cell, int digit)
{
    if (logging()) {
        m_actionLog.record({ .kind = kind,
            .technique = technique,
            .cell = static_cast<std::uint8_t>(cell),
            .digit = static_cast<std::uint8_t>(digit) });
    }
}

void SudokuForm::FormKeyUp(int virtualKey)
{
    PuzzleState& s = m_state;
    if (virtualKey != vk::CapsLock)
        m_redo.clear();
    s.BoardBlank = false;
    const char ch = keyCharacter(virtualKey);
    if (virtualKey == vk::Delete) {
        logAction(UserAction::Delete, s.CurrentCell);
        if (!s.isEmpty(s.CurrentCell))
            logStep(StepKind::CellEmptied, StepCause::Deleted, s.CurrentCell);
        s.SetBoard(s.CurrentCell, EmptyCell);
        // At once: in candidate entry the solver runs next and may put the
        // same digit back, as its own.
        m_userDigits.drop(s.CurrentCell);
        s.SetCellCandidates(s.CurrentCell, true);
        s.RebuildCandidates = true;
        s.Changed = false;
        RecomputeCandidates(s);
    } else if (virtualKey == vk::CapsLock) {
        s.CandidateEntry = !s.CandidateEntry;
        m_painter.DrawCursor(s.CurrentCell, White);
        m_painter.DrawGrid();
        m_checks.numbers = !s.CandidateEntry;
        m_checks.candidates = s.CandidateEntry;
        m_painter.DrawCursor(s.CurrentCell, frameColor());
        return;
    }

    if (s.CandidateEntry) {
        // A key without a digit only runs the solver; it is an entry only
        // if that changed something.
        const bool keyEntry = logging() && virtualKey != vk::Delete;
        // Apply Hint's keys go to its own entry (see logAction).
        const bool ownEntry = keyEntry && m_applyingHint.empty();
        const std::size_t stepsBefore = m_actionLog.allSteps().size();
        if (keyEntry)
            logAction(UserAction::Candidate, s.CurrentCell, isDigitChar(ch) ? ch - '0' : 0);
        if (isDigitChar(ch)) {
            const int digit = ch - '0';
            const bool on = !s.Candidates(s.CurrentCell, digit);
            if (ownEntry)
                m_actionLog.markSwitchedOn(on);
            // On a filled cell the toggle lasts only until the cell is painted.
            if (s.isEmpty(s.CurrentCell)) {
                logStep(on ? StepKind::CandidateRestored : StepKind::Elimination, StepCause::Toggled,
                    s.CurrentCell, digit);
            }
            s.switchCandidate(s.CurrentCell, digit, on);
        }
        s.Changed = true;
        s.DrawCell(s.CurrentCell);
        if (ownEntry && !isDigitChar(ch) && m_actionLog.allSteps().size() == stepsBefore)
            m_actionLog.dropLastEntry();
        return;
    }

    if (BoxHasDigit(s, s.CurrentCell, ch) || ColumnHasDigit(s, s.CurrentCell, ch)
        || RowHasDigit(s, s.CurrentCell, ch))
        return;
    const std::size_t entriesBefore = m_actionLog.entries().size();
    logAction(UserAction::Digit, s.CurrentCell, isDigitChar(ch) ? ch - '0' : 0);
    if (isDigitChar(ch)) {
        if (!s.isEmpty(s.CurrentCell)) {
            logStep(StepKind::CellEmptied, StepCause::TypedOver, s.CurrentCell);
            s.SetBoard(s.CurrentCell, EmptyCell);
            s.RebuildCandidates = true;
            RecomputeCandidates(s);
        }
        logStep(StepKind::Placement, StepCause::Typed, s.CurrentCell, ch - '0');
        s.SetBoard(s.CurrentCell, ch);
        // Before the cell is painted; a digit that does not stand is
        // emptied by the automatic Undo, which drops its mark.
        m_userDigits.mark(s.CurrentCell, m_helpersKey ? EmptyCell : ch);
    }
    s.Changed = true;
    s.SetCellCandidates(s.CurrentCell, false);
    s.DrawCell(s.CurrentCell);
    s.StampMove();
    if (logging())
        m_actionLog.stamped(s.MoveCount);
    if (s.PlacedCount() == Contradiction)
        undo(true);
    // A key without a digit that changed nothing (Escape on a filled cell)
    // is no entry of the story.
    if (logging() && !isDigitChar(ch) && m_actionLog.entries().size() == entriesBefore + 1)
        m_actionLog.dropLastEntry();
    m_painter.DrawCursor(s.CurrentCell, White);
    if (s.PlacedCount() != Solved) {
        while (!s.isEmpty(s.CurrentCell))
            s.CurrentCell = s.CurrentCell % CellCount + 1;
    }
    m_painter.DrawGrid();
    m_painter.DrawCursor(s.CurrentCell, Red);
}

void SudokuForm::FormMouseDOWN(int x, int y)
{
    const Metrics& m = metrics();
    m_painter.DrawCursor(m_state.CurrentCell, White);
    int dx = x - m.GridMargin;
    int dy = y - m.DigitTop;
    const int gridSize = 9 * m.CellSize;
    if (dy >= gridSize)
        dy = gridSize - 1;
    if (dx >= gridSize)
        dx = gridSize - 1;
    // Division truncates toward zero: a click less than a cell left of or
    // above the grid counts as the first column or row.
    m_state.CurrentCell = dx / m.CellSize + 1 + (dy / m.CellSize) * 9;
    m_painter.DrawGrid();
    m_painter.DrawCursor(m_state.CurrentCell, frameColor());
}

void SudokuForm::miNumbersClick()
{
    m_checks.numbers = true;
    m_checks.candidates = false;
    m_state.CandidateEntry = m_checks.candidates;
    m_painter.DrawCursor(m_state.CurrentCell, Red);
}

void SudokuForm::miGmodeClick()
{
    m_checks.numbers = false;
    m_checks.candidates = true;
    m_state.CandidateEntry = m_checks.candidates;
    m_painter.DrawCursor(m_state.CurrentCell, Green);
}

void SudokuForm::miManualClick()
{
    m_state.ManualMode = !m_state.ManualMode;
    m_checks.manual = m_state.ManualMode;
}

void SudokuForm::miManualPlusClick()
{
    m_state.ManualScan = !m_state.ManualScan;
    m_checks.manualPlus = m_state.ManualScan;
}

void SudokuForm::FormActivate()
{
    if (m_activated)
        return;
    m_activated = true;
    miNewClick();
}

void SudokuForm::miNewClick()
{
    PuzzleState& s = m_state;
    if (logging())
        m_actionLog.startFresh({ .action = UserAction::New });
    m_printRect = DefaultPrintRect;
    s.BoardBlank = true;
    s.CandidateEntry = false;
    m_checks.numbers = true;
    m_checks.candidates = false;
    s.ClearPuzzle();
    s.RedrawAll();
    m_painter.DrawCursor(s.CurrentCell, White);
    m_painter.DrawGrid();
    s.CurrentCell = 1;
    s.ManualMode = false;
    s.ManualScan = false;
    m_checks.manual = false;
    m_checks.manualPlus = false;
    m_caption = NewCaption;
    s.MoveCount = 1;
    m_pastedGivens.clear();
    m_stoppedPaste.clear();
    m_redo.clear();
    m_hintLevel = 0;
    m_userDigits.clear();
}

void SudokuForm::miUndoClick()
{
    RedoStep step {
        .before = m_state.history(), .after = {}, .log = m_actionLog, .userDigits = m_userDigits
    };
    undo(false);
    step.after = m_state.history();
    m_redo.push_back(std::move(step));
}

bool SudokuForm::canRedo() const
{
    return !m_redo.empty() && m_redo.back().after == m_state.history();
}

void SudokuForm::miRedoClick()
{
    if (!canRedo())
        return;
    const RedoStep& step = m_redo.back();
    m_state.restoreHistory(step.before);
    m_actionLog.restore(step.log);
    m_userDigits = step.userDigits;
    m_redo.pop_back();
    // The board as it was: nothing to work out, only to paint.
    m_state.Changed = false;
    m_state.RedrawAll();
}

void SudokuForm::undo(bool automatic)
{
    if (automatic && m_contradictedCell == 0)
        m_contradictedCell = m_state.CurrentCell;
    if (logging())
        m_actionLog.begin({ .action = UserAction::Undo, .automatic = automatic });
    // The engine records what it takes back as the Undo's steps and says
    // which entries that concerns.
    const UndoneMove undone = m_state.UndoMove();
    if (logging())
        m_actionLog.undone(undone);
    m_userDigits.dropEmptyCells(m_state);
}

void SudokuForm::miContClick()
{
    m_redo.clear();
    logAction(UserAction::Continue);
    ContinueCommand(m_state);
    // A trial taken back restores a board that held every digit the user
    // had put on it; whatever Continue leaves empty has no user's digit.
    m_userDigits.dropEmptyCells(m_state);
}

Hint SudokuForm::miHintClick(Words words)
{
    const Grid grid = currentGrid();
    if (m_hintLevel > 0 && grid == m_hintGrid) {
        m_hintLevel = std::min(m_hintLevel + 1, HintLevelCount);
    } else {
        m_hintLevel = 1;
        m_hintGrid = grid;
    }
    return hintAtLevel(hint(words), m_hintLevel, words);
}

Hint SudokuForm::hint(Words words) const
{
    return findHint(m_state,
        HintPuzzle { .givens = countedPuzzle(),
            .usersDigit = [this](int cell) { return m_userDigits.isUsers(cell, m_state.Board(cell)); } },
        words);
}

namespace {

bool saysTheBoardIsWrong(const Hint& hint)
{
    return hint.kind == Hint::Kind::Broken || hint.kind == Hint::Kind::NoSolution
        || hint.kind == Hint::Kind::Mistake;
}

} // namespace

bool SudokuForm::hintCanBeApplied() const
{
    const Hint h = hint();
    return (h.deduction && !h.deduction->changes.empty()) || saysTheBoardIsWrong(h);
}

namespace {

// Whether the history holds changes no move has stamped yet: a filled cell,
// or a candidate missing from an empty cell, without a stamp.
bool hasUnstampedChanges(const PuzzleState::History& history)
{
    for (std::size_t i = 0; i < history.board.size(); ++i) {
        if (history.board[i] != EmptyCell) {
            if (history.cellStamps[i] == 0)
                return true;
            continue;
        }
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if ((history.candidates[i] & digitBit(digit)) == 0
                && history.candidateStamps[i][static_cast<std::size_t>(digit - 1)] == 0)
                return true;
        }
    }
    return false;
}

} // namespace

void SudokuForm::miApplyHintClick()
{
    const Hint h = hint();
    if (saysTheBoardIsWrong(h))
        throw RunTimeError("Apply Hint: " + h.text);
    if (!h.deduction || h.deduction->changes.empty())
        return;
    m_redo.clear();
    // What the user changed since the last move stays when the hint is undone.
    if (hasUnstampedChanges(m_state.history()))
        stampCandidateKeys();
    const PuzzleState::History before = m_state.history();
    const std::size_t firstEntry = m_actionLog.entries().size();
    const std::string words
        = changesText(h.deduction->changes) + " " + std::string(h.deduction->technique->name);
    if (logging())
        m_actionLog.begin({ .action = UserAction::ApplyHint, .deduction = words });
    {
        const ScopedValue<std::string> applying(m_applyingHint, words);
        const bool candidateEntry = m_state.CandidateEntry;
        bool eliminated = false;
        for (const Change& change : h.deduction->changes) {
            if (!m_state.isEmpty(change.cell))
                continue;
            if (change.kind == Change::Kind::Placement) {
                setCandidateEntry(false);
                selectCell(*this, change.cell);
                typeHelpersDigit(change.digit);
            } else {
                eliminated = switchOffCandidate(change.cell, change.digit) || eliminated;
            }
        }
        setCandidateEntry(candidateEntry);
        if (eliminated)
            stampCandidateKeys();
    }
    joinIntoOneMove(before, firstEntry);
    // A placement left a cell without candidates and was taken back at once.
    for (const Change& change : h.deduction->changes) {
        if (change.kind == Change::Kind::Placement && m_state.isEmpty(change.cell)) {
            throw RunTimeError(std::string("Apply Hint: the ") + digitChar(change.digit) + " in "
                + cellName(change.cell)
                + " was taken back at once: it left a cell without candidates, so the board has a "
                  "mistake. Check Puzzle looks for it");
        }
    }
}

void SudokuForm::joinIntoOneMove(const PuzzleState::History& before, std::size_t firstEntry)
{
    const std::int32_t move = before.moveCount + 1;
    // Nothing stands to be joined; below the first move a stamp is none.
    if (m_state.MoveCount <= before.moveCount || move <= 0)
        return;
    PuzzleState::History joined = m_state.history();
    for (std::size_t i = 0; i < joined.board.size(); ++i) {
        std::int32_t& cellStamp = joined.cellStamps[i];
        if (cellStamp > before.moveCount || (before.board[i] == EmptyCell && joined.board[i] != EmptyCell))
            cellStamp = move;
        for (int digit = 1; digit <= DigitCount; ++digit) {
            std::int32_t& stamp = joined.candidateStamps[i][static_cast<std::size_t>(digit - 1)];
            const CandidateMask bit = digitBit(digit);
            if (stamp > before.moveCount
                || ((before.candidates[i] & bit) != 0 && (joined.candidates[i] & bit) == 0))
                stamp = move;
        }
    }
    joined.moveCount = move;
    m_state.restoreHistory(joined);
    if (logging())
        m_actionLog.joinMoves(before.moveCount, move, firstEntry);
}

void SudokuForm::miRevealCellClick()
{
    const PuzzleState& s = m_state;
    const int cell = s.CurrentCell;
    if (!s.isEmpty(cell))
        throw RunTimeError("Reveal Cell: " + cellName(cell) + " is not empty");
    const SolutionCount count = countSolutions(windowBoard());
    if (count.kind == SolutionKind::None)
        throw RunTimeError("Reveal Cell: this puzzle has no solution");
    if (count.kind == SolutionKind::Multiple)
        throw RunTimeError("Reveal Cell: this puzzle has more than one solution");
    const int digit = count.solution[static_cast<std::size_t>(cell - 1)] - '0';
    const bool candidateEntry = s.CandidateEntry;
    setCandidateEntry(false);
    const std::size_t entry = m_actionLog.entries().size();
    typeHelpersDigit(digit);
    if (logging())
        m_actionLog.markRevealed(entry);
    setCandidateEntry(candidateEntry);
}

void SudokuForm::setCandidateEntry(bool on)
{
    if (m_state.CandidateEntry == on)
        return;
    if (on)
        miGmodeClick();
    else
        miNumbersClick();
}

bool SudokuForm::switchOffCandidate(int cell, int digit)
{
    // What the solver has already done needs no key.
    if (!m_state.isEmpty(cell) || !m_state.Candidates(cell, digit))
        return false;
    setCandidateEntry(true);
    selectCell(*this, cell);
    typeDigit(*this, digit);
    return true;
}

void SudokuForm::stampCandidateKeys()
{
    // Candidate keys join the next move unless stamped.
    m_state.StampMove();
    if (logging())
        m_actionLog.stamped(m_state.MoveCount);
}

std::string SudokuForm::windowBoard() const
{
    std::string board(CellCount, EmptyCell);
    for (int cell = 1; cell <= CellCount; ++cell)
        board[static_cast<std::size_t>(cell - 1)] = m_state.Board(cell);
    return board;
}

void SudokuForm::typeHelpersDigit(int digit)
{
    const ScopedValue<bool> helpers(m_helpersKey, true);
    typeDigit(*this, digit);
}

void SudokuForm::miMarkGivensClick()
{
    m_markGivens = !m_markGivens;
    m_painter.setUserDigits(m_markGivens ? &m_userDigits : nullptr);
    for (int cell = 1; cell <= CellCount; ++cell)
        repaintDigit(cell);
}

void SudokuForm::repaintDigit(int cell)
{
    // Straight through the painter, so no solving run can start.
    if (!m_state.isEmpty(cell))
        m_painter.repaintDigitInk(cell, m_state.Board(cell));
}

std::string SudokuForm::cellDescription(int cell) const
{
    if (cell < 1 || cell > CellCount)
        return {};
    std::string text = cellName(cell) + ", ";
    if (!m_state.isEmpty(cell))
        return text + m_state.Board(cell);
    text += "empty";
    if (m_state.BoardBlank)
        return text;
    std::string digits;
    for (int digit = 1; digit <= 9; ++digit) {
        if (m_state.Candidates(cell, digit))
            digits += std::string(digits.empty() ? "" : " ") + char('0' + digit);
    }
    return text + (digits.empty() ? ", no candidates" : ", candidates " + digits);
}

void SudokuForm::erasePrintFrame()
{
    m_painter.DrawCursor(m_state.CurrentCell, White);
    m_painter.DrawGrid();
}

Grid SudokuForm::currentGrid() const
{
    Grid contents;
    for (int cell = 1; cell <= CellCount; ++cell) {
        contents.board[cell - 1] = m_state.Board(cell);
        contents.candidates[cell - 1] = m_state.candidateMask(cell);
    }
    return contents;
}

void SudokuForm::openPuzzleFile(const std::string& path)
{
    // Read and check everything before the puzzle in the window is touched.
    const Grid contents = parsePuzzleFile(readFileHead(path));
    miNewClick();
    PuzzleState& s = m_state;
    const std::string fileName = std::filesystem::path(path).filename().string();
    if (logging())
        m_actionLog.startFresh({ .action = UserAction::Open, .fileName = fileName });
    s.BoardBlank = false;
    for (int cell = 1; cell <= CellCount; ++cell)
        s.SetBoard(cell, contents.board[cell - 1]);
    for (int cell = 1; cell <= CellCount; ++cell)
        s.setCandidateMask(cell, contents.candidates[cell - 1]);
    // The file does not say who placed a digit: all count as the user's.
    m_userDigits.markBoard(s);
    s.StampMove();
    if (logging())
        m_actionLog.stamped(s.MoveCount);
    s.RedrawAll();
    m_caption = std::string("Varlen Sudoku Helper ( ") + fileName + " )";
}

void SudokuForm::savePuzzleFile(const std::string& path) const
{
    writeFileSafely(path, formatPuzzleFile(currentGrid()));
}

void SudokuForm::pastePuzzle(std::string_view text)
{
    const PastedText pasted = readPastedText(text);
    const std::string& puzzle = pasted.puzzle;
    // New clears Manual and Manual + Scan; the paste ticks again what the
    // user had ticked, as the user would, so with Manual the givens stand
    // alone.
    const MenuChecks before = m_checks;
    miNewClick();
    if (before.manual)
        miManualClick();
    if (before.manualPlus)
        miManualPlusClick();
    std::string givens = puzzle;
    std::replace(givens.begin(), givens.end(), '.', EmptyCell);
    m_contradictedCell = 0;
    if (const int refused = enterGivens(*this, puzzle)) {
        const std::string message = refusalMessage(givens, refused);
        // Until the board changes, Check Puzzle checks what was pasted.
        m_stoppedPaste = givens;
        m_stoppedPasteGrid = currentGrid();
        throw PuzzleEntryError(message);
    }
    markPastedGivens(puzzle);
    if (pasted.position)
        switchOffCandidatesNotIn(*pasted.position);
    m_pastedGivens = givens;
    if (const int cell = m_contradictedCell) {
        // Every given stands, yet one of them (typed over a digit the helper
        // had found) left the board contradictory and the move was taken
        // back: say so, with the board as it is.
        const std::string verdict = pastedPuzzleVerdict(givens);
        throw PuzzleEntryError(std::string("The board contradicted itself when the ")
            + givens[static_cast<std::size_t>(cell - 1)] + " in " + cellName(cell) + " was entered"
            + (verdict.empty() ? "" : ": " + verdict));
    }
    if (pasted.position) {
        // A cell of the grid without any candidate (a '.') is kept as it
        // came, but the board then contradicts itself: said at once.
        if (const int dead = m_state.firstDeadCell()) {
            throw PuzzleEntryError("The pasted grid leaves " + cellName(dead)
                + " empty without a candidate: the board contradicts itself. Check Puzzle looks for "
                  "the mistake");
        }
        return;
    }
    // Counted at once: a puzzle the helper would get stuck on, or one
    // without a solution that pasted without a clash, is said to be so now.
    switch (countSolutions(givens).kind) {
    case SolutionKind::None:
        throw PuzzleEntryError(
            "The puzzle has no solution. " + blameSentence(givens, removeEachGiven(givens)));
    case SolutionKind::Multiple:
        throw PuzzleEntryError(
            "The puzzle has more than one solution. " + changeSentence(givens, changesToUnique(givens)));
    case SolutionKind::Unique:
        break;
    }
}

std::string SudokuForm::refusalMessage(std::string_view givens, int refused) const
{
    const char given = givens[static_cast<std::size_t>(refused - 1)];
    std::string message = cellName(refused) + ": " + given + " cannot be entered here";
    // The givens before it all stand: a clash with one of them is the whole story.
    const std::string pasted
        = clashes(givens, refused, given, "the pasted ", [refused](int other) { return other < refused; });
    if (!pasted.empty())
        return message + ": " + pasted;
    const std::string board = windowBoard();
    // Otherwise the digit it clashes with was found by the helper, or it was
    // taken back at once (the automatic Undo).
    const std::string found = clashes(board, refused, given, "the helper's ", [](int) { return true; });
    const std::string verdict = pastedPuzzleVerdict(givens);
    message += ": " + (found.empty() ? "the board contradicted itself and took it back" : found);
    return verdict.empty() ? message : message + "; " + verdict;
}

void SudokuForm::markPastedGivens(std::string_view puzzle)
{
    // The solver may have put a given in its cell before the given's key
    // came (the key then changed nothing): pasted, it is the user's all
    // the same.
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char given = puzzle[static_cast<std::size_t>(cell - 1)];
        if (isDigitChar(given) && m_state.Board(cell) == given && !m_userDigits.isUsers(cell, given)) {
            m_userDigits.mark(cell, given);
            repaintDigit(cell);
        }
    }
}

void SudokuForm::switchOffCandidatesNotIn(const Grid& position)
{
    const bool candidateEntry = m_state.CandidateEntry;
    bool switched = false;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!position.isEmpty(cell))
            continue;
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (!position.hasCandidate(cell, digit))
                switched = switchOffCandidate(cell, digit) || switched;
        }
    }
    setCandidateEntry(candidateEntry);
    // The grid's candidate keys are a move of their own.
    if (switched)
        stampCandidateKeys();
}

std::string SudokuForm::countedPuzzle() const
{
    const std::string board = windowBoard();
    bool givensStand = !m_pastedGivens.empty();
    for (std::size_t i = 0; givensStand && i < m_pastedGivens.size(); ++i)
        givensStand = m_pastedGivens[i] == EmptyCell || board[i] != EmptyCell;
    return givensStand ? m_pastedGivens : board;
}

std::string SudokuForm::checkPuzzleReport() const
{
    if (!m_stoppedPaste.empty() && currentGrid() == m_stoppedPasteGrid) {
        return "The pasted puzzle (the paste stopped; the board holds only part of it): "
            + checkReport(m_stoppedPaste, m_stoppedPaste);
    }
    std::array<CandidateMask, CellCount> candidates {};
    for (int cell = 1; cell <= CellCount; ++cell)
        candidates[static_cast<std::size_t>(cell - 1)] = m_state.candidateMask(cell);
    return checkReport(countedPuzzle(), windowBoard(), candidates);
}

std::string SudokuForm::puzzleLineText() const
{
    return formatPuzzleLine(m_state);
}

std::string SudokuForm::boardPuzzle() const
{
    const std::string board = windowBoard();
    bool givensStand = !m_pastedGivens.empty();
    for (std::size_t i = 0; givensStand && i < m_pastedGivens.size(); ++i)
        givensStand = m_pastedGivens[i] == EmptyCell || board[i] == m_pastedGivens[i];
    std::string puzzle = givensStand ? m_pastedGivens : board;
    for (char& cell : puzzle) {
        if (cell == EmptyCell)
            cell = '.';
    }
    return puzzle;
}

std::string SudokuForm::pencilMarkText() const
{
    return formatPencilMarks(m_state);
}

} // namespace sudoku
