#pragma once

#include "minigames/dragon/race/game_data.h"

namespace Dudu {
class PressButton;
}

namespace DragonRacing {

class Player;

/// "Lap 2 / 3", with the final-lap and race-over labels.
class DragonRacingLapProgress : public Behaviour {
public:
    Ref<Text> lapCountTextField;
    Ref<Text> lapTotalTextField;
    Ref<SceneObject> finalLapMessageObject;
    Ref<SceneObject> raceOverMessageObject;

    void SetLapCount(int value);
    void SetLapTotal(int value);
    void SetFinalLapMessageVisible(bool value);
    void SetRaceOverMessageVisible(bool value);
    void Bounce();
    /// The count reads 0 and both labels are hidden; the total stays.
    void ResetToStart();

    LUM_TYPE(DragonRacingLapProgress)
};

/// The time of the lap being flown: minutes, seconds and hundredths, each in its own text.
class DragonRacingClock : public Behaviour {
public:
    Ref<Text> minutesTextField;
    Ref<Text> secondsTextField;
    Ref<Text> millisecondsTextField;

    void SetTimeValue(float seconds);
    void Reset() { SetTimeValue(0); }

    LUM_TYPE(DragonRacingClock)
};

/// A bar that fills as the player's racer flies its lap, with every racer's portrait standing
/// along it as far as that racer has flown of its own lap.
class DragonRacingPlayerRaceProgress : public Behaviour {
public:
    /// Scaled along x.
    Ref<SceneObject> barTransform;
    Ref<Player> player;
    /// One racer's portrait on the map; none leaves the map out.
    Ref<Template> MapItemTemplate;
    Ref<SceneObject> mapContainerTransform;

    void SetData(Ref<Player> localPlayer) { player = localPlayer; }
    /// A portrait for each racer, the local racer's last so that it stands in front.
    void SetMapData(const std::vector<Ref<Player>>& racers);
    void Reset();

private:
    void OnCreate() override { Reset(); }
    void OnFrame() override;

    LUM_TYPE(DragonRacingPlayerRaceProgress)
};

/// A racer's portrait on a map of the race: each frame it stands as far along its parent's width
/// as its racer has flown of the lap, and at the end once the racer has finished.
class DragonRacingPlayerRaceMapPlayerItem : public Behaviour {
public:
    Ref<Player> player;
    Ref<SceneObject> profileContainerTransform;

    void SetCharacterType(DragonCharacterType type);

private:
    void OnFrame() override;

    LUM_TYPE(DragonRacingPlayerRaceMapPlayerItem)
};

/// The climb and dive buttons for touch play.
class DragonRacingPlayerControls : public Behaviour {
public:
    Event<> onClimbPressDown;
    Event<> onClimbPressRelease;
    Event<> onDivePressDown;
    Event<> onDivePressRelease;
    Ref<Dudu::PressButton> climbButton;
    Ref<Dudu::PressButton> diveButton;

    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void ResetToStart();
    void PlayHighlightPulses();
    void StopHighlightPulses();
    /// Both captions in, and out again after a while.
    void ShowInfolabels();
    void HideInfoLabels();

    void OnEventClimbPressDown() { onClimbPressDown(); }
    void OnEventClimbPressRelease() { onClimbPressRelease(); }
    void OnEventDivePressDown() { onDivePressDown(); }
    void OnEventDivePressRelease() { onDivePressRelease(); }

private:
    void AnimateOutInfoLabels();

    LUM_TYPE(DragonRacingPlayerControls)
};

}
