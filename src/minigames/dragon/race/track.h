#pragma once

#include "engine/physics2d/physics2d.h"
#include "engine/render/material.h"
#include "minigames/dragon/race/game_data.h"
#include "minigames/framework/pauseable.h"

namespace DragonRacing {

class Character;
class Player;

/// The root of the race's track: the parts hang under it, and `end` marks where the next part,
/// or the next copy of the whole track, attaches.
class Track : public Behaviour {
public:
    Ref<SceneObject> start;
    Ref<SceneObject> end;

    LUM_TYPE(Track)
};

/// The line where one lap ends and the next begins, one in each copy of the track.
class LapTrigger : public Behaviour, public TriggerListener2D {
public:
    /// The race switches off the one at the start grid.
    bool isEnabled = true;
    Ref<SceneObject> flagsFrontObject;
    Ref<SceneObject> flagsBackObject;
    Ref<SceneObject> finalLapFlagsFrontObject;
    Ref<SceneObject> finalLapFlagsBackObject;
    Ref<SceneObject> checkersLineObject;
    /// Its number along the course, from 1.
    int lapNum = 0;
    /// It ends the last lap.
    bool isFinal = false;

    void SetVisible(bool value) { GetObject()->SetActive(value); }
    /// The final-lap flags and the chequered line, or the plain flags.
    void ShowFlags();

private:
    void OnEnable() override { ShowFlags(); }
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(LapTrigger)
};

/// Where the next copy of the track begins to be needed; nothing reacts to it.
class LoadNextTrackTrigger : public Behaviour {
    LUM_TYPE(LoadNextTrackTrigger)
};

/// Where the oldest copy of the track may go; nothing reacts to it.
class UnloadLastTrackTrigger : public Behaviour {
    LUM_TYPE(UnloadLastTrackTrigger)
};

/// A ring of wind that speeds up a dragon flying through, and flashes.
class SpeedBoostArea : public Behaviour, public TriggerListener2D, public Dudu::IPauseable {
public:
    Event<Ref<Player>> onCollected;
    Ref<SceneObject> frameObject;
    /// What the frame's sprites return to after a flash.
    Ref<Material> defaultFrameMaterial;
    std::vector<Ref<Material>> currentFrameMaterials;

    /// A hidden area neither shows nor reacts.
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void PlayBounce();

    void Pause() override;
    void Resume() override;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapStay(Ref<Collider2D> other) override;
    void OnDestroy() override;
    void ClearFlash();
    void SetFlashStrength(float value);

    LUM_TYPE(SpeedBoostArea)
};

/// A rock, a branch or a platform that slows the dragon that strikes it.
class Obstacle : public Behaviour, public TriggerListener2D, public Dudu::IPauseable {
public:
    void Pause() override;
    void Resume() override;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(Obstacle)
};

/// A storm cloud: entering it strikes the dragon, and lingering strikes it again each second.
class LightningArea : public Behaviour, public TriggerListener2D {
private:
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapStay(Ref<Collider2D> other) override;

    LUM_TYPE(LightningArea)
};

/// A line of the tutorial's course that tells the story when the player's dragon crosses it;
/// once only.
class StorySceneTrigger : public Behaviour, public TriggerListener2D {
public:
    Action<> onCollided;
    std::string id;
    bool isTriggered = false;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(StorySceneTrigger)
};

/// An arrow of the tutorial's course, with a word or two.
class SceneTutorialArrow : public Behaviour {
public:
    Ref<Text> labelTextField;

    void SetVisible(bool value) { GetObject()->SetActive(value); }

    LUM_TYPE(SceneTutorialArrow)
};

/// The root of the race scene's environment.
class SceneEnvironment : public Behaviour {
public:
    void ShowSpeedBoostAreas() { SetSpeedBoostAreasVisible(true); }
    void HideSpeedBoostAreas() { SetSpeedBoostAreasVisible(false); }

private:
    void SetSpeedBoostAreasVisible(bool value);

    LUM_TYPE(SceneEnvironment)
};

/// A dragon that course objects act on: tagged, and not yet past the finish.
Ref<Character> FindCollideableCharacter(const Ref<Collider2D>& collider);

}
