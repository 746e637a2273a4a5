#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/traps_and_stones/game_data.h"

#include <list>

namespace Engine {
class Animator;
class SpriteRenderer;
}

namespace TrapsAndStones {

class SceneStone;

/// A point of the hero's path through the view. Its kind is the designer's label only.
class SceneMovementLocation : public Behaviour {
public:
    enum class LocationType { START = 0, END = 1, STONE = 2 };

    LocationType locationType = LocationType::START;

    Vector3 Position() const { return GetObject()->GetPosition(); }

    LUM_TYPE(SceneMovementLocation)
};

/// A named place for the story scenes.
class SceneCharacterLocation : public Behaviour {
public:
    Vector3 Position() const { return GetObject()->GetPosition(); }

    LUM_TYPE(SceneCharacterLocation)
};

/// The pit of one word: its stepping stones, one for each letter, and its path points.
class SceneAreaZone : public Behaviour {
public:
    std::vector<Ref<SceneStone>> stones;
    std::vector<Ref<SceneMovementLocation>> movementLocations;

    Vector3 StartPosition() const { return movementLocations.at(0)->Position(); }
    Ref<SceneStone> FirstStone() const { return stones.at(0); }
    Vector3 Position() const { return GetObject()->GetPosition(); }
    void RefreshContents();

    LUM_TYPE(SceneAreaZone)
};

/// The side view of a level. Its content slides instead of a camera, so that the hero stays in
/// place on the screen while the pits pass under him.
class SceneEnvironment : public Behaviour, public Dudu::IPauseable {
public:
    using LocationNode = std::list<Ref<SceneMovementLocation>>::iterator;

    std::vector<Ref<SceneAreaZone>> zones;
    /// The hero's path, in hierarchy order.
    std::list<Ref<SceneMovementLocation>> movementLocations;
    Ref<SceneObject> contentTransform;
    /// Only x is used: where a target comes to rest.
    Vector3 positionOffset{-5.5f, 0, 0};
    /// The content's local position last asked for, arrived or not.
    Vector3 lastTarget;

    void SetPosition(Vector3 target);
    void MoveTo(Vector3 target, float speedFactor, float startDelay, bool isLocal,
                Action<> onComplete = {});
    void OffsetTo(Vector3 offset, float speedFactor, float startDelay, Action<> onComplete = {});
    void StopMovement();
    /// `movementLocations.end()` when it is not on the path.
    LocationNode GetMovementLocationNode(Ref<SceneMovementLocation> value);
    LocationNode FirstNode() { return movementLocations.begin(); }
    bool IsEnd(LocationNode node) const { return node == movementLocations.end(); }
    /// The node after `node`; a path that ends there is a fault of the level's data.
    LocationNode Next(LocationNode node);
    Vector3 ContentPositon() const { return contentTransform->GetPosition(); }
    /// The first place marker of that name.
    Ref<SceneCharacterLocation> FindCharacterLocation(std::string_view name) const;
    void RefreshContents();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    float LocalXOf(Vector3 worldTarget) const;
    void Slide(Vector3 local, float seconds, float startDelay, Action<> onComplete);

    LUM_TYPE(SceneEnvironment)
};

/// What a scene stone is doing. Only the current one answers the animation's reports.
class SceneStoneState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;
    bool IsCurrent() const;
    Ref<SceneStone> stone;

    LUM_TYPE(SceneStoneState)
};

class SceneStoneLandedState : public SceneStoneState {
public:
    Action<> onComplete;
    void Startup() override;
    void OnAnimEventLandedComplete();

    LUM_TYPE(SceneStoneLandedState)
};

class SceneStoneBreakState : public SceneStoneState {
public:
    Action<> onComplete;
    void Startup() override;
    void OnAnimEventBreakComplete();

    LUM_TYPE(SceneStoneBreakState)
};

/// Brings the stone back and, on its first frame that is not paused, leaves it without a state.
class SceneStoneResetState : public SceneStoneState, public Dudu::IPauseable {
public:
    void Startup() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    LUM_TYPE(SceneStoneResetState)
};

/// A stepping stone of the side view, which dips when landed on and crumbles when it is wrong.
class SceneStone : public Behaviour, public Dudu::IPauseable {
public:
    static constexpr char LANDED[] = "Landed";
    static constexpr char BREAK[] = "Break";
    static constexpr char RESET[] = "Reset";
    static constexpr char BREAK_SOUND[] = "Break";

    /// The hero stands here, so that he moves with the stone.
    Ref<SceneObject> moveTarget;
    Ref<Animator> currentAnimator;
    Ref<Sprite> defaultSprite;
    Ref<Sprite> activeSprite;
    Ref<SpriteRenderer> currentSpriteRenderer;

    void SetLandedState(Action<> onComplete);
    void SetBreakState(Action<> onComplete = {});
    void SetResetState();
    void RemoveState() { m_State.Remove(); }
    Ref<SceneStoneState> GetCurrentState() const { return m_State.Get(); }
    bool IsCurrentState(const SceneStoneState* state) const { return m_State.IsCurrent(state); }
    void SetAnimatorTrigger(const std::string& name);
    void SetStoneSprite(Ref<Sprite> value);
    Vector3 Position() const { return GetObject()->GetPosition(); }
    // The animation's reports; the current state answers them.
    void OnAnimEventLandedComplete() {}
    void OnAnimEventBreakComplete() {}
    void Pause() override;
    void Resume() override;

private:
    Dudu::StateSlot<SceneStoneState> m_State;

    LUM_TYPE(SceneStone)
};

}
