/*
 * Lets a screen's opening and closing drive other things: one component fires lists of wired
 * events, the other holds the local player still. Both subscribe to the open and close events of a
 * screen canvas.
 */
#include "hub/hud/screen_companions.h"

#include "ui/events/vyx_event.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(Hub::UIScreenEvents, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_OpenEvents, m_CloseEvents))
LUM_DESCRIBE(Hub::ScreenCanvasMovementDisabler, Engine::Behaviour)

namespace Hub {

void UIScreenEvents::OnCreate() {
    if (!m_ScreenCanvas)
        m_ScreenCanvas = GetComponent<vyxEventUI_ScreenCanvas>();
    m_ScreenCanvas->OnOpenScreenEvent.Add({this, [this] { StartRoutine(FireOpenEvents()); }});
    m_ScreenCanvas->OnCloseScreenEvent.Add({this, [this] { Fire(m_CloseEvents); }});
}

// The wait puts the open events one frame after the canvas reports its opening, while the close
// events fire at once.
Routine UIScreenEvents::FireOpenEvents() {
    co_await NextFrame();
    Fire(m_OpenEvents);
}

void UIScreenEvents::Fire(const std::vector<Ref<vyxEvent>>& events) {
    for (const Ref<vyxEvent>& event : events)
        if (event)
            event->FireEvent(this);
}

// The screen may already be showing when this starts, in which case its open event has been missed
// and the handler is run by hand.
void ScreenCanvasMovementDisabler::OnStart() {
    const auto canvas = GetComponent<vyxEventUI_ScreenCanvas>();
    canvas->OnOpenScreenEvent.Add(this, &Self::OnScreenCanvasOpen);
    canvas->OnCloseScreenEvent.Add(this, &Self::OnScreenCanvasClose);
    // A screen that is still in its opening transition is not `IsOpen` yet.
    if (canvas->GetCanvas()->IsEnabled())
        OnScreenCanvasOpen();
}

void ScreenCanvasMovementDisabler::OnScreenCanvasOpen() {
    if (const Ref<World::IslandPlayer> player = World::IslandManager::LocalPlayer())
        player->IsUncontrollable().Set(true, this);
    else
        Log::Warning("Couldn't acces the local player to disable movement on GUI open.");
}

// Passes the same `this` as the open handler, so that the release matches the hold it made.
void ScreenCanvasMovementDisabler::OnScreenCanvasClose() {
    if (const Ref<World::IslandPlayer> player = World::IslandManager::LocalPlayer())
        player->IsUncontrollable().Set(false, this);
    else
        Log::Warning("Couldn't acces the local player to enable movement on GUI close.");
}

}
