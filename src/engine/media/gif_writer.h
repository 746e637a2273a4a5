#pragma once

#include "engine/base/bytes.h"
#include "engine/render/picture/picture.h"

namespace Engine {

/// Builds an endlessly repeating GIF, dithered to one fixed palette.
class GifWriter {
public:
    GifWriter(int width, int height);

    /// A picture of another size is scaled to fit.
    void AddFrame(const Picture& picture, float seconds);
    Bytes Finish() const;

private:
    void WriteWords(std::initializer_list<int> words);
    void WriteBytes(std::initializer_list<uint8_t> bytes);

    int m_Width;
    int m_Height;
    Bytes m_File;
};

}
