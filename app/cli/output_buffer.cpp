/*
 * Collects output in a fixed buffer and writes it to a file descriptor when it fills up, on a
 * flush and on destruction. The first error is kept for good, and from then on output is discarded
 * without another write.
 */
#include "output_buffer.h"

#include <cerrno>

#include <unistd.h>

namespace sudoku::cli {

OutputBuffer::OutputBuffer(int fd)
    : m_fd(fd)
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

OutputBuffer::~OutputBuffer()
{
    flushBuffer();
}

bool OutputBuffer::flushBuffer()
{
    const char* next = pbase();
    while (m_error == 0 && next < pptr()) {
        const ssize_t n = ::write(m_fd, next, std::size_t(pptr() - next));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno; counting it as EIO keeps the loop from repeating
        // forever.
        if (n <= 0)
            m_error = n < 0 ? errno : EIO;
        else
            next += n;
    }
    // What could not be written is dropped: the stream has failed by then.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return m_error == 0;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c)
{
    if (!flushBuffer())
        return traits_type::eof();
    // An eof argument asks only for the flush, so no character is stored.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int OutputBuffer::sync()
{
    return flushBuffer() ? 0 : -1;
}

} // namespace sudoku::cli
