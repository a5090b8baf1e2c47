/*
 * Pins the binary format shared by BinaryWriter and BinaryReader, along with the Guid and UTF-16
 * text helpers. Malformed lengths and data that ends early must throw rather than give a partial
 * value.
 */
#include <gtest/gtest.h>

#include "Logic/Text.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"

namespace {

using ByteList = std::vector<uint8_t>;

struct Sample {
    enum class Kind : uint8_t { First, Second };

    Kind Type{};
    int16_t Small = 0;
    std::string Name;
    std::optional<int32_t> Extra;
    std::vector<bool> Flags;

    // Reader and writer both run through this list, so its order is the wire order and the two
    // directions cannot drift apart.
    template <class Stream>
    void Fields(Stream& stream) {
        stream(Type, Small, Name, Extra, Flags);
    }
    bool operator==(const Sample&) const = default;
};

TEST(BinaryStream, OneFieldListServesBothDirections) {
    const Sample sample{Sample::Kind::Second, -2, "é", 0x01020304, {true, false}};
    // Numbers go low byte first. The string length counts bytes, so "é" has 2; the optional is
    // preceded by a presence byte, and the list by a four-byte count.
    const ByteList wire = {1, 0xFE, 0xFF, 2, 0xC3, 0xA9, 1, 4, 3, 2, 1, 2, 0, 0, 0, 1, 0};

    BinaryWriter writer;
    writer(sample);
    EXPECT_EQ(writer.Bytes(), wire);
    EXPECT_EQ(BinaryReader(wire).Read<Sample>(), sample);

    for (size_t cut = 0; cut < wire.size(); ++cut) {
        EXPECT_THROW(BinaryReader(std::span(wire).first(cut)).Read<Sample>(), std::runtime_error) << cut;
    }
}

TEST(BinaryStream, LongStringsTakeSevenBitsOfLengthAByte) {
    BinaryWriter writer;
    writer.WriteString(std::string(200, 'x'));
    // 200 = 1 * 128 + 72. The low seven bits come first, with the high bit set to say that more
    // follows: 72 + 128 = 0xC8, then 1.
    EXPECT_EQ(ByteList(writer.Bytes().begin(), writer.Bytes().begin() + 3), (ByteList{0xC8, 0x01, 'x'}));
    EXPECT_EQ(BinaryReader(writer.Bytes()).ReadString().size(), 200u);
}

TEST(BinaryStream, RefusesLengthsThatTheDataCannotHold) {
    // The first length is INT32_MAX with no data behind it; the second runs past five bytes.
    for (const ByteList& wire : {ByteList{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, ByteList{0x80, 0x80, 0x80, 0x80, 0x80, 0}}) {
        EXPECT_THROW(BinaryReader(wire).ReadString(), std::runtime_error);
    }
    for (const ByteList& wire : {ByteList{0xFF, 0xFF, 0xFF, 0x7F, 0}, ByteList{0xFF, 0xFF, 0xFF, 0xFF, 0}}) {
        EXPECT_THROW(BinaryReader(wire).ReadBlock(), std::runtime_error);
    }
}

TEST(Guid, ReadsOnlyTheHyphenatedFormAndWritesLowerCase) {
    EXPECT_EQ(Guid::TryParse("00112233-4455-6677-8899-AABBCCDDEEFF")->ToString(),
              "00112233-4455-6677-8899-aabbccddeeff");
    // The last text has the right length, but hyphens where digits belong.
    for (const char* text : {"", "00112233445566778899aabbccddeeff", "0011223g-4455-6677-8899-aabbccddeeff",
                             "--112233-4455-6677-8899-aabbccddeeff"}) {
        EXPECT_FALSE(Guid::TryParse(text)) << text;
    }
}

TEST(Text16, CountsUnitsAndNeverSplitsACodePoint) {
    EXPECT_EQ(Text16::Length("aé🚀"), 4u);
    // The rocket takes two units, so a cut at 3 would halve it and drops it whole.
    EXPECT_EQ(Text16::Cut("aé🚀", 3), "aé");
    EXPECT_EQ(Text16::Cut("aé🚀", 4), "aé🚀");
}

} // namespace
