#include "ordered_workers.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <istream>
#include <ostream>
#include <thread>
#include <vector>

namespace sudoku::cli {
namespace {

// Records per worker and batch: enough to keep every worker busy for a good
// while, few enough that output follows the input without a long delay.
constexpr std::size_t RecordsPerWorker = 256;

void writeAll(const std::string& text, std::ostream& stream)
{
    if (!text.empty())
        stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

int defaultJobs()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void workInOrder(PuzzleReader& reader, int jobs, const RecordWork& work, std::ostream& out, std::ostream& err)
{
    jobs = std::max(jobs, 1);
    const std::size_t batchSize = RecordsPerWorker * static_cast<std::size_t>(jobs);
    std::vector<PuzzleRecord> records(batchSize);
    std::vector<RecordOutput> outputs(batchSize);
    for (;;) {
        std::size_t count = 0;
        while (count < batchSize && reader.next(records[count])) {
            ++count;
            if (reader.skipsBeforeNextRead())
                break;
        }
        if (count == 0)
            return;
        for (std::size_t i = 0; i < count; ++i) {
            outputs[i].out.clear();
            outputs[i].err.clear();
        }

        if (jobs == 1) {
            for (std::size_t i = 0; i < count; ++i)
                work(0, records[i], outputs[i]);
        } else {
            // Each worker takes the next record not yet taken. An exception
            // (only a failure of the machine itself: `work` reports puzzle
            // errors in its output) stops every worker and is passed on.
            std::atomic<std::size_t> nextRecord { 0 };
            std::vector<std::exception_ptr> failures(static_cast<std::size_t>(jobs));
            std::atomic<bool> failed { false };
            {
                std::vector<std::jthread> threads;
                for (int worker = 0; worker < jobs; ++worker) {
                    threads.emplace_back([&, worker] {
                        try {
                            for (std::size_t i = nextRecord++; i < count && !failed; i = nextRecord++)
                                work(worker, records[i], outputs[i]);
                        } catch (...) {
                            failures[static_cast<std::size_t>(worker)] = std::current_exception();
                            failed = true;
                        }
                    });
                }
            }
            for (const std::exception_ptr& failure : failures) {
                if (failure)
                    std::rethrow_exception(failure);
            }
        }

        // A failed write to `out` ends the run: nothing more could be reported.
        for (std::size_t i = 0; i < count; ++i) {
            writeAll(outputs[i].out, out);
            writeAll(outputs[i].err, err);
            if (!out)
                return;
        }
    }
}

int writeVerdicts(
    std::istream& in, std::ostream& out, std::ostream& err, int jobs, const PuzzleVerdict& verdict)
{
    std::atomic<bool> badRecord { false };
    const RecordWork work = [&](int, const PuzzleRecord& record, RecordOutput& output) {
        if (!record.isPuzzle) {
            badRecord = true;
            output.err = "line " + std::to_string(record.lineNumber) + ": " + record.problem + '\n';
            return;
        }
        for (const char given : record.givens)
            output.out += given == EmptyCell ? '.' : given;
        output.out += ' ';
        output.out += verdict(record.givens);
        output.out += '\n';
    };
    PuzzleReader reader(in);
    workInOrder(reader, jobs, work, out, err);
    if (reader.stoppedAtBinary())
        return 2;
    return badRecord ? 1 : 0;
}

} // namespace sudoku::cli
