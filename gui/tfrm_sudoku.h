#pragma once

// The main window: menus, help pictures, the Close button and the drawing
// surface, around the form logic that does the work. Every handler forwards
// to SudokuForm, then shows the form's state (caption, check marks, pictures).

#include "generator.h"
#include "page_layout.h"
#include "print_puzzles_dialog.h"
#include "sudoku_form.h"
#include "window_dialogs.h"

#include <QMainWindow>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

class QPrinter;
class QProgressDialog;

namespace Ui {
class TFrmSudoku;
}

namespace sudoku {

class BoardBeside;
class BoardSurface;
class GuideWindow;
class StepsPanel;

// The window's outer size counts a frame and caption that Qt's geometry
// leaves out: a window Qt makes H pixels high is H + NominalFrameHeight
// pixels high "outside" (an 8-pixel border left, right and at the bottom and
// a 31-pixel caption, as on the desktop the board's proportions were made
// for). The menu bar is inside Qt's geometry. Using fixed numbers keeps the
// board's size the same whatever the window manager draws around it.
inline constexpr int NominalFrameWidth = 16;
inline constexpr int NominalFrameHeight = 39;

// The printed square, in printer pixels at the resolution the board is printed at.
inline constexpr int PrintSquare = 2000;
inline constexpr int PrintResolution = 300;

class TFrmSudoku : public QMainWindow
{
    Q_OBJECT
public:
    // `screenHeight` in logical pixels; 0 takes the primary screen's.
    explicit TFrmSudoku(WindowDialogs& dialogs, int screenHeight = 0, QWidget* parent = nullptr);
    ~TFrmSudoku() override;

    SudokuForm& form() { return m_form; }
    BoardSurface& surface() { return *m_surface; }
    StepsPanel& stepsPanel() { return *m_stepsPanel; }
    // The printed picture (print_bitmap.h) of the board as it stands.
    QImage printBitmap();
    int outerHeight() const { return height() + NominalFrameHeight; }
    // The board's part of the window, as the resize rule and printing know
    // it: the steps panel beside the board is not counted.
    int outerWidth() const;

    // Keys the window sees before its controls do.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The handlers of the window's own: the file dialogs, printing and
    // closing. The other menu items and the Close button go straight to the
    // form's handlers of the same names (see the constructor's tables).
    void miOpenClick();
    void miSaveClick();
    void miprintClick();
    void miQuitClick();
    void miShowStepsClick();
    void miHintClick();
    // Help > Commands and Techniques, opened at a technique's description
    // when one is named (the hint's "What is ...?").
    void miGuideClick();
    void showGuide(const QString& techniqueName);
    GuideWindow* guideWindow() const { return m_guide; }
    void FormKeyUp(int virtualKey);
    void FormMouseDOWN(int x, int y);

    // Puzzles in and out (tfrm_sudoku_transfer.cpp): Edit > Paste Puzzle,
    // Copy Puzzle, Copy Pencil Marks, Extra > Check Puzzle.
    void miPastePuzzleClick();
    void miCopyPuzzleClick();
    void miCopyPencilMarksClick();
    void miCheckPuzzleClick();
    // A file named on the command line or dropped on the window, opened as
    // openPuzzleSource (puzzle_entry.h) opens it; an error goes to the error box.
    void openPuzzleSourceFile(const QString& path);
    // The file named on the command line, as the bytes given there, opened
    // as above once the window is up (its first activation has run New), so
    // that an error box stands over it.
    void openFileNamedAtStart(const std::string& name);

    // Extra > New Puzzle (tfrm_sudoku_new_puzzle.cpp): a puzzle of the level
    // is made on a thread of its own, so the window keeps answering; one
    // that takes longer than NewPuzzleDialogDelayMs shows a progress dialog
    // whose Cancel ends the making and leaves the board as it was. The
    // puzzle made is entered as Paste Puzzle enters a puzzle line.
    void miNewPuzzleClick(Level level);
    // Whether a new puzzle is being made.
    bool makingPuzzle() const { return m_making.has_value(); }
    // What makes the puzzle: asked on the making thread with the level and
    // a stop test it calls often; nothing when stopped. The default makes a
    // puzzle of a random seed with the generator.
    using PuzzleMaker
        = std::function<std::optional<std::string>(Level level, const std::function<bool()>& stop)>;
    void setPuzzleMaker(PuzzleMaker maker) { m_puzzleMaker = std::move(maker); }
    static constexpr int NewPuzzleDialogDelayMs = 250;

    // Puzzles on paper (tfrm_sudoku_paper.cpp), drawn as vectors by the one
    // painter of pages (paper_painter.h). File > Print Puzzles...: the book
    // the dialog chooses, then the printer; a progress dialog with Cancel
    // while the puzzles are made and the pages drawn. A PDF file is written
    // whole or not at all; a printer's job is aborted on Cancel. File >
    // Print Puzzle...: the board's puzzle alone on a clean page.
    void miPrintPuzzlesClick();
    void miPrintPuzzleClick();
    // What makes puzzle `index` of a book of new puzzles, on a thread of
    // its own; nothing when `stop` answered true. The default is the
    // generator, as `generate` runs it.
    using BookPuzzleMaker = std::function<std::optional<paper::BookPuzzle>(
        Level level, std::uint64_t seed, std::uint64_t index, bool note, const std::function<bool()>& stop)>;
    void setBookPuzzleMaker(BookPuzzleMaker maker) { m_bookPuzzleMaker = std::move(maker); }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // One dropped file is opened, dropped text pasted.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setUpPuzzleTransfer();
    // Whether a key pressed now is the board's: no control holds the keyboard.
    bool boardTakesKeys() const;
    // Runs a handler; a run-time error ends it and is shown in the error box.
    void handle(const std::function<void()>& handler);
    void FormActivate();
    void FormResize();
    void showFormState();
    void printTo(QPrinter& printer);
    void showStepsPanel(bool shown);
    void setUpNewPuzzle();
    // The end of a making, on the window's thread.
    void newPuzzleMade(std::uint64_t making, const std::optional<std::string>& puzzle);
    void showNewPuzzleProgress(std::uint64_t making, Level level);
    void stopMakingPuzzle();
    void setUpPaper();
    // The book's puzzles; nothing when the progress dialog was cancelled.
    std::optional<std::vector<paper::BookPuzzle>> bookPuzzles(
        const PrintPuzzlesChoice& choice, QProgressDialog* progress);
    // The pages onto the printer, or into its PDF file through a safe write;
    // false when cancelled.
    bool printPages(QPrinter& printer, const paper::BookLayout& book, const QString& title,
        QProgressDialog* progress, int progressBase);

    std::unique_ptr<Ui::TFrmSudoku> m_ui;
    BoardSurface* m_surface = nullptr;
    StepsPanel* m_stepsPanel = nullptr;
    GuideWindow* m_guide = nullptr; // made when first asked for
    BoardBeside* m_boardBeside = nullptr;
    SudokuForm m_form;
    WindowDialogs& m_dialogs;
    QString m_lastOpenName;
    // The keys pressed while the board took the keys and not released yet.
    std::set<int> m_keysDown;
    bool m_resizing = false;
    bool m_panelResizing = false;

    // The making of a new puzzle under way, if any.
    struct Making
    {
        std::uint64_t number = 0;
        std::shared_ptr<std::atomic<bool>> stop;
        std::thread thread;
    };
    std::optional<Making> m_making;
    std::uint64_t m_makings = 0;
    QProgressDialog* m_newPuzzleProgress = nullptr;
    PuzzleMaker m_puzzleMaker;
    PrintPuzzlesChoice m_lastBook;
    BookPuzzleMaker m_bookPuzzleMaker;
};

} // namespace sudoku
