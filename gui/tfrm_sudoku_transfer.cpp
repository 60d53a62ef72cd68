// The main window's commands that move puzzles between the board and the
// desktop: the clipboard, files and text dropped on the window, a file named
// at start, and Extra > Check Puzzle. The form does the work; these only
// carry text and names to and from Qt.

#include "tfrm_sudoku.h"

#include "puzzle_entry.h"
#include "ui_frm_sudoku.h"

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <optional>

namespace sudoku {

namespace {

// The one local file of a drag, if that is what it carries.
std::optional<QString> droppedFile(const QMimeData& data)
{
    if (!data.hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return std::nullopt;
    return urls.constFirst().toLocalFile();
}

// One local file, or text that is not a list of places.
bool takesDrop(const QMimeData* data)
{
    return data && (droppedFile(*data) || (!data->hasUrls() && data->hasText()));
}

} // namespace

void TFrmSudoku::setUpPuzzleTransfer()
{
    const struct
    {
        QAction* action;
        void (TFrmSudoku::*handler)();
    } menu[] = {
        { m_ui->miPastePuzzle, &TFrmSudoku::miPastePuzzleClick },
        { m_ui->miCopyPuzzle, &TFrmSudoku::miCopyPuzzleClick },
        { m_ui->miCopyPencilMarks, &TFrmSudoku::miCopyPencilMarksClick },
        { m_ui->miCheckPuzzle, &TFrmSudoku::miCheckPuzzleClick },
    };
    for (const auto& item : menu)
        connect(item.action, &QAction::triggered, this, item.handler);
    setAcceptDrops(true);
}

void TFrmSudoku::miPastePuzzleClick()
{
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    handle([this, &text] { pastePuzzleText(m_form, text, "The clipboard"); });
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

void TFrmSudoku::openPuzzleSourceFile(const QString& path)
{
    const std::string name = QFile::encodeName(path).toStdString();
    handle([this, &name] { openPuzzleSource(m_form, name); });
}

void TFrmSudoku::openFileNamedAtStart(const std::string& name)
{
    // The name goes to the system as the bytes given: through a QString and
    // back, a name that is not UTF-8 would lose them. Made absolute here, so
    // that messages name the file by its full path, as after Open or a drop.
    QTimer::singleShot(0, this, [this, name] {
        handle([this, &name] {
            const std::string path
                = name.empty() ? name : std::filesystem::absolute(name).lexically_normal().string();
            openPuzzleSource(m_form, path);
        });
    });
}

void TFrmSudoku::dragEnterEvent(QDragEnterEvent* event)
{
    if (takesDrop(event->mimeData()))
        event->acceptProposedAction();
}

void TFrmSudoku::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!takesDrop(data))
        return;
    event->acceptProposedAction();
    // The puzzle is entered (and any error shown) once the drop has ended,
    // so that the program the drag came from is not kept waiting.
    if (const std::optional<QString> file = droppedFile(*data)) {
        QTimer::singleShot(0, this, [this, path = *file] { openPuzzleSourceFile(path); });
    } else {
        QTimer::singleShot(0, this, [this, text = data->text().toStdString()] {
            handle([this, &text] { pastePuzzleText(m_form, text, "The dropped text"); });
        });
    }
}

} // namespace sudoku
