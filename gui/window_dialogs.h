#pragma once

// The standard dialogs and message boxes the window uses, behind one
// interface so that tests can answer them without a screen.

#include "print_puzzles_dialog.h"

#include <QString>

#include <memory>
#include <optional>

class QFileDialog;
class QMessageBox;
class QPrinter;
class QWidget;

namespace sudoku {

enum class OverwriteAnswer { Yes, No, Cancel };

class WindowDialogs
{
public:
    virtual ~WindowDialogs() = default;

    // The chosen file's full name, or nothing when the dialog is cancelled.
    virtual std::optional<QString> askOpenFileName(QWidget* parent, const QString& lastName) = 0;
    virtual std::optional<QString> askSaveFileName(QWidget* parent, const QString& proposedName) = 0;
    // "OK to overwrite %s ?" with the name without its folder.
    virtual OverwriteAnswer askOverwrite(QWidget* parent, const QString& fileName) = 0;
    // Lets the user choose the printer and its settings; false when cancelled.
    virtual bool askPrinter(QWidget* parent, QPrinter& printer) = 0;
    // The application's error box.
    virtual void showError(QWidget* parent, const QString& message) = 0;
    // The answer of Extra > Check Puzzle, in a message box.
    virtual void showCheckReport(QWidget* parent, const QString& report) = 0;
    // File > Print Puzzles...: the book to print, or nothing when cancelled.
    virtual std::optional<PrintPuzzlesChoice> askPrintPuzzles(
        QWidget* parent, const PrintPuzzlesChoice& proposed)
        = 0;
    // File > Print Puzzle...: true to print the user's digits beside the
    // givens, false for the givens only, nothing when cancelled.
    virtual std::optional<bool> askPrintPuzzle(QWidget* parent) = 0;
};

// The real dialogs.
class QtWindowDialogs : public WindowDialogs
{
public:
    std::optional<QString> askOpenFileName(QWidget* parent, const QString& lastName) override;
    std::optional<QString> askSaveFileName(QWidget* parent, const QString& proposedName) override;
    OverwriteAnswer askOverwrite(QWidget* parent, const QString& fileName) override;
    bool askPrinter(QWidget* parent, QPrinter& printer) override;
    void showError(QWidget* parent, const QString& message) override;
    void showCheckReport(QWidget* parent, const QString& report) override;
    std::optional<PrintPuzzlesChoice> askPrintPuzzles(
        QWidget* parent, const PrintPuzzlesChoice& proposed) override;
    std::optional<bool> askPrintPuzzle(QWidget* parent) override;
};

// The dialogs as the real ones show them, for a look at their settings.
std::unique_ptr<QFileDialog> makeOpenDialog(QWidget* parent, const QString& lastName);
std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const QString& proposedName);
std::unique_ptr<QMessageBox> makeOverwriteBox(QWidget* parent, const QString& fileName);
std::unique_ptr<QMessageBox> makeCheckReportBox(QWidget* parent, const QString& report);
std::unique_ptr<QMessageBox> makeErrorBox(QWidget* parent, const QString& message);

// The least width at which a dialog's title is not cut by the window
// manager's title bar; fitTitle keeps a message box at least that wide.
int titleFittingWidth(const QWidget& dialog);
void fitTitle(QMessageBox& box);

// The error box alone, for errors that reach the application object.
void showErrorBox(QWidget* parent, const QString& message);

} // namespace sudoku
