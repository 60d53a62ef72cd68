#pragma once

// Run-time errors. Puzzle outcomes (a solved or contradictory board) are
// result codes, never errors; these are failures of a check or of the system,
// shown to the user by the application's one error handler.

#include <stdexcept>
#include <string>
#include <utility>

namespace sudoku {

class RunTimeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An index outside 1..81 or 1..9.
class RangeError : public RunTimeError
{
public:
    RangeError()
        : RunTimeError("Range check error")
    { }
};

// A checked counter ran past the limits of its 32-bit type.
class OverflowError : public RunTimeError
{
public:
    OverflowError()
        : RunTimeError("Arithmetic overflow")
    { }
};

// A file could not be opened, read, created or written. The message is the
// program's own ("Cannot open file %s"); the reason, where the system gave
// one ("No such file or directory"), is kept apart for the command line.
class FileError : public RunTimeError
{
public:
    using RunTimeError::RunTimeError;
    FileError(const std::string& message, std::string reason)
        : RunTimeError(message)
        , m_reason(std::move(reason))
    { }
    const std::string& reason() const { return m_reason; }

private:
    std::string m_reason;
};

} // namespace sudoku
