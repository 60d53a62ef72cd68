// File > Print Puzzles... and File > Print Puzzle...: puzzles on paper for
// people, laid out without Qt (page_layout.h) and drawn as vectors by the one
// painter of pages (paper_painter.h). File > Print stays the window's bitmap.

#include "tfrm_sudoku.h"

#include "book_puzzles.h"
#include "errors.h"
#include "paper_painter.h"
#include "ui_frm_sudoku.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <random>

namespace sudoku {

namespace {

std::uint64_t freshSeed()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// How often the progress dialog looks at the making thread.
constexpr int ProgressPollMs = 30;

// Any page size other than Letter is laid out as A4.
paper::Paper paperOf(const QPrinter& printer)
{
    const QPageSize::PageSizeId id = printer.pageLayout().pageSize().id();
    return id == QPageSize::Letter ? paper::Paper::Letter : paper::Paper::A4;
}

// Reads the whole list up front. Input errors are rethrown as RunTimeError with the file's path in
// front, so that the message names the list at fault.
std::vector<std::string> listedPuzzles(const QString& path)
{
    std::ifstream in(path.toLocal8Bit().toStdString(), std::ios::binary);
    if (!in)
        throw FileError("Cannot open file " + path.toStdString());
    try {
        return paper::readPuzzleList(in);
    } catch (const paper::BookInputError& error) {
        throw RunTimeError("Print Puzzles: " + path.toStdString() + ": " + error.what());
    }
}

} // namespace

void TFrmSudoku::setUpPaper()
{
    m_bookPuzzleMaker = [](Level level, std::uint64_t seed, std::uint64_t index, bool note,
                            const std::function<bool()>& stop) {
        return paper::generatedBookPuzzle(level, seed, index, note, stop);
    };
    connect(m_ui->miPrintPuzzles, &QAction::triggered, this, &TFrmSudoku::miPrintPuzzlesClick);
    connect(m_ui->miPrintPuzzle, &QAction::triggered, this, &TFrmSudoku::miPrintPuzzleClick);
}

void TFrmSudoku::miPrintPuzzlesClick()
{
    PrintPuzzlesChoice proposed = m_lastBook;
    // The dialog starts from the last accepted choice, but with a new seed, so that repeating a
    // book does not repeat its puzzles.
    proposed.seed = freshSeed();
    const std::optional<PrintPuzzlesChoice> choice = m_dialogs.askPrintPuzzles(this, proposed);
    if (!choice)
        return;
    // Kept from here on, even if the printer dialog or the making is cancelled later.
    m_lastBook = *choice;
    handle([this, &choice] {
        // A list that cannot make a book is said before the printer is asked for.
        std::vector<std::string> listed;
        if (choice->source == BookSource::ListFile)
            listed = listedPuzzles(choice->listFile);
        QPrinter printer(QPrinter::HighResolution);
        if (!m_dialogs.askPrinter(this, printer))
            return;

        // New puzzles are counted by the choice and a list by its length; the board is a single
        // puzzle.
        const int count = choice->source == BookSource::NewPuzzles ? choice->count
            : choice->source == BookSource::ListFile               ? static_cast<int>(listed.size())
                                                                   : 1;
        // Making the puzzles, then drawing the pages: as many as the puzzles
        // take with an answer each, until the layout says.
        const int perPage = std::max(1, choice->perPage);
        // Rounds up: 10 puzzles at 4 a page give (10 + 3) / 4 = 3 pages. With answers the first
        // progress range is 10 + 3 * 2 = 16, without them 13.
        const int puzzlePages = (count + perPage - 1) / perPage;
        QProgressDialog progress(QStringLiteral("Making the puzzles..."), QStringLiteral("Cancel"), 0,
            count + puzzlePages * (choice->answers ? 2 : 1), this);
        progress.setWindowTitle(QStringLiteral("Print Puzzles"));
        // The event loop runs while puzzles are made and pages drawn; modality keeps the user from
        // starting another command in the window meanwhile.
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        progress.setMinimumDuration(0);
        progress.setMinimumWidth(titleFittingWidth(progress) + 120);
        progress.setValue(0);

        std::vector<paper::BookPuzzle> puzzles;
        if (choice->source == BookSource::NewPuzzles) {
            std::optional<std::vector<paper::BookPuzzle>> made = bookPuzzles(*choice, &progress);
            if (!made)
                return;
            puzzles = std::move(*made);
        } else if (choice->source == BookSource::ListFile) {
            for (const std::string& givens : listed)
                puzzles.push_back(paper::bookPuzzle(givens, choice->levels));
        } else {
            puzzles.push_back(paper::bookPuzzle(m_form.boardPuzzle(), choice->levels));
        }

        // The paper is read from the printer after its dialog has closed, so the layout follows
        // the page size chosen there.
        const paper::BookOptions options { .paper = paperOf(printer),
            .perPage = choice->perPage,
            .answers = choice->answers,
            .title = choice->title.toStdString() };
        const paper::BookLayout book = paper::layoutBook(puzzles, options);
        // The layout now gives the real number of pages, which replaces the estimate. Drawing
        // carries on from `count`, where the making left off.
        progress.setMaximum(count + static_cast<int>(book.pages.size()));
        printPages(printer, book, choice->title, &progress, count);
    });
}

std::optional<std::vector<paper::BookPuzzle>> TFrmSudoku::bookPuzzles(
    const PrintPuzzlesChoice& choice, QProgressDialog* progress)
{
    // The puzzles are made on a thread of their own, one after another, so
    // the progress dialog goes on answering; Cancel stops the making within
    // one solution grid.
    const int count = choice.count;
    // Sized before the thread starts, so the thread fills existing elements and the vector never
    // reallocates. This function reads the puzzles after the join.
    std::vector<paper::BookPuzzle> puzzles(static_cast<std::size_t>(count));
    std::atomic<int> made { 0 };
    std::atomic<bool> stop { false };
    std::atomic<bool> finished { false };
    std::exception_ptr failure;
    // The locals are captured by reference, which holds because the thread is joined before any
    // return below.
    std::thread making([&, maker = m_bookPuzzleMaker] {
        try {
            for (int index = 0; index < count && !stop; ++index) {
                std::optional<paper::BookPuzzle> puzzle = maker(choice.level, choice.seed,
                    static_cast<std::uint64_t>(index), choice.levels, [&stop] { return stop.load(); });
                // An empty answer ends the book early and leaves `made` short of `count`, which
                // the test at the end turns into no book at all.
                if (!puzzle)
                    break;
                puzzles[static_cast<std::size_t>(index)] = std::move(*puzzle);
                ++made;
            }
        } catch (...) {
            // An exception leaving a thread function would terminate the program, so it is carried
            // over and rethrown on the window's thread after the join.
            failure = std::current_exception();
        }
        // Set last and on every path, failure included: the poll below quits the loop on this flag
        // alone.
        finished = true;
    });

    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (finished) {
            loop.quit();
            return;
        }
        progress->setLabelText(QStringLiteral("Making puzzle %1 of %2...").arg(made + 1).arg(count));
        progress->setValue(made);
    });
    // Cancel does not quit the loop itself. It raises the flag, the maker gives up, the thread
    // sets `finished`, and the next poll ends the loop.
    const QMetaObject::Connection cancel
        = connect(progress, &QProgressDialog::canceled, &loop, [&stop] { stop = true; });
    poll.start(ProgressPollMs);
    loop.exec();
    // The dialog lives on to show the drawing of the pages, while the connection refers to the
    // local `stop`, so it is cut here.
    disconnect(cancel);
    making.join();

    // A failure is reported even if Cancel was pressed too.
    if (failure)
        std::rethrow_exception(failure);
    if (stop || progress->wasCanceled() || made != count)
        return std::nullopt;
    return puzzles;
}

bool TFrmSudoku::printPages(QPrinter& printer, const paper::BookLayout& book, const QString& title,
    QProgressDialog* progress, int progressBase)
{
    // Called with a page index counted from 0; returning false stops the drawing. Without a dialog
    // it returns true each time, so the single-puzzle print runs to its end.
    const paper::PageProgress pageProgress = [progress, progressBase](int page, int pages) {
        if (!progress)
            return true;
        progress->setLabelText(QStringLiteral("Drawing page %1 of %2...").arg(page + 1).arg(pages));
        // With 10 puzzles made, page index 0 sets the bar to 10 and index 1 to 11.
        progress->setValue(progressBase + page);
        // Drawing holds the window's thread, so events are handled here to let a click on Cancel
        // arrive before it is tested.
        QCoreApplication::processEvents();
        return !progress->wasCanceled();
    };
    try {
        // A PDF file: written through a temporary file and put in place only
        // when every page is drawn.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            return paper::saveBookPdf(printer.outputFileName(), book, title, pageProgress);
        if (!paper::paintBook(printer, book, pageProgress)) {
            // Drops the job of a printer, or of a PDF printer without a file name, when the
            // drawing was cancelled.
            printer.abort();
            return false;
        }
        return true;
    } catch (const paper::PaperWriteError& error) {
        throw FileError(error.what());
    }
}

void TFrmSudoku::miPrintPuzzleClick()
{
    const std::optional<bool> withUsersDigits = m_dialogs.askPrintPuzzle(this);
    // Tests whether there is an answer, not what it is: no value means the dialog was cancelled,
    // while false means printing without the user's digits.
    if (!withUsersDigits)
        return;
    handle([this, &withUsersDigits] {
        paper::BookPuzzle puzzle = paper::bookPuzzle(m_form.boardPuzzle(), false);
        if (*withUsersDigits) {
            puzzle.usersDigits.assign(CellCount, '.');
            // Cells count from 1 and the strings from 0, so cell 10 is at index 9. A given keeps
            // its place: the user's digit is taken where the givens have a dot, and other cells
            // stay dots.
            for (int cell = 1; cell <= CellCount; ++cell) {
                const std::size_t at = static_cast<std::size_t>(cell - 1);
                if (puzzle.givens[at] == '.' && m_form.placedByUser(cell))
                    puzzle.usersDigits[at] = m_form.state().Board(cell);
            }
        }
        QPrinter printer(QPrinter::HighResolution);
        if (!m_dialogs.askPrinter(this, printer))
            return;
        const paper::BookLayout page = paper::layoutBook(
            std::vector { puzzle }, { .paper = paperOf(printer), .perPage = 1, .numbered = false });
        printPages(printer, page, QStringLiteral("Sudoku"), nullptr, 0);
    });
}

} // namespace sudoku
