#pragma once

#include "minigames/fennick/fennick_brand.h"
#include "minigames/framework/motion/ease.h"

namespace Dudu {
class MotionManager;
}

namespace Fennick {

/// The steps by which the HUD and its controls slide in and out, with the whoosh that goes
/// with them.
namespace HudSlides {

inline constexpr float WhooshVolume = 0.3f;

Ref<Dudu::MotionManager> MotionsOf(Component& component);
/// From the component's own audio player, or else the game's.
void PlayFrom(Component& component, std::string_view name, float volume);
/// Moves a rectangle to an anchored position; the sound plays as it starts.
Dudu::MotionPtr Slide(Component& owner, Ref<RectTransform> rect, Vector2 target,
                      Dudu::MotionTiming timing, std::string_view sound = {});
void PlaceAt(Ref<RectTransform> rect, Vector2 position);

}

}
