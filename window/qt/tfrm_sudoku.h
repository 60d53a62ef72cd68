#pragma once

// The main window: menus, help pictures, the Close button and the drawing
// surface, around the form logic that does the work. Every handler forwards
// to SudokuForm, then shows the form's state (caption, check marks, pictures).

#include "sudoku_form.h"
#include "window_dialogs.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace Ui {
class TFrmSudoku;
}

namespace sudoku {

class BoardBeside;
class BoardSurface;
class StepsPanel;

// The window's outer size counts a frame and caption that Qt's geometry
// leaves out: a window Qt makes H pixels high is H + NominalFrameHeight
// pixels high "outside" (an 8-pixel border left, right and at the bottom and
// a 31-pixel caption, as on the desktop the board's proportions were made
// for). The menu bar is inside Qt's geometry. Using fixed numbers keeps the
// board's size the same whatever the window manager draws around it.
inline constexpr int NominalFrameWidth = 16;
inline constexpr int NominalFrameHeight = 39;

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
    // The printed picture: a square as wide as the window's outer width minus 10,
    // with PrintRect (widened to the bitmap) copied from the surface, in the
    // 16 standard colours.
    QImage printBitmap();
    int outerHeight() const { return height() + NominalFrameHeight; }
    // The board's part of the window, as the resize rule and printing know
    // it: the steps panel beside the board is not counted.
    int outerWidth() const;

    // Keys the window sees before its controls do.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The handlers, as the menu calls them.
    void miNewClick();
    void miOpenClick();
    void miSaveClick();
    void miprintClick();
    void miQuitClick();
    void miUndoClick();
    void miManualClick();
    void miManualPlusClick();
    void miNumbersClick();
    void miGmodeClick();
    void miContClick();
    void miShowStepsClick();
    void miHintClick();
    void miAboutClick();
    void miInstrClick();
    void BtnCloseClick();
    void FormKeyUp(int virtualKey);
    void FormMouseDOWN(int x, int y);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Runs a handler; a run-time error ends it and is shown in the error box.
    void handle(const std::function<void()>& handler);
    void FormActivate();
    void FormResize();
    void showFormState();
    void printTo(QPrinter& printer);
    void showStepsPanel(bool shown);

    std::unique_ptr<Ui::TFrmSudoku> m_ui;
    BoardSurface* m_surface = nullptr;
    StepsPanel* m_stepsPanel = nullptr;
    BoardBeside* m_boardBeside = nullptr;
    SudokuForm m_form;
    WindowDialogs& m_dialogs;
    QString m_lastOpenName;
    bool m_resizing = false;
    bool m_panelResizing = false;
};

// The key code of a Qt key event, as the board's key table knows keys.
int virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode);

} // namespace sudoku
