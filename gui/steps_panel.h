#pragma once

// Extra > Show Steps: a panel beside the board that lists the story of the
// puzzle (the action log), one line per user action, each foldable to the
// deductions it caused (and the user's own changes), newest at the bottom.
// Selecting a deduction outlines the cells it changes and the cells of its
// pattern on the board; a trial's proof folds open under its line, a link of
// it selected outlining its cell and those of the links before it; Extra > Hint shows the next step as the
// panel's last line and marks its cells the same way. In the list a long change list and a trial's chain are
// folded, and lines too long for the panel are cut short; the selected line is shown whole below it.
//
// The board never moves for the panel: the window grows by the panel's width
// and the board keeps the size its resize rule gives it.

#include "action_log.h"
#include "board_surface.h"
#include "hint.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QWidget>

#include <cstdint>
#include <vector>

class QFontMetrics;
class QLabel;
class QTreeView;

namespace sudoku {

// The panel's width in the window's logical pixels.
inline constexpr int StepsPanelWidth = 380;

// Outline colours of the marked cells.
inline const QColor ChangedCellMark(0, 0, 255); // the cells a deduction changes
inline const QColor JustifyingCellMark(255, 140, 0); // the cells of its pattern
// Text colour of entries an Undo took back, and of their steps: grey, yet
// 4.9:1 against the list's white, readable as text must be (4.5:1 at least).
inline const QColor UndoneText(112, 112, 112);

// The action log as a list: entries on top, their lines below, and under a
// trial's line the links of its proof.
// It follows the log by refresh(): entries and lines that were added since
// are inserted, anything else makes the list start over.
class StepsModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit StepsModel(const ActionLog& log, QObject* parent = nullptr);

    // True when the list changed.
    bool refresh();
    // The line at a line row; null for any other row.
    const LogLine* lineAt(const QModelIndex& index) const;
    // At a row of a trial's proof (folded under the trial's line): the
    // trial's line, with the link's index; null for any other row.
    const LogLine* proofAt(const QModelIndex& index, std::size_t* link = nullptr) const;
    // Whether the row belongs to an entry an Undo took back.
    bool undoneAt(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    // What the list shows of an entry: its steps so far, read as lines.
    struct Shown
    {
        ActionEntry entry;
        std::size_t steps = 0;
        std::vector<LogLine> lines;
    };
    bool appendedOnly() const;
    std::vector<Shown> takeLog() const;

    const ActionLog& m_log;
    std::vector<Shown> m_shown;
    std::uint64_t m_revision = 0;
    bool m_fresh = true;
};

// The line as the list shows it, in plain words: more than five changes
// folded to the first three and their number, a chain of more than one
// single to its two ends.
std::string foldedLineText(const LogLine& line);
// A line cut short to fit `room` pixels, ended by one "…": never by the
// fold's own "…" and the cut's together.
QString lineCutToFit(const QString& text, const QFontMetrics& metrics, int room);

class StepsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit StepsPanel(const ActionLog& log, QWidget* parent = nullptr);

    // Brings the list up to date when the log changed, with the newest line
    // in view. A hint shown before the change is out of date and goes.
    void refresh();
    // Shows the hint as the last line and marks its cells; with `withChain`
    // (the hint says its whole deduction) its inference graph is drawn too.
    void showHint(const Hint& hint, bool withChain = false);
    // No step selected, no hint: nothing stays marked.
    void clear();
    // The line under the list that says the board is solved ("Solved: every
    // cell is filled", the words of the hint on a solved board); empty
    // words hide it.
    void showSolved(const QString& words);
    // That line's text; empty while it is hidden.
    QString solvedText() const;

    QTreeView* view() const { return m_view; }
    StepsModel* model() const { return m_model; }
    // The hint line's text; empty while no hint is shown.
    QString hintText() const;
    // The selected line, whole; empty while none is selected.
    QString selectedText() const;

    // The "What is ...?" link under the hint; empty while none is shown.
    QString whatIsText() const;

signals:
    // The cells to outline on the board (none to remove the marks).
    void cellsMarked(const std::vector<CellMark>& marks);
    // The chain to draw over the board (an empty graph to remove it).
    void chainMarked(const InferenceGraph& chain);
    // The user asked what the hint's technique is.
    void techniqueAsked(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the list shows its newest line at the bottom.
    bool showingNewest() const;
    // After a line below the list came, went or changed: the newest lines
    // stay in view where they were, and the selected line.
    void keepInView(bool newest);
    void markCells(const std::vector<int>& changedCells, const std::vector<int>& patternCells,
        const InferenceGraph& chain = {});
    void selectionChanged();
    void hideHint();

    StepsModel* m_model;
    QTreeView* m_view;
    QLabel* m_selected;
    QLabel* m_hint;
    QLabel* m_whatIs; // "What is a Skyscraper?" under a hint that names a technique
    QLabel* m_solved; // "Solved: every cell is filled" while the board is
    bool m_marksFromHint = false;
};

// The window's client area below the menu bar: the board's surface, and the
// steps panel to its right while it is shown. The surface keeps its size and
// pixels when the panel comes and goes, as long as the window grows or
// shrinks by the panel's width.
class BoardBeside : public QWidget
{
    Q_OBJECT
public:
    BoardBeside(BoardSurface* surface, StepsPanel* panel, QWidget* parent = nullptr);

    bool panelShown() const { return m_panelShown; }
    // The width the panel takes from the window (0 while hidden).
    int panelWidth() const { return m_panelShown ? StepsPanelWidth : 0; }
    // The width the board's resize rule gives it. Where the window is wider
    // than the board and the panel need (maximized), the panel lies against
    // the board and takes the rest.
    void setBoardWidth(int width)
    {
        if (width == m_boardWidth)
            return;
        m_boardWidth = width;
        layOut();
    }
    // The width of the board's part: the surface beside the panel, else all.
    int boardPartWidth() const { return m_panelShown ? m_surface->width() : width(); }
    // Shows or hides the panel; the surface keeps its size until the window's
    // width changes or layOut() is called.
    void setPanelShown(bool shown);
    void layOut();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    BoardSurface* m_surface;
    StepsPanel* m_panel;
    bool m_panelShown = false;
    int m_boardWidth = 0;
};

} // namespace sudoku
