#include <gtest/gtest.h>

#include "Logic/io/Files.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace {

TEST(Files, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
    const TempFolder folder;
    const auto path = folder / "new/kept.txt";
    EXPECT_FALSE(Files::TryRead(path));
    Files::WriteAtomically(path, "old");

    {
        const FullDisk disk;
        EXPECT_THROW(Files::WriteAtomically(path, "more than there is room for"), std::system_error);
    }
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "new"), {}), 1);
}

TEST(Files, APlainNameCannotLeaveItsFolder) {
    using namespace std::string_view_literals;
    EXPECT_TRUE(Files::IsPlainName("globals.csv"));
    for (const auto name : {""sv, "."sv, ".."sv, "../a"sv, "a\\b"sv, "c:a"sv, "a\0b"sv}) {
        EXPECT_FALSE(Files::IsPlainName(name)) << name;
    }
}

} // namespace
