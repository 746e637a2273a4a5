#pragma once

#include "engine/base/math/geometry.h"
#include "engine/object/event.h"
#include "engine/render/material.h"
#include "engine/render/sorting.h"

namespace Engine {

class DrawList;

/// The base of everything that cameras draw. It has one material for each of its slots.
class Renderer : public SortedComponent {
public:
    /// The box around it in the world.
    virtual Bounds GetBounds() const = 0;
    /// Whether a running camera has it in view. Nothing need be drawn for this.
    bool IsVisible() const;
    /// Raised late in each frame in which `IsVisible` changed, with the new value.
    Event<bool>& OnVisibilityChanged();

    int GetSlotCount() const;
    /// What the slot is drawn with; others may share it.
    Ref<Material> GetSharedMaterial(int slot = 0) const;
    std::vector<Ref<Material>> GetSharedMaterials() const;
    /// This renderer's own copy, made when first asked for, to change freely.
    Ref<Material> GetMaterial(int slot = 0);
    std::vector<Ref<Material>> GetMaterials();
    /// For every slot but those to which a mesh's recipe gave a material. None restores the
    /// default.
    void SetMaterial(Ref<Material> material);
    /// Slot by slot. A mesh draws its last sub-mesh again with each material that is left over.
    void SetMaterials(std::vector<Ref<Material>> materials) { m_Materials = std::move(materials); }

    /// Keeps exactly these renderers from the cameras: an overlay canvas draws them itself.
    static void SetOnOverlays(std::span<const Ref<Renderer>> renderers);
    /// Adds itself to the list of an overlay, or of a camera that sees its layer.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// In place of `Submit`, for a camera that does not.
    virtual void Skip() {}
    virtual int GetOwnSlotCount() const { return 1; }
    /// A material that the slot brings along, and the one to use when nothing else is said.
    virtual Ref<Material> GetOwnMaterial(int slot) const { return {}; }
    virtual Ref<Material> GetDefaultMaterial() const { return Material::Flat(); }

private:
    Ref<Material> m_Material;
    std::vector<Ref<Material>> m_Materials;
    Event<bool> m_OnVisibilityChanged;
    bool m_IsWatched = false;
    bool m_WasVisible = false;
    /// Its key among the running renderers, which keeps them in the order they were created.
    uint64_t m_Serial = 0;

    friend struct RendererHooks;

    LUM_TYPE(Renderer)
};

}
