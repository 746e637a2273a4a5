#pragma once

#include "engine/content/node.h"

#include <filesystem>

namespace Engine {

/// What the root element of an SVG file says, read without drawing it.
struct SvgHeader {
    /// In the drawing's own units.
    float width = 0;
    float height = 0;
    /// A map of its `data-` attributes, without the prefix. Numbers that are separated by commas or
    /// blanks become a list.
    Node settings;

    /// Throws when the file is no SVG or has no size.
    static SvgHeader Read(const std::filesystem::path& file);
};

}
