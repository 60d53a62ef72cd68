// Files that fight back: endless, huge or special files given to Open, and
// targets of Save that must not be replaced behind the user's back (links,
// FIFOs, devices, read-only files, files of other users). Permission cases run
// as the user "nobody", which needs the suite to run as root.

#include "errors.h"
#include "key_table.h"
#include "puzzle_file.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sudoku {
namespace {

namespace fs = std::filesystem;

// A folder of its own that every user may write in, removed at the end.
class SharedFolder
{
public:
    // Makes the folder under the system's temporary directory. mkdtemp creates it with mode 0700,
    // so without the widening to 0777 at the end a child running as another user could not even
    // enter it.
    SharedFolder()
    {
        // mkdtemp overwrites the six X's in place, so it needs this writable string; the same
        // string then holds the real name.
        std::string pattern = (fs::temp_directory_path() / "hostile-files-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
        fs::permissions(m_path, fs::perms::all);
    }
    // Opens up the whole tree before removing it, since a test may leave a folder locked. The
    // error_code overloads keep a failure here from throwing out of a destructor.
    ~SharedFolder()
    {
        std::error_code ignored;
        fs::permissions(m_path, fs::perms::all, ignored);
        // The iterator enters a folder only when it advances, so each folder is unlocked before
        // its contents are listed. Links are skipped because fs::permissions follows them and
        // would change the target, which may lie outside this folder.
        for (const auto& entry : fs::recursive_directory_iterator(m_path, ignored))
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
                fs::permissions(entry.path(), fs::perms::all, ignored);
        fs::remove_all(m_path, ignored);
    }
    std::string file(const std::string& name) const { return (m_path / name).string(); }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeText(const std::string& path, const std::string& text)
{
    // The stream is a temporary that is flushed and closed at the end of this statement, so the
    // file is complete when the function returns.
    std::ofstream(path, std::ios::binary) << text;
}

// Text of a puzzle with an empty board and every candidate still open. The tests use it both as
// valid input and as the exact contents expected after a save.
std::string newPuzzleText()
{
    Grid contents;
    contents.board.fill(' ');
    contents.candidates.fill(AllCandidates);
    return formatPuzzleFile(contents);
}

// The FileError message of an action, or "" when it succeeded. Any other
// exception (a raw library message) is a failure of its own.
std::string fileErrorOf(const std::function<void()>& action)
{
    // The prefix given to other exceptions means they can match neither an expected message nor
    // the "" of success, so a wrong exception type fails the comparison and shows its text.
    try {
        action();
    } catch (const FileError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return std::string("not a FileError: ") + error.what();
    }
    return "";
}

// An action that would never end before the mend must not hang the suite.
class Deadline
{
public:
    // When the time runs out, SIGALRM's default action ends the whole process. A process has one
    // alarm, so a second Deadline inside the first would replace it, and the destructor of either
    // one cancels it.
    explicit Deadline(unsigned seconds) { ::alarm(seconds); }
    ~Deadline() { ::alarm(0); }
};

// --- Open ---

TEST(HostileFilesOpen, AHugeFileIsReadOnlyAsFarAsAPuzzleCouldReach)
{
    SharedFolder folder;
    const std::string path = folder.file("huge.sdk");
    writeText(path, newPuzzleText());
    // 64 << 20 is 67,108,864 bytes, 1024 times the 65,536 bytes that readFileHead is expected to
    // return.
    ASSERT_EQ(::truncate(path.c_str(), 64 << 20), 0); // 64 MiB, the rest zero bytes
    const Deadline deadline(60);
    const std::string bytes = readFileHead(path);
    EXPECT_EQ(bytes.size(), 64u * 1024) << "reading stops at a fixed amount";
    // The puzzle text is 927 bytes long and the zero bytes start right after it. A change to the
    // file format that alters this length has to change the number here too.
    EXPECT_EQ(bytes.substr(0, 927), newPuzzleText());

    // A valid file followed by junk still opens.
    SudokuForm form;
    form.FormCreate(768);
    form.FormActivate();
    form.openPuzzleFile(path);
    EXPECT_EQ(form.caption(), "Varlen Sudoku Helper ( huge.sdk )");
}

TEST(HostileFilesOpen, AnythingButARegularFileIsRefusedAtOnce)
{
    SharedFolder folder;
    const std::string fifo = folder.file("fifo.sdk");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    // A writer that never writes: reading the FIFO would wait for ever.
    const int keepOpen = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    // Opened with O_RDWR, the descriptor is reader and writer at once, so the open needs no
    // partner. While it is held, a reader sees no end of file, only an endless wait.
    ASSERT_GE(keepOpen, 0);
    fs::create_directory(folder.file("folder.sdk"));

    const Deadline deadline(30);
    // Each path would go wrong in its own way if it were simply read: the FIFO blocks, the folder
    // yields a read error and /dev/zero never ends.
    for (const std::string& path : { fifo, folder.file("folder.sdk"), std::string("/dev/zero") }) {
        SCOPED_TRACE(path);
        EXPECT_EQ(fileErrorOf([&] { readFileHead(path); }), "Cannot open file " + path);
        SudokuForm form;
        form.FormCreate(768);
        form.FormActivate();
        EXPECT_EQ(fileErrorOf([&] { form.openPuzzleFile(path); }), "Cannot open file " + path);
        // The caption carries no file name, so a refused file has not become the form's current
        // one.
        EXPECT_EQ(form.caption(), "Varlen Sudoku Helper ");
    }
    ::close(keepOpen);
}

TEST(HostileFilesOpen, AReadErrorGivesTheOpenMessageWithTheFileName)
{
    // A regular file whose reading fails: the first page of our own memory is unmapped.
    const std::string path = "/proc/self/mem";
    struct stat status = {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // Shows that the path passes a check for regular files, so the error expected below has to
    // come from the read itself.
    ASSERT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(fileErrorOf([&] { readFileHead(path); }), "Cannot open file " + path);
}

// Runs the action in a child process after `prepare` (which says whether it
// could); returns its FileError message ("" for success). Fails the test if
// the child does not report.
std::string fileErrorInChild(const std::function<bool()>& prepare, const std::function<void()>& action)
{
    // Marks a message that really comes from the action. A success is sent as "reported: " and not
    // as nothing, so the parent can tell it from a child that died early or could not be prepared.
    static constexpr std::string_view Reported = "reported: ";
    int channel[2];
    if (::pipe(channel) != 0)
        return "pipe failed";
    // The preparation gives up user rights or lowers limits for the whole process, so it happens
    // in a child and the suite goes on unchanged. Failures that gtest records in the child stay in
    // its copy of memory; only the pipe and the exit status reach the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string message = "could not prepare the child";
        if (prepare())
            message = std::string(Reported) + fileErrorOf(action);
        // The _exit that follows skips destructors and the flushing of inherited stdio buffers. A
        // normal return would carry on with the test in the child and remove the SharedFolder the
        // parent still uses.
        const ssize_t written = ::write(channel[1], message.data(), message.size());
        ::_exit(written == ssize_t(message.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string message;
    char buffer[512];
    // The loop ends when no write end is open any more, which is why the parent closes its own
    // copy first. Reading before waitpid also keeps a child with a long message from blocking on a
    // full pipe.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, std::size_t(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << message;
    if (!message.starts_with(Reported))
        ADD_FAILURE() << message;
    // Cuts off the 10 characters of the marker. For an empty message the min gives substr(0),
    // which returns "", where substr(10) would throw.
    return message.substr(std::min(message.size(), Reported.size()));
}

// --- Save ---

TEST(HostileFilesSave, ALinkIsFollowedAndTheFileItNamesIsReplaced)
{
    SharedFolder folder;
    fs::create_directory(folder.file("puzzles"));
    const std::string real = folder.file("puzzles/real.sdk");
    writeText(real, "old");
    // A relative target counts from the folder that holds the link, not from the working
    // directory. chain.sdk names this link by its absolute path, so saving through it takes two
    // hops, one of each kind.
    fs::create_symlink("puzzles/real.sdk", folder.file("relative.sdk"));
    fs::create_symlink(folder.file("relative.sdk"), folder.file("chain.sdk"));
    // The target does not exist yet, so saving through this link has to create puzzles/new.sdk and
    // not a file in place of the link.
    fs::create_symlink("puzzles/new.sdk", folder.file("dangling.sdk"));

    for (const char* link : { "relative.sdk", "chain.sdk" }) {
        SCOPED_TRACE(link);
        const std::string text = std::string("through ") + link;
        writeFileSafely(folder.file(link), text);
        EXPECT_TRUE(fs::is_symlink(folder.file(link))) << "the link stays a link";
        EXPECT_EQ(contentsOf(real), text);
    }
    writeFileSafely(folder.file("dangling.sdk"), "created");
    EXPECT_TRUE(fs::is_symlink(folder.file("dangling.sdk")));
    EXPECT_EQ(contentsOf(folder.file("puzzles/new.sdk")), "created");

    fs::create_symlink("loop-b.sdk", folder.file("loop-a.sdk"));
    fs::create_symlink("loop-a.sdk", folder.file("loop-b.sdk"));
    EXPECT_EQ(fileErrorOf([&] { writeFileSafely(folder.file("loop-a.sdk"), "x"); }),
        "Cannot create file " + folder.file("loop-a.sdk"));
    // Only the files made here: no temporary left in either folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 6);
    // These two are real.sdk and new.sdk; the six entries above are the puzzles folder and five
    // links.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.file("puzzles")), fs::directory_iterator()), 2);
}

TEST(HostileFilesSave, AFifoADeviceOrAFolderIsNotReplaced)
{
    SharedFolder folder;
    const std::string fifo = folder.file("fifo.sdk");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    fs::create_directory(folder.file("folder.sdk"));
    std::vector<std::string> targets { fifo, folder.file("folder.sdk") };
    // A device node of its own (the null device), where we may make one.
    const std::string device = folder.file("device.sdk");
    // Making a device node takes privileges, so a refusal drops this case and leaves two targets
    // instead of three.
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets.push_back(device);
    else
        std::cout << "[  NOTE    ] no device node could be made (" << std::strerror(errno)
                  << "); the device case is left out\n";

    // Opening a FIFO for writing waits until a reader comes, and there is none here.
    const Deadline deadline(30);
    for (const std::string& path : targets) {
        SCOPED_TRACE(path);
        struct stat before = {};
        // lstat looks at the entry itself without opening it, so it cannot block on the FIFO.
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);
        EXPECT_EQ(fileErrorOf([&] { writeFileSafely(path, newPuzzleText()); }), "Cannot create file " + path);
        struct stat after = {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        // A file renamed over the target would bring its own inode number.
        EXPECT_EQ(after.st_ino, before.st_ino) << "still the same file";
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()),
        std::ptrdiff_t(targets.size()))
        << "no temporary left behind";
}

TEST(HostileFilesSave, NewFilesGetWhatTheUmaskAllowsAndOldOnesKeepTheirMode)
{
    SharedFolder folder;
    // Each expected mode is 0666 without the bits of the umask, for example 0666 & ~022 = 0644.
    const struct
    {
        mode_t umask;
        mode_t expected;
    } cases[] = { { 022, 0644 }, { 077, 0600 }, { 002, 0664 }, { 0, 0666 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.umask);
        // to_string writes the umask in decimal, so 022 gives new-18.sdk. The names differ, so
        // every round creates a new file and does not inherit the mode of an earlier one.
        const std::string path = folder.file("new-" + std::to_string(c.umask) + ".sdk");
        // The umask belongs to the whole process, so it is put back right after the save, before
        // any check can leave the test.
        const mode_t previous = ::umask(c.umask);
        writeFileSafely(path, newPuzzleText());
        ::umask(previous);
        struct stat status = {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.expected);
    }
    const std::string old = folder.file("old.sdk");
    writeText(old, "old");
    ::chmod(old.c_str(), 0640);
    // 0640 is not what the usual umask of 022 would give a new file (0644), so a mode taken from
    // the umask would show up here.
    writeFileSafely(old, newPuzzleText());
    struct stat status = {};
    ASSERT_EQ(::stat(old.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640);
}

TEST(HostileFilesSave, AnyNameTheFolderAcceptsCanBeSaved)
{
    SharedFolder folder;
    const long longest = ::pathconf(folder.path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 8);
    // With a limit of 255 these are 200, 248 and 255 bytes. A temporary named by adding a suffix
    // to the target's name would not fit at the full length.
    for (const long length : { 200L, longest - 7, longest }) {
        SCOPED_TRACE(length);
        // The ending .sdk takes 4 of the bytes, so a length of 200 means 196 times p.
        const std::string path = folder.file(std::string(std::size_t(length - 4), 'p') + ".sdk");
        writeFileSafely(path, newPuzzleText());
        EXPECT_EQ(contentsOf(path), newPuzzleText());
        // The first save created the file; this one covers replacing an existing file under the
        // same long name.
        writeFileSafely(path, "again");
        EXPECT_EQ(contentsOf(path), "again");
    }
}

TEST(HostileFilesSave, AFailedWriteNamesTheFileAndItsReasonAndKeepsTheOldFile)
{
    SharedFolder folder;
    const std::string path = folder.file("Save1.sdk");
    writeText(path, "old");
    // Files may grow to 100 bytes only: the 927-byte puzzle cannot be written.
    const auto smallFiles = [] {
        // By default SIGXFSZ kills the process at the limit. Ignored, it lets the write fail with
        // EFBIG, the reason expected in the message. The limit does not apply to the pipe, so the
        // child can still report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { 100, 100 };
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    EXPECT_EQ(fileErrorInChild(smallFiles, [&] { writeFileSafely(path, newPuzzleText()); }),
        "Stream write error: " + path + ": " + std::strerror(EFBIG));
    EXPECT_EQ(contentsOf(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "no temporary left behind";
}

// --- As another user ---

struct User
{
    uid_t uid;
    gid_t gid;
};

std::optional<User> nobody()
{
    // getpwnam returns a pointer to storage that a later call may overwrite, so the two ids are
    // copied out.
    const passwd* entry = ::getpwnam("nobody");
    if (!entry)
        return std::nullopt;
    return User { entry->pw_uid, entry->pw_gid };
}

// Runs the action in a child process as the user; returns its FileError
// message ("" for success).
std::string fileErrorAs(const User& user, const std::function<void()>& action)
{
    // The order matters: after setuid the process may no longer change its groups. Clearing the
    // supplementary groups keeps root's memberships from granting access the user would not have.
    return fileErrorInChild(
        [&] { return ::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0; },
        action);
}

// Fixture for cases where files belong to root or to nobody. The shared folder is 0777 without a
// sticky bit, so the system would let the user rename a file over even root's; a refusal therefore
// has to come from the save looking at the target itself.
class HostileFilesAsAnotherUser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so the bodies can rely on being
        // root and on user being filled in.
        if (::geteuid() != 0)
            GTEST_SKIP() << "these cases act as the user nobody, which only root may do; run the suite as "
                            "root (as CI does) to run them";
        const std::optional<User> found = nobody();
        if (!found)
            GTEST_SKIP() << "no user nobody on this system";
        user = *found;
    }
    // ASSERT_ macros return from the function they stand in, so this helper must be void, and a
    // failure here does not stop the calling test. statusOf returns a value and so uses EXPECT_.
    void ownedBy(const std::string& path, const User& owner, mode_t mode)
    {
        ASSERT_EQ(::chown(path.c_str(), owner.uid, owner.gid), 0);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }
    struct stat statusOf(const std::string& path)
    {
        struct stat status = {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        return status;
    }

    User user { 0, 0 };
    const User root { 0, 0 };
    SharedFolder folder;
};

TEST_F(HostileFilesAsAnotherUser, AFileTheUserMayNotWriteIsRefusedAndKept)
{
    // The first file is the user's own but lacks the write bit, the second gives others read
    // access only, and the third gives them none.
    const struct
    {
        const char* name;
        bool ownedByUser;
        mode_t mode;
    } cases[] = {
        { "read-only-own.sdk", true, 0444 },
        { "root-owned.sdk", false, 0644 },
        { "root-private.sdk", false, 0600 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file(c.name);
        writeText(path, "old");
        ownedBy(path, c.ownedByUser ? user : root, c.mode);
        EXPECT_EQ(
            fileErrorAs(user, [&] { writeFileSafely(path, newPuzzleText()); }), "Cannot create file " + path);
        // Read by the parent, which is still root, so the file with mode 0600 can be checked as
        // well.
        EXPECT_EQ(contentsOf(path), "old");
        const struct stat after = statusOf(path);
        EXPECT_EQ(after.st_uid, c.ownedByUser ? user.uid : root.uid) << "not taken over";
        EXPECT_EQ(after.st_mode & 07777, c.mode);
    }
}

TEST_F(HostileFilesAsAnotherUser, AFileOfAnotherUserThatWeMayWriteIsWrittenNotTakenOver)
{
    const std::string path = folder.file("shared.sdk");
    writeText(path, "old");
    ownedBy(path, root, 0666);
    // The user cannot give a file to root, so a new file put in this place would belong to nobody.
    // Keeping the owner means writing into the existing file.
    EXPECT_EQ(fileErrorAs(user, [&] { writeFileSafely(path, newPuzzleText()); }), "");
    EXPECT_EQ(contentsOf(path), newPuzzleText());
    const struct stat after = statusOf(path);
    EXPECT_EQ(after.st_uid, root.uid) << "the file still belongs to its owner";
    EXPECT_EQ(after.st_mode & 07777, 0666);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_F(HostileFilesAsAnotherUser, RootSavingOverAUsersFileLeavesItTheirs)
{
    const std::string path = folder.file("users.sdk");
    writeText(path, "old");
    ownedBy(path, user, 0640);
    // Runs in the test process itself and so as root; a file newly made by root would belong to
    // root unless its owner, group and mode were carried over.
    writeFileSafely(path, newPuzzleText());
    EXPECT_EQ(contentsOf(path), newPuzzleText());
    const struct stat after = statusOf(path);
    EXPECT_EQ(after.st_uid, user.uid);
    EXPECT_EQ(after.st_gid, user.gid);
    EXPECT_EQ(after.st_mode & 07777, 0640);
}

TEST_F(HostileFilesAsAnotherUser, AFolderTheUserMayNotEnterGivesTheMessagesWithTheName)
{
    fs::create_directories(folder.file("locked/inner"));
    const std::string inside = folder.file("locked/inner/puzzle.sdk");
    writeText(inside, newPuzzleText());
    // Only the outer folder is locked, but without the right to pass through it the user cannot
    // reach anything below, whatever the modes of inner and the puzzle.
    ownedBy(folder.file("locked"), root, 0700);
    EXPECT_EQ(
        fileErrorAs(user, [&] { writeFileSafely(inside, newPuzzleText()); }), "Cannot create file " + inside);
    EXPECT_EQ(fileErrorAs(user, [&] { readFileHead(inside); }), "Cannot open file " + inside);
    const std::string proposedIn = folder.file("locked/inner");
    EXPECT_EQ(fileErrorAs(user,
                  [&] {
                      SudokuForm form;
                      form.FormCreate(768);
                      form.FormActivate();
                      form.openPuzzleFile(inside);
                  }),
        "Cannot open file " + inside);
    // Only the absence of an exception is checked: the proposed name is dropped, and "" means that
    // the unreachable folder raised no error.
    EXPECT_EQ(fileErrorAs(user, [&] { (void)proposedSaveName(proposedIn); }), "");
}

} // namespace
} // namespace sudoku
