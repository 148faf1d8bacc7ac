/*
 * Exercises file reading, atomic writing, appending, removal and setting aside against real files
 * in a temporary folder per test. Failures are provoked with real obstacles, such as folders in
 * the way, a lowered file size limit, FIFOs and devices, and then both the error and what is left
 * on disk are checked. Counting the folder's entries afterwards shows whether a temporary file
 * stayed behind.
 */
#include "engine/platform/Files.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/OddFiles.h"
#include "tests/support/TempFolder.h"

namespace {
// Reads under the Save cap, whatever the test wrote.
std::string Read(const std::filesystem::path& path) { return Files::Read(path, Files::Kind::Save); }

// The message of the ReadError that reading `path` throws; empty (and a failure) when it reads.
std::string ReadFailure(const std::filesystem::path& path, Files::Kind kind, bool* missing = nullptr) {
    // Only a ReadError is caught; another exception type escapes and fails the test. ADD_FAILURE
    // does not return, so a read that succeeds goes on to the empty result below.
    try {
        Files::Read(path, kind);
        ADD_FAILURE() << path << " read without an error";
    } catch (const Files::ReadError& e) {
        // Written only when a ReadError arrives, so callers start the flag at the opposite of what
        // they expect.
        if (missing) *missing = e.Missing();
        return e.what();
    }
    return {};
}

// Counts direct children only: a folder adds one, however much it holds.
std::size_t EntryCount(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// Lowers the largest file this process may write, so that a write fails part way even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_old);
        // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write fail with an error that the code under test can report.
        _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _old;
        // Only the soft limit drops. The hard limit stays as it was, so the destructor can raise
        // the soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler, so the default action is never in force
        // while the limit is still low.
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    rlimit _old{};
    void (*_oldHandler)(int) = nullptr;
};
}  // namespace

TEST(FilesTest, WriteAtomicCreatesAndReplacesLeavingOnlyTheFile) {
    TempFolder folder;
    const auto file = folder / "save.dat";
    Files::WriteAtomic(file, "first");
    EXPECT_EQ(Read(file), "first");
    // The length is given because a plain literal would end at the embedded zero byte: 3 + 1 + 3 =
    // 7 bytes must come back, not 3.
    Files::WriteAtomic(file, std::string("sec\0ond", 7));
    EXPECT_EQ(Read(file), std::string("sec\0ond", 7));
    Files::WriteAtomic(file, "");
    EXPECT_EQ(Read(file), "");
    EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

TEST(FilesTest, WriteAtomicRemovesWhatKilledWritersLeftAndNothingElse) {
    TempFolder folder;
    const auto file = folder / "save.dat";
    // A writer that has ended (no process has a number this large), one that still runs (the
    // parent of the test), and files that merely look alike.
    const std::vector<std::string> left = {"save.dat.tmp-999999999"};
    // In order: a live process, a suffix that is not all digits, another file's name, and no
    // number at all.
    const std::vector<std::string> kept = {"save.dat.tmp-" + std::to_string(::getppid()), "save.dat.tmp-12x",
                                           "other.dat.tmp-999999999", "save.dat.tmp-"};
    for (const auto& name : left) Files::WriteAtomic(folder / name, "half");
    for (const auto& name : kept) Files::WriteAtomic(folder / name, "keep");
    Files::WriteAtomic(file, "whole");
    EXPECT_EQ(Read(file), "whole");
    for (const auto& name : left) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

TEST(FilesTest, WriteAtomicCreatesMissingFolders) {
    TempFolder folder;
    const auto file = folder / "a/b/c/deep.txt";
    Files::WriteAtomic(file, "deep");
    EXPECT_EQ(Read(file), "deep");
}

TEST(FilesTest, AWriteOntoAFolderThrowsAndLeavesItAlone) {
    TempFolder folder;
    const auto target = folder / "taken";
    // The inner folder makes the target non-empty, so its survival shows that the contents were
    // left alone too.
    std::filesystem::create_directories(target / "inside");
    EXPECT_THROW(Files::WriteAtomic(target, "content"), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
    EXPECT_EQ(EntryCount(folder.Path()), 1u);  // no temporary file left
}

TEST(FilesTest, AWriteUnderAFileThrows) {
    TempFolder folder;
    Files::WriteAtomic(folder / "plain", "x");
    // "plain" is a regular file, so the parent folder this path needs cannot be created.
    EXPECT_THROW(Files::WriteAtomic(folder / "plain/child.txt", "y"), std::runtime_error);
    EXPECT_EQ(Read(folder / "plain"), "x");
}

TEST(FilesTest, AWriteThatFailsPartWayLeavesTheOldFileIntact) {
    TempFolder folder;
    const auto file = folder / "save.dat";
    Files::WriteAtomic(file, "old content");
    const std::string big(256 * 1024, 'x');
    {
        // 256 KiB against a limit of 64 KiB: the write can start but not finish. The inner block
        // lifts the limit before the checks that follow.
        FileSizeLimit limit(64 * 1024);
        try {
            Files::WriteAtomic(file, big);
            FAIL() << "the write should have failed";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("save.dat"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(Read(file), "old content");
    EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

TEST(FilesTest, AppendAddsToTheEndAndCreatesWhatIsMissing) {
    TempFolder folder;
    const auto file = folder / "logs/errors.txt";
    Files::Append(file, "one\n");
    Files::Append(file, "two\n");
    Files::Append(file, "");
    EXPECT_EQ(Read(file), "one\ntwo\n");
    // "logs" exists as a folder by now, created by the first append.
    EXPECT_THROW(Files::Append(folder / "logs", "onto a folder"), std::runtime_error);
}

TEST(FilesTest, ReadExistsAndRemove) {
    TempFolder folder;
    const auto file = folder / "f.txt";
    bool missing = false;
    // A missing file shows up differently in each call: Read throws with Missing() true,
    // ReadIfPresent gives nullopt, Exists is false and Remove reports Missing without throwing.
    EXPECT_NE(ReadFailure(file, Files::Kind::Save, &missing).find("f.txt"), std::string::npos);
    EXPECT_TRUE(missing);
    EXPECT_EQ(Files::ReadIfPresent(file, Files::Kind::Save), std::nullopt);
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::Remove(file), Files::Removal::Missing);
    Files::WriteAtomic(file, "here");
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Files::ReadIfPresent(file, Files::Kind::Save), "here");
    EXPECT_EQ(Files::Remove(file), Files::Removal::Removed);
    EXPECT_FALSE(Files::Exists(file));
    // A link that leads nowhere is something there, and removing it removes the link.
    std::filesystem::create_symlink(folder / "nowhere", file);
    // std::filesystem::exists follows links and would say false here, so Exists has to look at the
    // link itself. Reading does follow it, finds no target and counts as absent.
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Files::ReadIfPresent(file, Files::Kind::Save), std::nullopt);
    EXPECT_EQ(Files::Remove(file), Files::Removal::Removed);
    // What cannot be removed says what and why, and stays.
    std::filesystem::create_directories(folder / "taken" / "inside");
    // The folder is not empty, which matters because std::filesystem::remove would delete an empty
    // one without complaint.
    try {
        Files::Remove(folder / "taken");
        ADD_FAILURE() << "a folder was removed as a file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("taken"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken" / "inside"));
}

// Only regular files are read, and only up to what their kind may weigh: a FIFO would block the
// game for good, a device or a huge file would fill its memory.
TEST(FilesTest, ReadRefusesAnythingButARegularFileOfItsKindsSizeWithoutBlocking) {
    TempFolder folder;
    OddFiles::Fifo(folder / "fifo");
    OddFiles::EndlessDevice(folder / "zero");
    std::filesystem::create_directories(folder / "folder");
    // 3 GiB; the 64-bit type is needed because 3 << 30 does not fit a 32-bit int.
    OddFiles::Sparse(folder / "huge", std::uint64_t{3} << 30);
    // One byte past the cap; together with the file of exactly MaxBytes further down, this pins
    // the limit as inclusive.
    OddFiles::Sparse(folder / "one over", Files::MaxBytes(Files::Kind::Save) + 1);
    struct Case {
        const char* name;
        Files::Kind kind;
        const char* reason;
    };
    const Case cases[] = {
        {"fifo", Files::Kind::Save, "a FIFO"},
        {"zero", Files::Kind::Preferences, "a character device"},
        {"folder", Files::Kind::Definition, "a folder"},
        {"huge", Files::Kind::Map, "more than a map may weigh"},
        {"one over", Files::Kind::Save, "more than a save may weigh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts true so that the check below proves the error cleared it: these entries exist,
        // they just cannot be read.
        bool missing = true;
        const std::string message = ReadFailure(folder / c.name, c.kind, &missing);
        EXPECT_NE(message.find((folder / c.name).string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_FALSE(missing);
        // Only absence becomes nullopt; something present but unreadable still throws, so callers
        // cannot mistake it for a missing file.
        EXPECT_THROW(Files::ReadIfPresent(folder / c.name, c.kind), Files::ReadError);
    }
    // At the cap it still reads, and a link to a regular file reads as the file.
    const std::string full(Files::MaxBytes(Files::Kind::Save), 's');
    Files::WriteAtomic(folder / "full", full);
    std::filesystem::create_symlink(folder / "full", folder / "link");
    EXPECT_EQ(Files::Read(folder / "link", Files::Kind::Save), full);
    // An error log cannot be appended to a FIFO either: no reader, no wait.
    EXPECT_THROW(Files::Append(folder / "fifo", "line\n"), std::runtime_error);
}

TEST(FilesTest, KeepAsideFindsAFreeName) {
    TempFolder folder;
    const auto file = folder / "Skins.dat";
    const std::vector<std::string> expected = {"Skins.dat.unreadable", "Skins.dat.unreadable.2", "Skins.dat.unreadable.3"};
    // Each round writes the file anew, because KeepAside moved the last one away. Earlier copies
    // stay, so round 0 takes ".unreadable", round 1 finds it taken and gets ".unreadable.2", and
    // round 2 gets ".unreadable.3".
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Files::WriteAtomic(file, "bad " + std::to_string(i));
        const auto kept = Files::KeepAside(file);
        EXPECT_FALSE(Files::Exists(file));
        EXPECT_EQ(kept, folder / expected[i]);
        EXPECT_EQ(Read(kept), "bad " + std::to_string(i));
    }
    // Any standard exception will do; the exact type is not pinned.
    EXPECT_THROW(Files::KeepAside(folder / "missing"), std::exception);
}
