// The main window's commands that move puzzles between the board and the
// desktop: the clipboard, and Extra > Check Puzzle. The form does the work;
// these only carry text to and from Qt.

#include "tfrm_sudoku.h"

#include "ui_frm_sudoku.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace sudoku {

void TFrmSudoku::setUpPuzzleTransfer()
{
    const struct
    {
        QAction* action;
        void (TFrmSudoku::*handler)();
    } menu[] = {
        { m_ui->miCopyPuzzle, &TFrmSudoku::miCopyPuzzleClick },
        { m_ui->miCopyPencilMarks, &TFrmSudoku::miCopyPencilMarksClick },
        { m_ui->miCheckPuzzle, &TFrmSudoku::miCheckPuzzleClick },
    };
    for (const auto& item : menu)
        connect(item.action, &QAction::triggered, this, item.handler);
}

// Each copy puts one plain text on the clipboard, the text every paste
// target takes: the line, or the pencil-mark grid.
void TFrmSudoku::miCopyPuzzleClick()
{
    handle(
        [this] { QGuiApplication::clipboard()->setText(QString::fromStdString(m_form.puzzleLineText())); });
}

void TFrmSudoku::miCopyPencilMarksClick()
{
    handle(
        [this] { QGuiApplication::clipboard()->setText(QString::fromStdString(m_form.pencilMarkText())); });
}

void TFrmSudoku::miCheckPuzzleClick()
{
    QString report;
    handle([this, &report] { report = QString::fromStdString(m_form.checkPuzzleReport()); });
    if (!report.isEmpty())
        m_dialogs.showCheckReport(this, report);
}

} // namespace sudoku
