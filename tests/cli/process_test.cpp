// The command-line program itself, run as a process: what it says when its
// output cannot be written, and how it copes with endless or huge input.

#include "cli_fixtures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct ProgramRun
{
    int status = -1; // the exit status, or 128 + signal
    std::string err;
    std::string out; // unless standard output went elsewhere
};

enum class Output {
    Captured,
    Full, // /dev/full: every write fails with "No space left on device"
    ClosedPipe, // a pipe whose reader is gone, SIGPIPE ignored as a shell may leave it
};

// Everything the child writes to both pipes, read as it comes: a child that
// fills one pipe while the other is being waited on would never end.
void readBoth(int outFd, std::string* out, int errFd, std::string& err)
{
    std::vector<pollfd> open;
    if (out)
        open.push_back({ outFd, POLLIN, 0 });
    open.push_back({ errFd, POLLIN, 0 });
    char buffer[4096];
    while (!open.empty()) {
        if (::poll(open.data(), open.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        for (std::size_t i = open.size(); i-- > 0;) {
            if (open[i].revents == 0)
                continue;
            const ssize_t n = ::read(open[i].fd, buffer, sizeof buffer);
            if (n > 0)
                (open[i].fd == errFd ? err : *out).append(buffer, std::size_t(n));
            else if (n == 0 || errno != EINTR)
                open.erase(open.begin() + std::ptrdiff_t(i));
        }
    }
}

ProgramRun runProgram(const std::vector<std::string>& arguments, Output output,
    const std::string& inputFile = "/dev/null", const std::vector<std::string>& runner = {})
{
    int errPipe[2], outPipe[2];
    if (::pipe(errPipe) != 0 || ::pipe(outPipe) != 0)
        return {};
    if (output == Output::ClosedPipe)
        ::close(outPipe[0]);
    const pid_t child = ::fork();
    if (child == 0) {
        const int in = ::open(inputFile.c_str(), O_RDONLY);
        ::dup2(in, STDIN_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        if (output == Output::Full)
            ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
        else
            ::dup2(outPipe[1], STDOUT_FILENO);
        if (output == Output::ClosedPipe)
            std::signal(SIGPIPE, SIG_IGN);
        // The program itself, or run by `runner` (e.g. runuser -u nobody --).
        std::vector<char*> argv;
        for (const std::string& word : runner)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(const_cast<char*>(SUDOKU_CLI_PROGRAM));
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv.front(), argv.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    ::close(outPipe[1]);
    ProgramRun run;
    readBoth(outPipe[0], output != Output::ClosedPipe ? &run.out : nullptr, errPipe[0], run.err);
    if (output != Output::ClosedPipe)
        ::close(outPipe[0]);
    ::close(errPipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

class TempFiles
{
public:
    TempFiles()
        : m_folder(fs::path(::testing::TempDir())
            / ("cli-process-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    ~TempFiles() { fs::remove_all(m_folder); }
    std::string write(const std::string& name, const std::string& text) const
    {
        const std::string path = (m_folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

private:
    fs::path m_folder;
};

using sudoku::cli::Easy;

TEST(CliProcess, AFailedWriteToStandardOutputIsReported)
{
    TempFiles files;
    std::string manyPuzzles;
    for (int i = 0; i < 2000; ++i)
        manyPuzzles += Easy + "\n";
    const std::string puzzles = files.write("puzzles.txt", manyPuzzles);
    const std::string script = files.write("script.replay", "select 1\nkey 5\ndump\n");
    const struct
    {
        Output output;
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        { Output::Full, { "--help" }, "No space left on device" },
        { Output::Full, { "solve", puzzles }, "No space left on device" },
        { Output::Full, { "replay", script }, "No space left on device" },
        { Output::ClosedPipe, { "--version" }, "Broken pipe" },
        { Output::ClosedPipe, { "solve", puzzles }, "Broken pipe" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " to " + c.reason);
        const ProgramRun run = runProgram(c.arguments, c.output);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "error: cannot write output: " + c.reason + "\n");
    }
}

TEST(CliProcess, AnEndlessLineIsReportedNotReadToTheEndOfMemory)
{
    TempFiles files;
    // /dev/zero is one endless line: the script stops at once.
    const ProgramRun zero = runProgram({ "replay", "/dev/zero" }, Output::Captured);
    EXPECT_EQ(zero.status, 2);
    EXPECT_EQ(zero.err, "script error: line 1: longer than 65536 bytes\n");

    // A line of a megabyte among puzzles is skipped; the puzzles around it are worked.
    const std::string huge
        = files.write("huge.txt", Easy + "\n" + std::string(1 << 20, '.') + "\n" + Easy + "\n");
    const ProgramRun solve = runProgram({ "solve", huge }, Output::Captured);
    EXPECT_EQ(solve.status, 1);
    EXPECT_EQ(solve.err, "line 2: longer than 65536 bytes\n");
    const std::string solved
        = "483921657967345821251876493548132976729564138136798245372689514814253769695417382 solved\n";
    EXPECT_EQ(solve.out, solved + solved);

    // The same through standard input.
    const ProgramRun piped = runProgram({ "solve" }, Output::Captured, huge);
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.out, solved + solved);
}

// Binary input ends the reading with an error at once, however long it is.
TEST(CliProcess, BinaryInputStopsWithAnError)
{
    // Bounded by `timeout`, in case it does not stop.
    const std::vector<std::string> timeout = { "/usr/bin/timeout", "60" };
    for (const char* command : { "solve", "check", "rate" }) {
        const ProgramRun zero = runProgram({ command, "/dev/zero" }, Output::Captured, "/dev/null", timeout);
        EXPECT_EQ(zero.status, 2) << command;
        EXPECT_EQ(zero.err, "line 1: binary input (a NUL byte); nothing more is read\n") << command;
        EXPECT_EQ(zero.out, "") << command;
    }
}

// The runner reads both pipes as the child writes them: a child with more
// to say on standard error than a pipe holds is read to its end.
TEST(CliProcess, MoreThanAPipeFullOnStandardErrorIsReadToTheEnd)
{
    TempFiles files;
    std::string input = Easy + "\n";
    for (int line = 0; line < 5000; ++line)
        input += "xx\n";
    const ProgramRun run = runProgram({ "check", "--jobs", "1", files.write("bad.txt", input) },
        Output::Captured, "/dev/null", { "/usr/bin/timeout", "60" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, Easy + " unique\n");
    EXPECT_GT(run.err.size(), 64u * 1024);
    EXPECT_EQ(run.err.substr(run.err.rfind('\n', run.err.size() - 2) + 1),
        "line 5001: 2 characters, expected 81\n");
}

TEST(CliProcess, ReplayOpensNoSpecialFileAndShowsItsMessagesEscaped)
{
    TempFiles files;
    const std::string script
        = files.write("script.replay", "open /dev/zero\nopen /no/such/\xFF\x1B.sdk\nselect 1\nkey 4\ndump\n");
    const ProgramRun run = runProgram({ "replay", script }, Output::Captured);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("error: Cannot open file /dev/zero\n"
                                    "error: Cannot open file /no/such/\\xFF\\x1B.sdk\n"
                                    "4--------\n"))
        << run.out;
}

// Save as another user, run with runuser as a user would run it: a file of
// root's in a folder that user may write in is neither replaced nor taken over.
TEST(CliProcess, SaveAsAnotherUserLeavesAFileItMayNotWrite)
{
    const std::string runuser = "/usr/sbin/runuser";
    if (::geteuid() != 0 || ::access(runuser.c_str(), X_OK) != 0)
        GTEST_SKIP() << "runs the program as the user nobody through runuser, which needs root; run the "
                        "suite as root (as CI does) to run it";
    std::string pattern = (fs::temp_directory_path() / "cli-as-nobody-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    fs::permissions(folder, fs::perms::all);
    const std::string target = (folder / "roots.sdk").string();
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0644);
    const std::string script = (folder / "script.replay").string();
    std::ofstream(script) << "select 1\nkey 5\nsave " << target << "\nsave " << (folder / "own.sdk").string()
                          << "\n";
    ::chmod(script.c_str(), 0644);

    const ProgramRun run
        = runProgram({ "replay", script }, Output::Captured, "/dev/null", { runuser, "-u", "nobody", "--" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "error: Cannot create file " + target + "\n");
    std::ifstream in(target);
    std::string contents;
    std::getline(in, contents);
    EXPECT_EQ(contents, "old");
    struct stat status = {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 0u) << "still root's";
    ASSERT_EQ(::stat((folder / "own.sdk").c_str(), &status), 0) << "the user's own file is saved";
    EXPECT_NE(status.st_uid, 0u);
    fs::remove_all(folder);
}

} // namespace
