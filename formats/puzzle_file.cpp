#include "puzzle_file.h"

#include "errors.h"
#include "text_input.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sudoku {

namespace {

constexpr int BoardLines = 9;
constexpr int FileLines = 18;

std::string formatted(const char* pattern, auto... values)
{
    char text[512];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

// A position past the end of a short line reads as '-', as Save writes an
// empty cell or an absent candidate.
char at(std::string_view line, std::size_t position)
{
    return position <= line.size() ? line[position - 1] : '-';
}

struct FileDescriptor
{
    explicit FileDescriptor(int descriptor)
        : fd(descriptor)
    { }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }
    int close() const
    {
        const int result = fd >= 0 ? ::close(fd) : 0;
        fd = -1;
        return result;
    }
    mutable int fd;
};

// 0, or the error that stopped the writing.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        bytes.remove_prefix(std::size_t(n));
    }
    return 0;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path names once its symbolic links are followed (the last
// one may name a file still to be created); nothing for a loop of links.
std::optional<std::string> linkTarget(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status = {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::string link(std::size_t(std::max<off_t>(status.st_size, 0)) + 256, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n <= 0 || std::size_t(n) >= link.size())
            return std::nullopt;
        link.resize(std::size_t(n));
        path = link.front() == '/' ? link : folderOf(path) + '/' + link;
    }
    return std::nullopt;
}

// A new hidden file in the target's folder, so that the final rename stays
// in one file system. Its name is short, so that it fits wherever the
// target's own name does. Created with rw-rw-rw- for the umask to reduce.
int createTemporaryBeside(const std::string& target, std::string& temporary)
{
    static constexpr std::string_view Letters
        = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folderOf(target) + "/.sdk";
        for (int i = 0; i < 8; ++i)
            temporary += Letters[random() % Letters.size()];
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::string formatPuzzleFile(const Grid& contents)
{
    std::string text;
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
            text += ' ';
        }
        text += "\r\n";
    }
    return text;
}

Grid parsePuzzleFile(std::string_view bytes)
{
    // The text ends at the first NUL.
    const std::vector<std::string_view> lines = splitLines(bytes.substr(0, bytes.find('\0')), FileLines);
    if (lines.size() < FileLines)
        throw FileError(formatted("List index out of bounds (%d)", int(lines.size())));

    Grid contents;
    for (int row = 0; row < BoardLines; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const char c = at(lines[row], column);
            if (c != '-' && c != ' ' && (c < '1' || c > '9'))
                throw FileError(formatted("Invalid character '%c' in line %d, position %d",
                    std::isprint(static_cast<unsigned char>(c)) ? c : '?', row + 1, column));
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

namespace {

// Up to `limit` bytes from the start of a regular file.
std::string readFileStart(const std::string& path, std::size_t limit)
{
    const auto cannotOpen
        = [&path](std::string reason) { return FileError("Cannot open file " + path, std::move(reason)); };
    const auto systemReason = [] { return std::string(std::strerror(errno)); };
    if (path.empty())
        throw cannotOpen("no file name");
    if (path.find('\0') != std::string::npos)
        throw cannotOpen("a NUL byte in the file name");
    // A device or a FIFO is not even opened; should one take the file's
    // place meanwhile, opening does not wait for a FIFO's writer and the
    // check on the opened file refuses it.
    constexpr const char* NotAFile = "not a regular file";
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0)
        throw cannotOpen(systemReason());
    if (!S_ISREG(status.st_mode))
        throw cannotOpen(NotAFile);
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0)
        throw cannotOpen(systemReason());
    if (!S_ISREG(status.st_mode))
        throw cannotOpen(NotAFile);
    std::string bytes(limit, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw cannotOpen(systemReason());
        if (n == 0)
            break;
        filled += std::size_t(n);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace

std::string readFileHead(const std::string& path)
{
    return readFileStart(path, FileReadLimit);
}

std::string readSmallFile(const std::string& path)
{
    std::string bytes = readFileStart(path, FileReadLimit + 1);
    if (bytes.size() > FileReadLimit)
        throw FileError("The file " + path + " is larger than 64 KiB");
    return bytes;
}

void writeFileSafely(const std::string& path, std::string_view bytes)
{
    const auto cannotCreate = [&path] { return FileError("Cannot create file " + path); };
    const auto writeError = [&path](int error) {
        return FileError("Stream write error: " + path + ": " + std::strerror(error));
    };
    if (path.empty() || path.find('\0') != std::string::npos)
        throw cannotCreate();
    // Through a symbolic link: the file it names is the one replaced.
    const std::optional<std::string> target = linkTarget(path);
    if (!target)
        throw cannotCreate();
    struct stat old = {};
    const bool exists = ::stat(target->c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        throw cannotCreate();
    // Only a regular file that the user may write is replaced: a device or
    // a FIFO is no puzzle file, and a read-only file stays as it is.
    if (exists && (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0))
        throw cannotCreate();

    std::string temporary;
    const FileDescriptor file(createTemporaryBeside(*target, temporary));
    if (file.fd < 0)
        throw cannotCreate();
    const auto fail = [&temporary](FileError error) {
        ::unlink(temporary.c_str());
        return error;
    };
    // The new file gets the old one's permissions, owner and group; a new
    // file has what the umask leaves of rw-rw-rw-.
    if (exists) {
        const bool sameOwner = old.st_uid == ::geteuid() && old.st_gid == ::getegid();
        if (!sameOwner && ::fchown(file.fd, old.st_uid, old.st_gid) != 0) {
            // Replacing a file of another user would make it ours: it is
            // written over in place instead, as the user may do.
            ::unlink(temporary.c_str());
            const FileDescriptor inPlace(::open(target->c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC));
            if (inPlace.fd < 0)
                throw cannotCreate();
            if (const int error = writeAll(inPlace.fd, bytes); error != 0)
                throw writeError(error);
            return;
        }
        if (::fchmod(file.fd, old.st_mode & 07777) != 0)
            throw fail(cannotCreate());
    }
    int error = writeAll(file.fd, bytes);
    if (error == 0 && ::fsync(file.fd) != 0)
        error = errno;
    if (error == 0 && file.close() != 0)
        error = errno;
    if (error != 0)
        throw fail(writeError(error));
    if (::rename(temporary.c_str(), target->c_str()) != 0)
        throw fail(cannotCreate());
}

std::string proposedSaveName(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::set<std::string> taken;
    std::error_code error;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        std::transform(
            name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        taken.insert(name);
    }
    for (unsigned n = 1;; ++n) {
        std::string name = "Save" + std::to_string(n) + ".sdk";
        if (!taken.contains("save" + std::to_string(n) + ".sdk"))
            return name;
    }
}

} // namespace sudoku
