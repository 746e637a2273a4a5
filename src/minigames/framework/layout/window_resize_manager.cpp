/*
 * Finds out about a new window size in two ways: by comparing the screen's size each frame, and by
 * comparing its own rectangle at the end of a frame in which that changed. Both lead to
 * ForceScreenDimensionsChange, which remembers the new sizes, calls the constraints and then
 * raises the event. The static instance is looked up on demand and again once it is doomed.
 */
#include "minigames/framework/layout/window_resize_manager.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Dudu::WindowResizeManager, Engine::Behaviour, Fields(onDimensionsChanged),
             Methods(ForceScreenDimensionsChange))

namespace Dudu {

Ref<WindowResizeManager> WindowResizeManager::Instance() {
    if (!s_Instance || s_Instance->IsDoomed())
        s_Instance = FindComponent<WindowResizeManager>(Search::SkipDoomed);
    return s_Instance;
}

void WindowResizeManager::Register(Ref<IWindowRelayoutable> constraint) {
    if (!IsAvailable())
        return;
    // IsAvailable has just refreshed s_Instance, so it can be used directly.
    auto& list = s_Instance->m_Relayoutables;
    // Empty entries must go before the sort, which reads the priority through each one. Equal
    // priorities keep their order of registration.
    std::erase(list, nullptr);
    list.push_back(constraint);
    std::ranges::stable_sort(list, std::greater(), [](Ref<IWindowRelayoutable> entry) {
        return entry->GetScreenDimensionChangePriority();
    });
}

void WindowResizeManager::Deregister(Ref<IWindowRelayoutable> constraint) {
    if (s_Instance)
        std::erase(s_Instance->m_Relayoutables, constraint);
}

void WindowResizeManager::ForceScreenDimensionsChange() {
    // The constraints measure their canvas, which would follow the window only later in the frame.
    Canvas::UpdateAll();
    // Remembered before the calls, so a check still waiting for the frame's end sees no difference
    // and does not lay out again.
    RememberSizes();
    // Goes through a copy, since a constraint may register or deregister others while it is laid
    // out.
    for (const Ref<IWindowRelayoutable>& constraint : std::vector(m_Relayoutables)) {
        if (constraint)
            constraint->ScreenDimensionsChanged();
    }
    onDimensionsChanged();
}

void WindowResizeManager::OnFrame() {
    if (Screen::GetSize() != m_ScreenDims)
        ForceScreenDimensionsChange();
}

void WindowResizeManager::OnRectChanged() {
    ComponentExtensions::WaitForFrameEnd(this, {this, &WindowResizeManager::RelayOutIfResized});
}

void WindowResizeManager::RememberSizes() {
    m_ScreenDims = Screen::GetSize();
    m_OwnSize = GetRect() ? GetRect()->GetSize() : Vector2();
}

void WindowResizeManager::RelayOutIfResized() {
    if (GetRect()->GetSize() != m_OwnSize)
        ForceScreenDimensionsChange();
}

}
