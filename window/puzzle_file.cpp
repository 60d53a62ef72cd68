/*
 * Turns a board with its candidates into the text of a puzzle file and back, and moves whole files
 * to and from disk. Formatting and parsing work on strings alone, while reading and writing handle
 * plain bytes and know nothing of the format. A load therefore reads and then parses, and a save
 * formats and then writes. Refused text and failed file access are reported as FileError. The
 * functions share no state, so each can be called by itself.
 */
#include "puzzle_file.h"

#include "errors.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace sudoku {

namespace {

constexpr int BoardLines = 9;
constexpr int FileLines = 18;

// Text beyond 511 characters is cut off, as snprintf keeps the last place for the NUL. The values
// must match the pattern in type and number.
std::string formatted(const char* pattern, auto... values)
{
    char text[512];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

// Splits at CR LF, a lone LF or a lone CR; the text ends at the first NUL.
// Only the first `wanted` lines are kept.
std::vector<std::string_view> splitLines(std::string_view bytes, std::size_t wanted)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // A line end at the very end of the text adds no empty line, since start has then reached the
    // size; two line ends in a row do give an empty line between them.
    while (start < bytes.size() && lines.size() < wanted) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        start = end;
        if (start < bytes.size())
            start += (bytes[start] == '\r' && start + 1 < bytes.size() && bytes[start + 1] == '\n') ? 2 : 1;
    }
    return lines;
}

// A position past the end of a short line reads as '-', as Save writes an
// empty cell or an absent candidate.
char at(std::string_view line, std::size_t position)
{
    // Positions count from 1, as in the error messages, so position 9 is index 8.
    return position <= line.size() ? line[position - 1] : '-';
}

} // namespace

std::string formatPuzzleFile(const PuzzleFileContents& contents)
{
    std::string text;
    // 9 board lines of 9 + 2 characters and 9 candidate lines of 90 + 2: 99 + 828 = 927.
    text.reserve(927);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const char c = contents.board[row * 9 + column];
            text += c == ' ' ? '-' : c;
        }
        text += "\r\n";
    }
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const CandidateMask mask = contents.candidates[row * 9 + column];
            for (int digit = 1; digit <= 9; ++digit)
                text += (mask & digitBit(digit)) ? digitChar(digit) : '-';
            // The space makes each cell 10 characters wide, so digit d of column c, with c counted
            // from 0, stands at position 10 * c + d.
            text += ' ';
        }
        text += "\r\n";
    }
    return text;
}

PuzzleFileContents parsePuzzleFile(std::string_view bytes)
{
    const std::vector<std::string_view> lines = splitLines(bytes, FileLines);
    // The number of lines found is also the index, from 0, of the first missing one: a text of 7
    // lines reports 7.
    if (lines.size() < FileLines)
        throw FileError(formatted("List index out of bounds (%d)", int(lines.size())));

    PuzzleFileContents contents;
    for (int row = 0; row < BoardLines; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const char c = at(lines[row], column);
            if (c != '-' && c != ' ' && (c < '1' || c > '9'))
                throw FileError(formatted("Invalid character '%c' in line %d, position %d",
                    std::isprint(static_cast<unsigned char>(c)) ? c : '?', row + 1, column));
            // '-' and ' ' are both read as empty and stored as ' ', so a board has one form for an
            // empty cell. Characters after position 9 are not looked at.
            contents.board[row * 9 + column - 1] = c == '-' ? ' ' : c;
        }
    }
    for (int row = 0; row < 9; ++row) {
        const std::string_view line = lines[BoardLines + row];
        // One counter over positions 1-9, 11-19, ..., 81-89: the separators
        // at multiples of ten are stepped over.
        std::size_t position = 1;
        for (int column = 0; column < 9; ++column) {
            CandidateMask mask = 0;
            for (int digit = 1; digit <= 9; ++digit) {
                // Only '-' means absent. The digit comes from the position, not from the character
                // found there.
                if (at(line, position) != '-')
                    mask |= digitBit(digit);
                ++position;
                if (position % 10 == 0)
                    ++position;
            }
            contents.candidates[row * 9 + column] = mask;
        }
    }
    return contents;
}

std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Opening a directory as a stream can succeed on some systems, so it is refused explicitly.
    if (!in || std::filesystem::is_directory(path))
        throw FileError("Cannot open file " + path);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw FileError("Cannot open file " + path);
    return bytes;
}

void writeFileSafely(const std::string& path, std::string_view bytes)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    if (fs::is_directory(target))
        throw FileError("Cannot create file " + path);
    // A bare file name has an empty parent path, so the current folder stands in for it.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // A hidden name beside the target, so the final rename stays in one file system.
    std::string hiddenName(1, '.');
    // For "a/puzzle.sdk" the pattern is "a/.puzzle.sdk.XXXXXX". mkstemp replaces the six X in
    // place, so `temporary` then holds the real name that unlink and rename need.
    hiddenName.append(target.filename().string()).append(".XXXXXX");
    std::string temporary = (folder / hiddenName).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        throw FileError("Cannot create file " + path);

    bool written = true;
    std::string_view rest = bytes;
    while (written && !rest.empty()) {
        // One call may take only part of the bytes, so the rest is offered again; an interrupted
        // call is simply repeated.
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        if (written)
            rest.remove_prefix(std::size_t(n));
    }
    // An existing file keeps its permissions; a new one gets the usual ones.
    std::error_code ignored;
    // With an error code, a missing target gives a "not found" status instead of an exception.
    const fs::file_status old = fs::status(target, ignored);
    const mode_t mode = fs::exists(old) ? mode_t(old.permissions())
                                        : mode_t(fs::perms::owner_read | fs::perms::owner_write
                                            | fs::perms::group_read | fs::perms::others_read);
    // mkstemp creates the file for its owner alone, so the mode must be set. The data is forced to
    // disk before the rename, so that the target's name does not come to stand for unwritten
    // content.
    written = written && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    // close comes first in the expression, so the descriptor is released even when writing has
    // already failed.
    written = (::close(fd) == 0) && written;
    if (!written) {
        ::unlink(temporary.c_str());
        throw FileError("Stream write error");
    }
    // rename replaces the target in one step: another program opening the path finds either the
    // old file or the complete new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw FileError("Cannot create file " + path);
    }
}

std::string proposedSaveName(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::set<std::string> taken;
    std::error_code error;
    // If the folder cannot be read, the loop ends with the names found so far; with none, the
    // proposal is Save1.sdk.
    for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        std::transform(
            name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        taken.insert(name);
    }
    // With "SAVE1.sdk" and "Save3.sdk" in the folder the result is "Save2.sdk": the first gap is
    // used, not the number after the highest.
    for (unsigned n = 1;; ++n) {
        std::string name = "Save" + std::to_string(n) + ".sdk";
        if (!taken.contains("save" + std::to_string(n) + ".sdk"))
            return name;
    }
}

} // namespace sudoku
