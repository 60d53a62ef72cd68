// The real dialogs' settings: titles, the one filter, the proposed name,
// and the overwrite question with its buttons.

#include "qt_printers.h"
#include "window_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace sudoku {
namespace {

// The dialog is built but never shown or run; its settings are read straight off the object, so
// the test needs no one to answer it.
TEST(Dialogs, SaveProposesTheNameUnderTheOneFilterAndLeavesOverwritingToSave)
{
    const auto dialog = makeSaveDialog(nullptr, QStringLiteral("Save3.sdk"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save  "));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // Each bracket pair matches one letter in either case, so Save3.sdk, Save3.SDK and Save3.Sdk
    // all pass the filter.
    EXPECT_EQ(dialog->nameFilters(), QStringList({ "Sudoku Files (*.[Ss][Dd][Kk])" }));
    EXPECT_TRUE(dialog->testOption(QFileDialog::HideNameFilterDetails)) << "shown as \"Sudoku Files\"";
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_TRUE(dialog->defaultSuffix().isEmpty()) << "a name without extension is saved as typed";
    // An assertion that ends the test, because constFirst on an empty list is undefined. Only the
    // file name is compared, as selectedFiles gives full paths.
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(dialog->selectedFiles().constFirst()).fileName(), QStringLiteral("Save3.sdk"));
}

TEST(Dialogs, OpenAcceptsAnyNameAndStartsWithTheLastOne)
{
    // The file need not exist: the path only has to carry a folder and a name for the dialog to
    // start with.
    const QString last = QDir::temp().filePath(QStringLiteral("Puzzle7.sdk"));
    const auto dialog = makeOpenDialog(nullptr, last);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open a Sudku File"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    // With ExistingFile Qt would refuse a name that is not on disk and keep the dialog open.
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile) << "a file that does not exist can be chosen";
    EXPECT_EQ(dialog->nameFilters(), QStringList({ "Sudoku Files (*.[Ss][Dd][Kk])" }));
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(dialog->selectedFiles().constFirst()).fileName(), QStringLiteral("Puzzle7.sdk"));
}

TEST(Dialogs, OverwriteQuestionDefaultsToYesAndEscapeCancels)
{
    const auto box = makeOverwriteBox(nullptr, QStringLiteral("Save1.sdk"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
    EXPECT_EQ(box->text(), QStringLiteral("OK to overwrite Save1.sdk ?"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    // Escape gives Cancel and not No, so the two answers stay distinct for the caller.
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
}

TEST(Dialogs, CheckReportIsAnInformationBoxWithOneButton)
{
    const auto box = makeCheckReportBox(nullptr, QStringLiteral("more than one solution"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Check Puzzle"));
    EXPECT_EQ(box->text(), QStringLiteral("more than one solution"));
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
}

// A short answer made the box so narrow that the window manager cut its
// title to "C... e"; a long one keeps the width it had.
TEST(Dialogs, MessageBoxesAreWideEnoughForTheirTitles)
{
    // Text wide enough by itself to set the width of the box, the opposite case to "no solution".
    const QString longText(200, QLatin1Char('x'));
    for (const bool check : { true, false }) {
        SCOPED_TRACE(check ? "Check Puzzle" : "error box");
        const auto make = [check](const QString& text) {
            return check ? makeCheckReportBox(nullptr, text) : makeErrorBox(nullptr, text);
        };
        const auto shortBox = make(QStringLiteral("no solution"));
        // The title bar is not drawn by the box, so the width of its title is estimated with the
        // box's own font in bold.
        QFont titleFont = shortBox->font();
        titleFont.setBold(true);
        const int title = QFontMetrics(titleFont).horizontalAdvance(shortBox->windowTitle());
        EXPECT_GE(shortBox->sizeHint().width(), title + 100);

        // The yardstick is an ordinary message box with the same icon, title, text and button;
        // equal widths show that the room made for the title adds nothing to a long text.
        QMessageBox plain(shortBox->icon(), shortBox->windowTitle(), longText, QMessageBox::Ok);
        EXPECT_EQ(make(longText)->sizeHint().width(), plain.sizeHint().width());
    }
}

} // namespace
} // namespace sudoku
