#pragma once

#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Material;
}

namespace Dudu {
class ColorMotion;
class NumberMotion;
}

namespace Brinkwell::FireRescue {

/// Tints its owner's own copies of its materials through the replace colour and its amount (0 is
/// the material's own look, 1 all the colour), by one motion that it steps itself.
class MaterialHighlight : public Dudu::DisabledWhilePaused {
public:
    Color tintColor = Color::White;
    Color currentColor = Color::White;
    float currentFactor = 0;
    /// Handed over by the owner, who made them.
    std::vector<Ref<Material>> updateMaterials;
    Dudu::MotionPtr currentMotion;

    void SetReplaceColor(Color value);
    void SetReplaceColorAmount(float value);
    std::shared_ptr<Dudu::ColorMotion> GetColorMotion(Color startColor, Color endColor,
                                                      float duration);
    std::shared_ptr<Dudu::NumberMotion> GetColorAmountMotion(float start, float end,
                                                             float duration);

protected:
    void OnFrame() override;
    virtual float MotionSpeed() const = 0;
    /// Runs `motion` in place of the one before, and forgets it once it is done if `clears`.
    void Run(Dudu::MotionPtr motion, bool clears);

    LUM_TYPE(MaterialHighlight)
};

/// The pulse of the thing that the player would act on next.
class ItemSelectionHighlight : public MaterialHighlight {
public:
    static constexpr float SwingSeconds = 0.3f;
    static constexpr float FadeSeconds = 0.5f;

    float tintInFactor = 0.2f;
    float tintOutFactor = 0.6f;
    float speed = 1;

    void StartPulse(float startDelay = 0);
    void StopPulse(float startDelay = 0);
    void EndPulse();

protected:
    float MotionSpeed() const override { return speed; }

    LUM_TYPE(ItemSelectionHighlight)
};

/// The pulse of a thing that fire is burning, which quickens as it burns on.
class FireDamageHighlight : public MaterialHighlight {
public:
    static constexpr float SwingSeconds = 0.3f;
    static constexpr char SpeedMotionId[] = "updateSpeed";

    float tintFactor = 0.6f;
    float updateSpeed = 1;

    void StartPulse(float startDelay = 0);
    void StopPulse(float startDelay = 0);
    /// Leaves the materials as they are.
    void EndPulse();
    void SetSpeedUpdate(float target, float startDelay, float duration);
    void StopSpeedUpdate();

protected:
    float MotionSpeed() const override { return updateSpeed; }

    LUM_TYPE(FireDamageHighlight)
};

}
