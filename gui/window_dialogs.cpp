#include "window_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace sudoku {

namespace {

// Shown as "Sudoku Files"; the pattern ignores letter case, as names do on
// the file systems puzzle files often come from.
const QString PuzzleFilter = QStringLiteral("Sudoku Files (*.[Ss][Dd][Kk])");

// The filter goes in before any file name: selecting a filter in a save
// dialog puts the filter's extension on the name already there.
void setPuzzleFilter(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(PuzzleFilter);
    dialog.selectNameFilter(PuzzleFilter);
    dialog.setDefaultSuffix(QString());
}

std::optional<QString> runFileDialog(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

int titleFittingWidth(const QWidget& dialog)
{
    // The window manager draws the title in a face of its own, usually bold
    // and a little larger than the dialog's, between an icon and three
    // buttons; a box sized for a short text alone gets its title cut to an
    // ellipsis.
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    const int title = QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle());
    return title * 6 / 5 + 120;
}

void fitTitle(QMessageBox& box)
{
    // A message box sizes itself from its layout, so the room goes in as a
    // spacer under everything else; a box that is wide enough already keeps
    // its size.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(titleFittingWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
}

std::unique_ptr<QFileDialog> makeOpenDialog(QWidget* parent, const QString& lastName)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Open a Sudku File"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name of a file that does not exist is accepted; opening it then fails.
    dialog->setFileMode(QFileDialog::AnyFile);
    setPuzzleFilter(*dialog);
    if (!lastName.isEmpty())
        dialog->selectFile(lastName);
    return dialog;
}

std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const QString& proposedName)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Save  "));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Save asks about an existing file itself, after the dialog.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    setPuzzleFilter(*dialog);
    dialog->selectFile(proposedName);
    return dialog;
}

std::unique_ptr<QMessageBox> makeOverwriteBox(QWidget* parent, const QString& fileName)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Confirm"),
        QStringLiteral("OK to overwrite %1 ?").arg(fileName),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

std::unique_ptr<QMessageBox> makeCheckReportBox(QWidget* parent, const QString& report)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Information, QStringLiteral("Check Puzzle"), report, QMessageBox::Ok, parent);
    fitTitle(*box);
    return box;
}

std::unique_ptr<QMessageBox> makeErrorBox(QWidget* parent, const QString& message)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok, parent);
    fitTitle(*box);
    return box;
}

std::optional<QString> QtWindowDialogs::askOpenFileName(QWidget* parent, const QString& lastName)
{
    return runFileDialog(*makeOpenDialog(parent, lastName));
}

std::optional<QString> QtWindowDialogs::askSaveFileName(QWidget* parent, const QString& proposedName)
{
    return runFileDialog(*makeSaveDialog(parent, proposedName));
}

OverwriteAnswer QtWindowDialogs::askOverwrite(QWidget* parent, const QString& fileName)
{
    switch (makeOverwriteBox(parent, fileName)->exec()) {
    case QMessageBox::Yes:
        return OverwriteAnswer::Yes;
    case QMessageBox::No:
        return OverwriteAnswer::No;
    default:
        return OverwriteAnswer::Cancel;
    }
}

bool QtWindowDialogs::askPrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<PrintPuzzlesChoice> QtWindowDialogs::askPrintPuzzles(
    QWidget* parent, const PrintPuzzlesChoice& proposed)
{
    PrintPuzzlesDialog dialog(parent, proposed);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<bool> QtWindowDialogs::askPrintPuzzle(QWidget* parent)
{
    PrintPuzzleDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.withUsersDigits();
}

void QtWindowDialogs::showError(QWidget* parent, const QString& message)
{
    showErrorBox(parent, message);
}

void QtWindowDialogs::showCheckReport(QWidget* parent, const QString& report)
{
    makeCheckReportBox(parent, report)->exec();
}

void showErrorBox(QWidget* parent, const QString& message)
{
    makeErrorBox(parent, message)->exec();
}

} // namespace sudoku
