#include "engine/base/compression.h"
#include "engine/render/picture/picture.h"
#include "engine/render/picture/svg_path.h"

#include <SDL_image.h>
#include <stb_image.h>

namespace {

/// The most that zlib is asked to pack a picture: more takes far longer for little.
constexpr int SmallestPacking = 6;
/// What the picture being written asks for.
thread_local int packing = SmallestPacking;

/// zlib packs a picture's rows several times faster than the writer's own packer does, to about
/// the same size: a shot of a wide screen took most of a second. The writer frees what it gets.
unsigned char* PackRows(unsigned char* data, int length, int* packedLength, int level) {
    const Engine::Bytes packed =
        Engine::Zlib::Compress(Engine::ByteSpan(data, size_t(length)), std::min(level, packing));
    auto* copy = static_cast<unsigned char*>(std::malloc(packed.size()));
    if (!copy)
        return nullptr;
    std::memcpy(copy, packed.data(), packed.size());
    *packedLength = int(packed.size());
    return copy;
}

}

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_ZLIB_COMPRESS PackRows
#include <stb_image_write.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

constexpr int Channels = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Picture CopyRows(const void* rows, int width, int height, size_t pitch) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<void*>(&picture.At(0, y)),
                    static_cast<const uint8_t*>(rows) + y * pitch, width * sizeof(Color32));
    return picture;
}

Surface RasteriseSvg(std::string_view text, int width) {
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!stream)
        return {nullptr, SDL_FreeSurface};
    Surface surface(IMG_LoadSizedSVG_RW(stream, width, 0), SDL_FreeSurface);
    SDL_RWclose(stream);
    return surface;
}

/// Where the first element starts, past the declaration, comments and a doctype ahead of it.
size_t FirstElement(std::string_view text) {
    size_t at = text.find('<');
    while (at != std::string_view::npos && at + 1 < text.size() &&
           (text[at + 1] == '?' || text[at + 1] == '!')) {
        const bool isComment = text.substr(at).starts_with("<!--");
        const size_t end = isComment ? text.find("-->", at + 4) : text.find('>', at);
        if (end == std::string_view::npos)
            return end;
        at = text.find('<', end);
    }
    return at;
}

/// The value of an attribute of the drawing's root element, read as the rasteriser reads it: a
/// name runs to a blank or `=`, its value is what stands between the next two quotes of a kind,
/// and the last of a name written twice is taken. `unreadable` where the root is no svg element.
std::optional<std::string_view> RootAttribute(std::string_view text, std::string_view name,
                                              bool& unreadable) {
    const size_t root = FirstElement(text);
    const size_t end = text.find('>', root);
    const char after = root + 4 < text.size() ? text[root + 4] : '\0';
    if (root == std::string_view::npos || end == std::string_view::npos ||
        text.substr(root, 4) != "<svg" ||
        !(std::isspace(static_cast<unsigned char>(after)) || after == '>' ||
          text.substr(root + 4, 2) == "/>")) {
        unreadable = true;
        return std::nullopt;
    }
    const std::string_view tag = text.substr(root + 4, end - root - 4);
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::optional<std::string_view> value;
    for (size_t at = 0; at < tag.size();) {
        while (at < tag.size() && isBlank(tag[at]))
            ++at;
        if (at == tag.size() || tag[at] == '/')
            break;
        const size_t nameStart = at;
        while (at < tag.size() && !isBlank(tag[at]) && tag[at] != '=')
            ++at;
        const std::string_view attribute = tag.substr(nameStart, at - nameStart);
        const size_t open = tag.find_first_of("\"'", at);
        if (open == tag.npos)
            break;
        const size_t close = tag.find(tag[open], open + 1);
        if (attribute == name)
            value = tag.substr(open + 1, close == tag.npos ? close : close - open - 1);
        if (close == tag.npos)
            break;
        at = close + 1;
    }
    return value;
}

/// Wider than any texture: whether such a drawing can be drawn at all is learnt by drawing it.
constexpr float LargestReadWidth = 1 << 14;

/// A number that fills the text, with "px" after it or nothing.
std::optional<float> Number(std::string_view text) {
    if (text.ends_with("px"))
        text.remove_suffix(2);
    float value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// Such a number that a drawing can be as wide as: more than 0, and no wider than any texture.
std::optional<float> Pixels(std::string_view text) {
    const std::optional<float> value = Number(text);
    if (!value || !(*value > 0) || !(*value <= LargestReadWidth))
        return std::nullopt;
    return value;
}

/// The viewBox's number at `index`, as written: none without a viewBox, and `unreadable` where it
/// has too few.
std::optional<std::string> ViewBoxNumber(std::string_view text, int index, bool& unreadable) {
    const std::optional<std::string_view> viewBox = RootAttribute(text, "viewBox", unreadable);
    if (!viewBox || unreadable)
        return std::nullopt;
    std::string numbers(*viewBox);
    std::ranges::replace(numbers, ',', ' ');
    std::istringstream words(numbers);
    std::string word;
    for (int at = 0; at <= index; ++at)
        words >> word;
    unreadable = !words;
    return word;
}

/// How wide the rasteriser takes a drawing to be, as it reads its root: the width in pixels, or
/// the viewBox's where the width is missing or a share. None for a width in other units.
std::optional<float> OwnWidth(std::string_view text) {
    bool unreadable = false;
    const std::optional<std::string_view> width = RootAttribute(text, "width", unreadable);
    if (unreadable)
        return std::nullopt;
    if (width && !width->ends_with('%'))
        return Pixels(*width);
    const std::optional<std::string> viewBoxWidth = ViewBoxNumber(text, 2, unreadable);
    return viewBoxWidth && !unreadable ? Pixels(*viewBoxWidth) : std::nullopt;
}

/// The name of the element or closing tag whose `<` is at `at`.
std::string_view ElementName(std::string_view text, size_t at) {
    const size_t start = at + (text.substr(at).starts_with("</") ? 2 : 1);
    const size_t end = text.find_first_of(" \t\r\n/>", start);
    return text.substr(start, end == std::string_view::npos ? end : end - start);
}

/// Whether the rasteriser's reader finds no svg element but the root at `root`, as it reads tags:
/// from a `<` to the next `>`, the name after any blanks and a `/`, and those that start with `!`
/// or `?` skipped, so that a comment ends at its first `>`. It takes a drawing's size from every
/// svg element that it finds, the last one's standing.
bool IsTheOnlySvg(std::string_view text, size_t root) {
    bool isRootRead = false;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        size_t name = at + 1;
        while (name < text.size() && std::isspace(static_cast<unsigned char>(text[name])))
            ++name;
        const bool isClosing = name < text.size() && text[name] == '/';
        const char after = name + 3 < text.size() ? text[name + 3] : '\0';
        if (!isClosing && text.substr(name, 3) == "svg" &&
            (std::isspace(static_cast<unsigned char>(after)) || after == '/' || after == '>' ||
             after == '\0')) {
            if (at != root)
                return false;
            isRootRead = true;
        }
        at = text.find('>', at);
        if (at == std::string_view::npos)
            break;
    }
    return isRootRead;
}

/// A length of the root as the rasteriser reads it: the number it starts with, or 0 where it
/// starts with none, and 0 for a share of the size, which the root has nothing to take it of.
/// Its unit only scales it.
float RootLength(std::string_view text) {
    size_t end = text.starts_with('-') || text.starts_with('+');
    const auto digits = [&] {
        const size_t start = end;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        return end > start;
    };
    bool hasDigits = digits();
    if (end < text.size() && text[end] == '.') {
        ++end;
        hasDigits = digits() || hasDigits;
    }
    if (!hasDigits)
        return 0;
    const size_t number = end;
    if (end + 1 < text.size() && (text[end] == 'e' || text[end] == 'E') && text[end + 1] != 'm' &&
        text[end + 1] != 'x') {
        ++end;
        end += end < text.size() && (text[end] == '-' || text[end] == '+');
        if (!digits())
            end = number;
    }
    if (text.substr(end).starts_with('%'))
        return 0;
    return std::strtof(std::string(text.substr(0, end)).c_str(), nullptr);
}

/// The size that the root gives a drawing along one axis, as the rasteriser takes it: its length,
/// or where that is none or 0 the viewBox's, or none (0), which leaves it to the shapes' bounds.
/// Where the root is written otherwise than the rasteriser can read, none is known.
std::optional<float> RootSize(std::string_view text, std::string_view name, int index) {
    bool unreadable = false;
    const std::optional<std::string_view> length = RootAttribute(text, name, unreadable);
    if (unreadable)
        return std::nullopt;
    if (length && RootLength(*length) != 0)
        return RootLength(*length);
    const std::optional<std::string> viewBoxLength = ViewBoxNumber(text, index, unreadable);
    if (unreadable)
        return std::nullopt;
    return viewBoxLength ? RootLength(*viewBoxLength) : 0;
}

/// Why the rasteriser draws nothing of a text, or would draw it otherwise than it says; empty where
/// it draws it. The rasteriser keeps what it parsed of a drawing that it finds no size for until
/// the program ends, and takes the size of a drawing from the last svg element in it, so a drawing
/// says its size in its root alone: where the root says none along an axis the rasteriser would
/// take it from how far the shapes reach, which is no size for shapes of no area.
std::string FindUndrawable(std::string_view text) {
    const size_t root = FirstElement(text);
    if (root == std::string_view::npos)
        return "it holds no element";
    if (ElementName(text, root) != "svg")
        return fmt::format("its root is <{}>, where a drawing's is <svg>", ElementName(text, root));
    if (!IsTheOnlySvg(text, root))
        return "it holds an <svg> other than its root, where a drawing is one svg element";
    for (const auto& [name, index] : {std::pair("width", 2), std::pair("height", 3)}) {
        const std::optional<float> size = RootSize(text, name, index);
        if (!size)
            return fmt::format("its root's {} or viewBox cannot be read", name);
        if (*size < 0)
            return fmt::format("its root gives it a {} below 0", name);
        if (*size == 0)
            return fmt::format("its root gives it no {}, in its width and height or viewBox", name);
    }
    return {};
}

int ScaledWidth(int width, float scale) {
    return std::max(1, static_cast<int>(width * scale + 0.5f));
}

void AppendBytes(void* vector, void* data, int size) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(vector);
    bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

}

std::optional<Picture> Picture::Decode(std::span<const uint8_t> bytes) {
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &channels) ||
        std::min(width, height) < 1 || std::max(width, height) > MaxSize)
        return std::nullopt;
    const std::unique_ptr<uint8_t, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, Channels),
        stbi_image_free);
    if (!pixels)
        return std::nullopt;
    return CopyRows(pixels.get(), width, height, width * sizeof(Color32));
}

std::string Picture::FindSvgFault(std::string_view svg) {
    return FindUndrawable(svg);
}

std::optional<Picture> Picture::FromSvg(std::string_view svg, float scale) {
    // What would draw nothing is not drawn, and a file of it is refused saying why.
    if (!FindUndrawable(svg).empty())
        return std::nullopt;
    // The rasteriser's own dashing strokes the last dash of a closed shape with the turns of
    // another line, which puts a wrong cap at its start and can throw a spike across the picture.
    const std::string text = CutSvgDashes(svg);
    // Drawn once at the width that the drawing's own size scales to, which the rasteriser rounds
    // up to whole pixels; a size that only drawing it tells is learnt by drawing it at that size.
    const std::optional<float> ownWidth = scale == 1 ? std::nullopt : OwnWidth(text);
    Surface surface = RasteriseSvg(
        text, ownWidth ? ScaledWidth(static_cast<int>(std::ceil(*ownWidth)), scale) : 0);
    if (surface && scale != 1 && !ownWidth)
        surface = RasteriseSvg(text, ScaledWidth(surface->w, scale));
    if (!surface || surface->w < 1 || surface->h < 1)
        return std::nullopt;
    return CopyRows(surface->pixels, surface->w, surface->h, surface->pitch);
}

Vector2Int Picture::Measure(const std::filesystem::path& file) {
    Vector2Int size;
    int channels = 0;
    if (!stbi_info(file.c_str(), &size.x, &size.y, &channels))
        throw std::runtime_error("this is not a picture, or is damaged");
    return size;
}

Picture Picture::Load(const std::filesystem::path& file, float svgScale) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error(fmt::format("Cannot read the picture {}", file.string()));
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    if (const std::string fault = file.extension() == ".svg" ? FindSvgFault(text) : "";
        !fault.empty())
        throw std::runtime_error(fmt::format("{} cannot be drawn: {}", file.string(), fault));
    std::optional<Picture> picture =
        file.extension() == ".svg"
            ? FromSvg(text, svgScale)
            : Decode({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    if (!picture)
        throw std::runtime_error(fmt::format("{} is not a picture, or is damaged", file.string()));
    return std::move(*picture);
}

std::vector<uint8_t> Picture::EncodePng(bool quickly) const {
    std::vector<uint8_t> bytes;
    packing = quickly ? 1 : SmallestPacking;
    if (!IsEmpty())
        stbi_write_png_to_func(AppendBytes, &bytes, m_Width, m_Height, Channels, m_Pixels.data(),
                               0);
    return bytes;
}

std::vector<uint8_t> Picture::EncodeJpeg(int quality) const {
    Picture opaque(m_Width, m_Height, Color32(255, 255, 255, 255));
    opaque.Overlay(*this, 0, 0);
    std::vector<uint8_t> bytes;
    stbi_write_jpg_to_func(AppendBytes, &bytes, m_Width, m_Height, Channels, opaque.m_Pixels.data(),
                           quality);
    return bytes;
}

}
