// The painter of puzzles on paper: a page drawn onto an image lands where
// the layout says, and a book stopped between pages leaves no file.

#include "book_puzzles.h"
#include "page_layout.h"
#include "paper_painter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace sudoku::paper {
namespace {

// Draws laid-out pages for real and checks them from outside: one test reads back the pixels of an
// image, the other the bytes of a PDF and the contents of its folder. Both lay out the same
// puzzle, written row by row with '.' for an empty cell, so a character's index is also its cell's
// index. The layout's boxes share one unit and become pixels only when multiplied by the scale
// given to the painter.
const std::string Puzzle
    = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// Counts only pixels wholly inside the box: the near edges round up, the far ones round down and
// are excluded. A box from 10.4 to 20.6 covers pixels 11 to 19. The box must lie within the image.
int darkPixels(const QImage& image, const QRectF& box)
{
    int dark = 0;
    for (int y = static_cast<int>(std::ceil(box.top())); y < static_cast<int>(box.bottom()); ++y) {
        for (int x = static_cast<int>(std::ceil(box.left())); x < static_cast<int>(box.right()); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
        }
    }
    return dark;
}

// At 4 pixels a millimetre: ink on every grid line, a digit inside each
// given's cell, nothing inside an empty cell, and the page number at the foot.
TEST(PaperPainter, APageIsDrawnWhereItsLayoutSays)
{
    constexpr double Scale = 4.0;
    const BookLayout book = layoutBook(std::vector { bookPuzzle(Puzzle, false) }, { .perPage = 1 });
    ASSERT_EQ(book.pages.size(), 1u);
    QImage image(static_cast<int>(book.size.width * Scale), static_cast<int>(book.size.height * Scale),
        QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so without the fill the empty cells could count as
    // dark.
    image.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&image);
        paintPage(painter, book.pages[0], Scale);
    }
    const Box board = book.pages[0].boards[0].box;
    const double cell = board.width / 9;
    for (int i = 0; i <= 9; ++i) {
        const int x = static_cast<int>(std::lround((board.x + i * cell) * Scale));
        const int y = static_cast<int>(std::lround((board.y + cell / 2) * Scale));
        EXPECT_LT(qGray(image.pixel(x, y)), 128) << "vertical line " << i;
        const int across = static_cast<int>(std::lround((board.x + cell / 4) * Scale));
        const int down = static_cast<int>(std::lround((board.y + i * cell) * Scale));
        EXPECT_LT(qGray(image.pixel(across, down)), 128) << "horizontal line " << i;
    }
    for (int index = 0; index < 81; ++index) {
        // The inner part of the cell, clear of its lines.
        const QRectF inner(((board.x + (index % 9) * cell) + cell * 0.15) * Scale,
            ((board.y + (index / 9) * cell) + cell * 0.15) * Scale, cell * 0.7 * Scale, cell * 0.7 * Scale);
        const int dark = darkPixels(image, inner);
        if (Puzzle[static_cast<std::size_t>(index)] == '.')
            EXPECT_EQ(dark, 0) << "cell " << index;
        else
            EXPECT_GT(dark, 20) << "cell " << index;
    }
    // Relies on the layout adding the page number as the last of the page's texts.
    const Box foot = book.pages[0].texts.back().box;
    EXPECT_GT(
        darkPixels(image, QRectF(foot.x * Scale, foot.y * Scale, foot.width * Scale, foot.height * Scale)),
        20);
}

TEST(PaperPainter, ABookStoppedBetweenPagesLeavesTheOldFileAlone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("book.pdf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the book before");
    }
    const std::vector<BookPuzzle> puzzles(3, bookPuzzle(Puzzle, false));
    const BookLayout book = layoutBook(puzzles, { .perPage = 1, .answers = true });
    // Three puzzles at one a page and their three answers.
    ASSERT_EQ(book.pages.size(), 6u);
    std::vector<int> asked;
    EXPECT_FALSE(saveBookPdf(path, book, QStringLiteral("Stopped"), [&asked](int page, int pages) {
        EXPECT_EQ(pages, 6);
        asked.push_back(page);
        return page < 3;
    }));
    // Pages count from 0, and the refusal at page 3 is final: pages 4 and 5 are not asked about.
    EXPECT_EQ(asked, (std::vector<int> { 0, 1, 2, 3 }));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the book before"));
    // Hidden files are listed too, so a leftover temporary file with a dot name would show.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "book.pdf" }));

    EXPECT_TRUE(saveBookPdf(path, book, QStringLiteral("Whole")));
    QFile whole(path);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    EXPECT_TRUE(whole.readAll().startsWith("%PDF"));
    // A stop requested by the callback returns false, while a file that cannot be written throws.
    EXPECT_THROW(
        saveBookPdf(folder.filePath(QStringLiteral("no/such/folder.pdf")), book, QString()), PaperWriteError);
}

} // namespace
} // namespace sudoku::paper
