/*
 * Collects the lines asked for during a frame and shows them with a pool of line renderers under
 * one kept object. One frame step hands the pending lines to the pool and another empties the
 * list, so a line must be drawn again each frame to stay.
 */
#include "engine/render/debug_lines.h"

#include "engine/render/line_renderer.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
};

std::vector<Line> pending;
/// Kept through scene loads, with one band for each line drawn at once so far.
Ref<SceneObject> root;

void ShowPending() {
    // Nothing is created until the first line. Once the root exists the function goes on without
    // lines, to switch off old bands.
    if (pending.empty() && !root)
        return;
    if (!root) {
        root = SceneObject::Create("Debug Lines");
        Scenes::Keep(root);
    }
    // Must include the inactive, so that bands switched off earlier are used again.
    std::vector<Ref<LineRenderer>> bands =
        root->GetComponentsInChildren<LineRenderer>(Search::WithInactive);
    while (bands.size() < pending.size()) {
        const auto band = SceneObject::Create("Line", root)->AddComponent<LineRenderer>();
        band->SetInWorldSpace(true);
        band->SetWidth(DebugLines::Width);
        bands.push_back(band);
    }
    // After a frame of 5 lines, a frame of 2 sets the first two bands and disables the other
    // three.
    for (size_t i = 0; i < bands.size(); ++i) {
        const bool used = i < pending.size();
        bands[i]->SetEnabled(used);
        if (!used)
            continue;
        bands[i]->SetPoints({pending[i].from, pending[i].to});
        bands[i]->SetColor(pending[i].color);
    }
}

}

LUM_FRAME_STEP(Cameras, &ShowPending)
LUM_FRAME_STEP(FrameEnd, [] { pending.clear(); })

void DebugLines::Draw(Vector3 from, Vector3 to, Color color) {
    pending.push_back({from, to, color});
}

size_t DebugLines::GetCount() {
    return pending.size();
}

size_t DebugLines::GetShownCount() {
    if (!root)
        return 0;
    const std::vector<Ref<LineRenderer>> bands =
        root->GetComponentsInChildren<LineRenderer>(Search::WithInactive);
    // Reflects the last `ShowPending`, not lines drawn since.
    return size_t(std::ranges::count_if(bands, [](const auto& band) { return band->IsEnabled(); }));
}

}
