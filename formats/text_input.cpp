#include "text_input.h"

#include <algorithm>
#include <exception>
#include <istream>
#include <streambuf>

namespace sudoku {

std::vector<std::string_view> splitLines(std::string_view text, std::size_t wanted)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size() && lines.size() < wanted) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end;
        if (start < text.size())
            start += (text[start] == '\r' && start + 1 < text.size() && text[start + 1] == '\n') ? 2 : 1;
    }
    return lines;
}

} // namespace sudoku

namespace sudoku::cli {

namespace {

// Calls `take` with each character up to the next line feed, which is
// consumed but not passed, until `take` returns false. Returns false when
// nothing at all was read. A read error sets badbit.
template<typename Take> bool readCharacters(std::istream& in, Take take)
{
    const std::istream::sentry ok(in, true);
    if (!ok)
        return false;
    std::streambuf& buffer = *in.rdbuf();
    bool any = false;
    try {
        for (;;) {
            const int c = buffer.sgetc();
            if (c == std::char_traits<char>::eof()) {
                in.setstate(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
                return any;
            }
            any = true;
            if (c == '\n') {
                buffer.sbumpc();
                return true;
            }
            if (!take(char(c)))
                return true;
            buffer.sbumpc();
        }
    } catch (const std::exception&) {
        // The stream buffer's read error (an I/O error of the file).
        in.setstate(std::ios::badbit);
        return false;
    }
}

} // namespace

LineRead readLine(std::istream& in, std::string& line, std::size_t limit)
{
    line.clear();
    bool tooLong = false;
    const bool read = readCharacters(in, [&](char c) {
        if (line.size() == limit) {
            tooLong = true;
            return false;
        }
        line.push_back(c);
        return true;
    });
    if (tooLong)
        return LineRead::TooLong;
    return read && !in.bad() ? LineRead::Line : LineRead::End;
}

void skipRestOfLine(std::istream& in)
{
    readCharacters(in, [](char) { return true; });
}

std::string tooLongProblem(std::size_t limit)
{
    return "longer than " + std::to_string(limit) + " bytes";
}

} // namespace sudoku::cli
