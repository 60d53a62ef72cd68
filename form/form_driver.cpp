/*
 * Works the form through its own event handlers, so a scripted digit takes the same path as one
 * from the mouse and keyboard. Typing is a click that selects the cell followed by a key release,
 * in that order, since the key names no cell. enterGivens repeats this for a whole puzzle and
 * reads the board back after each digit, and dumpState writes the outcome as text.
 */
#include "form_driver.h"

#include "key_table.h"

#include <stdexcept>

namespace sudoku {

void startUp(SudokuForm& form, int screenHeight)
{
    form.FormCreate(screenHeight);
    form.FormActivate();
}

Point clickPoint(const Metrics& metrics, int cell)
{
    // Rows are found from DigitTop, columns from GridMargin (as the window does).
    const int half = metrics.CellSize / 2;
    return { metrics.GridMargin + CellLeft(metrics, cell) + half,
        metrics.DigitTop + CellTop(metrics, cell) + half };
}

void selectCell(SudokuForm& form, int cell)
{
    const Point point = clickPoint(form.metrics(), cell);
    form.FormMouseDOWN(point.x, point.y);
}

void typeDigit(SudokuForm& form, int digit)
{
    // Relies on the key codes of 1 to 9 being consecutive.
    form.FormKeyUp(vk::Key1 + digit - 1);
}

void typeInto(SudokuForm& form, int cell, int digit)
{
    selectCell(form, cell);
    typeDigit(form, digit);
}

int enterGivens(SudokuForm& form, std::string_view puzzle, OnRefusal onRefusal)
{
    // Checked before the first click, so a puzzle of the wrong length leaves the form untouched.
    if (puzzle.size() != CellCount)
        throw std::invalid_argument("a puzzle needs 81 characters");
    int refused = 0;
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char given = puzzle[static_cast<std::size_t>(cell - 1)];
        if (!isDigitChar(given))
            continue;
        typeInto(form, cell, given - '0');
        // Once a cell is noted, later refusals under GoOn do not replace it.
        if (form.state().Board(cell) != given && refused == 0) {
            refused = cell;
            if (onRefusal == OnRefusal::Stop)
                break;
        }
    }
    return refused;
}

std::string dumpState(const SudokuForm& form)
{
    const std::string file = formatPuzzleFile(form.currentGrid());
    std::string dump;
    dump.reserve(file.size() + 100);
    for (std::size_t i = 0; i < file.size(); ++i) {
        // Drops the carriage return of each CR LF pair; one standing alone is kept.
        if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n')
            continue;
        dump.push_back(file[i]);
    }
    const PuzzleState& s = form.state();
    dump += "state move=" + std::to_string(s.MoveCount) + " cell=" + std::to_string(s.CurrentCell)
        + " placed=" + std::to_string(s.PlacedCount())
        + " entry=" + (s.CandidateEntry ? "candidates" : "numbers") + " manual=" + (s.ManualMode ? "1" : "0")
        + " scan=" + (s.ManualScan ? "1" : "0") + "\n";
    if (form.markGivens()) {
        dump += "ink ";
        for (int cell = 1; cell <= CellCount; ++cell)
            dump += form.placedByUser(cell) ? s.Board(cell) : '-';
        dump += '\n';
    }
    return dump;
}

} // namespace sudoku
