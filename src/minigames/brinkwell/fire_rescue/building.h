#pragma once

#include "engine/physics3d/collider.h"
#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class Body3D;
class Material;
class MeshRenderer;
class SpriteRenderer;
class Text;
}

namespace Dudu {
class AudioPlayer;
class PositionMotion;
}

namespace Brinkwell::FireRescue {

class SceneEnvironment;

/// The lamp over a room door, on its own copy of the door's second material.
class RoomDoorStatusLight : public Behaviour {
public:
    static constexpr int LightSlot = 1;

    Color inActiveColor = Color::FromRgb(0xE5484D);
    Color activeColor = Color::FromRgb(0x7BCB5C);
    Color defaultColor = Color::White;
    Color currentColor;
    Ref<MeshRenderer> meshRenderer;
    Ref<Material> lightMaterial;

    void SetColor(Color value, bool isAnimated, float startDelay = 0, float duration = 0.3f);
    void SetColorActive(float startDelay = 0);
    void SetColorInActive(float startDelay = 0);
    void SetColorDefault(float startDelay = 0);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void WriteColor(Color value);

    LUM_TYPE(RoomDoorStatusLight)
};

/// A door out of the room, moved by its animation; its clips' events finish each change.
class RoomDoor : public Behaviour, public Dudu::IPauseable {
public:
    enum class StatusType { CLOSED = 0, CLOSING = 1, OPENED = 2, OPENING = 3 };

    static constexpr char OpenTrigger[] = "Open";
    static constexpr char CloseTrigger[] = "Close";
    static constexpr float OpenVolume = 0.7f;

    StatusType statusType = StatusType::CLOSED;
    Ref<RoomDoorStatusLight> statusLight;
    Ref<Animator> currentAnimator;
    Ref<Dudu::AudioPlayer> audioPlayer;

    bool IsOpenable() const {
        return statusType == StatusType::CLOSED || statusType == StatusType::CLOSING;
    }
    bool IsCloseable() const {
        return statusType == StatusType::OPENED || statusType == StatusType::OPENING;
    }
    Vector3 WorldPosition() const { return GetObject()->GetPosition(); }

    void Open(float startDelay = 0);
    void Close(float startDelay = 0);
    void SetStatusActive();
    void SetStatusInActive();
    void Pause() override;
    void Resume() override;
    void OnAnimEventDoorOpenedStart();
    void OnAnimEventDoorOpened();
    void OnAnimEventDoorClosedStart();
    void OnAnimEventDoorClosed();

private:
    void SetTrigger(const std::string& name);

    LUM_TYPE(RoomDoor)
};

/// The lamp strip of a barrier wall or a platform, on its own copy of a material.
class BarrierWallStatusLight : public Behaviour {
public:
    static constexpr char PulseMotionId[] = "colorPulse";

    Color pulseColor1 = Color::FromRgb(0xFFC933);
    Color pulseColor2 = Color::FromRgb(0xFF8A3D);
    Color pulseEndColor = Color::FromRgb(0xE5484D);
    Color activeColor = Color::FromRgb(0x7BCB5C);
    std::vector<Ref<MeshRenderer>> meshRenderers;
    Ref<Material> sourceMaterial;
    Ref<Material> meshMaterial;

    Dudu::MotionPtr PlayPulseColor();
    void StopColorPulse();
    void SetActiveColor();
    void SetCurrentColor(Color value);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    LUM_TYPE(BarrierWallStatusLight)
};

/// A wall segment that slides out of the way and back on a kinematic body.
class BarrierWall : public Dudu::DisabledWhilePaused {
public:
    static constexpr float MoveSeconds = 0.3f;

    Ref<BarrierWallStatusLight> statusLight;
    std::vector<Ref<Collider>> colliders;
    Ref<Body3D> currentRigidBody;
    float moveDistance = 1;
    bool isActive = true;
    Vector3 moveDirection = Vector3::Down;
    bool isClosed = true;
    /// Where it stands closed, in its parent.
    Vector3 originPosition;
    Dudu::MotionPtr currentMotion;

    Vector3 OpenPosition() const { return originPosition + moveDirection * moveDistance; }

    void Open(float startDelay = 0);
    void Close(float startDelay = 0);
    void ToggleOpen(float startDelay = 0);
    void SetOpen();
    void SetClosed();
    void StopMovement();
    void SetActivated() { isActive = true; }
    void SetDeactivated() { isActive = false; }
    void SetCollidersEnabled(bool value);

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void MoveTo(Vector3 localPosition, bool opens);
    void FollowWithBody();

    LUM_TYPE(BarrierWall)
};

/// The walls that a wall group toggles at one step of its cycle, after waiting `waitTime`.
struct BarrierWallGroupSequenceItem {
    std::vector<Ref<BarrierWall>> walls;
    float waitTime = 0;

    LUM_RECORD(BarrierWallGroupSequenceItem)
};

/// Toggles groups of barrier walls in a timed cycle that runs for ever.
class BarrierWallGroupSequenceManager : public Behaviour {
public:
    static constexpr float ToggleDelay = 3;

    std::vector<BarrierWallGroupSequenceItem> sequenceItems;
    int index = 0;
    bool isActive = false;

    void PlayNext();
    void SetActivated();
    void SetDeactivated();

protected:
    void OnStart() override;

    LUM_TYPE(BarrierWallGroupSequenceManager)
};

/// A plate that sinks while the character stands on it, and rises again once it has gone.
class Platform : public Dudu::DisabledWhilePaused, public TriggerListener {
public:
    enum class StatusType { OPENING = 0, OPENED = 1, CLOSING = 2, CLOSED = 3 };

    static constexpr float StandSeconds = 1;
    static constexpr float CloseSeconds = 0.7f;
    static constexpr float ReopenDelay = 0.3f;
    static constexpr float ReopenSeconds = 3;

    StatusType statusType = StatusType::OPENING;
    Ref<BarrierWallStatusLight> statusLight;
    Ref<Body3D> currentRigidBody;
    float moveDistance = 1;
    bool isActive = true;
    bool hasCharacter = false;
    Vector3 moveDirection = Vector3::Down;
    Vector3 originPosition;
    float passedTime = 0;
    Dudu::MotionPtr currentMotion;

    bool IsOpenable() const {
        return statusType == StatusType::CLOSING || statusType == StatusType::CLOSED;
    }
    bool IsCloseable() const {
        return statusType == StatusType::OPENING || statusType == StatusType::OPENED;
    }
    Vector3 OpenPosition() const { return originPosition + moveDirection * moveDistance; }

    void Open(float startDelay, float duration, Action<> onComplete = {});
    void Close(float startDelay, float duration, Action<> onComplete = {});
    void SetOpen();
    void SetClosed();
    void SetActivated() { isActive = true; }
    void SetDeactivated() { isActive = false; }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

private:
    void Move(Vector3 localPosition, float startDelay, float duration, StatusType whenDone,
              Action<> onComplete);
    void FollowWithBody();
    void WaitToClose();
    void WaitToReopen();

    LUM_TYPE(Platform)
};

/// A sign in a room that shows a danger condition in its colour. Standing in a room, it follows
/// the room's danger as its tiles catch fire and go out.
class WallDisplay : public Behaviour {
public:
    static constexpr char ColorMotionId[] = "statusColor";

    Ref<Text> conditionTextField;
    Ref<SpriteRenderer> backgroundRenderer;
    Color safeColor = Color::FromRgb(0x7BCB5C);
    Color cautionColor = Color::FromRgb(0xFFC933);
    Color hazardousColor = Color::FromRgb(0xE5484D);

    /// The room whose burning tiles it shows; the room it stands in when none is given.
    Ref<SceneEnvironment> sceneEnvironment;
    /// The danger last shown for the room, -1 before the room is read.
    int shownCategory = -1;

    void SetStatus(int value, bool isAnimated);
    void SetConditionText(std::string text);
    void SetBackgroundColor(Color value, bool isAnimated, float startDelay = 0);

protected:
    void OnStart() override;

private:
    int RoomDangerCategory() const;
    void OnRoomTileActivatedChanged(bool isActive);

    LUM_TYPE(WallDisplay)
};

/// The colour of a danger category; white for anything else.
Color DangerColor(int category, Color safe, Color caution, Color hazardous);

}
