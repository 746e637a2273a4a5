/*
 * Builds the slides and finds the motion manager and audio player that the HUD and its controls
 * share; a slide is only returned, and runs once its caller adds it to a manager.
 */
#include "minigames/fennick/hud_slides.h"

#include "minigames/fennick/game_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"

namespace Fennick {

using namespace Dudu;

Ref<MotionManager> HudSlides::MotionsOf(Component& component) {
    return component.GetObject()->GetOrAddComponent<MotionManager>();
}

void HudSlides::PlayFrom(Component& component, std::string_view name, float volume) {
    Ref<AudioPlayer> player = component.GetComponent<AudioPlayer>();
    // The game's player is a fallback only for a component with none of its own; an own player
    // that lacks the sound stays silent.
    if (!player) {
        if (const Ref<SuperColliderGameManager> manager = SuperColliderGameManager::Instance())
            player = manager->audioPlayer;
    }
    if (player && player->HasAudio(name))
        player->PlayAudio(name, volume);
}

MotionPtr HudSlides::Slide(Component& owner, Ref<RectTransform> rect, Vector2 target,
                           MotionTiming timing, std::string_view sound) {
    const auto motion = MakeMotion<AnchoredPositionMotion>(timing, target, rect);
    motion->useUnscaledTime = true;
    if (!sound.empty()) {
        // The sound plays after the delay, when the viewed text may be gone, so the callback holds
        // its own copy.
        const std::string name(sound);
        const Ref<Component> self(&owner);
        motion->onStart = {self, [self, name] { PlayFrom(*self, name, WhooshVolume); }};
    }
    return motion;
}

void HudSlides::PlaceAt(Ref<RectTransform> rect, Vector2 position) {
    if (rect)
        rect->SetAnchoredPosition(position);
}

}
