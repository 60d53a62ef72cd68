#pragma once

// The board's canvas on a QImage: the window's drawing surface. Coordinates
// are the window's logical pixels; the image holds devicePixelRatio device
// pixels for each, so lines and text stay sharp on a HiDPI screen.

#include "canvas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <string>
#include <unordered_map>

namespace sudoku {

class QtCanvas : public Canvas
{
public:
    // Fonts are sized as on a 96 dpi screen: points * 96 / 72 logical pixels.
    static int pixelSizeOfPoints(int points) { return (points * 96 + 36) / 72; }

    // A white surface of this logical size.
    void resize(int width, int height, qreal devicePixelRatio);
    const QImage& image() const { return m_image; }

    // Where the ink of a text written at a size lies, from the point it is
    // written at: what the board's own text leaves of its box.
    QRectF inkBox(int points, const std::string& text) const;

    // Ends the painter that drawing keeps open, so the image can be shown or copied.
    void finish();
    // The logical area drawn on since the last call.
    QRect takeDrawnArea();

    void setPenColor(Color color) override { m_penColor = toQColor(color); }
    void setPenWidth(int width) override { m_penWidth = width; }
    void setBrushColor(Color color) override { m_brushColor = toQColor(color); }
    void setFontName(const std::string& name) override;
    void setFontSize(int points) override;
    void setFontColor(Color color) override { m_fontColor = toQColor(color); }
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void textOut(int x, int y, const std::string& text) override;
    void setClip(const std::optional<Rect>& area) override;

private:
    static QColor toQColor(Color color) { return QColor(color.red, color.green, color.blue); }
    QPainter& painter();
    void fill(const QRect& area, const QColor& color);
    const QImage& textImage(const std::string& text);

    QImage m_image;
    QPainter m_painter;
    QColor m_penColor = Qt::black;
    QColor m_brushColor = Qt::white;
    QColor m_fontColor = Qt::black;
    int m_penWidth = 1;
    QFont m_font;
    QRect m_drawn;
    std::optional<QRect> m_clip;
    // Laying out text is slow and the board writes the same few digits over
    // and over: each text is drawn once per font size and colours into an
    // image, which is then copied. Kept for one face and device pixel ratio.
    struct TextKey
    {
        int pixelSize;
        QRgb fontColor;
        QRgb brushColor;
        std::string text;
        bool operator==(const TextKey&) const = default;
    };
    struct TextKeyHash
    {
        std::size_t operator()(const TextKey& key) const
        {
            return std::hash<std::string> {}(key.text) ^ (std::size_t(key.pixelSize) << 48)
                ^ (std::size_t(key.fontColor) << 24) ^ key.brushColor;
        }
    };
    std::unordered_map<TextKey, QImage, TextKeyHash> m_texts;
    int m_x = 0;
    int m_y = 0;
};

} // namespace sudoku
