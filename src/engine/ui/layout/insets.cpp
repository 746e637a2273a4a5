/*
 * Reads insets from content, expanding a two-item list here and leaving other forms to the
 * reader's `Vector4`.
 */
#include "engine/ui/layout/insets.h"

#include "engine/content/reader.h"
#include "engine/object/describe.h"

namespace Engine {

void Insets::Read(const Node& node, Reader& reader) {
    if (node.IsList() && node.size() == 2) {
        // [8, 4] gives 8 at the left and right, 4 at the top and bottom.
        left = right = node[0].AsFloat();
        top = bottom = node[1].AsFloat();
        return;
    }
    const auto sides = reader.Read<Vector4>(node);
    *this = {sides.x, sides.y, sides.z, sides.w};
}

}
