// Any bytes as a puzzle file: the reader either gives a board of spaces and
// digits with 9-bit candidate masks, which the writer turns back into the
// same contents, or refuses the file with a message. Never a crash.
//
// The bytes also go through real files: written to disk and read back as
// Open reads them (at most the first 64 KiB, a longer file too), and the
// puzzle saved as Save saves it (directly and through a symbolic link), then
// read back byte for byte, with no temporary file left behind.

#include "errors.h"
#include "puzzle_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t ReadLimit = 64 * 1024;

// The fuzzer's own folder for its files, made once and removed at exit; on
// a memory file system where there is one, so that syncing costs little.
class FuzzFolder
{
public:
    FuzzFolder()
    {
        std::error_code error;
        const fs::path base
            = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "puzzle-file-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path = pattern;
        fs::create_symlink("saved.sdk", fs::path(path) / "link.sdk");
    }
    ~FuzzFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string path;
};

const std::string& folder()
{
    static const FuzzFolder made;
    return made.path;
}

void writePlainFile(const std::string& path, std::string_view bytes, off_t length)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        std::abort();
    if (::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::ftruncate(fd, length) != 0)
        std::abort();
    ::close(fd);
}

// The folder holds the input, the saved file and the link to it, nothing more.
void expectNoTemporaries()
{
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder()))
        ++entries;
    if (entries != 3)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sudoku;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // As a file on disk; an odd last byte makes it longer than Open reads,
    // the rest zero bytes.
    const std::string input = folder() + "/input.sdk";
    const bool huge = size > 0 && (data[size - 1] & 1);
    const off_t length = huge ? off_t(ReadLimit + 4096) : off_t(size);
    writePlainFile(input, bytes, length);
    const std::string read = readFileHead(input);
    std::string expected(bytes.substr(0, ReadLimit));
    expected.resize(std::min<std::size_t>(std::size_t(length), ReadLimit), '\0');
    if (read != expected)
        std::abort();

    Grid contents;
    try {
        contents = parsePuzzleFile(read);
    } catch (const FileError& error) {
        if (std::string_view(error.what()).empty())
            std::abort();
        return 0;
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        const char c = contents.board[cell];
        if (c != EmptyCell && !isDigitChar(c))
            std::abort();
        if (contents.candidates[cell] > AllCandidates)
            std::abort();
    }
    const std::string written = formatPuzzleFile(contents);
    if (written.size() != 927 || !(parsePuzzleFile(written) == contents))
        std::abort();

    // Saved, directly or through the link, and opened again.
    const std::string target = folder() + ((size % 2) ? "/link.sdk" : "/saved.sdk");
    writeFileSafely(target, written);
    if (readFileHead(folder() + "/saved.sdk") != written || !fs::is_symlink(folder() + "/link.sdk"))
        std::abort();
    if (!(parsePuzzleFile(readFileHead(target)) == contents))
        std::abort();
    expectNoTemporaries();
    return 0;
}
