/*
 * Builds the file in memory: the constructor writes the header, the palette and the repeat block,
 * each AddFrame appends a timed, compressed picture, and Finish returns a copy with the end mark.
 * Pixels become palette indices by ordered dithering and are then packed with LZW. The palette and
 * the index arithmetic must stay in step: in both, blue changes fastest and red slowest.
 */
#include "engine/media/gif_writer.h"

namespace Engine {

namespace {

constexpr int RedLevels = 6;
constexpr int GreenLevels = 7;
constexpr int BlueLevels = 6;
constexpr int PaletteSize = 256;
constexpr int IndexBits = 8;
constexpr int ClearCode = PaletteSize;
constexpr int EndCode = ClearCode + 1;
constexpr int CodeLimit = 4096;
constexpr size_t MaxBlockSize = 255;

constexpr int DitherPattern[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

Bytes ToPaletteIndices(const Picture& picture) {
    Bytes indices;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        for (int x = 0; x < picture.GetWidth(); ++x) {
            const auto level = [&](int value, int levels) {
                // The pattern's push is at most 15 * 16 + 8 = 248, less than a whole step, so 0
                // and 255 stay exact. With 6 levels, 128 gives 640 plus the push: level 2 for
                // pattern values up to 7 and level 3 from 8 on, half of the pixels each.
                return (value * (levels - 1) + DitherPattern[y % 4][x % 4] * 16 + 8) / 255;
            };
            const Color32 color = picture.At(x, y);
            const int redAndGreen =
                level(color.r, RedLevels) * GreenLevels + level(color.g, GreenLevels);
            indices.push_back(uint8_t(redAndGreen * BlueLevels + level(color.b, BlueLevels)));
        }
    }
    return indices;
}

/// The format's LZW coding: each code names the longest run of indices that was seen before.
Bytes Compress(const Bytes& indices) {
    Bytes packed;
    uint32_t pending = 0;
    int pendingBits = 0;
    int nextCode = EndCode + 1;
    const auto emit = [&](int code) {
        pending |= uint32_t(code) << pendingBits;
        // The width follows the reader's table, which lags one entry behind: codes stay at 9 bits
        // until nextCode reaches 513.
        pendingBits += int(std::bit_width(unsigned(nextCode - 1)));
        for (; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
            packed.push_back(uint8_t(pending));
    };

    std::unordered_map<int, int> longerRuns;
    emit(ClearCode);
    // There must be at least one index. Four indices of 5 come out as the codes 256, 5, 258, 5,
    // 257, where 258 names the pair 5, 5.
    int run = indices.front();
    for (uint8_t index : std::span(indices).subspan(1)) {
        const auto [longer, isNew] = longerRuns.try_emplace(run << IndexBits | index, nextCode);
        if (!isNew) {
            run = longer->second;
            continue;
        }
        emit(std::exchange(run, index));
        // Codes have at most 12 bits, so the table starts afresh here. The clear code goes out
        // before the reset, still in the old width.
        if (++nextCode == CodeLimit) {
            emit(ClearCode);
            longerRuns.clear();
            nextCode = EndCode + 1;
        }
    }
    emit(run);
    // The reader adds one more entry after the last run, which can widen the end code.
    ++nextCode;
    emit(EndCode);
    packed.push_back(uint8_t(pending));
    return packed;
}

}

GifWriter::GifWriter(int width, int height)
    : m_Width(width), m_Height(height), m_File(ToBytes("GIF89a")) {
    if (std::min(width, height) < 1 || std::max(width, height) > UINT16_MAX)
        throw std::invalid_argument("A GIF cannot have this size");
    constexpr uint8_t HasFullPalette = 0xF7;
    WriteWords({width, height});
    WriteBytes({HasFullPalette, 0, 0});
    const auto shade = [](int level, int levels) {
        // The 6 * 7 * 6 = 252 colours leave four entries over, which the remainder wraps round to
        // valid shades.
        return uint8_t(level % levels * 255 / (levels - 1));
    };
    for (int index = 0; index < PaletteSize; ++index) {
        WriteBytes({shade(index / BlueLevels / GreenLevels, RedLevels),
                    shade(index / BlueLevels, GreenLevels), shade(index, BlueLevels)});
    }
    constexpr char RepeatForever[] = "\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00";
    // std::end takes in the literal's closing zero, which serves as the block's terminator.
    m_File.insert(m_File.end(), std::begin(RepeatForever), std::end(RepeatForever));
}

void GifWriter::AddFrame(const Picture& picture, float seconds) {
    constexpr uint8_t Extension = 0x21;
    constexpr uint8_t FrameTiming = 0xF9;
    constexpr uint8_t ImageStart = 0x2C;
    WriteBytes({Extension, FrameTiming, 4, 0});
    // Times are in hundredths of a second, so 0.1 becomes 10. The zero word holds the unused
    // transparent index and the block's end.
    WriteWords({int(std::lround(seconds * 100)), 0});
    WriteBytes({ImageStart});
    WriteWords({0, 0, m_Width, m_Height});
    WriteBytes({0, IndexBits});

    const bool fits = picture.GetWidth() == m_Width && picture.GetHeight() == m_Height;
    const Bytes packed =
        Compress(ToPaletteIndices(fits ? picture : picture.Scaled(m_Width, m_Height)));
    for (ByteSpan rest = packed; !rest.empty();) {
        // A length byte leads each block, hence the limit of 255; a block of length 0 ends the
        // picture.
        const ByteSpan block = rest.first(std::min(rest.size(), MaxBlockSize));
        m_File.push_back(uint8_t(block.size()));
        m_File.insert(m_File.end(), block.begin(), block.end());
        rest = rest.subspan(block.size());
    }
    m_File.push_back(0);
}

Bytes GifWriter::Finish() const {
    // Working on a copy leaves the writer open for further frames.
    Bytes file = m_File;
    file.push_back(';');
    return file;
}

void GifWriter::WriteWords(std::initializer_list<int> words) {
    // Low byte first: 320 becomes 0x40, 0x01.
    for (int word : words)
        WriteBytes({uint8_t(word), uint8_t(word >> 8)});
}

void GifWriter::WriteBytes(std::initializer_list<uint8_t> bytes) {
    m_File.insert(m_File.end(), bytes);
}

}
