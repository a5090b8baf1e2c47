/*
 * Covers the way from a message to the bytes of a connection and back. GetSendStream writes a
 * two-byte length and then the body, which is the message type and its fields, encrypted if a
 * cipher is given. FrameBuffer takes received bytes in pieces and hands out whole bodies.
 * FitsInFrame has to agree with GetSendStream about the largest body, and the connection settings,
 * key included, come from a JSON file.
 */
#include <gmock/gmock.h>

#include "Logic/io/Bytes.h"
#include "Logic/io/Files.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/transport/Frames.h"
#include "Logic/messages/transport/NetworkSettings.h"
#include "support/TempFolder.h"

namespace {

using ByteList = std::vector<uint8_t>;

TEST(Frames, TheCipherIsAes128InCbcMode) {
    // The first block of the CBC example in NIST SP 800-38A. A whole block of padding follows it.
    const LogicEncryption cipher(AsText(*FromHex("2b7e151628aed2a6abf7158809cf4f3c")),
                                 AsText(*FromHex("000102030405060708090a0b0c0d0e0f")));
    const ByteList plain = *FromHex("6bc1bee22e409f96e93d7e117393172a");
    const ByteList sealed = cipher.Encrypt(plain);
    EXPECT_THAT(ToHex(sealed), testing::MatchesRegex("7649abac8119b246cee98e9b12e9197d.{32}"));
    EXPECT_EQ(cipher.Decrypt(sealed), plain);
    // The first block alone decrypts to text that ends in 0x2a, or 42, which cannot be a padding
    // length for 16-byte blocks.
    EXPECT_THROW(cipher.Decrypt(std::span(sealed).first(16)), std::runtime_error);
}

TEST(Frames, DecodeWhereverTheStreamIsSplit) {
    LogicMessageDisconnectForReason notice;
    notice.reason = 3;
    ByteList stream = GetSendStream(notice, std::nullopt);
    std::ranges::copy(GetSendStream(LogicMessageKeepAlive(), std::nullopt), std::back_inserter(stream));
    // The length counts the type and the fields but not itself: 6 is a two-byte type, 0x4E29, and
    // a four-byte reason. The second frame has a type and no fields.
    ASSERT_EQ(stream, (ByteList{6, 0, 0x29, 0x4E, 3, 0, 0, 0, 2, 0, 0x10, 0x27}));

    // The split visits each position, both ends included, so it also falls inside a length and
    // between the two frames.
    for (size_t split = 0; split <= stream.size(); ++split) {
        FrameBuffer buffer;
        std::vector<ByteList> bodies;
        for (const auto part : {std::span(stream).first(split), std::span(stream).subspan(split)}) {
            std::ranges::copy(part, buffer.FreeSpace().begin());
            // The bytes are copied into the free space first and then announced by their number.
            // An empty part announces zero bytes.
            buffer.OnBytesRead(part.size());
            // One read can complete both frames, so an if here would leave the second one in the
            // buffer.
            while (auto body = buffer.CheckForCompleteMessage()) {
                bodies.push_back(*body);
            }
        }
        EXPECT_EQ(bodies, (std::vector<ByteList>{{0x29, 0x4E, 3, 0, 0, 0}, {0x10, 0x27}})) << split;
    }
}

TEST(Frames, TheLargestPlainBodyIs65519Bytes) {
    const LogicEncryption cipher("0123456789abcdef", "0123456789abcdef");
    constexpr size_t kTypeAndFields = 2 + 4 + 1 + 4;
    LogicMessageCsvFile file;
    file.data.resize(65519 - kTypeAndFields);
    // 65519 bytes and one byte of padding make 4095 blocks of 16, and the length adds two bytes in
    // front.
    EXPECT_EQ(GetSendStream(file, cipher).size(), 2u + 65520u);
    EXPECT_TRUE(FitsInFrame(file, true));
    // At 65520 bytes the padding takes a whole extra block. The result is 65536 bytes, one more
    // than a two-byte length can express.
    file.data.push_back(0);
    EXPECT_THROW(GetSendStream(file, cipher), std::runtime_error);
    EXPECT_FALSE(FitsInFrame(file, true));
    // Without the cipher's padding, up to 65,533 bytes.
    EXPECT_TRUE(FitsInFrame(file, false));
    // 65533 bytes and the two of the length make 65535 for the whole frame.
    file.data.resize(65533 - kTypeAndFields);
    EXPECT_NO_THROW(GetSendStream(file, std::nullopt));
    EXPECT_TRUE(FitsInFrame(file, false));
    file.data.push_back(0);
    EXPECT_THROW(GetSendStream(file, std::nullopt), std::runtime_error);
    EXPECT_FALSE(FitsInFrame(file, false));
}

TEST(Frames, AMessageWithoutATypeIsRefusedByName) {
    EXPECT_THAT(
        [] { GetSendStream(LogicMessage(), std::nullopt); },
        testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Message LogicMessage does not have a valid type.")));
}

TEST(NetworkSettings, AFaultNamesTheFileButNotTheKey) {
    const TempFolder folder;
    const std::string good = R"({"hosts": ["a", "b", "c"], "ports": [1, 2], "key": "secret-secret-16",
                                 "iv": "0123456789abcdef", "handshake": 7})";
    Files::WriteAtomically(folder / "network.json", good);
    EXPECT_EQ(NetworkSettings::Load(folder / "network.json").Ports[1], 2);

    // Each pair damages the valid text in one place: two hosts instead of three, a port above
    // 65535, a key of 13 characters, a string that is not closed, and a negative handshake.
    const std::pair<std::string, std::string> faults[] = {
        {", \"c\"", ""}, {"[1,", "[70000,"}, {"-16", ""}, {"16\"", "16"}, {": 7", ": -7"}};
    for (const auto& [from, to] : faults) {
        // The replacement works on a fresh copy of the valid text, so faults do not add up. The
        // unclosed string breaks the JSON right at the key, where an error that quoted its input
        // would reveal it.
        Files::WriteAtomically(folder / "network.json", std::string(good).replace(good.find(from), from.size(), to));
        EXPECT_THAT([&] { NetworkSettings::Load(folder / "network.json"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(testing::HasSubstr("network.json"), Not(testing::HasSubstr("secret")))));
    }
}

} // namespace
