// Input without an end in sight: a line that never ends, a grid that never
// ends, binary data. Each is reported as soon as it is known, from what was
// read up to then, and never held whole.

#include "cli_fixtures.h"
#include "hint_command.h"
#include "puzzle_input.h"
#include "solve_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

namespace sudoku::cli {
namespace {

// `body` over and over for `length` bytes, then `tail`; counts what was read.
class RepeatingInput : public std::streambuf
{
public:
    RepeatingInput(std::string body, std::size_t length, std::string tail)
        : m_body(std::move(body))
        , m_length(length)
        , m_tail(std::move(tail))
    { }
    std::size_t served() const { return m_served - std::size_t(egptr() - gptr()); }

protected:
    int_type underflow() override
    {
        std::size_t filled = 0;
        while (filled < sizeof m_buffer) {
            const std::size_t at = m_served + filled;
            if (at < m_length)
                m_buffer[filled++] = m_body[at % m_body.size()];
            else if (at - m_length < m_tail.size())
                m_buffer[filled++] = m_tail[at - m_length];
            else
                break;
        }
        m_served += filled;
        setg(m_buffer, m_buffer, m_buffer + filled);
        return filled == 0 ? traits_type::eof() : traits_type::to_int_type(m_buffer[0]);
    }

private:
    std::string m_body;
    std::size_t m_length;
    std::string m_tail;
    std::size_t m_served = 0;
    char m_buffer[4096];
};

// Standard error that notes how far the input was read when the first
// message came.
class NotingOutput : public std::streambuf
{
public:
    explicit NotingOutput(const RepeatingInput& input)
        : m_input(input)
    { }
    std::string text;
    std::size_t readAtFirstMessage = 0;

protected:
    int_type overflow(int_type ch) override
    {
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            const char c = traits_type::to_char_type(ch);
            xsputn(&c, 1);
        }
        return ch;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        if (text.empty())
            readAtFirstMessage = m_input.served();
        text.append(s, std::size_t(n));
        return n;
    }

private:
    const RepeatingInput& m_input;
};

struct NotedRun
{
    int status = 0;
    std::string out;
    std::string err;
    std::size_t readAtFirstMessage = 0;
};

NotedRun solveFrom(RepeatingInput& input, int jobs)
{
    std::istream in(&input);
    std::ostringstream out;
    NotingOutput errBuffer(input);
    std::ostream err(&errBuffer);
    SolveTally tally;
    const int status = solveStream(in, out, err, { .jobs = jobs }, tally);
    return { status, out.str(), errBuffer.text, errBuffer.readAtFirstMessage };
}

constexpr std::size_t Megabytes = 1 << 20;

// The input is long, not endless, so that a failing reader still ends.
TEST(EndlessInput, ALineIsReportedTooLongAtItsByte65537)
{
    for (const int jobs : { 1, 3 }) {
        RepeatingInput input(std::string("x"), 16 * Megabytes, "\n" + Easy + "\n");
        const NotedRun run = solveFrom(input, jobs);
        EXPECT_EQ(run.err, "line 1: longer than 65536 bytes\n");
        EXPECT_LT(run.readAtFirstMessage, 65537u + 4096) << "said once the bound was passed";
        EXPECT_EQ(run.out, EasySolved + " solved\n") << "the next line is read";
        EXPECT_EQ(run.status, 1);
    }
}

TEST(EndlessInput, ANulByteStopsTheReadingWithAnError)
{
    const struct
    {
        const char* what;
        std::string input;
        std::string err;
    } cases[] = {
        { "a line", Easy + "\n" + Easy.substr(0, 40) + std::string(1, '\0') + "\n" + Easy + "\n",
            "line 2: binary input (a NUL byte); nothing more is read\n" },
        { "a grid", std::string("53..7....\n6..195...\n.98....6.\n") + std::string(1, '\0') + "\n",
            "line 4: binary input (a NUL byte); nothing more is read\n" },
        { "a long line", Easy + "\n" + std::string(70000, '\0') + "\n" + Easy + "\n",
            "line 2: binary input (a NUL byte); nothing more is read\n" },
    };
    for (const auto& c : cases) {
        const Outcome run = commandLine({ "solve", "--jobs", "1" }, c.input);
        EXPECT_EQ(run.err, c.err) << c.what;
        EXPECT_EQ(run.status, 2) << c.what;
        const std::string before = c.input.starts_with(Easy) ? EasySolved + " solved\n" : "";
        EXPECT_EQ(run.out, before) << c.what;
    }
    EXPECT_EQ(commandLine({ "check", "--jobs", "2" }, std::string(5, '\0')).err,
        "line 1: binary input (a NUL byte); nothing more is read\n");
}

// `hint` reads its whole input before it looks at it, up to 64 MiB, but
// binary input ends the reading at once, as for the other commands.
TEST(EndlessInput, HintStopsReadingAtTheFirstNulByte)
{
    RepeatingInput input(std::string(1, '\0'), 80 * Megabytes, "");
    std::istream in(&input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = hintStream(in, out, err);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err.str(), "line 1: binary input (a NUL byte); nothing more is read\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_LT(input.served(), Megabytes) << "read until the first NUL byte, not on";
}

// A grid has nine rows: the tenth without a blank line before it ends the
// grid with an error, and the rest up to the next blank line is skipped
// unread; so does a grid of more lines than nine rows and ten separators.
TEST(EndlessInput, AGridEndsAtItsTenthRow)
{
    const std::string row = "5 3 . | . 7 . | . . .\n";
    for (const int jobs : { 1, 2 }) {
        RepeatingInput input(row, 4000 * row.size(), "\n" + Easy + "\n");
        const NotedRun run = solveFrom(input, jobs);
        EXPECT_EQ(run.err, "line 1: a tenth row at line 10 before a blank line\n");
        EXPECT_LT(run.readAtFirstMessage, 10 * row.size() + 4096) << "said at the tenth row";
        EXPECT_EQ(run.out, EasySolved + " solved\n");
        EXPECT_EQ(run.status, 1);
    }
    const std::string separator = "------+-------+------\n";
    RepeatingInput separators(separator, 4000 * separator.size(), "\n" + Easy + "\n");
    const NotedRun run = solveFrom(separators, 1);
    EXPECT_EQ(run.err, "line 1: a 20th line at line 20 before a blank line\n");
    EXPECT_LT(run.readAtFirstMessage, 20 * separator.size() + 4096);
    EXPECT_EQ(run.out, EasySolved + " solved\n");

    // Nine rows and ten separators make a grid.
    std::string grid = separator;
    for (int r = 0; r < 9; ++r)
        grid += std::string(Easy.substr(std::size_t(r) * 9, 9)) + "\n" + separator;
    const Outcome framed = commandLine({ "check" }, grid);
    EXPECT_EQ(framed.out, Easy + " unique\n");
    EXPECT_EQ(framed.err, "");
}

} // namespace
} // namespace sudoku::cli
