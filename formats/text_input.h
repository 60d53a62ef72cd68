#pragma once

// Lines of text: split out of a text held whole (a file, the clipboard), or
// read from a stream with a bound: no valid line of a puzzle list or a script
// comes near it, so an endless line (a binary file, /dev/zero) is reported
// instead of being read to the end of memory.

#include <cstddef>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

// The lines of `text`, ended by CR LF, a lone LF or a lone CR; a line end at
// the very end starts no further line. Only the first `wanted` are kept.
std::vector<std::string_view> splitLines(
    std::string_view text, std::size_t wanted = std::numeric_limits<std::size_t>::max());

} // namespace sudoku

namespace sudoku::cli {

inline constexpr std::size_t MaximumLineBytes = 64 * 1024;

enum class LineRead {
    Line, // `line` holds the line without its line feed
    TooLong, // more than the limit before the line feed; the rest is not read
    End, // nothing more: the end of the input, or a read error (badbit)
};

LineRead readLine(std::istream& in, std::string& line, std::size_t limit = MaximumLineBytes);

// Reads past the next line feed (or to the end), keeping nothing.
void skipRestOfLine(std::istream& in);

// "longer than 65536 bytes", for the messages about a too long line.
std::string tooLongProblem(std::size_t limit = MaximumLineBytes);

} // namespace sudoku::cli
