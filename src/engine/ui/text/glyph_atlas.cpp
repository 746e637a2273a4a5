/*
 * Turns glyphs and emoji into images on the device, each on its first request, and hands out the
 * stored result afterwards. Glyph fields share square pages that `PagePacker` fills, while each
 * emoji sequence gets an image of its own with mipmaps. Both stores are maps local to their
 * function whose entries stay put as they grow, so the references given out hold.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/base/text.h"
#include "engine/render/gpu/image.h"
#include "engine/ui/text/distance_field.h"

namespace Engine {

namespace {

constexpr int PageSize = 1024;

/// Fills pages row by row. A field's rim is empty, so neighbours need no gap.
class PagePacker {
public:
    AtlasGlyph Add(const DistanceField& field) {
        // A field 60 wide at x = 980 would reach 1040, past 1024, so it starts a new row under the
        // tallest field of this one.
        if (m_Next.x + field.width > PageSize) {
            m_Next = {0, m_Next.y + m_RowHeight};
            m_RowHeight = 0;
        }
        if (m_Pages.empty() || m_Next.y + field.height > PageSize)
            StartPage();

        m_Pages.back().Write({m_Next.x, m_Next.y, field.width, field.height}, field.values);
        constexpr float UvPerEm = static_cast<float>(DistanceField::TexelsPerEm) / PageSize;
        // The field's corner lies at (left, bottom) from the pen, so stepping back by that much
        // gives the pen's own coordinates, which may fall outside the field.
        const Vector2 pen =
            m_Next.ToFloat() / PageSize - Vector2(field.left, field.bottom) * UvPerEm;
        m_Next.x += field.width;
        m_RowHeight = std::max(m_RowHeight, field.height);
        return {&m_Pages.back(), pen, UvPerEm};
    }

private:
    void StartPage() {
        Gpu::Image& page = m_Pages.emplace_back();
        page.Allocate(PageSize, PageSize, Gpu::Image::Format::Coverage);
        page.Write({0, 0, PageSize, PageSize}, std::vector<uint8_t>(PageSize * PageSize));
        m_Next = {};
        m_RowHeight = 0;
    }

    // A list, because each `AtlasGlyph` points at its page and a vector would move the pages as it
    // grows.
    std::list<Gpu::Image> m_Pages;
    Vector2Int m_Next;
    int m_RowHeight = 0;
};

Picture DrawEmoji(std::string_view sequence) {
    if (auto picture = Picture::FromEmoji(sequence))
        return std::move(*picture);
    size_t firstLength = 0;
    Utf8::Next(sequence, firstLength);
    return Picture::FromEmoji(sequence.substr(0, firstLength)).value_or(Picture(1, 1));
}

}

const AtlasGlyph& GlyphAtlas::Get(const Glyph& glyph) {
    static PagePacker packer;
    static std::unordered_map<uint64_t, AtlasGlyph> known;
    const uint64_t key = uint64_t(glyph.file) << 32 | glyph.number;
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    return known.emplace(key, packer.Add(DistanceField::Of(glyph))).first->second;
}

const Gpu::Image& GlyphAtlas::GetEmoji(std::string_view sequence) {
    static std::map<std::string, Gpu::Image, std::less<>> known;
    const auto [entry, isNew] = known.try_emplace(std::string(sequence));
    if (isNew)
        entry->second.Upload(DrawEmoji(sequence), {.hasMipmaps = true});
    return entry->second;
}

}
