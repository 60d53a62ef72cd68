// Extra > New Puzzle: the generator runs on a thread of its own while the
// window goes on answering; its puzzle comes back to the window's thread and
// is entered as Paste Puzzle enters it.

#include "tfrm_sudoku.h"

#include "errors.h"
#include "ui_frm_sudoku.h"

#include <QAction>
#include <QMenu>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <random>

namespace sudoku {

namespace {

// A seed no two makings are likely to share.
std::uint64_t freshSeed()
{
    std::random_device device;
    // Each draw gives 32 bits: one goes to the upper half of the seed, the other is XORed into the
    // lower half, so all 64 bits vary.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::optional<std::string> generatedPuzzle(Level level, const std::function<bool()>& stop)
{
    const GeneratorRequest request { .level = level, .seed = freshSeed() };
    const std::optional<GeneratedPuzzle> made = generatePuzzle(request, stop);
    if (!made)
        return std::nullopt;
    return made->puzzle;
}

// The level as the menu names it: "Extreme".
QString levelTitle(Level level)
{
    const std::string_view name = levelName(level);
    QString title = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    // An empty name has no first character, so indexing it is skipped.
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    return title;
}

} // namespace

void TFrmSudoku::setUpNewPuzzle()
{
    m_puzzleMaker = generatedPuzzle;
    const struct
    {
        QAction* action;
        Level level;
    } levels[] = {
        { m_ui->miNewEasy, Level::Easy },
        { m_ui->miNewMedium, Level::Medium },
        { m_ui->miNewHard, Level::Hard },
        { m_ui->miNewExpert, Level::Expert },
        { m_ui->miNewExtreme, Level::Extreme },
        { m_ui->miNewMaster, Level::Master },
        { m_ui->miNewNightmare, Level::Nightmare },
    };
    // The level is captured by value because the table is local and gone when the action fires.
    for (const auto& item : levels)
        connect(
            item.action, &QAction::triggered, this, [this, level = item.level] { miNewPuzzleClick(level); });
}

void TFrmSudoku::miNewPuzzleClick(Level level)
{
    if (m_making)
        return;
    // One making at a time: the levels are greyed until it has ended.
    m_ui->MnNewPuzzle->menuAction()->setEnabled(false);
    // The number tells this making from later ones, so a timer or queued result that outlives its
    // making can be recognised and dropped.
    const std::uint64_t number = ++m_makings;
    // The flag is shared by the making thread, m_making and the Cancel connection, so it lives
    // until the last of them lets go.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_making = Making { .number = number, .stop = stop, .thread = {} };
    // The thread gets its own copy of the maker, so setPuzzleMaker can replace the member
    // meanwhile without touching a running call.
    m_making->thread = std::thread([this, number, level, stop, maker = m_puzzleMaker] {
        std::optional<std::string> puzzle;
        try {
            puzzle = maker(level, [&stop] { return stop->load(); });
        } catch (...) {
            // Nothing made; the window says so.
        }
        // Queued, so newPuzzleMade runs from the event loop of the window's thread, where widgets
        // may be used and where m_making is already filled in.
        QMetaObject::invokeMethod(
            this, [this, number, puzzle] { newPuzzleMade(number, puzzle); }, Qt::QueuedConnection);
    });
    QTimer::singleShot(
        NewPuzzleDialogDelayMs, this, [this, number, level] { showNewPuzzleProgress(number, level); });
}

void TFrmSudoku::showNewPuzzleProgress(std::uint64_t making, Level level)
{
    // The timer is not cancelled when a making ends early: if making 1 takes 100 ms and making 2
    // starts at 200 ms, the timer of making 1 fires at 250 ms, finds number 2 and does nothing.
    if (!m_making || m_making->number != making || m_making->stop->load())
        return;
    m_newPuzzleProgress = new QProgressDialog(
        QStringLiteral("Making a new %1 puzzle with exactly one solution...").arg(levelTitle(level)),
        QStringLiteral("Cancel"), 0, 0, this);
    m_newPuzzleProgress->setWindowTitle(QStringLiteral("New Puzzle"));
    m_newPuzzleProgress->setWindowModality(Qt::WindowModal);
    m_newPuzzleProgress->setAutoClose(false);
    m_newPuzzleProgress->setAutoReset(false);
    m_newPuzzleProgress->setMinimumDuration(0);
    m_newPuzzleProgress->setMinimumWidth(std::max(titleFittingWidth(*m_newPuzzleProgress),
        m_newPuzzleProgress->fontMetrics().horizontalAdvance(m_newPuzzleProgress->labelText()) + 60));
    // Cancel just raises the flag; m_making stays set and the levels stay greyed until the thread
    // has ended and newPuzzleMade has run.
    connect(m_newPuzzleProgress, &QProgressDialog::canceled, this,
        [stop = m_making->stop] { stop->store(true); });
    m_newPuzzleProgress->show();
}

void TFrmSudoku::newPuzzleMade(std::uint64_t making, const std::optional<std::string>& puzzle)
{
    if (!m_making || m_making->number != making)
        return;
    // Posting this call was the thread's last act, so the join is brief. It must precede the
    // reset, since destroying a joinable std::thread terminates the program.
    m_making->thread.join();
    const bool stopped = m_making->stop->load();
    m_making.reset();
    if (m_newPuzzleProgress) {
        m_newPuzzleProgress->deleteLater();
        m_newPuzzleProgress = nullptr;
    }
    m_ui->MnNewPuzzle->menuAction()->setEnabled(true);
    // Cancel wins even over a puzzle that was finished before the flag was seen.
    if (stopped)
        return;
    handle([this, &puzzle] {
        if (!puzzle)
            throw RunTimeError("New Puzzle: no puzzle could be made");
        m_form.pastePuzzle(*puzzle);
    });
}

// Blocks the caller until the maker notices the flag. A result already queued then finds no making
// and is ignored.
void TFrmSudoku::stopMakingPuzzle()
{
    if (!m_making)
        return;
    m_making->stop->store(true);
    m_making->thread.join();
    m_making.reset();
}

} // namespace sudoku
