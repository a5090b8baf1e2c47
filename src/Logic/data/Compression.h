#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// Raw DEFLATE of whole blocks, the form in which snapshots, replays, data files and checksum dumps travel.
class Compression {
public:
    Compression() = delete;

    static constexpr size_t kMaxOutputSize = size_t{64} << 20;

    static std::vector<uint8_t> Compress(std::span<const uint8_t> input);
    /// Throws for a stream that is corrupt, cut short, or would give more than that many bytes.
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> input, size_t maxOutputSize = kMaxOutputSize);
};
