#pragma once

// The buildings at the two ends of the track: the police yard the racer sets off from, and the
// bank the robber empties, with its cutscenes; the distance signs on the way; and the telephones
// that ring in the start message.

#include "engine/animation/animator/animator.h"
#include "engine/animation/timeline/timeline_player.h"
#include "minigames/framework/pauseable.h"
#include "minigames/vornash/vehicle_chase/scene_contracts.h"

namespace Engine {
class Text;
}

namespace Vornash::ZoboRacers {

enum class CutsceneType {
    DR_GRIBBLE_ROBBING_BANK = 0,
    DR_GRIBBLE_ROBBERY_PREVENTED = 1,
    DR_GRIBBLE_ROBBERY_STOPPED = 2,
    DR_GRIBBLE_ROBBERY_ESCAPED = 3,
};

/// Plays a cutscene's timeline, and says when it has run through.
class BankCutsceneDirector : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onComplete;
    bool isPlaying = true;
    bool isPaused = false;
    float passedTime = 0;
    Ref<TimelinePlayer> cutsceneDirector;

    void Play();
    void Stop();
    void Pause() override;
    void Resume() override;
    void RemoveFromScene() { Destroy(GetObject()); }
    /// The timeline's moments, passed on to the bank that plays it.
    void DoorOpen();
    void SetCashTaken();

private:
    void OnStart() override;
    void OnFrame() override;

    LUM_TYPE(BankCutsceneDirector)
};

struct BankCutsceneTemplateItem {
    CutsceneType sceneType = CutsceneType::DR_GRIBBLE_ROBBING_BANK;
    Ref<Template> Template;

    LUM_RECORD(BankCutsceneTemplateItem)
};

/// The bank at the end of the track, where the racer brakes and the robbery's cutscenes play.
class BankBuilding : public Behaviour {
public:
    std::vector<BankCutsceneTemplateItem> CutsceneTemplates;
    /// Where the racer's vehicle brakes.
    Ref<SceneObject> moveTarget;
    Ref<SceneObject> doorOpenObject;
    Ref<SceneObject> cashObject;
    Ref<SceneObject> cutsceneObject;

    /// Throws for a type that the bank has no cutscene of.
    Ref<BankCutsceneDirector> PlayCutscene(CutsceneType sceneType, Action<> onComplete = {});
    void ResmoveCutscene();
    void DoorOpen();
    void SetCashTaken();

    static Ref<BankBuilding> Find();

    LUM_TYPE(BankBuilding)
};

/// The police yard at the start, whose door opens for the racer.
class CopsBuilding : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onDoorOpenComplete;
    Ref<Animator> currentAnimator;

    void OpenDoor();
    void CloseDoor();
    void OnAnimEventDoorOpenComplete() { onDoorOpenComplete(); }
    void Pause() override;
    void Resume() override;

    static Ref<CopsBuilding> Find();

    LUM_TYPE(CopsBuilding)
};

/// A road sign that shows how far the bank still is, in feet.
class BankDistanceSign : public Behaviour, public ISceneInvalidatable {
public:
    Ref<Text> labelText;

    void Invalidate() override;
    /// "1280 FT" for a sign 100 units before the finish.
    static std::string FormatDistance(float units);

    LUM_TYPE(BankDistanceSign)
};

/// A telephone that rings in the start message until it is answered.
class ZoboRacersTelephone : public Behaviour, public Dudu::IPauseable {
public:
    Event<> onRingStarted;
    Ref<Animator> currentAnimator;
    /// Where the ring begins, as a share of its length.
    float offsetTime = 0;
    bool canLoop = true;

    void PlayAnswerered();
    void OnAnimEventRingStarted() { onRingStarted(); }
    void OnAnimEventRingEnded() {}
    void OnAnimEventPlayComplete();
    void Pause() override;
    void Resume() override;

private:
    void OnStart() override;
    void Ring();

    LUM_TYPE(ZoboRacersTelephone)
};

}
