/*
 * Turns a laid-out book into painted pages: paintBook sets the device to the paper's size, derives
 * one scale from millimetres to device pixels, and has paintPage draw each page's lines and then
 * its texts. The PDF functions stack on top of it: writeBookPdf puts a PDF writer between the book
 * and an output device, and saveBookPdf gives that a file which replaces the old one only on
 * commit. A stop asked for by the progress callback travels up as false, failures as
 * PaperWriteError.
 */
#include "paper_painter.h"

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QSaveFile>

#include <cmath>

namespace sudoku::paper {

namespace {

// PDF pages at this many dots an inch: fine enough that a digit's place is
// exact to a hundredth of a millimetre.
constexpr int PdfResolution = 1200;
constexpr double MillimetresPerInch = 25.4;

// The ink of the user's own digits, as in the window under Mark Givens.
const QColor UsersInk(0, 0, 128);
const QColor CaptionInk(64, 64, 64);
const QColor SolvedInk(80, 80, 80);

QFont faceFor(TextRole role, double pixels)
{
    QFont font;
    font.setFamilies({ QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
    font.setStyleHint(QFont::SansSerif);
    // A pixel size ties the text's height to the page's own scale rather than to a font
    // resolution: 10 mm at 1200 dots an inch comes out as 472 pixels. The floor of 1 is there
    // because Qt refuses a pixel size of zero or less.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    switch (role) {
    case TextRole::Title:
    case TextRole::Given:
        font.setWeight(QFont::DemiBold);
        break;
    case TextRole::Caption:
    case TextRole::Solved:
    case TextRole::UsersDigit:
    case TextRole::PageNumber:
        break;
    }
    return font;
}

QColor inkFor(TextRole role)
{
    switch (role) {
    case TextRole::UsersDigit:
        return UsersInk;
    case TextRole::Caption:
    case TextRole::PageNumber:
        return CaptionInk;
    case TextRole::Solved:
        return SolvedInk;
    case TextRole::Title:
    case TextRole::Given:
        break;
    }
    return Qt::black;
}

Qt::Alignment alignmentOf(Align align)
{
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Centre:
        break;
    }
    return Qt::AlignCenter;
}

QPageSize qtPageSize(const PageSize& size)
{
    // ExactMatch keeps the millimetres as given instead of snapping to a standard size close by;
    // paintBook divides by this same width for its scale.
    return QPageSize(
        QSizeF(size.width, size.height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

} // namespace

void paintPage(QPainter& painter, const Page& page, double pixelsPerMillimetre)
{
    const auto px = [pixelsPerMillimetre](double mm) { return mm * pixelsPerMillimetre; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Line& line : page.lines) {
        // The square cap carries a line half its pen width past each end, so lines meeting at a
        // corner fill it: a 0.7 mm line runs 0.35 mm further.
        QPen pen(Qt::black, px(line.width), Qt::SolidLine, Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(px(line.x1), px(line.y1)), QPointF(px(line.x2), px(line.y2)));
    }
    // Texts one by one in the layout's order, so that the document's text
    // holds each board's digits in reading order.
    for (const Text& text : page.texts) {
        painter.setFont(faceFor(text.role, px(text.size)));
        painter.setPen(inkFor(text.role));
        const QRectF box(px(text.box.x), px(text.box.y), px(text.box.width), px(text.box.height));
        painter.drawText(
            box, alignmentOf(text.align) | Qt::TextSingleLine, QString::fromStdString(text.text));
    }
    painter.restore();
}

bool paintBook(QPagedPaintDevice& device, const BookLayout& book, const PageProgress& progress)
{
    QPageLayout layout(qtPageSize(book.size), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
    // Full page mode puts the painter's origin at the paper's corner and lets device.width() span
    // the whole sheet; the layout's coordinates and the scale below both rely on that.
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);
    if (book.pages.empty())
        return true;
    QPainter painter;
    if (!painter.begin(&device))
        throw PaperWriteError("the pages cannot be drawn");
    const double pixelsPerMillimetre = device.width() / book.size.width;
    const int pages = static_cast<int>(book.pages.size());
    for (int index = 0; index < pages; ++index) {
        if (progress && !progress(index, pages)) {
            painter.end();
            return false;
        }
        // begin() has already opened the first page, so only later ones are started here. Progress
        // is asked before this, so a stop at a later page leaves no empty page behind.
        if (index > 0 && !device.newPage())
            throw PaperWriteError("a new page cannot be started");
        paintPage(painter, book.pages[static_cast<std::size_t>(index)], pixelsPerMillimetre);
    }
    if (!painter.end())
        throw PaperWriteError("the pages cannot be finished");
    return true;
}

bool writeBookPdf(QIODevice& out, const BookLayout& book, const QString& title, const PageProgress& progress)
{
    QPdfWriter writer(&out);
    // Must come before paintBook, which takes its scale from the device's width in pixels.
    writer.setResolution(PdfResolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Sudoku Helper"));
    return paintBook(writer, book, progress);
}

bool saveBookPdf(
    const QString& path, const BookLayout& book, const QString& title, const PageProgress& progress)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw PaperWriteError(
            "Cannot create file " + path.toStdString() + ": " + file.errorString().toStdString());
    // Cancelling drops the temporary file. If painting throws instead, the uncommitted QSaveFile
    // is destroyed on the way out, which discards it as well.
    if (!writeBookPdf(file, book, title, progress)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        throw PaperWriteError(
            "Cannot create file " + path.toStdString() + ": " + file.errorString().toStdString());
    return true;
}

} // namespace sudoku::paper
