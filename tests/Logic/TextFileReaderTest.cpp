/*
 * Checks how text is split into lines and decoded, including malformed bytes, which become U+FFFD.
 */
#include <gmock/gmock.h>

#include "Logic/TextFileReader.h"
#include "Logic/io/Files.h"
#include "support/TempFolder.h"
#include "support/logic/FailsWith.h"

namespace {

using namespace std::string_literals;

TEST(TextFileReader, ReadsLinesWhateverEndsThem) {
    const TempFolder folder;
    Files::WriteAtomically(folder / "a.csv", "one\r\ntwo\rthree\n\nfive");
    StreamTextFileReader reader;
    EXPECT_THAT([&] { reader.open(folder / "missing.csv"); }, FailsWith("missing.csv"));

    // The same reader has to work after a failed `open`.
    reader.open(folder / "a.csv");
    for (const char* line : {"one", "two", "three", "", "five"}) {
        EXPECT_EQ(reader.readLine(), line);
    }
    EXPECT_EQ(reader.readLine(), std::nullopt);
}

TEST(TextFileReader, DecodesByTheByteOrderMark) {
    // The `s` suffix keeps the zero bytes inside the literals. The UTF-32 mark begins with the
    // UTF-16 one, so a decoder has to try the longer first.
    for (const std::string& bytes : {"é\n"s, "\xEF\xBB\xBFé\n"s, "\xFF\xFE\xE9\0\n\0"s, "\xFE\xFF\0\xE9\0\n"s,
                                     "\xFF\xFE\0\0\xE9\0\0\0\n\0\0\0"s}) {
        EXPECT_EQ(TextReader(bytes).ReadToEnd(), "é\n");
    }
    EXPECT_EQ(TextReader("x\xFFy\xC3").ReadToEnd(), "x\uFFFDy\uFFFD");
    // Ends in half a UTF-16 unit.
    EXPECT_EQ(TextReader("\xFF\xFEx\0y"s).ReadToEnd(), "x\uFFFD");
}

} // namespace
