// A comic post's content: other players write it.

#include "engine/base/json.h"
#include "fuzz/fuzz_target.h"
#include "hub/comics/comic.h"

using namespace Engine;
using namespace Hub::ComicCreation;

namespace {

std::vector<Bytes> ComicExamples() {
    Comic comic;
    comic.name = "The Big Picnic";
    // A new comic already has one panel, so only the second has to be added.
    comic.panels[0]->backgroundAssetKey = "park";
    comic.panels[0]->elements.push_back(
        std::make_shared<ComicElement>(ComicElementType::SpeechBubble, Vector2{0.3f, 0.7f}, 15,
                                       1.2f, true, "bubble_round", "Hello <b>there</b>!"));
    comic.panels.push_back(std::make_shared<ComicPanel>());
    comic.panels[1]->backgroundType = AssetReferenceType::Picture;
    comic.panels[1]->elements.push_back(std::make_shared<ComicElement>(
        ComicElementType::Image, Vector2{0.5f, 0.5f}, -90, 0.5f, false, "emoji_apple", ""));
    // The second example is a comic with no panels at all, an edge that the first doesn't reach.
    return {ToBytes(ComicToJson(comic)), ToBytes(R"({"name":"","panels":[]})")};
}

}

// Input that is refused with a JsonError is a normal outcome; another exception would end the run
// as a failure. A comic that is accepted must hold no null panel or element, since code that draws
// it would follow those pointers.
LUMTREE_FUZZ_TARGET(comic, ComicExamples) {
    try {
        const Comic comic = JsonToComic(ViewAsText(data));
        for (const auto& panel : comic.panels)
            if (!panel || std::ranges::any_of(panel->elements, [](const auto& e) { return !e; }))
                abort();
        JsonToComic(ComicToJson(comic));
    } catch (const JsonError&) {
    }
}
