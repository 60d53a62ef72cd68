// The hint and the rating: time of Extra > Hint at the first point where the
// solving loop is stuck (the form's hint, as the window asks for it) and at
// the first point where the ladder needs a forcing chain, puzzles rated per
// second on one thread, with the share of each collection rated without a
// trial or a revealed digit, and the nodes of the forcing chains a person
// must follow (all branches together), median and longest per technique.

#include "bench_support.h"
#include "form_driver.h"
#include "hint.h"
#include "ladder.h"
#include "puzzle_collection.h"
#include "state_position.h"
#include "sudoku_form.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void hintTimes(const std::vector<std::string>& puzzles)
{
    std::vector<double> millis;
    for (const std::string& puzzle : puzzles) {
        sudoku::SudokuForm form;
        sudoku::startUp(form);
        sudoku::enterGivens(form, puzzle);
        if (form.state().PlacedCount() == sudoku::Solved)
            continue;
        const Clock::time_point start = Clock::now();
        const sudoku::Hint hint = form.hint();
        millis.push_back(millisSince(start));
        if (hint.text.empty())
            std::fprintf(stderr, "empty hint\n");
    }
    std::printf("hint at the first stuck point, top1465 (%zu boards): median %.3f ms, 99th %.3f ms, slowest "
                "%.3f ms\n",
        millis.size(), sudoku::bench::percentile(millis, 0.5), sudoku::bench::percentile(millis, 0.99),
        sudoku::bench::percentile(millis, 1.0));
}

// The hint where the ladder first reaches a forcing chain (the hardest
// first step a person meets), over every puzzle that has one.
void forcingHintTimes(const std::vector<std::string>& puzzles)
{
    std::vector<double> millis;
    std::map<std::string, std::vector<double>> nodes;
    for (const std::string& puzzle : puzzles) {
        std::optional<sudoku::Grid> first;
        sudoku::ratePuzzle(puzzle, [&](const sudoku::Grid& before, const sudoku::Deduction& deduction) {
            if (deduction.technique->family != sudoku::Family::ForcingChains)
                return;
            nodes[std::string(deduction.technique->name)].push_back(
                static_cast<double>(deduction.graph.size()));
            if (!first)
                first = before;
        });
        if (!first)
            continue;
        sudoku::PuzzleState state;
        sudoku::loadPosition(state, *first);
        const Clock::time_point start = Clock::now();
        const sudoku::Hint hint = sudoku::findHint(state);
        millis.push_back(millisSince(start));
        if (hint.kind != sudoku::Hint::Kind::Technique)
            std::fprintf(stderr, "no technique: %s\n", hint.text.c_str());
    }
    std::printf("hint where a forcing chain is first needed, top1465 (%zu boards): median %.3f ms, 99th %.3f "
                "ms, slowest %.3f ms\n",
        millis.size(), sudoku::bench::percentile(millis, 0.5), sudoku::bench::percentile(millis, 0.99),
        sudoku::bench::percentile(millis, 1.0));
    for (const auto& [name, counts] : nodes) {
        std::printf("  %-28s %5zu uses, nodes: median %.0f, longest %.0f\n", name.c_str(), counts.size(),
            sudoku::bench::percentile(counts, 0.5), sudoku::bench::percentile(counts, 1.0));
    }
}

void rateThroughput(const char* name, const std::vector<std::string>& puzzles)
{
    int withoutTrial = 0;
    const Clock::time_point start = Clock::now();
    for (const std::string& puzzle : puzzles)
        withoutTrial += sudoku::ratePuzzle(puzzle).needsTrial ? 0 : 1;
    const double seconds = millisSince(start) / 1000;
    std::printf("rate %-22s %5zu puzzles: %8.0f puzzles/s, %5.1f %% without a trial or a revealed digit\n",
        name, puzzles.size(), static_cast<double>(puzzles.size()) / seconds,
        100.0 * withoutTrial / static_cast<double>(puzzles.size()));
}

} // namespace

int main()
{
    const auto load = [](const char* file) { return sudoku::loadPuzzleCollection(SUDOKU_PUZZLE_DIR, file); };
    hintTimes(load("top1465.txt"));
    forcingHintTimes(load("top1465.txt"));
    for (const char* file :
        { "sudoku17-first1000.txt", "top1465.txt", "top95.txt", "euler96.txt", "hardest.txt" })
        rateThroughput(file, load(file));
}
