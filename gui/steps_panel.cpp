/*
 * Lists the action log in a tree beside the board and turns what is selected or hinted there into
 * outlines and chains for the board. StepsModel answers the view from m_shown, its own copy of the
 * log, which changes only in refresh(). Selections and hints both end in StepsPanel::markCells,
 * whose signals carry the marks out, and m_marksFromHint records which of the two set them.
 * BoardBeside places the board's surface and the panel side by side. The model holds the log by
 * reference, so the log must outlive it.
 */
#include "steps_panel.h"

#include "technique_registry.h"
#include "trial_proof.h"

#include <QApplication>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace sudoku {

namespace {

// Entry rows carry no id; a line row carries its entry's index + 1; a row
// of a trial's proof carries that and, above it, its line's index + 1.
constexpr quintptr EntryRow = 0;
// The line's number sits above bit 32, so a 32-bit id would have no room for it.
static_assert(sizeof(quintptr) >= 8, "room for an entry and a line in a row's id");
constexpr int LineShift = 32;
constexpr quintptr EntryBits = (quintptr(1) << LineShift) - 1;

// For line and link rows. An entry row's id of 0 wraps to the largest size_t here, which the
// callers' bounds checks against m_shown then refuse.
std::size_t entryOf(quintptr id)
{
    return std::size_t(id & EntryBits) - 1;
}
// Nonzero with empty upper bits: an entry is named but no line above it.
bool isLineRow(quintptr id)
{
    return id != EntryRow && (id >> LineShift) == 0;
}
bool isLinkRow(quintptr id)
{
    return (id >> LineShift) != 0;
}
std::size_t lineOf(quintptr id)
{
    return std::size_t(id >> LineShift) - 1;
}
quintptr linkRowId(std::size_t entry, std::size_t line)
{
    return quintptr(entry + 1) | (quintptr(line + 1) << LineShift);
}

// A line shows the nodes of its proof under it when it is a trial's.
std::size_t linkRows(const LogLine& line)
{
    // A graph that is no proof gives no rows, however many nodes it has; index() and rowCount()
    // both rely on this count and so agree.
    return line.deduction.graph.isProof() ? line.deduction.graph.size() : 0;
}

// Leaves out the undone flag on purpose of the comparison: an Undo mark must not make the list
// start over, and refresh() copies the entries afresh anyway.
bool sameEntry(const ActionEntry& a, const ActionEntry& b)
{
    return a.action == b.action && a.cell == b.cell && a.digit == b.digit && a.automatic == b.automatic
        && a.fileName == b.fileName && a.firstStep == b.firstStep;
}

// Lines too long for the list are cut at the right by lineCutToFit.
class StepsDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills in the text first; replacing it afterwards hands the style a text that
    // already fits, so the style has no cut of its own to add.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Without a width there is nothing to fit to, and the text stays whole.
        if (option->rect.width() <= 0 || option->text.isEmpty())
            return;
        const QWidget* widget = option->widget;
        const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        // The style's own margin either side of an item's text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        // The margin is taken off on both sides: a text rectangle 200 wide with a margin of 3
        // leaves 194 pixels for the words.
        const int room
            = style->subElementRect(QStyle::SE_ItemViewItemText, option, widget).width() - 2 * margin;
        option->text = lineCutToFit(option->text, QFontMetrics(option->font), room);
    }
};

} // namespace

QString lineCutToFit(const QString& text, const QFontMetrics& metrics, int room)
{
    // No room at all returns the text uncut rather than empty.
    if (room <= 0 || metrics.horizontalAdvance(text) <= room)
        return text;
    QString cut = metrics.elidedText(text, Qt::ElideRight, room);
    // The cut may come out a pixel wider than asked (kerning): cut again.
    for (int narrower = room - 1; metrics.horizontalAdvance(cut) > room && narrower > 0; --narrower)
        cut = metrics.elidedText(text, Qt::ElideRight, narrower);
    const QChar ellipsis(0x2026);
    // A cut just behind the fold's own mark leaves two in a row, as in "A, … …". Taking off the
    // last one and the spaces before it gives "A, …", which is kept because it still ends in a
    // mark; otherwise the first cut stands.
    if (cut.endsWith(ellipsis)) {
        QString before = cut.chopped(1);
        while (!before.isEmpty() && before.back().isSpace())
            before.chop(1);
        if (before.endsWith(ellipsis))
            cut = before;
    }
    return cut;
}

// --- StepsModel ---

StepsModel::StepsModel(const ActionLog& log, QObject* parent)
    : QAbstractItemModel(parent)
    , m_log(log)
{ }

std::string foldedLineText(const LogLine& line)
{
    // A line that is no deduction has no technique to name, so it must leave before the code below
    // reads one.
    if (!line.isDeduction())
        return lineText(line, Words::Plain);
    const Deduction& d = line.deduction;
    constexpr std::size_t ShownChanges = 3;
    std::string text;
    // Folded only where that makes the line shorter: "…" and "(5 changes)"
    // take more room than two changes.
    if (d.changes.size() > ShownChanges + 2) {
        // Six changes become the first three and "… (6 changes)", while five are still written
        // out. The size check above also guarantees that begin() + 3 lies within the list.
        text = changesText({ d.changes.begin(), d.changes.begin() + ShownChanges }, Words::Plain);
        text += ", \u2026 (" + std::to_string(d.changes.size()) + " changes)";
    } else {
        text = changesText(d.changes, Words::Plain);
    }
    text += ' ';
    text += d.technique->name;
    // A technique without a reason ends the line at its name, with no colon.
    if (d.technique->reason == nullptr)
        return text;
    // A trial's proof: its first and last node, and how many singles lie
    // between. Its reason is the proof itself.
    if (d.graph.isProof())
        return text + ": " + foldedProofText(d.graph, Words::Plain);
    return text + ": " + reasonText(d, Words::Plain);
}

// Step count and lines are read for the same entry index, so each element describes one entry at
// one moment. The step count is kept because new steps can add changes to a line without adding
// lines.
std::vector<StepsModel::Shown> StepsModel::takeLog() const
{
    std::vector<Shown> shown;
    shown.reserve(m_log.entries().size());
    for (std::size_t i = 0; i < m_log.entries().size(); ++i)
        shown.push_back({ m_log.entries()[i], m_log.steps(i).size(), m_log.lines(i) });
    return shown;
}

// Whether the log only grew at its end since the list last followed it:
// the entries shown are still there, unchanged, and only the last of them
// can have gained steps.
bool StepsModel::appendedOnly() const
{
    // Before the first refresh m_fresh forces a reset, and a log shorter than the list cannot have
    // grown from it.
    const auto& entries = m_log.entries();
    if (m_fresh || entries.size() < m_shown.size())
        return false;
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        if (!sameEntry(entries[i], m_shown[i].entry))
            return false;
        // With 3 and 2 steps shown, a log of 3, 4 and 1 passes: the last shown entry grew and one
        // entry is new. A log of 4 and 2 fails, since an earlier entry changed.
        const std::size_t steps = m_log.steps(i).size();
        if (i + 1 < m_shown.size() ? steps != m_shown[i].steps : steps < m_shown[i].steps)
            return false;
    }
    return true;
}

// Takes the cheapest way that is still right: nothing when the revision is the same, a reset when
// older content changed, else inserted rows. Insertions keep the view's selection and unfolded
// rows, which a reset loses.
bool StepsModel::refresh()
{
    if (!m_fresh && m_log.revision() == m_revision)
        return false;
    m_revision = m_log.revision();
    // The copy is replaced between the begin and end calls, as Qt requires, so the view drops its
    // old indexes before any of them could point at changed data.
    if (!appendedOnly()) {
        beginResetModel();
        m_shown = takeLog();
        m_fresh = false;
        endResetModel();
        return true;
    }
    if (!m_shown.empty()) {
        // The last entry's new steps: new lines, and more changes for the
        // lines already shown.
        const std::size_t last = m_shown.size() - 1;
        const std::size_t steps = m_log.steps(last).size();
        if (steps > m_shown.back().steps) {
            // Read in full again, because new steps may also extend lines that are already listed.
            std::vector<LogLine> lines = m_log.lines(last);
            const int shownLines = int(m_shown.back().lines.size());
            const QModelIndex parent = index(int(last), 0);
            m_shown.back().steps = steps;
            if (int(lines.size()) > shownLines) {
                // Announced before m_shown changes: with 2 lines shown and 5 now, rows 2 to 4 are
                // inserted. The whole vector is swapped in, so the first two lines may differ as
                // well, which the dataChanged below reports.
                beginInsertRows(parent, shownLines, int(lines.size()) - 1);
                m_shown.back().lines = std::move(lines);
                endInsertRows();
            } else {
                m_shown.back().lines = std::move(lines);
            }
            if (shownLines > 0)
                emit dataChanged(index(0, 0, parent), index(shownLines - 1, 0, parent));
        }
    }
    const auto& entries = m_log.entries();
    if (entries.size() > m_shown.size()) {
        // Entries beyond the shown ones are new at the top level; their lines come with them and
        // need no insertion of their own.
        beginInsertRows({}, int(m_shown.size()), int(entries.size()) - 1);
        for (std::size_t i = m_shown.size(); i < entries.size(); ++i)
            m_shown.push_back({ entries[i], m_log.steps(i).size(), m_log.lines(i) });
        endInsertRows();
    }
    // Undo marks and candidate toggles change the words and colours of
    // entries already shown.
    for (std::size_t i = 0; i < m_shown.size(); ++i)
        m_shown[i].entry = entries[i];
    // An empty list has no last row to name in the signal.
    if (!m_shown.empty())
        emit dataChanged(index(0, 0), index(int(m_shown.size()) - 1, 0));
    return true;
}

// The pointer leads into m_shown and is good only until the next refresh() that changes the list;
// don't keep it.
const LogLine* StepsModel::lineAt(const QModelIndex& index) const
{
    if (!index.isValid() || !isLineRow(index.internalId()))
        return nullptr;
    const std::size_t entry = entryOf(index.internalId());
    const std::size_t row = std::size_t(index.row());
    if (entry >= m_shown.size() || row >= m_shown[entry].lines.size())
        return nullptr;
    return &m_shown[entry].lines[row];
}

// Writes the link's index only on success, so the caller's value is untouched when null comes
// back.
const LogLine* StepsModel::proofAt(const QModelIndex& index, std::size_t* link) const
{
    if (!index.isValid() || !isLinkRow(index.internalId()))
        return nullptr;
    const std::size_t entry = entryOf(index.internalId());
    const std::size_t line = lineOf(index.internalId());
    if (entry >= m_shown.size() || line >= m_shown[entry].lines.size()
        || std::size_t(index.row()) >= linkRows(m_shown[entry].lines[line]))
        return nullptr;
    if (link != nullptr)
        *link = std::size_t(index.row());
    return &m_shown[entry].lines[line];
}

// Rows of all three levels answer for the entry they belong to; an invalid index or one past the
// list counts as not undone.
bool StepsModel::undoneAt(const QModelIndex& index) const
{
    if (!index.isValid())
        return false;
    const quintptr id = index.internalId();
    const std::size_t entry = id == EntryRow ? std::size_t(index.row()) : entryOf(id);
    return entry < m_shown.size() && m_shown[entry].entry.undone;
}

// The parent's kind decides the child's: no parent gives an entry row, an entry gives a line row,
// a line gives a link row. Under a link, lineAt() returns null, so nothing lies deeper. A line of
// entry 2 gets id 3 whatever its row, because the row number tells lines apart.
QModelIndex StepsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column != 0)
        return {};
    if (!parent.isValid())
        return std::size_t(row) < m_shown.size() ? createIndex(row, 0, EntryRow) : QModelIndex();
    if (parent.internalId() == EntryRow) {
        if (std::size_t(parent.row()) >= m_shown.size()
            || std::size_t(row) >= m_shown[std::size_t(parent.row())].lines.size())
            return {};
        return createIndex(row, 0, quintptr(parent.row()) + 1);
    }
    const LogLine* line = lineAt(parent);
    if (line == nullptr || std::size_t(row) >= linkRows(*line))
        return {};
    return createIndex(row, 0, linkRowId(entryOf(parent.internalId()), std::size_t(parent.row())));
}

// Undoes index() from the id alone. Id 3 leads to entry row 2; 0x200000003 leads to line row 1
// with id 3. Both must build exactly the ids index() gives, or the view would take the same row
// for two different ones.
QModelIndex StepsModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == EntryRow)
        return {};
    const std::size_t entry = entryOf(child.internalId());
    if (isLineRow(child.internalId()))
        return createIndex(int(entry), 0, EntryRow);
    return createIndex(int(lineOf(child.internalId())), 0, quintptr(entry) + 1);
}

// Must agree with index() on every level, since the view asks for as many children as are counted
// here. A link row is no line row and so counts none.
int StepsModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return int(m_shown.size());
    if (parent.internalId() == EntryRow) {
        if (std::size_t(parent.row()) >= m_shown.size())
            return 0;
        return int(m_shown[std::size_t(parent.row())].lines.size());
    }
    const LogLine* line = lineAt(parent);
    return line != nullptr ? int(linkRows(*line)) : 0;
}

int StepsModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant StepsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const std::size_t entry
        = index.internalId() == EntryRow ? std::size_t(index.row()) : entryOf(index.internalId());
    if (entry >= m_shown.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // An entry's words are the same in the list and the tooltip; a line is folded in the list
        // and whole in the tooltip, where selectionChanged() also fetches it.
        if (index.internalId() == EntryRow)
            return QString::fromStdString(actionText(m_shown[entry].entry));
        if (const LogLine* line = lineAt(index))
            return QString::fromStdString(
                role == Qt::DisplayRole ? foldedLineText(*line) : lineText(*line, Words::Plain));
        std::size_t link = 0;
        if (const LogLine* proof = proofAt(index, &link))
            return QString::fromStdString(proofLinkText(proof->deduction.graph, link, Words::Plain));
        return {};
    }
    case Qt::ForegroundRole:
        // Asked of the entry, so its lines and links turn grey with it.
        if (m_shown[entry].entry.undone)
            return QBrush(UndoneText);
        return {};
    default:
        return {};
    }
}

// --- StepsPanel ---

StepsPanel::StepsPanel(const ActionLog& log, QWidget* parent)
    : QWidget(parent)
    , m_model(new StepsModel(log, this))
    , m_view(new QTreeView(this))
    , m_selected(new QLabel(this))
    , m_hint(new QLabel(this))
    , m_whatIs(new QLabel(this))
    , m_solved(new QLabel(this))
{
    setObjectName(QStringLiteral("stepsPanel"));
    m_view->setObjectName(QStringLiteral("stepsView"));
    m_selected->setObjectName(QStringLiteral("selectedLine"));
    m_hint->setObjectName(QStringLiteral("hintLine"));
    m_whatIs->setObjectName(QStringLiteral("whatIsLink"));
    m_solved->setObjectName(QStringLiteral("solvedLine"));
    m_solved->setAccessibleName(QStringLiteral("Solved"));

    m_view->setModel(m_model);
    m_view->setItemDelegate(new StepsDelegate(m_view));
    m_view->setHeaderHidden(true);
    // Lets the view measure one row and use that height for the others, which matters for long
    // lists; it holds only while rows keep equal heights.
    m_view->setUniformRowHeights(true);
    m_view->setTextElideMode(Qt::ElideRight);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The board takes the digit and navigation keys. The list is worked by
    // mouse, or given the keyboard with Tab (a click leaves the keys with the
    // board); Escape or a click on the board gives them back.
    m_view->setFocusPolicy(Qt::TabFocus);
    m_view->installEventFilter(this);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Steps"));
    m_view->setAccessibleName(QStringLiteral("Steps of the puzzle"));
    m_selected->setAccessibleName(QStringLiteral("Selected step"));
    m_hint->setAccessibleName(QStringLiteral("Hint"));
    m_whatIs->setAccessibleName(QStringLiteral("What the hint's technique is"));

    // The background shows only with auto-fill on. The text is set to black along with it, so that
    // a dark theme's light text does not land on these pale colours.
    const auto setUpLine = [](QLabel* line, const QColor& background) {
        line->setWordWrap(true);
        line->setTextInteractionFlags(Qt::NoTextInteraction);
        line->setAutoFillBackground(true);
        line->setMargin(4);
        QPalette colours = line->palette();
        colours.setColor(QPalette::Window, background);
        colours.setColor(QPalette::WindowText, Qt::black);
        line->setPalette(colours);
        line->hide();
    };
    setUpLine(m_selected, QColor(226, 234, 248));
    setUpLine(m_hint, QColor(255, 244, 176));
    setUpLine(m_whatIs, QColor(255, 244, 176));
    setUpLine(m_solved, QColor(214, 240, 214));
    // These settings undo part of setUpLine and must follow it: without link interaction a click
    // on the anchor would raise no linkActivated.
    m_whatIs->setWordWrap(false);
    m_whatIs->setTextFormat(Qt::RichText);
    m_whatIs->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(
        m_whatIs, &QLabel::linkActivated, this, [this](const QString& name) { emit techniqueAsked(name); });

    // The list alone has a stretch factor, so it takes the spare height and gives some up when a
    // line below it appears.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_selected);
    layout->addWidget(m_hint);
    layout->addWidget(m_whatIs);
    layout->addWidget(m_solved);

    // setModel() gives the view a new selection model, so this connection has to be made after it.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &StepsPanel::selectionChanged);
}

// Consumes Escape so the list does not act on it too. The main window sees the press earlier,
// while the list still has the keyboard, and does not record it; the release therefore does not
// reach the board as a key.
bool StepsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_view->clearFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A list short enough not to scroll has value and maximum both 0 and counts as showing the newest.
// Ask before changing the lines below the list, since they alter the scroll range.
bool StepsPanel::showingNewest() const
{
    const QScrollBar* bar = m_view->verticalScrollBar();
    return bar->value() == bar->maximum();
}

// The caller passes what showingNewest() said before its change. The selected row is scrolled to
// last, so it wins where both cannot be in view.
void StepsPanel::keepInView(bool newest)
{
    // The lines below the list take their room at the next layout, which
    // comes before this queued call.
    QMetaObject::invokeMethod(
        this,
        [this, newest] {
            if (newest)
                m_view->scrollToBottom();
            if (m_view->selectionModel()->hasSelection())
                m_view->scrollTo(m_view->currentIndex());
        },
        Qt::QueuedConnection);
}

void StepsPanel::refresh()
{
    // The order matters: a hidden panel returns before the model takes note of the revision, so
    // the refresh after showing it still finds the change. With an unchanged log a shown hint
    // stays.
    if (isHidden() || !m_model->refresh())
        return;
    // A reset forgets the selection without saying so.
    if (!m_view->selectionModel()->hasSelection()) {
        m_selected->hide();
        if (!m_marksFromHint)
            markCells({}, {});
    } else if (!m_marksFromHint) {
        // The outlines of a step an Undo took back go with it.
        const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
        if (selected.size() == 1 && m_model->undoneAt(selected.front()))
            markCells({}, {});
    }
    // Also removes marks that came from a hint, which is why the branches above leave those alone.
    hideHint();
    m_view->scrollToBottom();
}

void StepsPanel::showHint(const Hint& hint, bool withChain)
{
    // Asked first, because the lines shown below shrink the list.
    const bool newest = showingNewest();
    // Goes before the marks are set: it can run selectionChanged(), which may clear whatever is
    // marked.
    m_view->clearSelection();
    m_hint->setText(QStringLiteral("Hint: ") + QString::fromStdString(hint.text));
    m_hint->show();
    // A technique of the registry has a description to open.
    const TechniqueInfo* technique = hint.deduction ? hint.deduction->technique : nullptr;
    if (technique != nullptr && techniqueOrder(*technique) >= 0) {
        const QString name
            = QString::fromUtf8(technique->name.data(), static_cast<qsizetype>(technique->name.size()));
        // The name is escaped because it lands in HTML, both as the link's target and as its
        // words. The target comes back through linkActivated as the name passed to techniqueAsked.
        m_whatIs->setText(
            QStringLiteral("<a href=\"%1\">What is %2?</a>").arg(name.toHtmlEscaped(), name.toHtmlEscaped()));
        m_whatIs->show();
    } else {
        m_whatIs->hide();
        m_whatIs->clear();
    }
    markCells(hint.changedCells, hint.justifyingCells,
        withChain && hint.deduction ? hint.deduction->graph : InferenceGraph {});
    // Must follow markCells(), which resets this flag on each call.
    m_marksFromHint = true;
    keepInView(newest);
}

// The last call removes the marks even when nothing was selected and no hint was up, as no signal
// would do it then.
void StepsPanel::clear()
{
    m_view->clearSelection();
    hideHint();
    markCells({}, {});
}

void StepsPanel::showSolved(const QString& words)
{
    // The window calls this after each handled action; returning on equal words keeps the list
    // from jumping to its end every time. Empty words on a hidden line compare equal too.
    if (words == solvedText())
        return;
    m_solved->setText(words);
    m_solved->setVisible(!words.isEmpty());
    if (!words.isEmpty())
        keepInView(true);
}

// isHidden() tells whether the line itself was hidden, so the answer stays right while the whole
// panel is not on screen.
QString StepsPanel::solvedText() const
{
    return m_solved->isHidden() ? QString() : m_solved->text();
}

QString StepsPanel::hintText() const
{
    return m_hint->isHidden() ? QString() : m_hint->text();
}

QString StepsPanel::whatIsText() const
{
    return m_whatIs->isHidden() ? QString() : m_whatIs->text();
}

QString StepsPanel::selectedText() const
{
    return m_selected->isHidden() ? QString() : m_selected->text();
}

// Marks set by a selected step stay; only those of a hint go with it.
void StepsPanel::hideHint()
{
    m_hint->hide();
    m_hint->clear();
    m_whatIs->hide();
    m_whatIs->clear();
    if (m_marksFromHint)
        markCells({}, {});
}

// The changed cells follow the pattern's in the list, and a cell in both gets two marks. Both
// signals go out on each call, so empty arguments clear the outlines and the chain of the step
// before.
void StepsPanel::markCells(
    const std::vector<int>& changedCells, const std::vector<int>& patternCells, const InferenceGraph& chain)
{
    std::vector<CellMark> marks;
    for (const int cell : patternCells)
        marks.push_back({ cell, JustifyingCellMark });
    for (const int cell : changedCells)
        marks.push_back({ cell, ChangedCellMark });
    m_marksFromHint = false;
    emit cellsMarked(marks);
    emit chainMarked(chain);
}

// An entry row shows its words but marks no cells. When the selection becomes empty, marks that
// belong to a hint are left in place.
void StepsPanel::selectionChanged()
{
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    // Taken before the label changes its height.
    const bool newest = showingNewest();
    // The whole line, folded parts unfolded.
    m_selected->setText(selected.size() == 1 ? selected.front().data(Qt::ToolTipRole).toString() : QString());
    m_selected->setVisible(selected.size() == 1);
    keepInView(newest);
    const LogLine* line = selected.size() == 1 ? m_model->lineAt(selected.front()) : nullptr;
    std::size_t link = 0;
    const LogLine* proof = selected.size() == 1 ? m_model->proofAt(selected.front(), &link) : nullptr;
    if (line) {
        markCells(lineChangedCells(*line), linePatternCells(*line), line->deduction.graph);
    } else if (proof) {
        // A node of a proof: its cell, and the cells of the nodes before it;
        // the proof drawn up to it.
        const InferenceGraph& graph = proof->deduction.graph;
        // Selecting link 2 outlines the cells of nodes 0 and 1 as the pattern and draws nodes 0 to
        // 2, the selected one added last so the proof keeps its order.
        std::vector<int> before;
        InferenceGraph upToIt;
        for (std::size_t i = 0; i < link; ++i) {
            before.push_back(graph[i].cell());
            upToIt.add(graph[i]);
        }
        upToIt.add(graph[link]);
        // A node whose cell is 0 has no cell of its own to outline as changed.
        markCells(graph[link].cell() != 0 ? std::vector<int> { graph[link].cell() } : std::vector<int> {},
            before, upToIt);
    } else if (!m_marksFromHint || !selected.isEmpty())
        markCells({}, {});
}

// --- BoardBeside ---

BoardBeside::BoardBeside(BoardSurface* surface, StepsPanel* panel, QWidget* parent)
    : QWidget(parent)
    , m_surface(surface)
    , m_panel(panel)
{
    // Reparenting makes this widget the owner of both, so Qt deletes them with it. The panel
    // starts hidden to match m_panelShown.
    m_surface->setParent(this);
    m_panel->setParent(this);
    m_panel->hide();
}

void BoardBeside::setPanelShown(bool shown)
{
    if (shown == m_panelShown)
        return;
    // Set before anything is placed, because panelWidth() and boardPartWidth() read it. The
    // surface is not touched here; the caller resizes the window and then calls layOut().
    m_panelShown = shown;
    if (shown) {
        // Placed beside the surface as it is: the window grows to take it in.
        m_panel->setGeometry(m_surface->width(), 0, StepsPanelWidth, height());
        m_panel->show();
    } else {
        m_panel->hide();
    }
}

// In a window 1200 wide with a board width of 600, the panel would leave 820, which is cut to 600,
// and the panel takes the other 600. At 980 the panel gets its usual 380. A window narrower than
// the panel leaves the board 0, not a negative width. While no board width is set, or the panel is
// hidden, no such limit applies.
void BoardBeside::layOut()
{
    int boardWidth = std::max(0, width() - panelWidth());
    if (m_panelShown && m_boardWidth > 0)
        boardWidth = std::min(boardWidth, m_boardWidth);
    m_surface->setGeometry(0, 0, boardWidth, height());
    if (m_panelShown)
        m_panel->setGeometry(boardWidth, 0, width() - boardWidth, height());
}

void BoardBeside::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

} // namespace sudoku
