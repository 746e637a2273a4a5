/*
 * Puts pictures on the stage's two screens and keeps a flag of whether the local player is inside
 * the stage's volume, switched by the overlap callbacks.
 */
#include "world/stage/events_markers.h"

#include "engine/render/renderer.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"

LUM_DESCRIBE(World::EventsMarkers, Engine::Behaviour,
             Fields(StageLook, FocusLook, OnStage, OffStage, StageLeft, StageRight, CouchLeft,
                    CouchRight, ScreenLeft, ScreenRight),
             Watched(LocalPlayerOnStage))

namespace World {

void EventsMarkers::SetLeftScreenImage(Ref<Texture> texture) {
    ScreenLeft->GetMaterial()->SetTexture(texture);
}

void EventsMarkers::SetRightScreenImage(Ref<Texture> texture) {
    ScreenRight->GetMaterial()->SetTexture(texture);
}

// Colliders that aren't the local player's leave the flag alone, so it speaks for this client's
// player only.
void EventsMarkers::OnOverlapBegin(Ref<Collider> other) {
    if (IslandPlayer::IsLocalPlayer(other))
        LocalPlayerOnStage = true;
}

void EventsMarkers::OnOverlapEnd(Ref<Collider> other) {
    if (IslandPlayer::IsLocalPlayer(other))
        LocalPlayerOnStage = false;
}

}
