#pragma once

#include "engine/engine.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class Collider;
class SpriteRenderer;
class Text;
}

namespace VenomTargets {

using namespace Lumtree;

class BlowDartArrow;
class Character;
class Player;
class ShootPathIndicator;
class ShootPowerIndicator;
class VenomTargetsGameManager;

/// What the player's pointer does: nothing, wait for a pull, aim, or watch the dart fly.
class PlayerState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;
    Ref<Player> player;

    LUM_TYPE(PlayerState)
};

/// Between scenes: the pointer is ignored.
class PlayerInActiveState : public PlayerState {
    LUM_TYPE(PlayerInActiveState)
};

/// Waits for a press that is pulled more than 10 pixels, and hurries the camera meanwhile.
class PlayerActiveState : public PlayerState {
public:
    Vector3 pressedPosition;
    bool wasPressed = false;

    void Startup() override;

private:
    void OnFrame() override;

    LUM_TYPE(PlayerActiveState)
};

/// Pulling back from a point: the pull's length is the power, its opposite the aim.
class PlayerAimingShotState : public PlayerState {
public:
    Ref<ShootPathIndicator> pathIndicator;
    Ref<ShootPowerIndicator> powerIndicator;
    Ref<VenomTargetsGameManager> gameManager;
    /// The world point the pull starts from.
    Vector3 pressedPosition;
    /// Degrees.
    float previousAngle = 0;
    float easeSpeed = 0.15f;
    bool isShotCancelled = false;
    bool isAiming = false;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;
    void Cancel();

    LUM_TYPE(PlayerAimingShotState)
};

/// The dart is in the air: the camera follows it until it strikes, then goes back to the target.
class PlayerFiredShotState : public PlayerState {
public:
    Ref<BlowDartArrow> firedArrow;

    void Startup() override;
    void Shutdown() override;

private:
    void OnCreate() override;
    void OnDartContact();
    void HandOverCamera();

    bool m_IsWaitingForScore = false;

    LUM_TYPE(PlayerFiredShotState)
};

/// The blowpipe and its loaded dart.
class BlowDartGun : public Behaviour {
public:
    Ref<Template> BlowDartTemplate;
    float firingPowerMin = 0;
    float firingPowerMax = 50;
    float maxAngle = 85;
    float minAngle = -30;
    Ref<SceneObject> dartContainerTransform;
    Ref<BlowDartArrow> arrow;

    void AddDart();

    LUM_TYPE(BlowDartGun)
};

/// What the character is doing; it only stands and aims.
class CharacterState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

    LUM_TYPE(CharacterState)
};

class CharacterActiveState : public CharacterState {
    LUM_TYPE(CharacterActiveState)
};

/// The dragon with the blowpipe; its head turns to aim.
class Character : public Behaviour {
public:
    Ref<BlowDartGun> blowDartGun;
    Ref<SceneObject> headTransform;
    Quaternion headOriginRotation;

    /// Degrees, 0 to 360, of the head about the view axis.
    float GetFacingAngle() const;
    void SetFacingAngle(float degrees);
    /// Launches the loaded dart along the head's angle.
    Ref<BlowDartArrow> FireDart(float firePower);
    void ResetHeadRotation();
    void AddDart();
    void SetVisible(bool value);

    template <std::derived_from<CharacterState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }

private:
    void OnCreate() override;

    Dudu::StateSlot<CharacterState> m_State;

    LUM_TYPE(Character)
};

/// Blinks now and then, sometimes twice.
class CharacterEyeLid : public Behaviour {
public:
    /// The closed lid.
    Ref<SpriteRenderer> currentRenderer;
    float passedTime = 0;
    float waitTime = 0;
    bool isClosed = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(CharacterEyeLid)
};

/// The ring at the start of the pull and the bar and number of its power.
class ShootPowerIndicator : public Behaviour {
public:
    Ref<SpriteRenderer> powerIndicatorSprite;
    Ref<SpriteRenderer> ringSprite;
    Color minColor{1, 0.85f, 0.2f, 1};
    Color maxColor{0.9f, 0.28f, 0.3f, 1};
    Ref<Text> strengthText;
    /// A release over it cancels.
    Ref<Collider> originCollider;
    float originSize = 0.5f;
    /// World units.
    float maxShake = 0.05f;
    Vector3 textPositionOffset;
    Vector3 initialScale;

    /// Keeps about the same size on screen at any zoom.
    void ScaleToCamera();
    void UpdateRotation(Ref<SceneObject> parent);
    void DrawPowerIndicator(float minPower, float maxPower, float currentPower);
    /// Hides it.
    void DrawPowerIndicator();
    /// Whether the mouse is over the origin.
    bool IsPressWithinBounds() const;
    Color GetPowerColor() const;

private:
    void OnCreate() override;

    LUM_TYPE(ShootPowerIndicator)
};

/// The player's side: the character in each scene, and the pull, aim and shot from the pointer.
class Player : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> ShootPathIndicatorTemplate;
    Ref<Template> ShootPowerIndicatorTemplate;
    Ref<Character> character;
    Ref<ShootPathIndicator> currentPath;
    Ref<ShootPathIndicator> previousPath;
    bool isInteractionEnabled = true;

    template <std::derived_from<PlayerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<PlayerState> GetCurrentState() const { return m_State.Get(); }

    void CreateCharacter();
    void RemoveCharacter();
    void SetCharacterVisible(bool value);
    bool HasCharacter() const { return bool(character); }
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    void Pause() override;
    void Resume() override;

    struct InteractionInfo {
        Vector3 worldPosition;
        Vector3 screenPosition;
        bool isPressed = false;
    };
    /// The mouse without touches, else the touch that changed last.
    InteractionInfo GetInteractionInfo() const;
    /// At the depth of the character's head.
    Vector3 GetWorldPosition(Vector3 screenPosition) const;

    void RemovePreviousShotPath();
    /// The fired aim's dots stay behind, white and faint, with the scene.
    void SetCurrentPathAsPrevious();

private:
    Dudu::StateSlot<PlayerState> m_State;

    LUM_TYPE(Player)
};

}
