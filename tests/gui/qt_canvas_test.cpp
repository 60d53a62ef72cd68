// The window's canvas: exact line and box pixels, and text written from its
// image cache looking the same as text laid out afresh.

#include "qt_canvas.h"
#include "qt_printers.h"

#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

namespace sudoku {
namespace {

// Needs a living QGuiApplication: qGuiApp is null before one is constructed, so this must not run
// during static initialisation.
qreal screenRatio()
{
    return qGuiApp->devicePixelRatio();
}

TEST(QtCanvasPixels, LinesAndBoxesCoverExactlyTheirPixels)
{
    QtCanvas canvas;
    canvas.resize(40, 40, screenRatio());
    canvas.setPenColor(Black);
    canvas.moveTo(5, 5);
    canvas.lineTo(15, 5); // width 1: 5..14
    canvas.setPenWidth(3);
    canvas.moveTo(5, 20);
    canvas.lineTo(15, 20); // width 3: 4..16, rows 19..21
    canvas.setBrushColor(Red);
    canvas.setPenColor(Green);
    canvas.setPenWidth(1);
    canvas.rectangle(20, 25, 30, 35); // outline 20..29 x 25..34, inside red
    canvas.finish();
    const QImage& image = canvas.image();
    const qreal r = image.devicePixelRatio();
    // Turns canvas units into device pixels, which is what pixelColor expects: at ratio 2, (15, 5)
    // reads device pixel (30, 10).
    const auto at = [&](int x, int y) { return image.pixelColor(qRound(x * r), qRound(y * r)); };
    EXPECT_EQ(at(5, 5), Qt::black);
    EXPECT_EQ(at(14, 5), Qt::black);
    EXPECT_EQ(at(15, 5), Qt::white) << "a thin line leaves out its end point";
    EXPECT_EQ(at(4, 20), Qt::black);
    EXPECT_EQ(at(16, 21), Qt::black);
    EXPECT_EQ(at(17, 20), Qt::white);
    EXPECT_EQ(at(16, 22), Qt::white);
    // The canvas Green is (0, 128, 0), not Qt::green, which is (0, 255, 0).
    EXPECT_EQ(at(20, 25), QColor(0, 128, 0));
    EXPECT_EQ(at(29, 34), QColor(0, 128, 0));
    EXPECT_EQ(at(30, 34), Qt::white) << "the second corner is exclusive";
    EXPECT_EQ(at(25, 30), Qt::red);
    // The union of all three shapes: left 4 from the wide line, top 5 from the thin one, right 29
    // and bottom 34 from the box. This QRect constructor takes both corners as inclusive.
    EXPECT_EQ(canvas.takeDrawnArea(), QRect(QPoint(4, 5), QPoint(29, 34)));
    EXPECT_TRUE(canvas.takeDrawnArea().isEmpty());
}

TEST(QtCanvasPixels, CachedTextLooksLikeTextLaidOutAfresh)
{
    // Repeats come from the cache; the same digit in another colour or size
    // must not.
    const struct
    {
        int points;
        Color color;
        int x;
    } writes[] = {
        { 30, Red, 10 },
        { 30, Red, 50 },
        { 30, Black, 90 },
        { 9, Black, 150 },
        { 9, Black, 170 },
    };
    const qreal ratio = screenRatio();
    QtCanvas canvas;
    canvas.resize(200, 60, ratio);
    canvas.setFontName("Arial");
    canvas.setBrushColor(White);
    // The second write repeats the first at another x, the third changes only the colour, the
    // fourth only the size, and the fifth repeats the fourth.
    for (const auto& w : writes) {
        canvas.setFontSize(w.points);
        canvas.setFontColor(w.color);
        canvas.textOut(w.x, 10, "7");
    }
    canvas.finish();

    // QImage equality compares size and format as well as pixels, so both must match the canvas.
    // Setting the ratio before painting keeps the painter's coordinates in canvas units.
    QImage expected(canvas.image().size(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(ratio);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const auto& w : writes) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(QtCanvas::pixelSizeOfPoints(w.points));
        painter.setFont(font);
        painter.setPen(QColor(w.color.red, w.color.green, w.color.blue));
        // drawText places the baseline while textOut takes the top of the text, so the ascent is
        // added to y.
        painter.drawText(QPoint(w.x, 10 + painter.fontMetrics().ascent()), QStringLiteral("7"));
    }
    painter.end();
    EXPECT_TRUE(canvas.image() == expected);
}

} // namespace
} // namespace sudoku
