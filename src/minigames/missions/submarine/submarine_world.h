#pragma once

#include "engine/physics2d/collider2d.h"
#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/missions/shared/scene_lookup.h"

namespace Engine {
class Animator;
class Camera;
class CanvasGroup;
class SpriteRenderer;
class Text;
}

namespace Dudu {
class AudioPlayer;
class SequenceMotion;
}

// The submarine game's world: what every object of it answers, the time step that the whole world
// plays together, the sections' saved state, and the passive pieces of a section.
namespace Dudu::Minedive {

enum class AttackType { EXPLOSIVE = 0, ELECTRIC = 1 };

/// Whether it has finished what the current time step asked of it.
class ISceneObject {
public:
    virtual bool IsReady() const = 0;

protected:
    ~ISceneObject() = default;
};

class ISceneTimeStepUpdateable {
public:
    virtual void PlayNextTimeStep() = 0;

protected:
    ~ISceneTimeStepUpdateable() = default;
};

/// 1 normal, 2 fast.
class ISceneTimeSpeedSettable {
public:
    virtual void SetTimeSpeed(float factor) = 0;

protected:
    ~ISceneTimeSpeedSettable() = default;
};

/// Kept between the attempts at a section.
class ISceneTimeStateSettable {
public:
    virtual void SaveCurrentState() = 0;
    virtual void ResetToLastState() = 0;

protected:
    ~ISceneTimeStateSettable() = default;
};

class ISceneAttackable {
public:
    virtual void OnAttacked(AttackType attackType, Ref<SceneObject> fromObject) = 0;

protected:
    ~ISceneAttackable() = default;
};

/// The tag by which the world knows the submarine.
inline constexpr std::string_view CharacterTag = "Character";

/// The root of the world: it plays one time step of every object in it and waits until all
/// have settled.
class MinediveSceneEnvironmentContainer
    : public Behaviour,
      public Vantrix::SceneLookup<MinediveSceneEnvironmentContainer> {
public:
    Event<> onPlayTimeUpdateStarted;
    Event<> onPlayTimeUpdateCompleted;

    void PlayNextTimeStep(Action<> onComplete);
    bool IsReady() const;
    bool HasBeacon() const;
    void SetTimeSpeed(float value);
    bool IsPlayingTimeStep() const { return bool(m_Step); }

private:
    Routine PlayTimeStep(Action<> onComplete);
    Routine WaitUntilReady();

    RoutineHandle m_Step;

    LUM_TYPE(MinediveSceneEnvironmentContainer)
};

class Doorway;

/// A section's root: where the submarine starts in it, its doors, and its saved state.
class MinediveSceneContainer : public Behaviour {
public:
    Ref<SceneObject> startLocationTransform;
    Ref<Doorway> entryDoor;
    /// None in the last section, which holds the beacon.
    Ref<Doorway> exitDoor;

    /// Hidden objects too: a broken wall is hidden and must come back.
    void SaveCurrentState();
    void ResetToLastState();
    void SetTimeSpeed(float value);
    bool HasExitDoorway() const { return bool(exitDoor); }
    bool HasBreakableWalls() const;
    bool HasBeacon() const;
    bool HasHiddenMines() const;
    /// Every shown hidden mine of the section in its hidden pose, as the game starts.
    void SetMinesHidden();

private:
    LUM_TYPE(MinediveSceneContainer)
};

/// A little label that rises over an item and fades after a moment.
class MinediveSceneItemInfoMarkerLabel : public Behaviour {
public:
    float showTime = 1.5f;
    Ref<Text> labelTextField;
    Ref<CanvasGroup> canvasGroup;
    bool isUpdating = true;

    /// In capitals.
    void SetLabelText(const std::string& text);

private:
    void OnCreate() override;
    void OnFrame() override;

    MotionPtr m_FadeOut;

    LUM_TYPE(MinediveSceneItemInfoMarkerLabel)
};

/// What the submarine has come for: it is collected when a time step ends with the submarine in
/// it, not when a move passes through.
class Beacon : public Behaviour, public ISceneObject, public TriggerListener2D {
public:
    Ref<SceneObject> messagesTransform;
    bool isCollected = false;
    bool isContacted = false;

    bool IsReady() const override { return true; }
    void PlayIdle();
    void PlayCollected();
    void ShowInfoMarkerMessage();
    void ClearMessages();
    void SetColliderEnabled(bool value);
    void OnPlayTimeUpdateStarted() {}
    void OnPlayTimeUpdateCompleted();
    void OnAnimEventCollected() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnOverlapStay(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;

    Ref<Animator> m_Animator;
    Ref<BoxCollider2D> m_Collider;
    bool m_IsListening = false;

    LUM_TYPE(Beacon)
};

/// One flying block of a broken wall: it drifts, spins, shrinks and fades.
class BreakableWallBlockParticle : public Behaviour {
public:
    float velocityX = 0;
    float velocityY = 0;
    float velocityZ = 0;
    /// Degrees a frame.
    float angularVelocity = 0;
    float scaleDamping = 0;
    float alphaDecay = 0;
    float passedTime = 0;
    float lifeTime = 3;

private:
    void OnFrame() override;

    LUM_TYPE(BreakableWallBlockParticle)
};

/// A wall breaking into blocks, gone after three seconds.
class BreakableWallAnimation : public Behaviour {
public:
    float passedTime = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(BreakableWallAnimation)
};

/// A wall that depth charges and explosions break.
class BreakableWall : public Behaviour, public ISceneAttackable, public ISceneTimeStateSettable {
public:
    struct BreakableWallStateInfo {
        bool isDestroyed = false;

        BreakableWallStateInfo Copy() const { return *this; }

        LUM_RECORD(BreakableWallStateInfo)
    };

    Ref<Template> BreakAnimationTemplate;
    BreakableWallStateInfo stateInfo;
    BreakableWallStateInfo savedStateInfo;

    void OnAttacked(AttackType attackType, Ref<SceneObject> fromObject) override;
    void PlayBreak();
    void RefreshToState();
    void SaveCurrentState() override { savedStateInfo = stateInfo.Copy(); }
    void ResetToLastState() override;

private:
    void OnCreate() override;

    LUM_TYPE(BreakableWall)
};

/// A plain wall piece, which only blocks.
class Wall : public Behaviour {
    LUM_TYPE(Wall)
};

/// Water that carries the submarine one more unit along its own x axis after a move.
class WaterCurrent : public Behaviour {
public:
    Vector3 MovementDirection() const;

private:
    LUM_TYPE(WaterCurrent)
};

/// A door in a section's wall, which opens as the submarine comes and closes behind it.
class Doorway : public Behaviour, public TriggerListener2D {
public:
    Action<> onTriggered;
    bool isActive = true;
    Ref<AudioPlayer> audioPlayer;

    void PlayOpen();
    void PlayClose();

private:
    void OnCreate() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;

    Ref<Animator> m_Animator;

    LUM_TYPE(Doorway)
};

/// The way out of a section: it fires once.
class NextSectionTrigger : public Behaviour, public TriggerListener2D {
public:
    Action<> onTriggered;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(NextSectionTrigger)
};

/// The screen fading to black and back while the submarine passes into the next section.
class MinediveScreenTransitionEffect : public Behaviour {
public:
    Action<> onComplete;
    Action<> onTransitionedIn;
    Ref<CanvasGroup> canvasGroup;

private:
    void OnEnable() override;
    void OnFrame() override;

    std::shared_ptr<SequenceMotion> m_Sequence;

    LUM_TYPE(MinediveScreenTransitionEffect)
};

/// A view of the world that a drag scrolls: the content glides after a fast drag and stays within
/// its extents. Nothing in the game is wired to it.
class MinediveSceneScrollableView : public Behaviour, public DragHandler {
public:
    Ref<SceneObject> contentTransform;
    float velocityDamping = 10;
    float dragSpeed = 0.1f;
    float positionDamping = 30;
    bool isDragging = false;
    bool isInteractionEnabled = true;
    Vector3 scrollMinExtent;
    Vector3 scrollMaxExtent;
    Vector3 targetPosition;
    Vector3 velocity;

    void ResetValues();
    void ClearContents() { contentTransform->DestroyChildren(); }
    void ClearVelocity() { velocity = {}; }
    /// Also switches its collider, so that drags stop arriving.
    void SetInteractionEnabled(bool value);
    /// Only x and y, kept within the extents.
    void SetTargetPosition(Vector3 value);
    /// The screen point in the world at the depth of `atPosition`.
    Vector3 GetWorldPosition(Vector3 screenPosition, Vector3 atPosition) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    Vector3 Clamped(Vector3 position) const;
    Ref<Camera> MainCamera() const;

    Vector3 m_DragInputPosition;
    Vector3 m_LastDragPosition;
    Vector3 m_OriginPosition;
    mutable Ref<Camera> m_Camera;

    LUM_TYPE(MinediveSceneScrollableView)
};

}
