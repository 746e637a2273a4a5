#pragma once

#include "engine/base/math/color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// RGBA pixels in memory, top row first, not premultiplied. It needs no graphics device.
class Picture {
public:
    /// The longest side that is decoded; a larger file is refused as damaged.
    static constexpr int MaxSize = 8192;

    Picture() = default;
    Picture(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

    /// From the bytes of a PNG, JPEG, GIF or BMP file; none for anything else or a damaged one.
    static std::optional<Picture> Decode(std::span<const uint8_t> bytes);
    /// From SVG text, at `scale` pixels for each unit of its own size.
    static std::optional<Picture> FromSvg(std::string_view text, float scale = 1);
    /// Why `FromSvg` refuses a text without drawing it, as one whose root is no `svg` element or
    /// gives it no width or height, or that holds another `svg` element; empty where it is drawn.
    static std::string FindSvgFault(std::string_view text);
    /// Any of those kinds, by the file's extension. Throws, naming the file.
    static Picture Load(const std::filesystem::path& file, float svgScale = 1);
    /// The size of a picture file other than SVG, without decoding it. Throws.
    static Vector2Int Measure(const std::filesystem::path& file);
    /// The side of a picture from the colour font.
    static constexpr int EmojiSize = 128;
    /// An `EmojiSize` square picture from the colour font; none if the font lacks it. Joined
    /// sequences, skin tones and flags are found too.
    static std::optional<Picture> FromEmoji(std::string_view emoji);
    /// Whether the font has the emoji, without drawing it.
    static bool HasEmoji(std::string_view emoji);
    /// A premultiplied pixel as it is with its colour whole.
    static Color32 Unpremultiplied(Color32 pixel);

    /// `quickly` packs it three times sooner, into a somewhat larger file of the same pixels.
    std::vector<uint8_t> EncodePng(bool quickly = false) const;
    /// Transparent pixels are laid over white. `quality` is 1 to 100.
    std::vector<uint8_t> EncodeJpeg(int quality = 75) const;

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    bool IsEmpty() const { return m_Pixels.empty(); }

    /// `y` counts from the top. Throws outside the picture.
    Color32& At(int x, int y) { return m_Pixels[IndexOf(x, y)]; }
    const Color32& At(int x, int y) const { return m_Pixels[IndexOf(x, y)]; }
    std::span<Color32> GetPixels() { return m_Pixels; }
    std::span<const Color32> GetPixels() const { return m_Pixels; }
    std::span<const uint8_t> GetBytes() const;

    Picture Scaled(int width, int height) const;
    /// What lies outside this picture comes out transparent.
    Picture Cropped(int x, int y, int width, int height) const;
    /// Replaces pixels with those of `other`, whose top left goes to (x, y).
    void Paste(const Picture& other, int x, int y);
    /// Like `Paste`, but blends by alpha.
    void Overlay(const Picture& other, int x, int y);
    void FlipVertically();
    void Premultiply();
    void Unpremultiply();

private:
    size_t IndexOf(int x, int y) const;

    int m_Width = 0;
    int m_Height = 0;
    std::vector<Color32> m_Pixels;
};

}
