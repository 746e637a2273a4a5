/*
 * Translates between layer names and numbers through a table read from layers.yaml on first use
 * and then kept, and builds masks on top of it. A layer that content names but the table lacks is
 * reported as a failure, while lookups from code give -1 or an empty string.
 */
#include "engine/scene/layers.h"

#include "engine/base/value.h"
#include "engine/content/content_folder.h"
#include "engine/content/yaml.h"

namespace Engine {
namespace {

int ReadNumber(const Node& node) {
    if (node.AsInt() < 0 || node.AsInt() >= Layers::Count)
        node.Fail("a layer's number is from 0 to 31");
    return node.AsInt();
}

const std::array<std::string, Layers::Count>& Names() {
    static const auto names = [] {
        std::array<std::string, Layers::Count> read;
        for (const Node& entry : Yaml::ParseFile(ContentFolder::Root() / "layers.yaml")) {
            std::string& name = read[ReadNumber(entry)];
            if (!name.empty())
                entry.Fail(fmt::format("that number belongs to '{}'", name));
            name = entry.GetKey();
        }
        return read;
    }();
    return names;
}

}

int Layers::FromName(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    // Unnamed layers are empty strings in the table, so an empty name would otherwise match the
    // first of them.
    return name.empty() || found == Names().end() ? -1 : int(found - Names().begin());
}

std::string Layers::NameOf(int layer) {
    return layer >= 0 && layer < Count ? Names()[layer] : "";
}

int Layers::Read(const Node& node) {
    // A number gets only a range check, so content can use a layer that has no name.
    const int layer = node.IsNumber() ? ReadNumber(node) : FromName(node.AsText());
    if (layer < 0)
        node.Fail(fmt::format("unknown layer '{}'; see content/layers.yaml", node.AsText()));
    return layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names)
        mask = mask | Of(Layers::FromName(name));
    return mask;
}

void LayerMask::Read(const Node& node, Reader& reader) {
    if (node.IsMap()) {
        node.AllowOnly({"except"});
        Read(node.Require("except"), reader);
        // The listed layers are read as a plain mask and then flipped: layers 3 and 5 give 0x28,
        // which becomes 0xFFFFFFD7.
        bits = ~bits;
        return;
    }
    bits = 0;
    for (const Node* layer : node.OneOrMany())
        bits |= layer->AsText() == "all" ? All.bits : Of(Layers::Read(*layer)).bits;
}

Value LayerMask::Write() const {
    return static_cast<int32_t>(bits);
}

}
