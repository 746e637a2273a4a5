#include "engine/ui/text/distance_field.h"

namespace Engine {

namespace {

/// The outline is drawn this many times finer than the field.
constexpr int Fineness = 2;
constexpr float Far = 1e9f;

/// Squared distances to the nearest marked cell, by the lower envelope of parabolas.
class DistanceGrid {
public:
    DistanceGrid(int width, int height, float initial)
        : m_Width(width), m_Height(height), m_Cells(width * height, initial),
          m_Line(std::max(width, height)), m_Roots(m_Line.size()), m_Borders(m_Line.size() + 1) {}

    float& At(int x, int y) { return m_Cells[y * m_Width + x]; }

    void Spread() {
        for (int x = 0; x < m_Width; ++x)
            SpreadAlong(&At(x, 0), m_Width, m_Height);
        for (int y = 0; y < m_Height; ++y)
            SpreadAlong(&At(0, y), 1, m_Width);
    }

private:
    float FindCrossing(int first, int second) const {
        const float rise = m_Line[second] - m_Line[first] + (second * second - first * first);
        return rise / (2 * (second - first));
    }

    void SpreadAlong(float* cells, int stride, int count) {
        for (int i = 0; i < count; ++i)
            m_Line[i] = cells[i * stride];

        constexpr float Endless = std::numeric_limits<float>::infinity();
        int last = 0;
        m_Roots[0] = 0;
        m_Borders[0] = -Endless;
        for (int i = 1; i < count; ++i) {
            while (FindCrossing(m_Roots[last], i) <= m_Borders[last])
                --last;
            m_Borders[last + 1] = FindCrossing(m_Roots[last], i);
            m_Roots[++last] = i;
        }
        m_Borders[last + 1] = Endless;

        for (int i = 0, part = 0; i < count; ++i) {
            while (m_Borders[part + 1] < i)
                ++part;
            const int root = m_Roots[part];
            cells[i * stride] = m_Line[root] + (i - root) * (i - root);
        }
    }

    int m_Width;
    int m_Height;
    std::vector<float> m_Cells;
    std::vector<float> m_Line;
    std::vector<int> m_Roots;
    std::vector<float> m_Borders;
};

/// A partly covered pixel tells how far the outline passes from its middle.
void MarkInk(const GlyphBitmap& bitmap, int margin, DistanceGrid& toInk, DistanceGrid& toPaper) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const uint8_t coverage = bitmap.coverage[y * bitmap.width + x];
            if (coverage == 0)
                continue;
            const float depth = coverage / 255.0f - 0.5f;
            toInk.At(x + margin, y + margin) = depth < 0 ? depth * depth : 0;
            toPaper.At(x + margin, y + margin) =
                coverage == 255 ? Far : (depth > 0 ? depth * depth : 0);
        }
    }
}

}

DistanceField DistanceField::Of(const Glyph& glyph) {
    constexpr int PixelsPerEm = TexelsPerEm * Fineness;
    constexpr int Margin = (ReachInTexels + 1) * Fineness;
    const GlyphBitmap bitmap = Fonts::Rasterize(glyph, PixelsPerEm);

    DistanceField field;
    field.left = static_cast<float>(bitmap.left - Margin) / PixelsPerEm;
    field.bottom = static_cast<float>(bitmap.bottom - Margin) / PixelsPerEm;
    field.width = (bitmap.width + 2 * Margin + Fineness - 1) / Fineness;
    field.height = (bitmap.height + 2 * Margin + Fineness - 1) / Fineness;

    DistanceGrid toInk(field.width * Fineness, field.height * Fineness, Far);
    DistanceGrid toPaper(field.width * Fineness, field.height * Fineness, 0);
    MarkInk(bitmap, Margin, toInk, toPaper);
    toInk.Spread();
    toPaper.Spread();

    field.values.reserve(field.width * field.height);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            float sum = 0;
            for (int part = 0; part < Fineness * Fineness; ++part) {
                const int fineX = x * Fineness + part % Fineness;
                const int fineY = y * Fineness + part / Fineness;
                sum += std::sqrt(toPaper.At(fineX, fineY)) - std::sqrt(toInk.At(fineX, fineY));
            }
            const float depth = sum / (Fineness * Fineness) / (ReachInTexels * Fineness);
            field.values.push_back(std::lround(std::clamp(0.5f + depth / 2, 0.0f, 1.0f) * 255));
        }
    }
    return field;
}

}
