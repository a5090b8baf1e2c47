/*
 * Pins the digests of the table files: how a file name becomes a key, which bytes of a file count,
 * and how the digests combine into one.
 */
#include <gtest/gtest.h>

#include "Logic/data/CsvHashes.h"
#include "Logic/io/Bytes.h"
#include "support/logic/TestTables.h"

namespace {

TEST(CsvHashes, NamesAreKeyedByTheStartOfTheirDigest) {
    EXPECT_EQ(MD5Helper::Calculate32BitHash(""), -645128748);
}

TEST(CsvHashes, DigestsCoverLineEndingsButNotTheByteOrderMark) {
    TestTables().Load();
    const auto files = TestTables().Install();
    for (auto& [name, text] : files->Texts) {
        text = "";
    }
    // The literal is split because a hex escape swallows all hex digits after it, and a, b and c
    // are hex digits.
    files->Texts["zones.csv"] =
        "\xEF\xBB\xBF"
        "abc";

    // The 26 empty files cancel each other out.
    const CsvHashes hashes;
    const int32_t key = MD5Helper::Calculate32BitHash("zones.csv");
    EXPECT_EQ(ToHex(hashes.OverallMD5), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(hashes.FilenameHashToMD5Map.at(key), hashes.OverallMD5);
    EXPECT_EQ(hashes.FilenameHashToFilenameMap.at(key), "zones.csv");
    EXPECT_FALSE(files->IsOpen());

    files->Texts["zones.csv"] = "abc\r\n";
    EXPECT_EQ(CsvHashes().OverallMD5, MD5Helper::getMD5Hash(AsBytes("abc\r\n")));
    // A listed file that is absent is an error, unlike an empty one.
    files->Texts.erase("zones.csv");
    EXPECT_THROW(CsvHashes(), std::runtime_error);
}

} // namespace
