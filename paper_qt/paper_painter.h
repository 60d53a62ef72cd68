#pragma once

// The one painter of puzzles on paper: draws the pages of a book layout
// (page_layout.h) as vectors onto anything that prints pages, a printer or
// a PDF writer. Qt's painting only; no window.

#include "page_layout.h"

#include <QString>

#include <functional>
#include <stdexcept>

class QIODevice;
class QPagedPaintDevice;
class QPainter;

namespace sudoku::paper {

// A book that could not be written: the message says why.
struct PaperWriteError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Asked before each page is drawn with the page's index (0 first) and the
// page count; false stops the drawing there.
using PageProgress = std::function<bool(int page, int pages)>;

// Draws one page. `painter` draws in the device's pixels with the origin at
// the paper's top left corner, `pixelsPerMillimetre` of them to a millimetre.
void paintPage(QPainter& painter, const Page& page, double pixelsPerMillimetre);

// Sets the device to the book's paper, edge to edge (the layout keeps its
// own margins), and draws every page. Returns false when `progress` stopped
// it; what the device holds then is for the caller to throw away.
bool paintBook(QPagedPaintDevice& device, const BookLayout& book, const PageProgress& progress = {});

// The book as a PDF in `out`, its document title `title`.
bool writeBookPdf(
    QIODevice& out, const BookLayout& book, const QString& title, const PageProgress& progress = {});

// The book as a PDF file, written safely: the file is there, whole, only
// when every page was drawn; stopped or failed, any earlier file of that
// name is left as it was. Returns false when stopped; throws PaperWriteError
// when the file cannot be written.
bool saveBookPdf(
    const QString& path, const BookLayout& book, const QString& title, const PageProgress& progress = {});

} // namespace sudoku::paper
