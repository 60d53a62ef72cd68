#include "tfrm_sudoku.h"

#include "board_surface.h"
#include "errors.h"
#include "guide_window.h"
#include "help_picture.h"
#include "helper_guide.h"
#include "print_bitmap.h"
#include "qt_keys.h"
#include "qt_rect.h"
#include "steps_panel.h"
#include "ui_frm_sudoku.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QWindow>

namespace sudoku {

namespace {

// Where the window's frame goes: centred on its client area, then moved
// wholly onto the available area where it fits there.
QPoint placedOnScreen(const QRect& available, const QSize& client, const QSize& outer)
{
    const QPoint centred = available.center() - QPoint(client.width() / 2, client.height() / 2);
    const auto fitted = [](int at, int first, int room, int length) {
        return std::max(first, std::min(at, first + room - length));
    };
    return QPoint(fitted(centred.x(), available.left(), available.width(), outer.width()),
        fitted(centred.y(), available.top(), available.height(), outer.height()));
}

// Maximized or full screen, the window manager's size stands.
bool sizedByWindowManager(const QWidget& window)
{
    return window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

} // namespace

TFrmSudoku::TFrmSudoku(WindowDialogs& dialogs, int screenHeight, QWidget* parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::TFrmSudoku>())
    , m_dialogs(dialogs)
{
    m_ui->setupUi(this);
    m_surface = m_ui->surface;
    m_form.painter().setCanvas(&m_surface->canvas());
    // The log is kept from the start, so the steps panel tells the whole story when opened.
    m_form.setActionLogEnabled(true);
    m_stepsPanel = new StepsPanel(m_form.actionLog());
    takeCentralWidget(); // the surface, which goes into the board's part with the panel
    m_boardBeside = new BoardBeside(m_surface, m_stepsPanel, this);
    setCentralWidget(m_boardBeside);
    connect(m_stepsPanel, &StepsPanel::cellsMarked, this,
        [this](const std::vector<CellMark>& marks) { m_surface->setMarks(marks); });
    connect(m_stepsPanel, &StepsPanel::chainMarked, this,
        [this](const InferenceGraph& chain) { m_surface->setChain(chain); });
    connect(m_stepsPanel, &StepsPanel::techniqueAsked, this, &TFrmSudoku::showGuide);
    m_surface->setChainLayout([this](const InferenceGraph& chain) {
        const Metrics& m = m_form.metrics();
        const QRectF ink = m_surface->canvas().inkBox(m.CandidateFontSize, "8");
        return chainPicture(chain, m, GlyphBox { ink.left(), ink.top(), ink.width(), ink.height() });
    });
    m_surface->setCellArea([this](int cell) {
        const Metrics& m = m_form.metrics();
        return QRect(
            m.GridMargin + CellLeft(m, cell), m.GridMargin + CellTop(m, cell), m.CellSize, m.CellSize);
    });
    m_ui->ImgAbout->setPicture(HelpPicture::About);
    m_ui->ImgInstr->setPicture(HelpPicture::Instructions);

    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(13);
    setFont(windowFont);

    // The menu items whose whole work is the form's handler.
    const struct
    {
        QAction* action;
        void (SudokuForm::*handler)();
    } formItems[] = {
        { m_ui->miNew, &SudokuForm::miNewClick },
        { m_ui->miUndo, &SudokuForm::miUndoClick },
        { m_ui->miRedo, &SudokuForm::miRedoClick },
        { m_ui->miManual, &SudokuForm::miManualClick },
        { m_ui->miManualPlus, &SudokuForm::miManualPlusClick },
        { m_ui->miNumbers, &SudokuForm::miNumbersClick },
        { m_ui->miGmode, &SudokuForm::miGmodeClick },
        { m_ui->miCont, &SudokuForm::miContClick },
        { m_ui->miAbout, &SudokuForm::miAboutClick },
        { m_ui->miInstr, &SudokuForm::miInstrClick },
        { m_ui->miApplyHint, &SudokuForm::miApplyHintClick },
        { m_ui->miRevealCell, &SudokuForm::miRevealCellClick },
        { m_ui->miMarkGivens, &SudokuForm::miMarkGivensClick },
    };
    for (const auto& item : formItems) {
        connect(item.action, &QAction::triggered, this,
            [this, handler = item.handler] { handle([this, handler] { (m_form.*handler)(); }); });
    }
    connect(
        m_ui->btnClose, &QPushButton::clicked, this, [this] { handle([this] { m_form.BtnCloseClick(); }); });
    // The menu items with dialogs or printing of the window's own.
    const struct
    {
        QAction* action;
        void (TFrmSudoku::*handler)();
    } windowItems[] = {
        { m_ui->miOpen, &TFrmSudoku::miOpenClick },
        { m_ui->miSave, &TFrmSudoku::miSaveClick },
        { m_ui->miprint, &TFrmSudoku::miprintClick },
        { m_ui->miQuit, &TFrmSudoku::miQuitClick },
        { m_ui->miShowSteps, &TFrmSudoku::miShowStepsClick },
        { m_ui->miHint, &TFrmSudoku::miHintClick },
        { m_ui->miGuide, &TFrmSudoku::miGuideClick },
    };
    for (const auto& item : windowItems)
        connect(item.action, &QAction::triggered, this, item.handler);
    setUpPuzzleTransfer();
    setUpNewPuzzle();
    setUpPaper();
    // Whether there is a hint to apply is asked only when the menu opens.
    connect(m_ui->MnExtra, &QMenu::aboutToShow, this,
        [this] { handle([this] { m_ui->miApplyHint->setEnabled(m_form.hintCanBeApplied()); }); });

    m_surface->setFullPaint([this](int width, int height) {
        m_form.FormPaint(Rect { 0, 0, width, height });
    });
    m_surface->setMousePress([this](int x, int y) {
        // A click on the board gives it the keys back from the steps list.
        if (QApplication::focusWidget() == m_stepsPanel->view())
            m_stepsPanel->view()->clearFocus();
        FormMouseDOWN(x, y);
    });
    // A screen reader names the board and says the selected cell.
    m_surface->setAccessibleName(QStringLiteral("Sudoku board"));
    qApp->installEventFilter(this);

    // FormCreate: the size from the screen's height, then the resize rule.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screenHeight <= 0 && screen) {
        screenHeight = screen->geometry().height();
        m_form.setAvailableOuterHeight(screen->availableGeometry().height());
    }
    const int outer = m_form.FormCreate(screenHeight > 0 ? screenHeight : 768);
    const int minimum = m_form.minimumOuterHeight();
    setMinimumSize(
        constrainedWindowSize(minimum, minimum).outerWidth - NominalFrameWidth, minimum - NominalFrameHeight);
    resize(width(), outer - NominalFrameHeight);
    FormResize(); // fixes the width
    if (screen)
        move(placedOnScreen(screen->availableGeometry(), size(), QSize(outerWidth(), outerHeight())));
    showFormState();
}

TFrmSudoku::~TFrmSudoku()
{
    stopMakingPuzzle();
    qApp->removeEventFilter(this);
}

void TFrmSudoku::handle(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        // The window shows the state the handler left before the box comes up.
        showFormState();
        m_dialogs.showError(this, QString::fromLocal8Bit(error.what()));
        return;
    }
    showFormState();
}

void TFrmSudoku::showFormState()
{
    setWindowTitle(QString::fromStdString(m_form.caption()));
    const MenuChecks& checks = m_form.menuChecks();
    m_ui->miNumbers->setChecked(checks.numbers);
    m_ui->miGmode->setChecked(checks.candidates);
    m_ui->miManual->setChecked(checks.manual);
    m_ui->miManualPlus->setChecked(checks.manualPlus);
    m_ui->miMarkGivens->setChecked(m_form.markGivens());
    m_ui->miRedo->setEnabled(m_form.canRedo());
    const HelpPicture help = m_form.helpPicture();
    m_ui->ImgAbout->setVisible(help == HelpPicture::About);
    m_ui->ImgInstr->setVisible(help == HelpPicture::Instructions);
    m_ui->btnClose->setVisible(help != HelpPicture::None);
    m_surface->showDrawn();
    const QString selected = QString::fromStdString(m_form.cellDescription(m_form.state().CurrentCell));
    if (m_surface->accessibleDescription() != selected)
        m_surface->setAccessibleDescription(selected);
    m_stepsPanel->refresh();
    // A solved board is said so under the list, in the hint's words.
    QString solved;
    if (m_form.state().PlacedCount() == Solved) {
        const Hint hint = m_form.hint();
        if (hint.kind == Hint::Kind::Solved)
            solved = QString::fromStdString(hint.text);
    }
    m_stepsPanel->showSolved(solved);
}

bool TFrmSudoku::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    // A key held while the window loses the keyboard is released elsewhere.
    if (event->type() == QEvent::WindowDeactivate)
        m_keysDown.clear();
    return QMainWindow::event(event);
}

void TFrmSudoku::showEvent(QShowEvent* event)
{
    // New runs before the first paint even where the window manager does
    // not activate a new window.
    FormActivate();
    QMainWindow::showEvent(event);
}

void TFrmSudoku::FormActivate()
{
    handle([this] { m_form.FormActivate(); });
}

void TFrmSudoku::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TFrmSudoku::FormResize()
{
    const WindowSize size = m_form.FormResize(outerHeight());
    m_boardBeside->setBoardWidth(size.outerWidth - NominalFrameWidth);
    const QSize wanted(size.outerWidth - NominalFrameWidth + m_boardBeside->panelWidth(),
        size.outerHeight - NominalFrameHeight);
    // The width follows the height; the nested resize this raises computes
    // the same size again and stops. Maximized or full screen, the board
    // takes its size from the height given and the extra width stays white.
    if (this->size() != wanted && !m_resizing && !sizedByWindowManager(*this)) {
        m_resizing = true;
        resize(wanted);
        m_resizing = false;
    }
    const ControlLayout& layout = m_form.controlLayout();
    m_ui->ImgAbout->setGeometry(toQRect(layout.about));
    m_ui->ImgInstr->setGeometry(toQRect(layout.instructions));
    m_ui->btnClose->setGeometry(toQRect(layout.closeButton));
    QFont buttonFont = m_ui->btnClose->font();
    buttonFont.setPointSize(std::max(1, layout.closeButtonFontSize));
    m_ui->btnClose->setFont(buttonFont);
    // The panel coming or going leaves the board as it is.
    if (!m_panelResizing)
        m_surface->invalidateSurface();
}

int TFrmSudoku::outerWidth() const
{
    return m_boardBeside->boardPartWidth() + NominalFrameWidth;
}

namespace {

// One physical key, the same at its press and its release whatever the
// modifiers did in between.
int keyIdentity(const QKeyEvent& key)
{
    return key.nativeScanCode() != 0 ? -int(key.nativeScanCode()) : key.key();
}

} // namespace

bool TFrmSudoku::boardTakesKeys() const
{
    // The menu bar worked by keys (after Alt) and the steps list, given the
    // keyboard with Tab, keep their keys.
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr
        || (qobject_cast<const QMenuBar*>(focus) == nullptr && focus != m_stepsPanel->view());
}

bool TFrmSudoku::eventFilter(QObject* watched, QEvent* event)
{
    // Every key reaches the window's own native window once, before Qt hands
    // it on to the focus widget: the board acts on it there, ahead of any
    // control, and the control still gets it. Keys of dialogs and menus
    // arrive at their own native windows.
    if (watched == static_cast<QObject*>(windowHandle())
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Holding a key down repeats nothing: only the release that ends a
        // press counts, and only of a press the board saw. A key pressed in
        // a dialog (Enter that confirmed File > Open) or on the menu bar and
        // released over the board is not the board's.
        const bool press = event->type() == QEvent::KeyPress;
        if (!key->isAutoRepeat() && press && boardTakesKeys())
            m_keysDown.insert(keyIdentity(*key));
        else if (!key->isAutoRepeat() && !press && m_keysDown.erase(keyIdentity(*key)) > 0)
            FormKeyUp(virtualKeyFromQt(key->key(), key->modifiers(), key->nativeScanCode()));
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFrmSudoku::FormKeyUp(int virtualKey)
{
    handle([this, virtualKey] { m_form.FormKeyUp(virtualKey); });
}

void TFrmSudoku::FormMouseDOWN(int x, int y)
{
    handle([this, x, y] { m_form.FormMouseDOWN(x, y); });
}

void TFrmSudoku::miOpenClick()
{
    const std::optional<QString> name = m_dialogs.askOpenFileName(this, m_lastOpenName);
    if (!name)
        return;
    m_lastOpenName = *name;
    QDir::setCurrent(QFileInfo(*name).absolutePath());
    handle([this, &name] { m_form.openPuzzleFile(QFile::encodeName(*name).toStdString()); });
}

void TFrmSudoku::miSaveClick()
{
    const QString proposed
        = QString::fromStdString(proposedSaveName(QFile::encodeName(QDir::currentPath()).toStdString()));
    const std::optional<QString> name = m_dialogs.askSaveFileName(this, proposed);
    if (!name)
        return;
    const QFileInfo file(*name);
    QDir::setCurrent(file.absolutePath());
    if (file.exists() && m_dialogs.askOverwrite(this, file.fileName()) != OverwriteAnswer::Yes)
        return;
    handle([this, &name] { m_form.savePuzzleFile(QFile::encodeName(*name).toStdString()); });
}

QImage TFrmSudoku::printBitmap()
{
    return sudoku::printBitmap(*m_surface, m_form.PrintRect(), outerWidth());
}

void TFrmSudoku::printTo(QPrinter& printer)
{
    const QImage bitmap = printBitmap();
    // Printer pixels of 1/300 inch on every printer, a PDF file included:
    // the square is then 6 2/3 inches, as wide as the printable area of A4
    // and Letter.
    printer.setResolution(PrintResolution);
    QPainter painter;
    if (!painter.begin(&printer))
        throw RunTimeError("Printing failed: the printer could not start the document");
    // The page square is in the printer's own pixels from the top left of
    // the printable area; a printer that keeps a resolution of its own gets
    // the same physical square. The 16-colour picture goes onto the page
    // without lossy compression.
    const qreal scale = qreal(printer.resolution()) / PrintResolution;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRectF(0, 0, PrintSquare * scale, PrintSquare * scale), bitmap);
    if (!painter.end())
        throw RunTimeError("Printing failed: the printer could not finish the document");
}

void TFrmSudoku::miprintClick()
{
    handle([this] { m_form.erasePrintFrame(); });
    QPrinter printer(QPrinter::HighResolution);
    if (!m_dialogs.askPrinter(this, printer))
        return;
    handle([this, &printer] { printTo(printer); });
}

void TFrmSudoku::miQuitClick()
{
    close();
}

void TFrmSudoku::showStepsPanel(bool shown)
{
    if (shown == m_boardBeside->panelShown())
        return;
    if (!shown)
        m_stepsPanel->clear();
    // The window grows or shrinks by the panel's width; the board keeps its
    // size, place and pixels.
    m_panelResizing = true;
    m_boardBeside->setPanelShown(shown);
    FormResize();
    m_boardBeside->layOut();
    m_panelResizing = false;
    m_ui->miShowSteps->setChecked(shown);
    m_stepsPanel->refresh();
}

void TFrmSudoku::miShowStepsClick()
{
    handle([this] { showStepsPanel(m_ui->miShowSteps->isChecked()); });
}

void TFrmSudoku::miGuideClick()
{
    handle([this] { showGuide({}); });
}

void TFrmSudoku::showGuide(const QString& techniqueName)
{
    if (m_guide == nullptr)
        m_guide = new GuideWindow(this);
    m_guide->showAt(QString::fromStdString(techniqueAnchor(techniqueName.toStdString())));
}

void TFrmSudoku::miHintClick()
{
    handle([this] {
        showStepsPanel(true);
        const Hint hint = m_form.miHintClick();
        // The chain only with the whole deduction: the first level names no digit.
        m_stepsPanel->showHint(hint, m_form.hintLevel() >= 2);
    });
}

} // namespace sudoku
