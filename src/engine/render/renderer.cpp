/*
 * Tracks running renderers, offers them to each draw list and settles which material each slot
 * uses. Enabling and disabling add and remove a renderer from a shared map, which SubmitAll walks
 * for every list. Visibility is checked separately once a frame, and only for renderers whose
 * event someone has asked for. Materials stay shared until GetMaterial makes a private copy.
 */
#include "engine/render/renderer.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh/still_meshes.h"
#include "engine/render/rendering.h"
#include "engine/runtime/frame_loop.h"

LUM_DESCRIBE(Engine::Renderer, Engine::SortedComponent, Fields(m_Material, m_Materials))

namespace Engine {

namespace {

// Ordered by serial, so a renderer that is disabled and enabled again returns to its old place.
std::map<uint64_t, Renderer*> runningRenderers;
std::vector<Ref<Renderer>> watchedRenderers;
std::unordered_set<Ref<Renderer>> renderersOnOverlays;
uint64_t lastSerial = 0;

}

struct RendererHooks {
    static void SubmitAll(DrawList& list) {
        for (const auto& [serial, renderer] : runningRenderers) {
            if (list.GetView().layers.Contains(renderer->GetObject()->GetLayer()) &&
                !renderersOnOverlays.contains(renderer))
                Guarded([&] { renderer->Submit(list); });
            else
                renderer->Skip();
        }
        StillMeshes::Submit(list);
    }

    static void WatchVisibility() {
        std::erase(watchedRenderers, nullptr);
        // Walks a copy, because a handler may call OnVisibilityChanged on another renderer and
        // grow the list.
        for (const Ref<Renderer>& renderer : std::vector(watchedRenderers)) {
            // A handler earlier in this loop may have destroyed it.
            if (!renderer)
                continue;
            const bool isVisible = renderer->IsVisible();
            // Stores the new value before raising. As the old one starts false, a renderer already
            // in view raises true at its first check.
            if (std::exchange(renderer->m_WasVisible, isVisible) != isVisible)
                renderer->m_OnVisibilityChanged.RaiseGuarded(isVisible);
        }
    }
};

LUM_AT_LOAD(Rendering::AddCollector(&RendererHooks::SubmitAll))
LUM_FRAME_STEP(Draw, &RendererHooks::WatchVisibility)

void Renderer::SetOnOverlays(std::span<const Ref<Renderer>> renderers) {
    renderersOnOverlays = {renderers.begin(), renderers.end()};
}

void Renderer::OnCreate() {
    m_Serial = ++lastSerial;
    // A clone must not hang on to the private materials of its original.
    for (Ref<Material>& material : m_Materials) {
        // Only materials owned by another renderer are copied; the rest stay shared with the
        // original.
        if (material && material->GetOwner().As<Renderer>() && material->GetOwner() != this)
            material = material->Copy(this);
    }
}

void Renderer::OnEnable() {
    runningRenderers.emplace(m_Serial, this);
}

void Renderer::OnDisable() {
    runningRenderers.erase(m_Serial);
}

bool Renderer::IsVisible() const {
    // Disabling a watched renderer that was in view therefore raises false at the next check.
    if (!IsRunning())
        return false;
    const Bounds bounds = GetBounds();
    return std::ranges::any_of(Camera::GetAll(), [&](const Ref<Camera>& camera) {
        return camera->GetLayers().Contains(GetObject()->GetLayer()) &&
               camera->GetFrustum().Intersects(bounds);
    });
}

Event<bool>& Renderer::OnVisibilityChanged() {
    if (!std::exchange(m_IsWatched, true))
        watchedRenderers.push_back(this);
    return m_OnVisibilityChanged;
}

int Renderer::GetSlotCount() const {
    return std::max<int>(GetOwnSlotCount(), m_Materials.size());
}

Ref<Material> Renderer::GetSharedMaterial(int slot) const {
    // The slot's entry comes first, then the material it brings along, then `m_Material`, then the
    // default. A null entry falls through to the next.
    if (slot < std::ssize(m_Materials) && m_Materials.at(slot))
        return m_Materials[slot];
    if (const Ref<Material> own = GetOwnMaterial(slot))
        return own;
    return m_Material ? m_Material : GetDefaultMaterial();
}

Ref<Material> Renderer::GetMaterial(int slot) {
    const Ref<Material> current = GetSharedMaterial(slot);
    if (current->GetOwner() == this)
        return current;
    // New entries are null and keep resolving as before: asking for slot 2 of an empty list makes
    // three entries and fills only the last.
    m_Materials.resize(std::max<size_t>(m_Materials.size(), slot + 1));
    return m_Materials[slot] = current->Copy(this);
}

std::vector<Ref<Material>> Renderer::GetSharedMaterials() const {
    std::vector<Ref<Material>> materials;
    for (int slot = 0; slot < GetSlotCount(); ++slot)
        materials.push_back(GetSharedMaterial(slot));
    return materials;
}

std::vector<Ref<Material>> Renderer::GetMaterials() {
    for (int slot = 0; slot < GetSlotCount(); ++slot)
        GetMaterial(slot);
    return GetSharedMaterials();
}

void Renderer::SetMaterial(Ref<Material> material) {
    m_Material = material;
    // Cleared entries would otherwise hide `m_Material`. Those past the renderer's own slots stay:
    // with one own slot and three entries, only the first is cleared.
    std::fill_n(m_Materials.begin(), std::min<size_t>(m_Materials.size(), GetOwnSlotCount()),
                nullptr);
}

}
