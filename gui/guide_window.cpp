/*
 * Turns the helper's guide sections into one HTML page and shows it in a text browser filling a
 * dialog. The page is built once, in the constructor; showAt only scrolls it and brings the window
 * up.
 */
#include "guide_window.h"

#include "helper_guide.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace sudoku {

namespace {

QString html(const std::string& text)
{
    // Escapes angle brackets, ampersands and double quotes, so the text can stand between tags and
    // inside the quoted anchor name.
    return QString::fromStdString(text).toHtmlEscaped();
}

} // namespace

QString guideHtml()
{
    QString page;
    for (const GuideSection& section : helperGuide()) {
        page += QStringLiteral("<h2>") + html(section.title) + QStringLiteral("</h2>");
        for (const GuideItem& item : section.items) {
            if (!item.anchor.empty())
                page += QStringLiteral("<a name=\"") + html(item.anchor) + QStringLiteral("\"></a>");
            page += QStringLiteral("<p><b>") + html(item.title) + QStringLiteral("</b>");
            if (!item.detail.empty())
                page += QStringLiteral(" <i>(") + html(item.detail) + QStringLiteral(")</i>");
            page += QStringLiteral("<br>") + html(item.text) + QStringLiteral("</p>");
        }
    }
    return page;
}

GuideWindow::GuideWindow(QWidget* parent)
    : QDialog(parent)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("guideWindow"));
    setWindowTitle(QStringLiteral("Commands and Techniques"));
    m_browser->setObjectName(QStringLiteral("guideText"));
    // A click on a link must not make the browser leave this page.
    m_browser->setOpenLinks(false);
    m_browser->setHtml(guideHtml());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    resize(560, 620);
}

void GuideWindow::showAt(const QString& anchor)
{
    // The window may be open already and scrolled elsewhere, so an empty anchor has to move back
    // to the top.
    if (anchor.isEmpty())
        m_browser->moveCursor(QTextCursor::Start);
    else
        m_browser->scrollToAnchor(anchor);
    show();
    raise();
    activateWindow();
}

} // namespace sudoku
