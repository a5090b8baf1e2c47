/*
 * Checks that files are replaced in one step, that failures report their real cause, and that a
 * plain name cannot lead out of a folder. FullDisk and TempFolder set up the failures and hold
 * only within their scope.
 */
#include <gmock/gmock.h>

#include "Logic/io/Files.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace {

TEST(Files, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
    const TempFolder folder;
    // The folder "new" does not exist yet; the write has to make it.
    const auto path = folder / "new/kept.txt";
    EXPECT_FALSE(Files::TryRead(path));
    Files::WriteAtomically(path, "old");

    {
        const FullDisk disk;
        EXPECT_THROW(Files::WriteAtomically(path, "more than there is room for"), std::system_error);
    }
    EXPECT_EQ(Files::Read(path), "old");
    // One entry means that the failed write also removed its file aside.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "new"), {}), 1);
}

TEST(Files, AWriteThatCannotStartNamesTheCause) {
    const TempFolder folder;
    // The file aside, which the writer makes first, cannot be made.
    std::filesystem::create_directories(folder / "blocked.txt.new/inside");
    // A directory occupies the first side file's name. In the second case 254 characters would fit
    // a common limit of 255, but not with ".new" added.
    const std::pair<std::filesystem::path, const char*> causes[] = {
        {folder / "blocked.txt", "File exists"},
        {folder / std::string(254, 'n'), "File name too long"},
    };
    for (const auto& [path, cause] : causes) {
        try {
            Files::WriteAtomically(path, "text");
            ADD_FAILURE() << path << " was written";
        } catch (const std::system_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(cause));
            // A later error from using the unopened file must not hide the first one.
            EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("Bad file descriptor")));
        }
    }
}

TEST(Files, APlainNameCannotLeaveItsFolder) {
    using namespace std::string_view_literals;
    EXPECT_TRUE(Files::IsPlainName("globals.csv"));
    // The sv suffix keeps the length, so the zero byte inside the last name is tested too.
    for (const auto name : {""sv, "."sv, ".."sv, "../a"sv, "a\\b"sv, "c:a"sv, "a\0b"sv}) {
        EXPECT_FALSE(Files::IsPlainName(name)) << name;
    }
}

} // namespace
