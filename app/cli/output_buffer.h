#pragma once

// Standard output as a stream buffer that keeps the reason of a failed
// write (a full disk, a closed pipe), so that it can be reported.

#include <array>
#include <streambuf>

namespace sudoku::cli {

class OutputBuffer : public std::streambuf
{
public:
    explicit OutputBuffer(int fd);
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    ~OutputBuffer() override;

    // The errno of the first write that failed, 0 while none has.
    int error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool flushBuffer();

    int m_fd;
    int m_error = 0;
    std::array<char, 64 * 1024> m_buffer {};
};

} // namespace sudoku::cli
