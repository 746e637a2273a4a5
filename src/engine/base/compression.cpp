/*
 * Packs and unpacks whole buffers in memory. GZip and zlib set up a stream each in their own way
 * and share one loop that runs it to its end, while LZF works in single calls on a buffer whose
 * size must be chosen beforehand. Unpacking reports damage and excess size as CompressionError.
 */
#include "engine/base/compression.h"

#define ZLIB_CONST
#include <zlib.h>
extern "C" {
#include <lzf.h>
}

namespace Engine {

namespace {

/// The largest window, plus the flag that asks for the GZip wrapper.
constexpr int GZipWindow = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;
constexpr size_t BlockSize = 16384;
constexpr const char* Damaged = "The compressed data is damaged";
constexpr const char* TooLarge = "The compressed data unpacks to more than is allowed";

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The caller initialises `stream` and ends it afterwards; `step` is deflate or inflate.
Bytes RunStream(z_stream& stream, int (*step)(z_stream*, int), int flush, ByteSpan input,
                size_t maxSize) {
    stream.next_in = input.data();
    stream.avail_in = uInt(input.size());
    Bytes output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        uint8_t block[BlockSize];
        stream.next_out = block;
        stream.avail_out = BlockSize;
        status = step(&stream, flush);
        // Input that stops short lands here too: inflate can make no further progress and returns
        // Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END)
            throw CompressionError(Damaged);
        output.insert(output.end(), block, stream.next_out);
        // Checked after each block, so the output passes the limit by at most one block before it
        // is dropped.
        if (output.size() > maxSize)
            throw CompressionError(TooLarge);
    }
    return output;
}

}

Bytes GZip::Compress(ByteSpan data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZipWindow, MemoryLevel,
                 Z_DEFAULT_STRATEGY);
    const StreamCloser closer(&stream, deflateEnd);
    return RunStream(stream, deflate, Z_FINISH, data, SIZE_MAX);
}

Bytes GZip::Decompress(ByteSpan packed, size_t maxSize) {
    z_stream stream{};
    inflateInit2(&stream, GZipWindow);
    // Ends the stream when RunStream throws as well.
    const StreamCloser closer(&stream, inflateEnd);
    return RunStream(stream, inflate, Z_NO_FLUSH, packed, maxSize);
}

Bytes Zlib::Compress(ByteSpan data, int level) {
    z_stream stream{};
    deflateInit(&stream, std::clamp(level, 1, 9));
    const StreamCloser closer(&stream, deflateEnd);
    return RunStream(stream, deflate, Z_FINISH, data, SIZE_MAX);
}

std::optional<Bytes> Lzf::Compress(ByteSpan data) {
    if (data.size() < 2)
        return std::nullopt;
    // One byte less than the input, so whatever fits is shorter. When it does not fit,
    // lzf_compress returns 0 and `packed` becomes empty.
    Bytes packed(data.size() - 1);
    packed.resize(
        lzf_compress(data.data(), unsigned(data.size()), packed.data(), unsigned(packed.size())));
    if (packed.empty())
        return std::nullopt;
    return packed;
}

Bytes Lzf::Decompress(ByteSpan packed, size_t maxSize) {
    if (packed.empty())
        return {};
    maxSize = std::min<size_t>(maxSize, INT32_MAX);
    // The stream does not tell its unpacked size, so the buffer doubles until it fits: 10 bytes
    // that unpack to 100 are tried with 20, 40, 80 and 160.
    for (size_t room = 2 * packed.size();; room *= 2) {
        Bytes data(std::min(room, maxSize));
        errno = 0;
        data.resize(lzf_decompress(packed.data(), unsigned(packed.size()), data.data(),
                                   unsigned(data.size())));
        if (!data.empty())
            return data;
        // E2BIG means that the buffer was too small; other errors would recur at any size.
        if (errno != E2BIG)
            throw CompressionError(Damaged);
        if (room >= maxSize)
            throw CompressionError(TooLarge);
    }
}

}
