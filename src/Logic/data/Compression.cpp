/*
 * Packs and unpacks byte blocks with zlib. Both directions point a z_stream at the input, give it
 * to a guard that ends it on every exit, and turn an unexpected status into an exception through
 * Require. Compress needs one call into a buffer sized beforehand; Decompress collects chunks,
 * since a raw stream does not state its unpacked size.
 */
#include "Logic/data/Compression.h"

#include <array>
#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace {

/// A negative window size asks for a stream without header or checksum.
constexpr int kRawWindowBits = -MAX_WBITS;
constexpr int kMemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The stream only points at the input, which must outlive it. The zeroed allocator fields make
// zlib use its own.
z_stream StreamOver(std::span<const uint8_t> input) {
    z_stream stream{};
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

void Require(bool condition, const char* failure) {
    if (!condition) {
        throw std::runtime_error(failure);
    }
}

} // namespace

std::vector<uint8_t> Compression::Compress(std::span<const uint8_t> input) {
    z_stream stream = StreamOver(input);
    Require(
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK,
        "Cannot start compressing");
    const StreamGuard guard(&stream, deflateEnd);

    // The bound covers the worst case, so a single deflate call can finish the stream.
    std::vector<uint8_t> output(deflateBound(&stream, input.size()));
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    Require(deflate(&stream, Z_FINISH) == Z_STREAM_END, "Cannot compress the data");
    output.resize(stream.total_out);
    return output;
}

std::vector<uint8_t> Compression::Decompress(std::span<const uint8_t> input, size_t maxOutputSize) {
    z_stream stream = StreamOver(input);
    Require(inflateInit2(&stream, kRawWindowBits) == Z_OK, "Cannot start decompressing");
    const StreamGuard guard(&stream, inflateEnd);

    std::vector<uint8_t> output;
    std::array<uint8_t, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Each round offers an empty chunk, so a lack of progress means that the input ran out
        // before the stream's end.
        Require(status != Z_BUF_ERROR, "Compressed data is cut short");
        Require(status == Z_OK || status == Z_STREAM_END, "Compressed data is corrupt");
        // Checked before the chunk is appended, so output itself stays within the limit.
        Require(stream.total_out <= maxOutputSize, "Compressed data is too large");
        output.insert(output.end(), chunk.data(), stream.next_out);
    }
    return output;
}
