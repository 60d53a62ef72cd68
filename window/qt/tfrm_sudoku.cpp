#include "tfrm_sudoku.h"

#include "board_surface.h"
#include "errors.h"
#include "help_picture.h"
#include "key_table.h"
#include "steps_panel.h"
#include "ui_frm_sudoku.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace sudoku {

namespace {

QRect toQRect(const Rect& r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The 16 standard colours of a 4-bit bitmap.
QList<QRgb> standardPalette()
{
    return { qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0), qRgb(0, 0, 128),
        qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0),
        qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255),
        qRgb(255, 255, 255) };
}

} // namespace

int virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (keypad ? vk::Numpad0 : vk::Key0) + (qtKey - Qt::Key_0);
    // The navigation keys, on their own block or on the keypad with Num Lock off.
    switch (qtKey) {
    case Qt::Key_Clear:
        return vk::Clear;
    case Qt::Key_CapsLock:
        return vk::CapsLock;
    case Qt::Key_PageUp:
        return vk::PageUp;
    case Qt::Key_PageDown:
        return vk::PageDown;
    case Qt::Key_End:
        return vk::End;
    case Qt::Key_Home:
        return vk::Home;
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    case Qt::Key_Delete:
        return vk::Delete;
    case Qt::Key_Space:
        return vk::Space;
    default:
        break;
    }
    // The main keyboard's digit row by position (X11 key codes 10..18 are
    // 1..9), for layouts whose unshifted row types other characters.
    if (!keypad && nativeScanCode >= 10 && nativeScanCode <= 18)
        return vk::Key1 + int(nativeScanCode - 10);
    return vk::Unknown;
}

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

    const struct
    {
        QAction* action;
        void (TFrmSudoku::*handler)();
    } menu[] = {
        { m_ui->miNew, &TFrmSudoku::miNewClick },
        { m_ui->miOpen, &TFrmSudoku::miOpenClick },
        { m_ui->miSave, &TFrmSudoku::miSaveClick },
        { m_ui->miprint, &TFrmSudoku::miprintClick },
        { m_ui->miQuit, &TFrmSudoku::miQuitClick },
        { m_ui->miUndo, &TFrmSudoku::miUndoClick },
        { m_ui->miManual, &TFrmSudoku::miManualClick },
        { m_ui->miManualPlus, &TFrmSudoku::miManualPlusClick },
        { m_ui->miNumbers, &TFrmSudoku::miNumbersClick },
        { m_ui->miGmode, &TFrmSudoku::miGmodeClick },
        { m_ui->miCont, &TFrmSudoku::miContClick },
        { m_ui->miShowSteps, &TFrmSudoku::miShowStepsClick },
        { m_ui->miHint, &TFrmSudoku::miHintClick },
        { m_ui->miAbout, &TFrmSudoku::miAboutClick },
        { m_ui->miInstr, &TFrmSudoku::miInstrClick },
    };
    for (const auto& item : menu)
        connect(item.action, &QAction::triggered, this, item.handler);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &TFrmSudoku::BtnCloseClick);

    m_surface->setFullPaint([this](int width, int height) {
        m_form.FormPaint(Rect { 0, 0, width, height });
    });
    m_surface->setMousePress([this](int x, int y) { FormMouseDOWN(x, y); });
    qApp->installEventFilter(this);

    // FormCreate: the size from the screen's height, then the resize rule.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screenHeight <= 0 && screen)
        screenHeight = screen->geometry().height();
    const int outer = m_form.FormCreate(screenHeight > 0 ? screenHeight : 768);
    setMinimumSize(constrainedWindowSize(MinimumOuterHeight).outerWidth - NominalFrameWidth,
        MinimumOuterHeight - NominalFrameHeight);
    resize(width(), outer - NominalFrameHeight);
    FormResize(); // fixes the width
    if (screen) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
    showFormState();
}

TFrmSudoku::~TFrmSudoku()
{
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
    const HelpPicture help = m_form.helpPicture();
    m_ui->ImgAbout->setVisible(help == HelpPicture::About);
    m_ui->ImgInstr->setVisible(help == HelpPicture::Instructions);
    m_ui->btnClose->setVisible(help != HelpPicture::None);
    m_surface->showDrawn();
    m_stepsPanel->refresh();
}

bool TFrmSudoku::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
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
    const QSize wanted(size.outerWidth - NominalFrameWidth + m_boardBeside->panelWidth(),
        size.outerHeight - NominalFrameHeight);
    // The width follows the height; the nested resize this raises computes
    // the same size again and stops.
    if (this->size() != wanted && !m_resizing) {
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
    return width() + NominalFrameWidth - m_boardBeside->panelWidth();
}

bool TFrmSudoku::eventFilter(QObject* watched, QEvent* event)
{
    // Every key reaches the window's own native window once, before Qt hands
    // it on to the focus widget: the board acts on it there, ahead of any
    // control, and the control still gets it. Keys of dialogs and menus
    // arrive at their own native windows.
    if (event->type() == QEvent::KeyRelease && watched == static_cast<QObject*>(windowHandle())) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Holding a key down repeats nothing: only the release that ends a press counts.
        if (!key->isAutoRepeat())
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

void TFrmSudoku::miNewClick()
{
    handle([this] { m_form.miNewClick(); });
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
    m_surface->ensureSurface();
    const qreal ratio = m_surface->image().devicePixelRatio();
    // One bitmap pixel for each client pixel: at a device pixel ratio above 1
    // the client pixels are finer, and the bitmap keeps them all.
    const int side = std::max(1, outerWidth() - 10);
    QImage bitmap(qRound(side * ratio), qRound(side * ratio), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    // PrintRect widened to the bitmap, so that a grid wider than PrintRect
    // is printed whole. What the client area shows there is copied, a help
    // picture over the board included; the rest of the bitmap stays white.
    const QRect printed
        = toQRect(m_form.PrintRect()).united(QRect(0, 0, side, side)).intersected(m_surface->rect());
    if (!printed.isEmpty()) {
        QImage shown = m_surface->grabUnmarked(printed).toImage();
        shown.setDevicePixelRatio(1); // pixel for pixel
        QPainter painter(&bitmap);
        painter.drawImage(QPoint(qRound(printed.x() * ratio), qRound(printed.y() * ratio)), shown);
    }
    return bitmap.convertToFormat(QImage::Format_Indexed8, standardPalette(), Qt::ThresholdDither);
}

void TFrmSudoku::printTo(QPrinter& printer)
{
    const QImage bitmap = printBitmap();
    QPainter painter;
    if (!painter.begin(&printer))
        throw RunTimeError("Printing failed: the printer could not start the document");
    // The page square is in the printer's own pixels from the top left of
    // the printable area.
    painter.drawImage(QRect(0, 0, 2000, 2000), bitmap);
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

void TFrmSudoku::miUndoClick()
{
    handle([this] { m_form.miUndoClick(); });
}

void TFrmSudoku::miManualClick()
{
    handle([this] { m_form.miManualClick(); });
}

void TFrmSudoku::miManualPlusClick()
{
    handle([this] { m_form.miManualPlusClick(); });
}

void TFrmSudoku::miNumbersClick()
{
    handle([this] { m_form.miNumbersClick(); });
}

void TFrmSudoku::miGmodeClick()
{
    handle([this] { m_form.miGmodeClick(); });
}

void TFrmSudoku::miContClick()
{
    handle([this] { m_form.miContClick(); });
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

void TFrmSudoku::miHintClick()
{
    handle([this] {
        showStepsPanel(true);
        m_stepsPanel->showHint(m_form.hint());
    });
}

void TFrmSudoku::miAboutClick()
{
    handle([this] { m_form.miAboutClick(); });
}

void TFrmSudoku::miInstrClick()
{
    handle([this] { m_form.miInstrClick(); });
}

void TFrmSudoku::BtnCloseClick()
{
    handle([this] { m_form.BtnCloseClick(); });
}

} // namespace sudoku
