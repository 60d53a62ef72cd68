// Typing puzzles into the engine with painting off: the time of each key
// release from the key to the end of its solving run, as the window would
// spend it before painting. The plain reference types the same puzzles in the
// same run, so the figures compare on the same machine, and every puzzle's
// end state must agree between the two. The same puzzles are typed with the
// log of steps on and off, in the same run, puzzle by puzzle in turn, for
// the cost of recording.
//
//   engine_bench [--benchmark_filter=...]
// prints the Google Benchmark table with the per-key figures as counters.

#include "bench_support.h"
#include "key_table.h"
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

using sudoku::bench::loadPuzzles;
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

std::string endState(const sudoku::PuzzleState& s)
{
    std::string text;
    for (int cell = 1; cell <= 81; ++cell)
        text += s.Board(cell) == ' ' ? '.' : s.Board(cell);
    return text + " " + std::to_string(s.PlacedCount());
}

std::string endState(const sudoku::reference::ReferenceEngine& r)
{
    std::string text;
    for (int cell = 1; cell <= 81; ++cell)
        text += r.board(cell) == ' ' ? '.' : r.board(cell);
    return text + " " + std::to_string(r.placedCount());
}

Figures typeWithEngine(const std::vector<std::string>& puzzles, bool withContinue, bool logOn = false)
{
    Figures figures;
    for (const std::string& puzzle : puzzles) {
        sudoku::SudokuForm form; // no canvas: painting off
        form.setActionLogEnabled(logOn);
        form.FormCreate(768);
        form.FormActivate();
        const auto puzzleStart = Clock::now();
        for (int cell = 1; cell <= 81; ++cell) {
            const char ch = puzzle[cell - 1];
            if (ch < '1' || ch > '9')
                continue;
            form.state().CurrentCell = cell;
            const auto start = Clock::now();
            form.FormKeyUp(sudoku::vk::Key1 + (ch - '1'));
            figures.keyMicros.push_back(micros(Clock::now() - start));
        }
        figures.puzzleMicros.push_back(micros(Clock::now() - puzzleStart));
        if (withContinue) {
            const auto start = Clock::now();
            form.miContClick();
            figures.continueMicros.push_back(micros(Clock::now() - start));
        }
        figures.endStates.push_back(endState(form.state()));
    }
    return figures;
}

Figures typeWithReference(const std::vector<std::string>& puzzles, bool withContinue)
{
    Figures figures;
    for (const std::string& puzzle : puzzles) {
        sudoku::reference::ReferenceEngine engine;
        engine.newPuzzle();
        const auto puzzleStart = Clock::now();
        for (int cell = 1; cell <= 81; ++cell) {
            const char ch = puzzle[cell - 1];
            if (ch < '1' || ch > '9')
                continue;
            const auto start = Clock::now();
            engine.typeDigit(cell, ch - '0');
            figures.keyMicros.push_back(micros(Clock::now() - start));
        }
        figures.puzzleMicros.push_back(micros(Clock::now() - puzzleStart));
        if (withContinue) {
            const auto start = Clock::now();
            engine.continueCommand();
            figures.continueMicros.push_back(micros(Clock::now() - start));
        }
        figures.endStates.push_back(endState(engine));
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
    const std::vector<std::string> puzzles = loadPuzzles(file);
    Figures engine;
    for (auto _ : state)
        engine = typeWithEngine(puzzles, withContinue);
    report(state, engine);
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
}

void compareWithReference(benchmark::State& state, const std::string& file)
{
    const std::vector<std::string> puzzles = loadPuzzles(file);
    Figures engine;
    Figures reference;
    for (auto _ : state) {
        engine = typeWithEngine(puzzles, true);
        reference = typeWithReference(puzzles, true);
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
    const std::vector<std::string> puzzles = loadPuzzles(file);
    Figures off;
    Figures on;
    for (auto _ : state) {
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            const std::vector<std::string> one { puzzles[i] };
            if (i % 2 == 0) {
                append(off, typeWithEngine(one, true, false));
                append(on, typeWithEngine(one, true, true));
            } else {
                append(on, typeWithEngine(one, true, true));
                append(off, typeWithEngine(one, true, false));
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
    return 0;
}
