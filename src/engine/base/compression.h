#pragma once

#include "engine/base/bytes.h"

#include <stdexcept>

namespace Engine {

/// The data is damaged, or unpacks to more than the caller allows.
struct CompressionError : std::runtime_error {
    using runtime_error::runtime_error;
};

constexpr size_t DefaultUnpackLimit = 256 << 20;

namespace GZip {

Bytes Compress(ByteSpan data);
Bytes Decompress(ByteSpan packed, size_t maxSize = DefaultUnpackLimit);

}

/// The zlib stream, as a PNG holds its pixels.
namespace Zlib {

/// At a level from 1, the quickest, to 9, the smallest.
Bytes Compress(ByteSpan data, int level);

}

/// The bare LZF stream, with no header.
namespace Lzf {

/// Nothing when the result would not be shorter than the input.
std::optional<Bytes> Compress(ByteSpan data);
/// Memory follows what the stream really produces, never `maxSize` itself.
Bytes Decompress(ByteSpan packed, size_t maxSize = DefaultUnpackLimit);

}

}
