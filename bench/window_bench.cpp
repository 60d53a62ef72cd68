// The real window, offscreen, with its QPainter surface:
//  - every puzzle of top95 typed given by given (a click on the cell, the
//    digit key's release), timing each key from its release until the
//    surface has been painted on the window;
//  - after typing each puzzle of top1465, one Extra > Continue, timed the
//    same way.
// Prints median, 99th percentile and maximum of each, in milliseconds.
//
//   window_bench [keys-collection [continue-collection]]

#include "bench_support.h"
#include "board_surface.h"
#include "form_driver.h"
#include "puzzle_collection.h"
#include "sudoku_application.h"
#include "tfrm_sudoku.h"
#include "window_dialogs.h"

#include <QAction>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

using sudoku::bench::percentile;
using Clock = std::chrono::steady_clock;

void report(const char* what, const std::vector<double>& millis)
{
    std::printf("%-34s %7zu   median %7.3f ms   p99 %7.3f ms   max %7.3f ms\n", what, millis.size(),
        percentile(millis, 0.5), percentile(millis, 0.99), percentile(millis, 1.0));
}

class NoDialogs : public sudoku::WindowDialogs
{
public:
    std::optional<QString> askOpenFileName(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> askSaveFileName(QWidget*, const QString&) override { return std::nullopt; }
    sudoku::OverwriteAnswer askOverwrite(QWidget*, const QString&) override
    {
        return sudoku::OverwriteAnswer::No;
    }
    bool askPrinter(QWidget*, QPrinter&) override { return false; }
    void showError(QWidget*, const QString& message) override
    {
        std::fprintf(stderr, "error: %s\n", qPrintable(message));
    }
    void showCheckReport(QWidget*, const QString&) override { }
    std::optional<sudoku::PrintPuzzlesChoice> askPrintPuzzles(
        QWidget*, const sudoku::PrintPuzzlesChoice&) override
    {
        return std::nullopt;
    }
    std::optional<bool> askPrintPuzzle(QWidget*) override { return std::nullopt; }
};

struct Bench
{
    sudoku::TFrmSudoku& window;

    void clickCell(int cell)
    {
        const sudoku::Point middle = sudoku::clickPoint(window.form().metrics(), cell);
        QTest::mouseClick(&window.surface(), Qt::LeftButton, {}, QPoint(middle.x, middle.y));
    }
    // From the key's release until the surface is on the window.
    double typeDigit(char digit)
    {
        const auto start = Clock::now();
        QTest::keyClick(window.windowHandle(), Qt::Key(Qt::Key_0 + (digit - '0')));
        window.surface().showDrawnNow();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    // File > New, then a click and a digit key for each given in reading order.
    void typeGivens(const std::string& puzzle, std::vector<double>& keyMillis)
    {
        window.findChild<QAction*>(QStringLiteral("miNew"))->trigger();
        window.surface().showDrawnNow();
        for (int cell = 1; cell <= 81; ++cell) {
            if (puzzle[cell - 1] < '1' || puzzle[cell - 1] > '9')
                continue;
            clickCell(cell);
            keyMillis.push_back(typeDigit(puzzle[cell - 1]));
        }
    }
};

} // namespace

static int run(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    sudoku::SudokuApplication application(argc, argv);
    const std::string keysFile = argc > 1 ? argv[1] : "top95.txt";
    const std::string continueFile = argc > 2 ? argv[2] : "top1465.txt";

    NoDialogs dialogs;
    sudoku::TFrmSudoku window(dialogs, 768);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    Bench bench { window };

    std::vector<double> keys;
    for (const std::string& puzzle : sudoku::loadPuzzleCollection(SUDOKU_PUZZLE_DIR, keysFile))
        bench.typeGivens(puzzle, keys);

    std::vector<double> continues;
    QAction* cont = window.findChild<QAction*>(QStringLiteral("miCont"));
    for (const std::string& puzzle : sudoku::loadPuzzleCollection(SUDOKU_PUZZLE_DIR, continueFile)) {
        std::vector<double> ignored;
        bench.typeGivens(puzzle, ignored);
        const auto start = Clock::now();
        cont->trigger();
        window.surface().showDrawnNow();
        continues.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    if (keys.empty() || continues.empty()) {
        std::fprintf(stderr, "no puzzles found in %s\n", SUDOKU_PUZZLE_DIR);
        return 1;
    }
    std::printf("window offscreen, CellSize %d, device pixel ratio %.1f\n", window.form().metrics().CellSize,
        window.surface().devicePixelRatioF());
    report(("key release to painted, " + keysFile).c_str(), keys);
    report(("Continue to painted, " + continueFile).c_str(), continues);
    return 0;
}

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
