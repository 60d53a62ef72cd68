// Typing puzzles into the engine with painting off: the time of each key
// release from the key to the end of its solving run, as the window would
// spend it before painting. The plain reference types the same puzzles in the
// same run, so the figures compare on the same machine, and every puzzle's
// end state must agree between the two. The same puzzles are typed with the
// log of steps on and off, in the same run, puzzle by puzzle in turn, for
// the cost of recording. The log is read as deductions, timed, with the
// lines of --explain per puzzle before and after deductions.
//
//   engine_bench [--benchmark_filter=...]
// prints the Google Benchmark table with the per-key figures as counters.

#include "bench_support.h"
#include "form_driver.h"
#include "loop_techniques.h"
#include "puzzle_collection.h"
#include "reference_engine.h"
#include "sudoku_form.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using sudoku::bench::percentile;
using Clock = std::chrono::steady_clock;

struct Figures
{
    std::vector<double> keyMicros;
    std::vector<double> puzzleMicros;
    std::vector<double> continueMicros;
    std::vector<std::string> endStates;
};

double micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// The engine as the window drives it, through the form with painting off.
class Engine
{
public:
    Engine() { sudoku::startUp(m_form); }
    void select(int cell) { sudoku::selectCell(m_form, cell); }
    void type(int, int digit) { sudoku::typeDigit(m_form, digit); }
    void continueCommand() { m_form.miContClick(); }
    std::string endState() const
    {
        return sudoku::boardString(m_form.state()) + " " + std::to_string(m_form.state().PlacedCount());
    }

protected:
    sudoku::SudokuForm m_form; // no canvas: painting off
};

// The same with the step log on, as the window keeps it.
class LoggingEngine : public Engine
{
public:
    LoggingEngine() { m_form.setActionLogEnabled(true); }
    const sudoku::ActionLog& log() const { return m_form.actionLog(); }
};

class Reference
{
public:
    Reference() { m_engine.newPuzzle(); }
    void select(int) { }
    void type(int cell, int digit) { m_engine.typeDigit(cell, digit); }
    void continueCommand() { m_engine.continueCommand(); }
    std::string endState() const
    {
        return sudoku::boardString([this](int cell) { return m_engine.board(cell); }) + " "
            + std::to_string(m_engine.placedCount());
    }

private:
    sudoku::reference::ReferenceEngine m_engine;
};

// Each puzzle on a fresh solver: its givens in reading order, each key timed
// from its release (the selection is not timed), then Continue if asked.
template<typename Solver> Figures typeAndTime(const std::vector<std::string>& puzzles, bool withContinue)
{
    Figures figures;
    for (const std::string& puzzle : puzzles) {
        Solver solver;
        const auto puzzleStart = Clock::now();
        for (int cell = 1; cell <= 81; ++cell) {
            const char ch = puzzle[cell - 1];
            if (!sudoku::isDigitChar(ch))
                continue;
            solver.select(cell);
            const auto start = Clock::now();
            solver.type(cell, ch - '0');
            figures.keyMicros.push_back(micros(Clock::now() - start));
        }
        figures.puzzleMicros.push_back(micros(Clock::now() - puzzleStart));
        if (withContinue) {
            const auto start = Clock::now();
            solver.continueCommand();
            figures.continueMicros.push_back(micros(Clock::now() - start));
        }
        figures.endStates.push_back(solver.endState());
    }
    return figures;
}

void report(benchmark::State& state, const Figures& f)
{
    state.counters["key_median_us"] = percentile(f.keyMicros, 0.5);
    state.counters["key_p99_us"] = percentile(f.keyMicros, 0.99);
    state.counters["key_max_us"] = percentile(f.keyMicros, 1.0);
    state.counters["puzzle_median_us"] = percentile(f.puzzleMicros, 0.5);
    state.counters["keys"] = static_cast<double>(f.keyMicros.size());
    if (!f.continueMicros.empty()) {
        state.counters["continue_median_us"] = percentile(f.continueMicros, 0.5);
        state.counters["continue_max_us"] = percentile(f.continueMicros, 1.0);
    }
}

struct Comparison
{
    std::string name;
    double engineMedian = 0;
    double referenceMedian = 0;
    double engineMean = 0;
    double referenceMean = 0;
    bool identical = false;
};
std::vector<Comparison> comparisons;

double mean(const std::vector<double>& v)
{
    double sum = 0;
    for (const double x : v)
        sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

void typeCollection(benchmark::State& state, const std::string& file, bool withContinue)
{
    const std::vector<std::string> puzzles = sudoku::loadPuzzleCollection(SUDOKU_PUZZLE_DIR, file);
    Figures engine;
    for (auto _ : state)
        engine = typeAndTime<Engine>(puzzles, withContinue);
    report(state, engine);
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
}

void compareWithReference(benchmark::State& state, const std::string& file)
{
    const std::vector<std::string> puzzles = sudoku::loadPuzzleCollection(SUDOKU_PUZZLE_DIR, file);
    Figures engine;
    Figures reference;
    for (auto _ : state) {
        engine = typeAndTime<Engine>(puzzles, true);
        reference = typeAndTime<Reference>(puzzles, true);
    }
    report(state, reference);
    const bool identical = engine.endStates == reference.endStates;
    if (!identical)
        state.SkipWithError("the engine and the reference end in different states");
    comparisons.push_back({ file, percentile(engine.keyMicros, 0.5), percentile(reference.keyMicros, 0.5),
        mean(engine.keyMicros), mean(reference.keyMicros), identical });
}

struct LogComparison
{
    std::string name;
    double offMedian = 0;
    double onMedian = 0;
    double offTrimmed = 0;
    double onTrimmed = 0;
    double continueOffTrimmed = 0;
    double continueOnTrimmed = 0;
    bool identical = false;
};
std::vector<LogComparison> logComparisons;

// The mean without the slowest 1 %: on a shared machine the slowest keys are
// mostly the ones that lost their processor for a while.
double trimmedMean(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    values.resize(values.size() - values.size() / 100);
    return mean(values);
}

void append(Figures& to, const Figures& from)
{
    to.keyMicros.insert(to.keyMicros.end(), from.keyMicros.begin(), from.keyMicros.end());
    to.puzzleMicros.insert(to.puzzleMicros.end(), from.puzzleMicros.begin(), from.puzzleMicros.end());
    to.continueMicros.insert(to.continueMicros.end(), from.continueMicros.begin(), from.continueMicros.end());
    to.endStates.insert(to.endStates.end(), from.endStates.begin(), from.endStates.end());
}

// Each puzzle typed with the log off and on, the order switching from one
// puzzle to the next, so that both meet the same load on a shared machine.
void compareLogOnOff(benchmark::State& state, const std::string& file)
{
    const std::vector<std::string> puzzles = sudoku::loadPuzzleCollection(SUDOKU_PUZZLE_DIR, file);
    Figures off;
    Figures on;
    for (auto _ : state) {
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            const std::vector<std::string> one { puzzles[i] };
            if (i % 2 == 0) {
                append(off, typeAndTime<Engine>(one, true));
                append(on, typeAndTime<LoggingEngine>(one, true));
            } else {
                append(on, typeAndTime<LoggingEngine>(one, true));
                append(off, typeAndTime<Engine>(one, true));
            }
        }
    }
    report(state, on);
    const bool identical = on.endStates == off.endStates;
    if (!identical)
        state.SkipWithError("the log changed an end state");
    logComparisons.push_back({ file, percentile(off.keyMicros, 0.5), percentile(on.keyMicros, 0.5),
        trimmedMean(off.keyMicros), trimmedMean(on.keyMicros), trimmedMean(off.continueMicros),
        trimmedMean(on.continueMicros), identical });
}

struct ReadingFigures
{
    std::string name;
    double readMedian = 0;
    double readMax = 0;
    double stepLines = 0; // mean lines of --explain per puzzle, one per step
    double deductionLines = 0; // one per deduction
    double techniqueLines = 0; // one per deduction, the scan left out
    double stepLinesMedian = 0;
    double deductionLinesMedian = 0;
    double techniqueLinesMedian = 0;
};
std::vector<ReadingFigures> readings;

// The log read as deductions, as the steps panel and --explain read it:
// each puzzle typed and continued with the log on (not timed), then the
// lines of every entry made (timed). Also the lines of --explain per
// puzzle: one per step as the log read before deductions, one per
// deduction, and one per deduction without the candidate scan's.
void readLog(benchmark::State& state, const std::string& file)
{
    const std::vector<std::string> puzzles = sudoku::loadPuzzleCollection(SUDOKU_PUZZLE_DIR, file);
    std::vector<double> readMicros;
    std::vector<double> stepLines;
    std::vector<double> deductionLines;
    std::vector<double> techniqueLines;
    for (auto _ : state) {
        for (const std::string& puzzle : puzzles) {
            LoggingEngine solver;
            for (int cell = 1; cell <= 81; ++cell) {
                if (sudoku::isDigitChar(puzzle[cell - 1])) {
                    solver.select(cell);
                    solver.type(cell, puzzle[cell - 1] - '0');
                }
            }
            solver.continueCommand();
            const sudoku::ActionLog& log = solver.log();
            const auto start = Clock::now();
            std::vector<std::vector<sudoku::LogLine>> lines;
            for (std::size_t i = 0; i < log.entries().size(); ++i)
                lines.push_back(log.lines(i));
            readMicros.push_back(micros(Clock::now() - start));
            const double entries = static_cast<double>(log.entries().size());
            double deductions = 0;
            double techniques = 0;
            for (const auto& entryLines : lines) {
                deductions += static_cast<double>(entryLines.size());
                for (const sudoku::LogLine& line : entryLines)
                    techniques += line.deduction.technique != &sudoku::CandidateScanTechnique ? 1 : 0;
            }
            // The puzzle's own line, then the entries and their lines.
            stepLines.push_back(1 + entries + static_cast<double>(log.allSteps().size()));
            deductionLines.push_back(1 + entries + deductions);
            techniqueLines.push_back(1 + entries + techniques);
        }
    }
    state.counters["read_median_us"] = percentile(readMicros, 0.5);
    readings.push_back({ file, percentile(readMicros, 0.5), percentile(readMicros, 1.0), mean(stepLines),
        mean(deductionLines), mean(techniqueLines), percentile(stepLines, 0.5),
        percentile(deductionLines, 0.5), percentile(techniqueLines, 0.5) });
}

} // namespace

int main(int argc, char** argv)
{
    for (const char* file : { "top1465.txt", "sudoku17-first1000.txt" }) {
        benchmark::RegisterBenchmark((std::string("TypeGivens/") + file).c_str(),
            [file](benchmark::State& s) { typeCollection(s, file, false); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("TypeGivensThenContinue/top1465.txt",
        [](benchmark::State& s) { typeCollection(s, "top1465.txt", true); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    for (const char* file : { "top1465.txt", "sudoku17-first1000.txt" }) {
        benchmark::RegisterBenchmark((std::string("Reference/") + file).c_str(),
            [file](benchmark::State& s) { compareWithReference(s, file); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    for (const char* file : { "top1465.txt", "sudoku17-first1000.txt" }) {
        benchmark::RegisterBenchmark((std::string("StepLogOnOff/") + file).c_str(),
            [file](benchmark::State& s) { compareLogOnOff(s, file); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    for (const char* file : { "top1465.txt", "sudoku17-first1000.txt" }) {
        benchmark::RegisterBenchmark(
            (std::string("ReadLog/") + file).c_str(), [file](benchmark::State& s) { readLog(s, file); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const Comparison& c : comparisons) {
        std::printf("%s: per key release median %.1f us (reference %.1f us, %.1fx), mean %.1f us (reference "
                    "%.1f us, %.1fx); end states %s\n",
            c.name.c_str(), c.engineMedian, c.referenceMedian, c.referenceMedian / c.engineMedian,
            c.engineMean, c.referenceMean, c.referenceMean / c.engineMean,
            c.identical ? "identical" : "DIFFERENT");
    }
    for (const LogComparison& c : logComparisons) {
        std::printf(
            "%s: per key release with the step log off %.1f us, on %.1f us median (on/off %.3f), "
            "mean of the fastest 99 %% %.1f us, %.1f us (on/off %.3f); per Continue, same mean %.1f us, "
            "%.1f us (on/off %.3f); end states %s\n",
            c.name.c_str(), c.offMedian, c.onMedian, c.onMedian / c.offMedian, c.offTrimmed, c.onTrimmed,
            c.onTrimmed / c.offTrimmed, c.continueOffTrimmed, c.continueOnTrimmed,
            c.continueOnTrimmed / c.continueOffTrimmed, c.identical ? "identical" : "DIFFERENT");
    }
    for (const ReadingFigures& r : readings) {
        std::printf(
            "%s: the log read as deductions per puzzle (typed givens, then Continue) median %.1f us, "
            "max %.1f us; lines of solve --continue --explain per puzzle, mean (median): one per step "
            "%.1f (%.0f), one per deduction %.1f (%.0f), --explain=techniques %.1f (%.0f)\n",
            r.name.c_str(), r.readMedian, r.readMax, r.stepLines, r.stepLinesMedian, r.deductionLines,
            r.deductionLinesMedian, r.techniqueLines, r.techniqueLinesMedian);
    }
    return 0;
}
