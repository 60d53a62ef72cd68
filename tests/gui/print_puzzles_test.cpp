// File > Print Puzzles... and File > Print Puzzle... in the real window on
// the offscreen platform, printing to PDF files that are read back as text:
// the book of a seed, of a list, of the board; Cancel while puzzles are
// made; the board's puzzle alone with or without the user's digits.

#include "book_puzzles.h"
#include "book_text.h"
#include "fake_dialogs.h"
#include "form_driver.h"
#include "tfrm_sudoku.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace sudoku {
namespace {

// Drives the window's two print actions with scripted dialogs, then compares captions, digits and
// page counts read back from the PDF. A test puts its answer into the fake dialogs first, because
// trigger() returns only after the dialog and the printing are over. What the window proposed,
// asked and reported is then read from the same fake dialogs. The last two tests need no window:
// they build the puzzle dialog directly and compare what it shows with what it gives back.
const std::string EasyLine
    = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// The full solution of the line above: the expected answer board, and the source of a second
// puzzle for the list test.
const std::string EasySolved
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Gives each test its own window, dialogs and folder, so neither remembered choices nor files pass
// from one test to the next. The PDF path is set in advance, but no file exists there until a test
// writes or prints one.
class PrintPuzzles : public ::testing::Test
{
protected:
    PrintPuzzles()
        : window(dialogs, 768)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        dialogs.pdfFile = folder.filePath(QStringLiteral("book.pdf"));
    }

    // Gives null for an unknown object name; the callers use the result unchecked.
    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }

    // Runs the extractor on the PDF, with "-" sending the text to standard output. The -raw option
    // keeps the text in the order it was drawn, which the digit comparisons depend on. A failed
    // run is reported here, but the test still goes on with whatever text came out.
    std::string pdfText()
    {
        QProcess extractor;
        extractor.start(QStringLiteral(SUDOKU_PDFTOTEXT),
            { QStringLiteral("-raw"), dialogs.pdfFile, QStringLiteral("-") });
        EXPECT_TRUE(extractor.waitForFinished(60000));
        EXPECT_EQ(extractor.exitCode(), 0);
        return extractor.readAllStandardOutput().toStdString();
    }

    // Hidden files are included so that a temporary file left by the printing is seen, and sorting
    // by name keeps comparisons stable.
    QStringList filesLeft() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir folder;
    // Must stay declared before the window, which is constructed with it: members are destroyed in
    // reverse order, so the dialogs outlive the window using them.
    FakeDialogs dialogs;
    TFrmSudoku window;
};

TEST_F(PrintPuzzles, TheItemsFollowTheFileMenusOwnWithoutShortcuts)
{
    QStringList items;
    for (QAction* item : window.findChild<QMenu*>(QStringLiteral("miFile"))->actions())
        items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    // Compares only the tail from Exit on, so changes to the items above it do not matter here.
    EXPECT_EQ(items.mid(items.indexOf(QStringLiteral("&Exit"))),
        QStringList({ "&Exit", "-", "Print Puzzles...", "Print Puzzle..." }));
    EXPECT_TRUE(action("miPrintPuzzles")->shortcut().isEmpty());
    EXPECT_TRUE(action("miPrintPuzzle")->shortcut().isEmpty());
}

// The very puzzles the generator gives for the level and seed, answers
// after them, and a proposal that remembers the choices with a new seed.
TEST_F(PrintPuzzles, NewPuzzlesOfASeedAreTheGeneratorsWithTheirAnswers)
{
    PrintPuzzlesChoice choice;
    choice.source = BookSource::NewPuzzles;
    choice.level = Level::Easy;
    choice.seed = 5;
    choice.count = 3;
    choice.perPage = 2;
    choice.title = QStringLiteral("Window book");
    choice.answers = true;
    dialogs.bookAnswer = choice;
    action("miPrintPuzzles")->trigger();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    ASSERT_EQ(dialogs.proposedBooks.size(), 1u);

    const test::BookText book = test::readBookText(pdfText());
    // Three puzzles at two a page fill 2 pages, and their answers start on a new page and fill 2
    // more.
    EXPECT_EQ(book.pages, 4);
    ASSERT_EQ(book.boards.size(), 6u);
    // The generator counts from 0 and the captions from 1. Boards 0 to 2 are the puzzles and 3 to
    // 5 their answers, so index 1 is checked against boards 1 and 4.
    for (std::uint64_t i = 0; i < 3; ++i) {
        const std::optional<paper::BookPuzzle> expected
            = paper::generatedBookPuzzle(Level::Easy, 5, i, false);
        ASSERT_TRUE(expected);
        EXPECT_EQ(book.boards[i].caption, "Puzzle " + std::to_string(i + 1));
        EXPECT_EQ(book.boards[i].digits, test::digitsOf(expected->givens));
        EXPECT_EQ(book.boards[3 + i].caption, "Answer to puzzle " + std::to_string(i + 1));
        EXPECT_EQ(book.boards[3 + i].digits, expected->solution);
    }
    EXPECT_EQ(filesLeft(), QStringList({ "book.pdf" }));

    // With no answer set the dialog counts as cancelled, but its proposal is still recorded, and
    // that is all this second round needs.
    dialogs.bookAnswer.reset();
    action("miPrintPuzzles")->trigger();
    ASSERT_EQ(dialogs.proposedBooks.size(), 2u);
    const PrintPuzzlesChoice& again = dialogs.proposedBooks[1];
    EXPECT_EQ(again.perPage, 2);
    EXPECT_EQ(again.count, 3);
    EXPECT_EQ(again.title, QStringLiteral("Window book"));
    EXPECT_EQ(again.level, Level::Easy);
}

// Neither answer is set, so both dialogs are cancelled. The counts show that each was really
// asked, since an action that did nothing would also leave the folder empty.
TEST_F(PrintPuzzles, ACancelledDialogAsksForNoPrinterAndWritesNothing)
{
    action("miPrintPuzzles")->trigger();
    EXPECT_EQ(dialogs.proposedBooks.size(), 1u);
    action("miPrintPuzzle")->trigger();
    EXPECT_EQ(dialogs.printPuzzleQuestions, 1);
    EXPECT_TRUE(filesLeft().isEmpty());
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// Cancel while the second puzzle is being made: the file of that name keeps
// what it held, and nothing else is left in its folder.
TEST_F(PrintPuzzles, CancelWhilePuzzlesAreMadeLeavesTheOldFileAsItWas)
{
    {
        QFile old(dialogs.pdfFile);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the book before");
    }
    // Shared ownership, because the window holding the maker is a fixture member and outlives this
    // test's locals. The values are atomic so that the maker may run on a thread other than the
    // one reading them.
    auto asked = std::make_shared<std::atomic<int>>(0);
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    window.setBookPuzzleMaker(
        [asked, stopped](Level level, std::uint64_t seed, std::uint64_t index, bool note,
            const std::function<bool()>& stop) -> std::optional<paper::BookPuzzle> {
            ++*asked;
            // The first puzzle is really made. A later one waits until it is told to stop, so the
            // Cancel is sure to arrive during the making, however fast the machine is.
            if (index == 0)
                return paper::generatedBookPuzzle(level, seed, index, note, stop);
            while (!stop())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            *stopped = true;
            return std::nullopt;
        });
    PrintPuzzlesChoice choice;
    choice.count = 6;
    dialogs.bookAnswer = choice;

    // The progress dialog is answered from inside the printing, as a user
    // would click its Cancel.
    bool seen = false;
    // trigger() does not return while the printing runs, so the click has to come from a timer
    // fired by the events handled meanwhile.
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        // Waits for a later tick until the dialog is up, the maker has been entered a second time
        // and the label has caught up. Index 1 is "puzzle 2" to the user.
        if (!progress || asked->load() < 2
            || progress->labelText() != QStringLiteral("Making puzzle 2 of 6..."))
            return;
        seen = true;
        EXPECT_EQ(progress->windowTitle(), QStringLiteral("Print Puzzles"));
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        clicker.stop();
    });
    clicker.start(20);
    action("miPrintPuzzles")->trigger();
    clicker.stop();
    EXPECT_TRUE(seen);
    // The maker had left its waiting loop by the time trigger() returned.
    EXPECT_TRUE(stopped->load());
    EXPECT_TRUE(dialogs.errors.isEmpty());
    QFile old(dialogs.pdfFile);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the book before"));
    EXPECT_EQ(filesLeft(), QStringList({ "book.pdf" }));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Prints a good list of two puzzles, then adds a bad line and prints again with the same choice.
TEST_F(PrintPuzzles, AListFileIsPrintedInItsOrderOrRefusedByItsBadLine)
{
    const QString list = folder.filePath(QStringLiteral("list.txt"));
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 40 solved cells and 41 dots make a line of 81. Its digits differ from those of the
        // second line, so boards printed in the wrong order would be noticed.
        file.write(QByteArray::fromStdString(
            EasySolved.substr(0, 40) + std::string(41, '.') + "\n" + EasyLine + "\n"));
    }
    PrintPuzzlesChoice choice;
    choice.source = BookSource::ListFile;
    choice.listFile = list;
    choice.perPage = 6;
    choice.answers = false;
    dialogs.bookAnswer = choice;
    action("miPrintPuzzles")->trigger();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    test::BookText book = test::readBookText(pdfText());
    EXPECT_EQ(book.pages, 1);
    ASSERT_EQ(book.boards.size(), 2u);
    EXPECT_EQ(book.boards[0].digits, EasySolved.substr(0, 40));
    EXPECT_EQ(book.boards[1].digits, test::digitsOf(EasyLine));

    // Removes the first book, so that the final check can tell that the refused list wrote
    // nothing.
    QFile::remove(dialogs.pdfFile);
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("12\n");
    }
    action("miPrintPuzzles")->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], "Print Puzzles: " + list + ": line 3: 2 characters, expected 81");
    EXPECT_FALSE(QFile::exists(dialogs.pdfFile));
}

// The board's puzzle alone: its givens, or its givens and the user's own
// digits, in reading order; the helper's digits never.
TEST_F(PrintPuzzles, PrintPuzzlePrintsTheBoardsPuzzleAloneWithOrWithoutTheUsersDigits)
{
    // Manual comes before the paste; otherwise the helper would solve along and fill the board
    // with its own digits.
    action("miManual")->trigger();
    window.form().pastePuzzle(EasyLine);
    typeInto(window.form(), 3, 4); // r1c3, the user's
    std::string withDigit = EasyLine;
    // Cell 3 counts from 1, so it is index 2 in the line.
    withDigit[2] = '4';

    for (const bool users : { false, true }) {
        SCOPED_TRACE(users ? "with the user's digits" : "givens only");
        // Without this, a round that printed nothing would read the PDF of the round before.
        QFile::remove(dialogs.pdfFile);
        dialogs.printPuzzleAnswer = users;
        action("miPrintPuzzle")->trigger();
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
        const std::string text = pdfText();
        const test::BookText page = test::readBookText(text);
        EXPECT_EQ(page.pages, 1);
        EXPECT_TRUE(page.boards.empty()) << "no caption";
        std::string digits;
        for (const std::string& line : page.otherLines) {
            if (!test::onlyDigits(line)) {
                EXPECT_EQ(line, "Page 1 of 1");
            }
        }
        // Collects the digits from the whole text in drawing order, so it does not matter how the
        // extractor breaks the rows into lines. The foot is drawn last and adds its two 1s at the
        // end.
        for (const char ch : text) {
            if (ch >= '1' && ch <= '9')
                digits += ch;
        }
        EXPECT_EQ(digits, test::digitsOf(users ? withDigit : EasyLine) + "11") << text; // and "Page 1 of 1"
    }

    // The same board through Print Puzzles, as a book of one.
    PrintPuzzlesChoice choice;
    choice.source = BookSource::Board;
    choice.perPage = 1;
    dialogs.bookAnswer = choice;
    action("miPrintPuzzles")->trigger();
    const test::BookText book = test::readBookText(pdfText());
    ASSERT_EQ(book.boards.size(), 2u);
    // The user's 4 is still on the board, but the book takes the givens alone.
    EXPECT_EQ(book.boards[0].digits, test::digitsOf(EasyLine));
    EXPECT_EQ(book.boards[1].digits, EasySolved);
}

// The dialog shows the proposal, gives back what it shows, and offers
// Print only for a complete choice.
TEST(PrintPuzzlesDialogLook, ShowsTheProposalAndOffersPrintForACompleteChoice)
{
    PrintPuzzlesChoice proposed;
    proposed.level = Level::Expert;
    // The largest unsigned 64-bit value, which would be lost if the seed passed through a signed
    // or narrower number on its way through the text field.
    proposed.seed = 18446744073709551615u;
    proposed.count = 12;
    proposed.perPage = 6;
    proposed.title = QStringLiteral("Six a page");
    proposed.answers = false;
    proposed.levels = true;
    PrintPuzzlesDialog dialog(nullptr, proposed);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print Puzzles"));
    const PrintPuzzlesChoice shown = dialog.choice();
    EXPECT_EQ(shown.source, BookSource::NewPuzzles);
    EXPECT_EQ(shown.level, Level::Expert);
    EXPECT_EQ(shown.seed, proposed.seed);
    EXPECT_EQ(shown.count, 12);
    EXPECT_EQ(shown.perPage, 6);
    EXPECT_EQ(shown.title, proposed.title);
    EXPECT_FALSE(shown.answers);
    EXPECT_TRUE(shown.levels);

    QPushButton* print = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("&Print..."))
            print = button;
    }
    // The button is found by its text, so a changed label ends the test here rather than in a null
    // pointer.
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isEnabled());
    auto* seed = dialog.findChild<QLineEdit*>(QStringLiteral("seed"));
    ASSERT_NE(seed, nullptr);
    // setText() emits textChanged but not textEdited, so the button has to follow the former.
    seed->setText(QString());
    EXPECT_FALSE(print->isEnabled()) << "no seed";
    seed->setText(QStringLiteral("42"));
    EXPECT_TRUE(print->isEnabled());
    EXPECT_EQ(dialog.choice().seed, 42u);

    // The seed is still a valid 42, yet Print goes off: only the fields of the chosen source count
    // towards a complete choice.
    for (QRadioButton* source : dialog.findChildren<QRadioButton*>()) {
        if (source->text() == QStringLiteral("The puzzles of a &text file:"))
            source->setChecked(true);
    }
    EXPECT_EQ(dialog.choice().source, BookSource::ListFile);
    EXPECT_FALSE(print->isEnabled()) << "no file named";
    // A name is enough to enable Print; the test creates no such file.
    dialog.findChild<QLineEdit*>(QStringLiteral("listFile"))->setText(QStringLiteral("list.txt"));
    EXPECT_TRUE(print->isEnabled());
    EXPECT_EQ(dialog.choice().listFile, QStringLiteral("list.txt"));
}

// Compares the full list of level names, then checks the link between row and level in both
// directions: the proposed level selects its row, and selecting another row changes the level
// given back.
TEST(PrintPuzzlesDialogLook, OffersEveryLevelInOrderAndGivesBackTheOneChosen)
{
    PrintPuzzlesChoice proposed;
    proposed.level = Level::Master;
    PrintPuzzlesDialog dialog(nullptr, proposed);
    auto* level = dialog.findChild<QComboBox*>(QStringLiteral("level"));
    ASSERT_NE(level, nullptr);
    QStringList items;
    for (int i = 0; i < level->count(); ++i)
        items << level->itemText(i);
    EXPECT_EQ(items, QStringList({ "Easy", "Medium", "Hard", "Expert", "Extreme", "Master", "Nightmare" }));
    EXPECT_EQ(level->currentText(), QStringLiteral("Master"));
    EXPECT_EQ(dialog.choice().level, Level::Master);
    // Finds the row by its text, so the check does not depend on a fixed row number.
    level->setCurrentIndex(static_cast<int>(items.indexOf(QStringLiteral("Nightmare"))));
    EXPECT_EQ(dialog.choice().level, Level::Nightmare);
}

} // namespace
} // namespace sudoku
