#include "engine/platform/Files.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {
std::string Read(const std::filesystem::path& path) {
    std::string text;
    EXPECT_TRUE(Files::ReadAll(path, text)) << path;
    return text;
}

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
        _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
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
    std::filesystem::create_directories(target / "inside");
    EXPECT_THROW(Files::WriteAtomic(target, "content"), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
    EXPECT_EQ(EntryCount(folder.Path()), 1u);  // no temporary file left
}

TEST(FilesTest, AWriteUnderAFileThrows) {
    TempFolder folder;
    Files::WriteAtomic(folder / "plain", "x");
    EXPECT_THROW(Files::WriteAtomic(folder / "plain/child.txt", "y"), std::runtime_error);
    EXPECT_EQ(Read(folder / "plain"), "x");
}

TEST(FilesTest, AWriteThatFailsPartWayLeavesTheOldFileIntact) {
    TempFolder folder;
    const auto file = folder / "save.dat";
    Files::WriteAtomic(file, "old content");
    const std::string big(256 * 1024, 'x');
    {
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
    EXPECT_THROW(Files::Append(folder / "logs", "onto a folder"), std::runtime_error);
}

TEST(FilesTest, ReadExistsAndDelete) {
    TempFolder folder;
    const auto file = folder / "f.txt";
    std::string text = "unchanged";
    EXPECT_FALSE(Files::ReadAll(file, text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_FALSE(Files::Delete(file));
    Files::WriteAtomic(file, "here");
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
}

TEST(FilesTest, KeepAsideFindsAFreeName) {
    TempFolder folder;
    const auto file = folder / "Skins.dat";
    const std::vector<std::string> expected = {"Skins.dat.unreadable", "Skins.dat.unreadable.2", "Skins.dat.unreadable.3"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Files::WriteAtomic(file, "bad " + std::to_string(i));
        const auto kept = Files::KeepAside(file);
        EXPECT_FALSE(Files::Exists(file));
        EXPECT_EQ(kept, folder / expected[i]);
        EXPECT_EQ(Read(kept), "bad " + std::to_string(i));
    }
    EXPECT_THROW(Files::KeepAside(folder / "missing"), std::exception);
}
