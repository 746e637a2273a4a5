#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class Material;
}

namespace Tellmoor::MagicCarpetRide {

/// A short grey-and-tint pulse of the rider's material when it is hit.
class CharacterDamageEffect : public Behaviour {
public:
    Color tintColor = Color::Red;
    float grayscaleAmount = 0.5f;
    float colorAmount = 0.6f;
    Ref<Material> material;

    void PlayPulse(float startDelay);
    void StopPulse();

private:
    void OnStart() override;

    LUM_TYPE(CharacterDamageEffect)
};

/// An added glow that swells and fades in turn while the rider is safe.
class CharacterHighlightEffect : public Behaviour {
public:
    float startValue = 0;
    float endValue = 1;
    Color highlightColor = Color::White;
    /// Plays after the first; negative is endless.
    int repeatTotal = 1;
    /// Seconds of one swell and fade.
    float repeatDuration = 0.5f;
    Ref<Material> material;

    void PlayLoop();
    void StopLoop();

private:
    void OnStart() override;

    LUM_TYPE(CharacterHighlightEffect)
};

/// A one-shot burst round the rider at a hit; its animation ends it.
class CharacterDamageBorder : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Animator> currentAnimator;

    void Pause() override;
    void Resume() override;
    void OnAnimEventPlayComplete() { Destroy(GetObject()); }

    LUM_TYPE(CharacterDamageBorder)
};

}
