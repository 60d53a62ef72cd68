#pragma once

// The two help pictures, About and Instructions. Each is a 640 x 440 picture
// drawn at run time, so it stays sharp at whatever size and device pixel
// ratio its control has; the control stretches it to fill itself.

#include "help_picture_kind.h"

#include <QWidget>

class QMouseEvent;
class QPainter;

namespace sudoku {

inline constexpr int HelpPictureWidth = 640;
inline constexpr int HelpPictureHeight = 440;

// Draws a picture into the 640 x 440 square of the painter's coordinates.
void drawHelpPicture(QPainter& painter, HelpPicture picture);

// The lines of the Instructions picture with their indentation level.
struct InstructionLine
{
    int indent = 0; // 0, 1 (under the menu name) or 2 (further in)
    const char* text = "";
};
extern const InstructionLine InstructionLines[17];

class HelpPictureWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HelpPictureWidget(QWidget* parent = nullptr);
    void setPicture(HelpPicture picture);
    HelpPicture picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A shown picture takes the clicks on it: the board under it sees none.
    void mousePressEvent(QMouseEvent* event) override;

private:
    HelpPicture m_picture = HelpPicture::None;
};

} // namespace sudoku
