#pragma once

#include "minigames/dragon/race/game_data.h"
#include "minigames/framework/messages/result_messages.h"

namespace DragonRacing {

class Player;

/// One racer in the strip of places: its portrait and place.
class DragonRacingPlayerPositionListItem : public Behaviour {
public:
    Ref<Player> player;
    Ref<Text> positionNumTextField;
    Ref<SceneObject> profileContainerTransform;
    Ref<SceneObject> profileObject;
    /// Shown on the player's own racer.
    Ref<SceneObject> currentPlayerFrameObject;

    void SetCharacterType(DragonCharacterType type);
    void SetPositionNum(int value);
    void SetIsLocalPlayer(bool value);

    LUM_TYPE(DragonRacingPlayerPositionListItem)
};

/// Every racer across the top of the screen, in order of place.
class DragonRacingPlayerPositionList : public Behaviour {
public:
    /// The strip is centred as if it held this many.
    static constexpr int ReferenceCount = 6;

    Ref<Template> ItemTemplate;
    Ref<SceneObject> containerTransform;
    float itemSize = 100;
    float itemPadding = 10;
    std::vector<Ref<DragonRacingPlayerPositionListItem>> positionItems;

    void SetData(const std::vector<Ref<Player>>& players);
    void Invalidate();
    void Reset();

private:
    void OnCreate() override;

    Vector3 m_ContainerOrigin;

    LUM_TYPE(DragonRacingPlayerPositionList)
};

/// The big "2ND".
class DragonRacingPlayerRacePosition : public Behaviour {
public:
    Ref<Text> numTextField;
    Ref<Text> positionTextField;

    void SetPositionValue(int value);
    void Bounce();
    void Reset() { SetPositionValue(1); }

    LUM_TYPE(DragonRacingPlayerRacePosition)
};

/// One row of the lap times.
class DragonRacingPlayerLapTime : public Behaviour {
public:
    Ref<Text> lapNumTextField;
    Ref<Text> lapTimeTextField;

    void SetLapNum(int value);
    void SetLapTime(float value);
    void AnimateIn();

    LUM_TYPE(DragonRacingPlayerLapTime)
};

/// The player's lap times, stacked downwards.
class DragonRacingPlayerLapTimeList : public Behaviour {
public:
    Ref<Template> RowTemplate;
    Ref<SceneObject> containerTransform;
    float itemHeight = 44;
    float itemPadding = 6;

    void AddTime(int lapNum, float lapTime);
    void Reset();

    LUM_TYPE(DragonRacingPlayerLapTimeList)
};

/// One racer's row of the result table.
class DragonRacingPlayerRaceResultItem : public Behaviour {
public:
    Ref<Template> CurrentPlayerFrameTemplate;
    Color defaultLabelColor = Color::White;
    Color currentPlayerLabelColor = Color::White;
    Ref<Text> nameTextField;
    Ref<SceneObject> profileImageTransform;
    Ref<SceneObject> profileContainerTransform;
    Ref<Text> positionNumTextField;
    Ref<Text> positionPlaceTextField;
    Ref<Text> raceTimeTextField;
    Ref<Image> backgroundImage;
    Ref<SceneObject> currentPlayerHighlightObject;
    float itemHeight = 108;
    Ref<Player> player;
    Ref<SceneObject> currentPlayerFrame;

    void SetData(Ref<Player> racer);

    LUM_TYPE(DragonRacingPlayerRaceResultItem)
};

/// Every racer by place with their race times, kept up while the others finish.
class DragonRacingPlayerRaceResultList : public Behaviour {
public:
    Ref<Template> BestRowTemplate;
    Ref<Template> RowTemplate;
    Ref<Template> AlternateRowTemplate;
    Ref<SceneObject> containerTransform;
    std::vector<Ref<DragonRacingPlayerRaceResultItem>> resultItems;
    std::vector<Ref<Player>> players;

    void SetData(const std::vector<Ref<Player>>& racers);
    void Invalidate();
    void OnPlayerPositionChanged() { Invalidate(); }
    void OnPlayerRaceCompleted(Ref<Player>) { Invalidate(); }

private:
    void OnDestroy() override;

    LUM_TYPE(DragonRacingPlayerRaceResultList)
};

/// A labelled time with a badge for a record.
class DragonRacingResultTime : public Behaviour {
public:
    Ref<Text> labelTextField;
    Ref<Text> timeTextField;
    Ref<SceneObject> recordMessage;

    void SetTextColor(Color color);
    void SetRecordMessageVisible(bool value);
    void SetTimeValue(float seconds);

    LUM_TYPE(DragonRacingResultTime)
};

/// The panel after a race: the medal, the table of racers and the ways on.
class DragonRacingResultMessage : public Dudu::ResultMessage {
public:
    Ref<Text> medalsNumTextField;
    /// Beside the medal's name: the medal, or a thumbs-up when none was won.
    Ref<Image> medalImage;
    Ref<DragonRacingPlayerRaceResultList> raceResultsList;
    Ref<Dudu::ScoreResultStatusMessage> resultStatusMessage;
    /// The player's race time and best lap, each with its badge when it beat the level's record.
    Ref<DragonRacingResultTime> raceTime;
    Ref<DragonRacingResultTime> bestLapTime;

    void AnimateIn() override;
    void AnimateOut(Action<> onComplete = {}) override;
    /// Straight on to the menus or the race, as the manager's options say.
    void OnEventOkPress();

private:
    void OnStart() override;
    /// The table has room for a full field of racers; with fewer, the times below it come up
    /// and the panel closes around them, so that no empty band is left.
    void FitToRows();
    void ShowTimes(const DragonRacingGameSessionData& session);

    LUM_TYPE(DragonRacingResultMessage)
};

/// A pulsing glow on the player's own rows.
class DragonRacingCurrentPlayerHighlight : public Behaviour {
public:
    float pulseSpeed = 3;
    float position = 0;
    float minAlpha = 0.3f;
    float maxAlpha = 0.8f;

private:
    void OnFrame() override;

    LUM_TYPE(DragonRacingCurrentPlayerHighlight)
};

}
