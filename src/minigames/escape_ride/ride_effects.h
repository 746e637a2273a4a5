#pragma once

#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Material;
class SpriteRenderer;
}

namespace Dudu::Gorvane::EscapeQuelmont {

using namespace Lumtree;

/// The two values of the sprite material by which the bike and the rider are tinted.
namespace TintProperty {
inline constexpr char ADD_COLOR[] = "_AddColor";
inline constexpr char ADD_STRENGTH[] = "_AddStrength";
}

/// Sprites shown through copies of their materials, so that a tint leaves the shared materials
/// alone; the sprites show `defaultMaterial` again once it goes.
class TintedSprites {
public:
    void Take(const std::vector<Ref<SpriteRenderer>>& renderers, Ref<Material>& defaultMaterial,
              const Ref<Tracked>& owner);
    void ShowCopies();
    void Show(const Ref<Material>& material);
    void SetFloat(const char* name, float value);
    void SetColor(const char* name, Color color);
    void Release(const Ref<Material>& defaultMaterial);

private:
    std::vector<std::pair<Ref<SpriteRenderer>, Ref<Material>>> m_Copies;
};

/// The damaged bike's red pulse, four times as fast once the damage is critical.
class MotorbikeDamageEffect : public Behaviour, public IPauseable {
public:
    /// The damage factor, 0 to 1.
    float amount = 0;
    float criticalLimit = 0.75f;
    /// Radians.
    float position = 0;
    /// Radians a second.
    float pulseSpeed = 0.1f;
    float pulseAmountFactor = 0.2f;
    float dampingSpeed = 55;
    Color pulseColor{1, 0, 0, 1};
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    Ref<Material> defaultMaterial;
    bool isPulsing = true;

    void StartPulse();
    void StopPulse();
    /// The strength the sprites are tinted with now.
    float PulseStrength() const;
    void Pause() override;
    void Resume() override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    TintedSprites materialsDictionary;

    LUM_TYPE(MotorbikeDamageEffect)
};

/// A pulse of colour over a set of sprites, which goes once it has played.
class HighlightEffect : public DisabledWhilePaused {
public:
    Action<> onComplete;
    float startValue = 0;
    float endValue = 1;
    Color highlightColor{1, 0, 0, 1};
    /// Pulses after the first; negative pulses for good.
    int repeatTotal = 1;
    /// Seconds of one pulse.
    float repeatDuration = 0.5f;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    Ref<Material> defaultMaterial;

    void SetAddStrength(float value);
    void SetAddColor();
    void ResetMaterialProperties();
    /// Sets it up to play over `renderers` from its first frame.
    void Configure(const std::vector<Ref<SpriteRenderer>>& renderers, const Ref<Material>& material,
                   Color color, float start, float end, float pulseLength, int repeats,
                   Action<> onPlayed);
    bool IsPlaying() const { return pulseMotion && !pulseMotion->IsComplete(); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    TintedSprites materialsDictionary;
    std::shared_ptr<SequenceMotion> pulseMotion;
    bool hasCompleted = false;

    LUM_TYPE(HighlightEffect)
};

class MotorbikeHighlightEffect : public HighlightEffect {
    LUM_TYPE(MotorbikeHighlightEffect)
};

class CharacterHighlightEffect : public HighlightEffect {
    LUM_TYPE(CharacterHighlightEffect)
};

/// Takes an owner's highlight away at once, its sprites untinted.
template <std::derived_from<HighlightEffect> T>
void StopHighlightOn(Component& owner) {
    for (const Ref<T>& effect : owner.GetComponents<T>(Search::SkipDoomed)) {
        effect->ResetMaterialProperties();
        DestroyNow(effect);
    }
}

}
