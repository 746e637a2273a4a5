#pragma once

#include "engine/content/node.h"
#include "engine/render/mesh/recipe/facets.h"

namespace Engine::Recipe {

/// One colour, or a gradient from the bottom up.
using Paint = std::vector<Color>;

/// The colour names in force at one place of a recipe, and the copy that is being made there.
class Painter {
public:
    /// `varies` is set whenever a colour depends on the copy.
    explicit Painter(bool& varies) : m_Varies(&varies) {}

    void SetCopy(int index, int seed);
    /// Reads a `colors` map. Names that are only defaults give way to those already in force.
    void Define(const Node& names, bool areDefaults);

    /// `stripes` and `bands`, which follow the shape's own axis.
    void PaintPattern(const Node& shape, Facets& facets) const;
    /// `color`, `top` and `tint`, which follow the height once the shape is turned.
    void PaintByHeight(const Node& shape, Facets& facets) const;

    /// How many stripes or bands the shape asks for under `key`; 1 for none.
    static int CountPattern(const Node& shape, std::string_view key);
    /// How many rows the shape's gradient or bands need.
    int CountRows(const Node& shape) const;

private:
    Paint Read(const Node& node) const;
    Paint ReadName(const Node& node) const;

    std::map<std::string, Paint, std::less<>> m_Names;
    int m_CopyIndex = 0;
    int m_CopySeed = 0;
    bool* m_Varies;
};

}
