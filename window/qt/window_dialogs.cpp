#include "window_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace sudoku {

namespace {

// Shown as "Sudoku Files"; the pattern ignores letter case, as names do on
// the file systems puzzle files often come from.
const QString PuzzleFilter = QStringLiteral("Sudoku Files (*.[Ss][Dd][Kk])");

std::optional<QString> runFileDialog(QFileDialog& dialog)
{
    dialog.setNameFilter(PuzzleFilter);
    dialog.selectNameFilter(PuzzleFilter);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setDefaultSuffix(QString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtWindowDialogs::askOpenFileName(QWidget* parent, const QString& lastName)
{
    QFileDialog dialog(parent, QStringLiteral("Open a Sudku File"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name of a file that does not exist is accepted; opening it then fails.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!lastName.isEmpty())
        dialog.selectFile(lastName);
    return runFileDialog(dialog);
}

std::optional<QString> QtWindowDialogs::askSaveFileName(QWidget* parent, const QString& proposedName)
{
    QFileDialog dialog(parent, QStringLiteral("Save  "));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Save asks about an existing file itself, after the dialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(proposedName);
    return runFileDialog(dialog);
}

OverwriteAnswer QtWindowDialogs::askOverwrite(QWidget* parent, const QString& fileName)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
        QStringLiteral("OK to overwrite %1 ?").arg(fileName),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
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

void QtWindowDialogs::showError(QWidget* parent, const QString& message)
{
    showErrorBox(parent, message);
}

void showErrorBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace sudoku
