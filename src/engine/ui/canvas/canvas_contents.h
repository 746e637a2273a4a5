#pragma once

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/ui_batcher.h"

namespace Engine {

class Mask;

/// The running graphics of one canvas from back to front, each with what its ancestors do to it.
/// Inner canvases that sort by themselves are left out. Good only while no game code runs, or,
/// gathered for a watcher, until the watcher turns stale; the groups' effects are read afresh by
/// `ApplyGroups`.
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
        /// The nearest running group on or above it inside the canvas; -1 for none.
        int32_t group = -1;
        /// False below a canvas that lets the pointer through.
        bool isReachable = true;
        /// The graphic of a mask that does not show it.
        bool isHidden = false;
        uint32_t firstLimit = 0;
        uint32_t limitCount = 0;
        MaskStep mask;
    };

    /// Each object that is read carries the watcher, unless it is none.
    explicit CanvasContents(const Canvas& canvas, TreeWatch::Watcher watcher = 0);

    /// Gives every entry what the groups on and above it do now.
    void ApplyGroups(const Canvas& canvas);

    const std::vector<Entry>& GetEntries() const { return m_Entries; }
    const std::vector<HalfPlane>& GetLimits() const { return m_Limits; }
    /// The sides of the masks around an entry, in the canvas's space.
    std::span<const HalfPlane> GetLimits(const Entry& entry) const {
        return std::span(m_Limits).subspan(entry.firstLimit, entry.limitCount);
    }

private:
    struct Group {
        const CanvasGroup* group;
        int32_t outer;
    };

    void AddObject(const SceneObject& object, Entry state);
    void AddChildren(const SceneObject& object, const Entry& state);
    void AddMasked(const SceneObject& object, const Mask& mask, Entry state);
    void AddMaskStep(Entry state, Role role, MaskStep step);
    void Narrow(Entry& state, const Rect& window);

    std::vector<Entry> m_Entries;
    std::vector<HalfPlane> m_Limits;
    /// Outer ones first.
    std::vector<Group> m_Groups;
    TreeWatch::Watcher m_Watcher;
};

/// What a canvas keeps from one hit test to the next: its contents, until something that they
/// were gathered from changes, and its outer canvas, until the tree changes its shape.
class KeptContents {
public:
    KeptContents();
    ~KeptContents();
    KeptContents(const KeptContents&) = delete;
    KeptContents& operator=(const KeptContents&) = delete;

    /// Good only while no game code runs.
    const CanvasContents& Get(const Canvas& canvas);
    /// Counts the contents gathered afresh: while it stays, and nothing turned them stale, `Get`
    /// gives the same entries, with the groups' effects read anew.
    uint64_t GetGathering() const { return m_Gathering; }
    bool IsStale() const { return !m_Contents || TreeWatch::IsStale(m_Watcher); }

    Ref<Canvas> outer;
    /// The shape of the tree when `outer` was found; 0 before.
    uint64_t outerShape = 0;

private:
    TreeWatch::Watcher m_Watcher;
    std::optional<CanvasContents> m_Contents;
    uint64_t m_Gathering = 0;
};

}
