/*
 * Checks two conversions to text by example: durations with their display options, and bytes in a
 * numbered code page.
 */
#include <gtest/gtest.h>

#include "client_lib/ClientUtils.h"
#include "client_lib/CodePages.h"

namespace {

TEST(ClientUtils, FormatsDurations) {
    ClientUtils::dayString = "d";
    ClientUtils::hourString = "h";
    ClientUtils::minString = "m";
    ClientUtils::secString = "s";
    constexpr int32_t kDay = 86400;
    // Parts that are shown keep their trailing space unless seconds end the text. 3725 seconds are
    // 1 h, 2 min and 5 s, shown as "1h 02m " because seconds are dropped from an hour up, unless
    // Entire is set. Entire shows them even where ShowSeconds is false.
    const struct {
        int32_t Seconds;
        bool ShowSeconds, Condense, Entire;
        const char* Text;
    } cases[] = {
        {0, true, false, false, "0s"},
        {45, false, false, true, ""},
        {120, true, false, false, "2m "},
        {120, false, false, true, "2m 00s"},
        {125, true, false, false, "2m 05s"},
        {3725, true, false, false, "1h 02m "},
        {kDay + 60, true, false, false, "1d 01m "},
        {kDay + 5, true, false, true, "1d 00h 00m 05s"},
        {kDay + 3725, true, true, false, "1d 01h "},
        {3 * kDay + 3725, true, true, false, "3d "},
        {3 * kDay + 3725, false, true, true, "3d 05s"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ClientUtils::getFormattedTime(test.Seconds, test.ShowSeconds, test.Condense, test.Entire), test.Text);
    }
}

TEST(CodePages, DecodeToUtf8OrThrow) {
    using ByteList = std::vector<uint8_t>;
    EXPECT_EQ(DecodeCodePage(ByteList{0x80, 0xE9}, 1252), "€é");
    EXPECT_EQ(DecodeCodePage(ByteList{0xE9, 0}, 1200), "é");
    // In UTF-8, code page 65001, 0xE9 opens a sequence of three bytes, so alone it is incomplete.
    EXPECT_THROW(DecodeCodePage(ByteList{0xE9}, 65001), std::runtime_error);
    EXPECT_THROW(DecodeCodePage(ByteList{'a'}, -3), std::runtime_error);
}

} // namespace
