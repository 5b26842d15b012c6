#include "engine/files/Files.h"

#include "engine/storage/DataPaths.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class FilesTest : public testing_support::EngineTest {
protected:
    fs::path InData(const char* name) const { return DataDirectory() / name; }
};

TEST(Files, AcceptsOnlyPlainFileNames) {
    struct Row {
        std::string name;
        bool safe;
    };
    const Row rows[] = {
        {"playerData.vaultra", true},
        {".hidden", true},
        {"two..dots", true},
        {"clip 1.mp4", true},
        {std::string(255, 'a'), true},
        {"", false},
        {".", false},
        {"..", false},
        {"media/clip.mp4", false},
        {"/etc/passwd", false},
        {"..\\up", false},
        {"line\nbreak", false},
        {std::string("nul\0byte", 8), false},
        {std::string(256, 'a'), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Files::IsSafeFileName(row.name), row.safe);
    }
}

TEST_F(FilesTest, ResolvesRelativePathsOnlyWhenEveryPartIsSafe) {
    struct Row {
        const char* relative;
        bool accepted;
    };
    const Row rows[] = {
        {"brisel-cache.json", true}, {"media/promo/clip.mp4", true},
        {"../outside", false},       {"media/../../x", false},
        {"/absolute", false},        {"media//clip", false},
        {"media/", false},           {"", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.relative);
        auto result = Files::InPersistentData(row.relative);
        EXPECT_EQ(result.Ok(), row.accepted);
        if (row.accepted) {
            EXPECT_EQ(result.path, DataPaths::PersistentDataPath() / row.relative);
        } else {
            EXPECT_THAT(result.error, HasSubstr("unsafe"));
            EXPECT_TRUE(result.path.empty());
        }
    }
    EXPECT_EQ(Files::InStreamingAssets("brisel-cache.json").path,
              DataPaths::StreamingAssetsPath() / "brisel-cache.json");
}

TEST_F(FilesTest, WritesAndReadsBytesAsTheyAre) {
    std::string bytes("\0\x01\xff text\n", 9);
    ASSERT_TRUE(Files::Write(InData("blob.bin"), bytes).Ok());
    auto read = Files::Read(InData("blob.bin"));
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.bytes, bytes);
    ASSERT_TRUE(Files::Write(InData("blob.bin"), "short").Ok());
    EXPECT_EQ(Files::Read(InData("blob.bin")).bytes, "short");
}

TEST_F(FilesTest, ReadFailuresAreResultsNamingThePath) {
    ASSERT_TRUE(Files::CreateDirectory(InData("folder")).Ok());
    for (const char* name : {"missing.txt", "folder"}) {
        SCOPED_TRACE(name);
        auto read = Files::Read(InData(name));
        EXPECT_FALSE(read.Ok());
        EXPECT_THAT(read.error, HasSubstr(InData(name).string()));
        EXPECT_EQ(read.bytes, "");
    }
    EXPECT_FALSE(Files::Write(InData("absent/file.txt"), "x").Ok());
}

TEST_F(FilesTest, ReplacingAtomicallySwapsTheContentsAndLeavesNoStagingFile) {
    auto target = InData("save.json");
    ASSERT_TRUE(Files::ReplaceAtomically(target, "first").Ok());
    ASSERT_TRUE(Files::ReplaceAtomically(target, "second").Ok());
    EXPECT_EQ(Files::Read(target).bytes, "second");
    EXPECT_EQ(Files::List(DataDirectory()).names, std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, AReplaceInterruptedBeforeTheRenameLeavesTheOldFile) {
    auto target = InData("save.json");
    ASSERT_TRUE(Files::Write(target, "old").Ok());
    ASSERT_TRUE(Files::StageReplacement(target, "new").Ok());
    // The process stops here: readers still see the old file whole.
    EXPECT_EQ(Files::Read(target).bytes, "old");
    EXPECT_EQ(Files::Read(Files::StagingPath(target)).bytes, "new");
    // The next replace writes over the leftover staging file.
    ASSERT_TRUE(Files::ReplaceAtomically(target, "newer").Ok());
    EXPECT_EQ(Files::Read(target).bytes, "newer");
    EXPECT_FALSE(Files::Exists(Files::StagingPath(target)));
}

TEST_F(FilesTest, AFailedRenameKeepsTheOldTargetAndRemovesTheStagingFile) {
    // A folder with contents cannot be renamed over, so the rename itself fails.
    auto target = InData("occupied");
    ASSERT_TRUE(Files::CreateDirectory(target).Ok());
    ASSERT_TRUE(Files::Write(target / "keep.txt", "kept").Ok());
    auto result = Files::ReplaceAtomically(target, "new");
    EXPECT_FALSE(result.Ok());
    EXPECT_THAT(result.error, HasSubstr("replace"));
    EXPECT_EQ(Files::Read(target / "keep.txt").bytes, "kept");
    EXPECT_FALSE(Files::Exists(Files::StagingPath(target)));
}

TEST_F(FilesTest, AFailedStagingWriteLeavesTheOldFile) {
    auto target = InData("save.json");
    ASSERT_TRUE(Files::Write(target, "old").Ok());
    // A folder in the staging file's place makes the write fail.
    ASSERT_TRUE(Files::CreateDirectory(Files::StagingPath(target)).Ok());
    EXPECT_FALSE(Files::ReplaceAtomically(target, "new").Ok());
    EXPECT_EQ(Files::Read(target).bytes, "old");
}

TEST_F(FilesTest, DeletesFilesAndEmptyFoldersAndTreatsMissingOnesAsDone) {
    ASSERT_TRUE(Files::Write(InData("a.txt"), "a").Ok());
    EXPECT_TRUE(Files::Delete(InData("a.txt")).Ok());
    EXPECT_FALSE(Files::Exists(InData("a.txt")));
    EXPECT_TRUE(Files::Delete(InData("a.txt")).Ok());

    ASSERT_TRUE(Files::CreateDirectory(InData("full")).Ok());
    ASSERT_TRUE(Files::Write(InData("full") / "b.txt", "b").Ok());
    EXPECT_FALSE(Files::Delete(InData("full")).Ok());
    EXPECT_TRUE(Files::Exists(InData("full") / "b.txt"));
}

TEST_F(FilesTest, ListsAndCreatesFolders) {
    ASSERT_TRUE(Files::CreateDirectory(InData("media/promo")).Ok());
    EXPECT_TRUE(Files::CreateDirectory(InData("media/promo")).Ok());
    ASSERT_TRUE(Files::Write(InData("media") / "b.mp4", "b").Ok());
    ASSERT_TRUE(Files::Write(InData("media") / "a.mp4", "a").Ok());
    auto listing = Files::List(InData("media"));
    ASSERT_TRUE(listing.Ok()) << listing.error;
    EXPECT_EQ(listing.names, (std::vector<std::string>{"a.mp4", "b.mp4", "promo"}));

    auto missing = Files::List(InData("absent"));
    EXPECT_FALSE(missing.Ok());
    EXPECT_TRUE(missing.names.empty());
    EXPECT_FALSE(Files::CreateDirectory(InData("media") / "a.mp4").Ok());
}

} // namespace
} // namespace engine
