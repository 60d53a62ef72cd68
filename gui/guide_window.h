#pragma once

// Help > Commands and Techniques: a page of what the added menu commands do
// and of every technique the helper names, opened beside the board (it does
// not block the window) and at a technique when the hint asks what it is.

#include <QDialog>

class QTextBrowser;

namespace sudoku {

class GuideWindow : public QDialog
{
    Q_OBJECT
public:
    explicit GuideWindow(QWidget* parent = nullptr);

    // Shows the page, scrolled to `anchor` (a technique's, as
    // techniqueAnchor gives it), or to its top for an empty one.
    void showAt(const QString& anchor);
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

// The page as HTML.
QString guideHtml();

} // namespace sudoku
