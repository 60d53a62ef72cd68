/*
 * Stands in for the user at the window's dialogs, so a test runs without one coming up. The test
 * prepares answers, triggers an action, then reads the records; where an override keeps a record,
 * it does so before answering. File name answers are used up one per question, while the other
 * answers stay until the test changes them.
 */
#pragma once

// The window's dialogs answered by a test: questions are answered from
// queues, and what the window asked or showed is recorded.

#include "window_dialogs.h"

#include <QPrinter>
#include <QStringList>

#include <deque>
#include <vector>

namespace sudoku {

// Answers the window's questions from queues and records what it asked.
class FakeDialogs : public WindowDialogs
{
public:
    std::optional<QString> askOpenFileName(QWidget*, const QString& lastName) override
    {
        askedOpen.push_back(lastName);
        return next(openAnswers);
    }
    std::optional<QString> askSaveFileName(QWidget*, const QString& proposedName) override
    {
        proposedNames.push_back(proposedName);
        return next(saveAnswers);
    }
    OverwriteAnswer askOverwrite(QWidget*, const QString& fileName) override
    {
        overwriteQuestions.push_back(fileName);
        return overwriteAnswer;
    }
    bool askPrinter(QWidget*, QPrinter& printer) override
    {
        // No file name stands for a cancelled printer dialog and leaves the printer untouched;
        // otherwise the job goes to that PDF file.
        if (pdfFile.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
        printer.setResolution(600);
        return true;
    }
    void showError(QWidget*, const QString& message) override { errors.push_back(message); }
    void showCheckReport(QWidget*, const QString& report) override { checkReports.push_back(report); }
    std::optional<PrintPuzzlesChoice> askPrintPuzzles(QWidget*, const PrintPuzzlesChoice& proposed) override
    {
        proposedBooks.push_back(proposed);
        return bookAnswer;
    }
    std::optional<bool> askPrintPuzzle(QWidget*) override
    {
        ++printPuzzleQuestions;
        return printPuzzleAnswer;
    }

    // An entry without a value is a cancelled dialog in the middle of a sequence.
    std::deque<std::optional<QString>> openAnswers, saveAnswers;
    OverwriteAnswer overwriteAnswer = OverwriteAnswer::Cancel;
    QString pdfFile;
    std::optional<PrintPuzzlesChoice> bookAnswer; // nothing: cancelled
    std::vector<PrintPuzzlesChoice> proposedBooks;
    std::optional<bool> printPuzzleAnswer;
    int printPuzzleQuestions = 0;
    QStringList askedOpen, proposedNames, overwriteQuestions, errors, checkReports;

private:
    // An exhausted queue answers like a cancelled dialog, so a question the test did not prepare
    // for cannot block it.
    static std::optional<QString> next(std::deque<std::optional<QString>>& answers)
    {
        if (answers.empty())
            return std::nullopt;
        // A copy, since pop_front destroys the element that front refers to.
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace sudoku
