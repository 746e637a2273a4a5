#pragma once

#include "engine/physics3d/collider.h"
#include "minigames/brinkwell/fire_rescue/pickups.h"

namespace Engine {
class SpriteRenderer;
}

namespace Brinkwell::FireRescue {

/// Past the room's door: the room stands still once the character walks in.
class CharacterRoomDeactivateTrigger : public Behaviour, public TriggerListener {
public:
    Event<> onCharacterEntered;
    bool isTriggered = false;

private:
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(CharacterRoomDeactivateTrigger)
};

/// A stretch of floor that slows or speeds the character; it is called "MovementInfluenceArea".
class CharacterTerrainMovementInfluenceArea : public Behaviour {
public:
    float speedFactor = 1;
    Ref<Collider> currentCollider;

    void SetColliderEnabled(bool value);

    LUM_TYPE(CharacterTerrainMovementInfluenceArea)
};

/// Tells when the character walks in; found by its id.
class CharacterAreaTrigger : public Behaviour, public TriggerListener {
public:
    Event<> onCharacterEnter;
    std::string id;
    bool isTriggered = false;

    void SetIsActive(bool value) { GetObject()->SetActive(value); }

private:
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(CharacterAreaTrigger)
};

/// One slot of the hands, for one kind of pickup.
struct PickupItemTarget {
    PickupType type = PickupType::BOMB;
    Ref<SceneObject> transform;

    LUM_RECORD(PickupItemTarget)
};

/// Where pickups sit in the character's hands.
class CharacterHandPropTarget : public Behaviour {
public:
    std::vector<PickupItemTarget> itemTargets;
    Ref<Collider> currentCollider;

    /// A kind without a slot is a fault of the character's template.
    Ref<SceneObject> GetTransformTarget(PickupType type) const;
    void SetColliderEnabled(bool value);

    LUM_TYPE(CharacterHandPropTarget)
};

/// The ring under a character with an extinguisher that shows how far it sprays; it spins while
/// there is fuel.
class CharacterFireExtinguisherAffectArea : public Behaviour, public Dudu::IPauseable {
public:
    static constexpr char FadeMotionId[] = "fade";
    static constexpr char TintMotionId[] = "tintColor";
    static constexpr float FadeSeconds = 0.15f;

    bool isSpinning = false;
    /// Degrees a second.
    float spinSpeed = 90;
    bool isShown = false;
    Color activeTintColor = Color::FromRgb(0x3FB6D9);
    Color inActiveTintColor = Color::White.WithAlpha(0.5f);
    Color currentTintColor = Color::White;
    float currentAlpha = 0;

    void Show();
    void Hide();
    void SetAlpha(float value, bool isAnimated = false, float startDelay = 0,
                  float duration = FadeSeconds, Action<> onComplete = {});
    void SetTintColor(Color value);
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Recolor();
    void SetRenderersEnabled(bool value);

    std::vector<std::pair<Ref<SpriteRenderer>, float>> m_Renderers;
    bool m_IsPaused = false;

    LUM_TYPE(CharacterFireExtinguisherAffectArea)
};

/// Takes the pickups away from the character, and out of the room if it says so.
class DropCharacterPickupTrigger : public Behaviour, public TriggerListener {
public:
    bool disableAllPickupsInScene = true;

private:
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(DropCharacterPickupTrigger)
};

/// Passes the animation events of the character's model on to the character.
class CharacterAnimatorEventDispatcher : public Behaviour {
public:
    Ref<SceneObject> target;

    void OnAnimEventMovementEndStarted();
    void OnAnimEventFootStep(int side);
    void OnAnimEventReactionComplete() {}
    void OnAnimEventMovementEndComplete() {}

    LUM_TYPE(CharacterAnimatorEventDispatcher)
};

}
