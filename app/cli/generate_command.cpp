/*
 * Makes puzzles at a requested level and writes them one per line, in an order that does not
 * depend on the number of threads. The words after the command name are parsed into a
 * GenerateArguments, and runGenerate fills in a seed and a job count where none was given. It then
 * works batch by batch: each puzzle has its own index, the workers turn indexes into finished
 * lines in a shared vector, and the calling thread writes that vector out once they have joined.
 */
#include "generate_command.h"

#include "generator.h"
#include "ordered_workers.h"
#include "puzzle_line.h"
#include "technique_tables.h"

#include "usage.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace sudoku::cli {

namespace {

// Ends with a line break, because generateHelp() appends the first level's line directly after it.
constexpr std::string_view GenerateHelpStart
    = R"(Usage: sudoku-helper-cli generate --level LEVEL [--count N] [--seed S]
                         [--symmetry SYMMETRY] [--jobs N] [--rate]

Makes new puzzles at LEVEL, one per line on standard output: 81 characters
row by row from the top left, '1'-'9' a given, '.' an empty cell. Each has
exactly one solution (the counter of 'check'), givens placed with SYMMETRY,
and as few givens as its level allows: taking away any symmetric group of
them would leave more than one solution or, for easy and medium, change the
level. The level is the one 'rate' finds, by the hardest technique needed:
)";

// After the levels, each with its techniques as the registry gives them.
constexpr std::string_view GenerateHelpEnd = R"(A puzzle that needs a trial has no level and is never given.

Options:
  --level LEVEL  easy, medium, hard, expert, extreme, master or nightmare
                 (needed)
  --count N      how many puzzles (default 1, at most 1000000)
  --seed S       a whole number from 0 to 18446744073709551615: the same
                 seed gives the same puzzles (default: taken from the clock)
  --symmetry SYMMETRY
                 how the givens mirror each other: none, rotate180 (a half
                 turn, the default), rotate90 (a quarter turn), mirror (left
                 to right) or diagonal (about the main diagonal)
  --jobs N       make the puzzles on N threads (default: the number of
                 cores); the output is the same for every N
  --rate         after each puzzle, what 'rate' prints for it: the hardest
                 technique, its score and "unique"
  --help         show this help and exit

Exit status: 0 when the puzzles were made, 2 for a usage error.
)";

// Keeps the cast of --jobs to int lossless, and a batch asked for with --jobs at 256 * 4 = 1024
// puzzles or fewer.
constexpr int MaxJobs = 256;
// The error message takes its number from here, but the help text spells it out, so a change has
// to be made in both.
constexpr std::uint64_t MaxCount = 1000000;
// Puzzles per thread and batch: the output follows the work batch by batch.
constexpr int PuzzlesPerJob = 4;

// The optional fields tell "not given" apart from a real value: 0 is a valid seed, so it could not
// stand for "use the clock", and a missing level is a usage error that runGenerate reports after
// parsing.
struct GenerateArguments
{
    bool help = false;
    std::optional<Level> level;
    std::uint64_t count = 1;
    std::optional<std::uint64_t> seed;
    Symmetry symmetry = Symmetry::Rotate180;
    int jobs = 0; // 0: one per core
    bool rate = false;
};

// The options. Returns the exit status on a usage error.
std::optional<int> parseGenerateArguments(
    std::span<const std::string_view> words, GenerateArguments& arguments, std::ostream& err)
{
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string_view word = words[at];
        if (word == "--help") {
            // Only noted here: the remaining words are still parsed, so a bad option after --help
            // is a usage error and no help is printed.
            arguments.help = true;
            continue;
        }
        if (word == "--rate") {
            arguments.rate = true;
            continue;
        }
        // The options with a value, as "--name VALUE" or "--name=VALUE".
        std::string_view name = word;
        std::optional<std::string_view> value;
        // "--seed=5" splits into "--seed" and "5", while "--seed=" gives an empty value, which
        // still counts as given and so does not take the next word.
        if (const std::size_t equals = word.find('='); word.starts_with("--") && equals != word.npos) {
            name = word.substr(0, equals);
            value = word.substr(equals + 1);
        }
        if (name != "--level" && name != "--count" && name != "--seed" && name != "--symmetry"
            && name != "--jobs") {
            // Flags with a value attached end up here too: "--rate=1" is not the word "--rate",
            // and its name takes no value.
            if (word.starts_with("-"))
                return usageError(err, "generate", "unknown option " + quoted(word));
            return usageError(err, "generate", "generate reads no FILE (" + quoted(word) + ")");
        }
        if (!value) {
            if (at + 1 == words.size())
                return usageError(err, "generate", std::string(name) + " needs a value");
            // Stepping `at` keeps the value from being parsed as an option itself. The next word
            // is taken whatever it looks like, so "--level --rate" reports "--rate" as a bad
            // level.
            value = words[++at];
        }
        if (name == "--level") {
            arguments.level = levelFromName(*value);
            if (!arguments.level)
                return usageError(err, "generate",
                    "--level needs easy, medium, hard, expert, extreme, master or nightmare, not "
                        + quoted(*value));
        } else if (name == "--symmetry") {
            const std::optional<Symmetry> symmetry = symmetryFromName(*value);
            if (!symmetry)
                return usageError(err, "generate",
                    "--symmetry needs none, rotate180, rotate90, mirror or diagonal, not " + quoted(*value));
            arguments.symmetry = *symmetry;
        } else if (name == "--seed") {
            arguments.seed = wholeNumber(*value);
            if (!arguments.seed)
                return usageError(err, "generate",
                    "--seed needs a whole number from 0 to 18446744073709551615, not " + quoted(*value));
        } else if (name == "--count") {
            const std::optional<std::uint64_t> count = wholeNumber(*value);
            if (!count || *count < 1 || *count > MaxCount)
                return usageError(err, "generate",
                    "--count needs a whole number from 1 to " + std::to_string(MaxCount) + ", not "
                        + quoted(*value));
            arguments.count = *count;
        } else {
            const std::optional<std::uint64_t> jobs = wholeNumber(*value);
            if (!jobs || *jobs < 1 || *jobs > static_cast<std::uint64_t>(MaxJobs))
                return usageError(err, "generate",
                    "--jobs needs a whole number from 1 to " + std::to_string(MaxJobs) + ", not "
                        + quoted(*value));
            // 0 was refused above, so a 0 in this field can only mean that --jobs was not given.
            arguments.jobs = static_cast<int>(*jobs);
        }
    }
    return std::nullopt;
}

// Returns the text with its line break instead of writing it, because it runs on the worker
// threads and the order of output is settled later.
std::string puzzleLine(const GeneratorRequest& request, bool rate)
{
    const std::optional<GeneratedPuzzle> generated = generatePuzzle(request);
    std::string line = generated->puzzle;
    if (rate)
        line += ' ' + ratingText(generated->rating);
    line += '\n';
    return line;
}

} // namespace

// Lists each level between the two fixed texts, its techniques wrapped to Width columns and
// aligned under Indent. The cast from int relies on the levels being numbered 0 to LevelCount - 1.
std::string generateHelp()
{
    constexpr std::size_t Width = 76;
    constexpr std::string_view Indent = "             ";
    std::string text(GenerateHelpStart);
    for (int i = 0; i < LevelCount; ++i) {
        const Level level = static_cast<Level>(i);
        std::string line = "  " + std::string(levelName(level));
        // Pads the name to the column of the techniques; a name that did not fit within Indent
        // would be cut off here.
        line.resize(Indent.size(), ' ');
        const std::string names = levelTechniques(level);
        std::size_t at = 0;
        bool first = true;
        while (at < names.size()) {
            // Break after a comma, never inside a technique's name.
            std::size_t end = names.find(", ", at);
            // `end` lands just past the comma, so the comma stays with its word. For "A, B" the
            // first word is "A," with end 2, and `at` moves to 3, past the space; the last word
            // ends at names.size(), which ends the loop.
            end = end == std::string::npos ? names.size() : end + 1;
            const std::string word = names.substr(at, end - at);
            // The 1 is the space that would join the word to the line. With `first` set no break
            // is made, so a word too long for any line still goes out on its own instead of
            // leaving an empty line before it.
            if (!first && line.size() + 1 + word.size() > Width) {
                text += line + '\n';
                line = std::string(Indent);
                first = true;
            }
            line += (first ? "" : " ") + word;
            first = false;
            at = end + (end < names.size() ? 1 : 0);
        }
        text += line + '\n';
    }
    text += GenerateHelpEnd;
    return text;
}

int runGenerate(std::span<const std::string_view> words, std::ostream& out, std::ostream& err)
{
    GenerateArguments arguments;
    if (const std::optional<int> status = parseGenerateArguments(words, arguments, err))
        return *status;
    // Comes before the check for a level, so that --help works on its own.
    if (arguments.help) {
        out << generateHelp();
        return 0;
    }
    if (!arguments.level)
        return usageError(err, "generate", "generate needs --level");
    const std::uint64_t seed = arguments.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    const int jobs = arguments.jobs != 0 ? arguments.jobs : defaultJobs();
    // The index counts over the whole run, not within a batch. Batch sizes depend on the number of
    // jobs, so a batch-relative index would make the output depend on it too.
    const auto request = [&](std::uint64_t index) {
        return GeneratorRequest {
            .level = *arguments.level, .symmetry = arguments.symmetry, .seed = seed, .index = index
        };
    };

    // Puzzle k depends on the seed and k alone; the threads share each batch
    // out and the lines are written in order once the batch is done.
    const std::uint64_t batchSize = static_cast<std::uint64_t>(jobs) * PuzzlesPerJob;
    std::vector<std::string> lines;
    for (std::uint64_t first = 0; first < arguments.count; first += batchSize) {
        // The last batch may be short: 100 puzzles on 8 jobs are made as 32, 32, 32 and 4.
        const std::uint64_t size = std::min(batchSize, arguments.count - first);
        // Sized before any thread starts and not resized while they run, so each worker can write
        // its own elements without a lock.
        lines.assign(size, std::string());
        if (jobs == 1) {
            for (std::uint64_t i = 0; i < size; ++i)
                lines[i] = puzzleLine(request(first + i), arguments.rate);
        } else {
            // Each increment hands out a different index, so no two workers make the same puzzle,
            // and a slow puzzle holds up only the worker that has it.
            std::atomic<std::uint64_t> next { 0 };
            std::vector<std::exception_ptr> failures(static_cast<std::size_t>(jobs));
            {
                // Leaving this scope joins the threads; only after that may `failures` and `lines`
                // be read.
                std::vector<std::jthread> threads;
                for (int worker = 0; worker < jobs; ++worker) {
                    threads.emplace_back([&, worker] {
                        try {
                            for (std::uint64_t i = next++; i < size; i = next++)
                                lines[i] = puzzleLine(request(first + i), arguments.rate);
                        } catch (...) {
                            // An exception that left the thread's function would end the program,
                            // so it is kept for the calling thread.
                            failures[static_cast<std::size_t>(worker)] = std::current_exception();
                            // Leaves no index to take, so the other workers stop after the puzzle
                            // they are on.
                            next = size;
                        }
                    });
                }
            }
            // Comes before the writing, so a batch with a failure puts out none of its lines.
            for (const std::exception_ptr& failure : failures) {
                if (failure)
                    std::rethrow_exception(failure);
            }
        }
        for (const std::string& line : lines)
            out << line;
        // Flushing each batch makes a failed write show in `out` now, which ends the run before
        // more puzzles are made. main() then reports the error kept by its OutputBuffer and exits
        // with 2.
        out.flush();
        if (!out)
            return 0;
    }
    return 0;
}

} // namespace sudoku::cli
