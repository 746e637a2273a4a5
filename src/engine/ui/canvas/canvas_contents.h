#pragma once

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/ui_batcher.h"

namespace Engine {

class Mask;

/// The running graphics of one canvas from back to front, each with what its ancestors do to it.
/// Inner canvases that sort by themselves are left out. Good only while no game code runs.
class CanvasContents {
public:
    enum class Role {
        Paint,
        /// The graphic's shape, as a step in opening or closing a mask.
        MaskShape,
        /// The whole canvas as such a step, for a mask that is inverted.
        MaskAll,
    };

    struct Entry {
        Graphic* graphic = nullptr;
        Role role = Role::Paint;
        Matrix4 toCanvas;
        CanvasGroup::Effect effect;
        /// False below a canvas that lets the pointer through.
        bool isReachable = true;
        uint32_t firstLimit = 0;
        uint32_t limitCount = 0;
        MaskStep mask;
    };

    explicit CanvasContents(const Canvas& canvas);

    const std::vector<Entry>& GetEntries() const { return m_Entries; }
    const std::vector<HalfPlane>& GetLimits() const { return m_Limits; }
    /// The sides of the masks around an entry, in the canvas's space.
    std::span<const HalfPlane> GetLimits(const Entry& entry) const {
        return std::span(m_Limits).subspan(entry.firstLimit, entry.limitCount);
    }

private:
    void AddObject(const SceneObject& object, Entry state);
    void AddChildren(const SceneObject& object, const Entry& state);
    void AddMasked(const SceneObject& object, const Mask& mask, Entry state);
    void AddMaskStep(Entry state, Role role, MaskStep step);
    void Narrow(Entry& state, const Rect& window);

    std::vector<Entry> m_Entries;
    std::vector<HalfPlane> m_Limits;
};

}
