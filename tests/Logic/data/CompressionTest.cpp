/*
 * Checks that compression round-trips and that decompression refuses truncated, malformed and
 * oversized input, each with its own message.
 */
#include <algorithm>
#include <random>

#include <gmock/gmock.h>

#include "Logic/data/Compression.h"
#include "support/logic/FailsWith.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(Compression, RoundTripsAnySize) {
    for (const size_t size : {0, 1, 16384, 100000}) {
        Bytes bytes(size);
        EXPECT_EQ(Compression::Decompress(Compression::Compress(bytes)), bytes);
        std::ranges::generate(bytes, std::mt19937(1));
        EXPECT_EQ(Compression::Decompress(Compression::Compress(bytes)), bytes);
    }
}

TEST(Compression, ReadsARawStreamOnlyIfItIsWhole) {
    const Bytes storedBlock = {0x01, 0x02, 0x00, 0xFD, 0xFF, 7, 9};
    EXPECT_THAT(Compression::Decompress(storedBlock), testing::ElementsAre(7, 9));
    // Each proper prefix has to fail, the empty one included, so a cut stream cannot pass for
    // shorter data.
    for (size_t size = 0; size < storedBlock.size(); ++size) {
        EXPECT_THAT([&] { Compression::Decompress(std::span(storedBlock).first(size)); }, FailsWith("cut short"));
    }
    EXPECT_THAT([] { Compression::Decompress(Bytes{0xFF, 0xFF}); }, FailsWith("corrupt"));
}

TEST(Compression, RefusesABomb) {
    // Zeros shrink well, so a small input unpacks to one byte over the limit.
    const Bytes bomb = Compression::Compress(Bytes(Compression::kMaxOutputSize + 1));
    EXPECT_THAT([&] { Compression::Decompress(bomb); }, FailsWith("too large"));
}

} // namespace
