/*
 * Holds the pixel work of a picture: making, addressing, scaling, cropping, laying one over
 * another, and converting to and from premultiplied colour. Pixels lie row by row from the top
 * without gaps, which the index arithmetic and the byte view depend on. Pasting, cropping and
 * overlaying share one clipped loop and differ in how two pixels combine.
 */
#include "engine/render/picture/picture.h"

#include <stb_image_resize.h>

namespace Engine {

namespace {

// `GetBytes` and `Scaled` treat the pixels as four packed channels of a byte each.
static_assert(sizeof(Color32) == 4);

// A product of two shares of 255, rounded to the nearest: 128 and 128 give 64, and 255 leaves the
// other value unchanged.
uint8_t Multiply(int a, int b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

// Colours are weighted by what each layer contributes. White at alpha 128 over opaque black leaves
// black a share of 127, so alpha is 255 and each channel 128.
Color32 Over(Color32 top, Color32 below) {
    const int belowShare = Multiply(below.a, 255 - top.a);
    const int alpha = top.a + belowShare;
    // Both are fully transparent, and the mix would divide by 0.
    if (alpha == 0)
        return below;
    const auto mix = [&](int upper, int lower) {
        return static_cast<uint8_t>((upper * top.a + lower * belowShare + alpha / 2) / alpha);
    };
    return Color32(mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), alpha);
}

/// Combines the pixels where `from`, with its top left at (left, top), lies over `into`. The rows
/// are clipped once, so that no pixel needs a check of its own.
template <class Combine>
void CombineAt(Picture& into, const Picture& from, int left, int top, Combine combine) {
    const int firstX = std::max(left, 0);
    const int endX = std::min(into.GetWidth(), left + from.GetWidth());
    const int endY = std::min(into.GetHeight(), top + from.GetHeight());
    if (firstX >= endX)
        return;
    const std::span<Color32> to = into.GetPixels();
    const std::span<const Color32> source = from.GetPixels();
    for (int y = std::max(top, 0); y < endY; ++y) {
        Color32* row = to.data() + size_t(y) * into.GetWidth();
        // Shifted by `left` so that one x serves both rows: with left at -5, x 0 reads source
        // column 5.
        const Color32* fromRow = source.data() + size_t(y - top) * from.GetWidth() - left;
        for (int x = firstX; x < endX; ++x)
            row[x] = combine(fromRow[x], row[x]);
    }
}

}

Picture::Picture(int width, int height, Color32 fill) : m_Width(width), m_Height(height) {
    // Checked first, as a negative side would turn into a huge count. A side of 0 is allowed and
    // gives an empty picture.
    if (width < 0 || height < 0)
        throw std::invalid_argument(fmt::format("A picture cannot be {} x {}", width, height));
    m_Pixels.assign(static_cast<size_t>(width) * height, fill);
}

size_t Picture::IndexOf(int x, int y) const {
    // x needs its own check, since one past the width would silently land in the next row.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        throw std::out_of_range(
            fmt::format("Pixel ({}, {}) is outside {} x {}", x, y, m_Width, m_Height));
    return static_cast<size_t>(y) * m_Width + x;
}

std::span<const uint8_t> Picture::GetBytes() const {
    return {reinterpret_cast<const uint8_t*>(m_Pixels.data()), m_Pixels.size() * sizeof(Color32)};
}

Picture Picture::Scaled(int width, int height) const {
    Picture scaled(width, height);
    if (IsEmpty() || scaled.IsEmpty())
        return scaled;
    constexpr int Channels = 4, AlphaChannel = 3;
    // Strides of 0 mean packed rows. Naming the alpha channel weights colours by alpha, so
    // transparent pixels do not tint the edges.
    stbir_resize_uint8_generic(GetBytes().data(), m_Width, m_Height, 0,
                               reinterpret_cast<uint8_t*>(scaled.m_Pixels.data()), width, height, 0,
                               Channels, AlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return scaled;
}

Picture Picture::Cropped(int x, int y, int width, int height) const {
    Picture part(width, height);
    // Pasting at the negated corner brings pixel (x, y) to (0, 0), and the clipping leaves the
    // rest transparent.
    part.Paste(*this, -x, -y);
    return part;
}

void Picture::Paste(const Picture& other, int x, int y) {
    CombineAt(*this, other, x, y, [](Color32 top, Color32) { return top; });
}

void Picture::Overlay(const Picture& other, int x, int y) {
    CombineAt(*this, other, x, y, Over);
}

void Picture::FlipVertically() {
    const auto row = [this](int y) { return m_Pixels.begin() + static_cast<size_t>(y) * m_Width; };
    // Stops at the middle: of 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < m_Height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(m_Height - 1 - y));
}

void Picture::Premultiply() {
    for (Color32& pixel : m_Pixels) {
        if (pixel.a != 255)
            pixel = Color32(Multiply(pixel.r, pixel.a), Multiply(pixel.g, pixel.a),
                            Multiply(pixel.b, pixel.a), pixel.a);
    }
}

Color32 Picture::Unpremultiplied(Color32 pixel) {
    // At alpha 0 there is no colour to recover and nothing to divide by; at 255 nothing changes.
    if (pixel.a == 0 || pixel.a == 255)
        return pixel;
    const auto whole = [alpha = int(pixel.a)](int channel) {
        // 64 at alpha 128 becomes 128. A channel above its alpha, as 200 at 100, would pass 255
        // and is capped.
        return static_cast<uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
    };
    return Color32(whole(pixel.r), whole(pixel.g), whole(pixel.b), pixel.a);
}

// Does not restore exactly what `Premultiply` rounded away: 100 at alpha 1 became 0 and stays 0.
void Picture::Unpremultiply() {
    for (Color32& pixel : m_Pixels)
        pixel = Unpremultiplied(pixel);
}

}
