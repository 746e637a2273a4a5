#pragma once

#include "minigames/dragon/base/skarnel_story_resolver.h"
#include "minigames/dragon/race/game_data.h"

namespace DragonRacing {

class DragonRacingGameManager;
class Player;
class DragonRacingHelpMessage;
class StorySceneTrigger;

/// Stages the race's story scenes: the help texts, waits at the tutorial course's marked spots
/// and for a lap, the touch buttons lit, the practice lap started, and the place put into a line.
class DragonRacingStoryEventResolver : public Skarnel::SkarnelStoryEventResolver {
public:
    enum EventId {
        CHARACTER_SPEAK_ALIGNMENTS = 0,
        START_PRACTISE_LAP = 2,
        STORY_STOP = 5,
        STORY_PLAY = 6,
        RESUME_GAME = 7,
        PAUSE_GAME = 8,
        STORY_ENDED = 9,
        SHOW_CONTROLS_HELP_MESSAGE = 10,
        HIDE_BACKGROUND_BARS = 11,
        SHOW_BACKGROUND_BARS = 12,
        WAIT_FOR_NEAR_OBSTACLE = 13,
        WAIT_FOR_NEAR_SPEED_BOOST = 14,
        WAIT_FOR_LAP_COMPLETED = 15,
        HIGHLIGHT_TOUCH_CONTROLS = 16,
        HIDE_BACKGROUND = 18,
        SHOW_BACKGROUND = 19,
        SHOW_SPEED_BOOST_HELP_MESSAGE = 20,
        SHOW_AVOID_OBSTACLES_HELP_MESSAGE = 21,
        INSERT_POSITION_INTO_DIALOGUE = 22,
        ANIMATE_IN_HUD = 23,
    };
    enum ConditionId { IS_TOUCH_CONTROLS = 1, IS_DEMO_LEVEL = 2 };
    enum CharacterSpeakAlignmentId { DRAGON_LEFT = 0, DRAGON_RIGHT = 1 };

    void Startup() override;

    void StartPractiseLap(const EventData& eventData);
    void EndStory(const EventData& eventData);
    void ShowControlsHelpMessage(const EventData& eventData);
    void WaitForNearObstacle(const EventData& eventData);
    void WaitForNearSpeedBoost(const EventData& eventData);
    void WaitForLapCompleted(const EventData& eventData);
    void HighlightTouchControls(const EventData& eventData);
    void ShowSpeedBoostHelpMessage(const EventData& eventData);
    void ShowAvoidObstaclesHelpMessage(const EventData& eventData);
    void InsertPositionIntoDialogue(const EventData& eventData);
    void AnimateInHud(const EventData& eventData);

    /// The place as "{num}" reads in a line: "3rd", "11th".
    static std::string PlaceText(int place);

private:
    void OnStoryStarted();
    void OnControlsHelpPressed();
    void OnHighlightedControlPressed();
    void OnLapCompleted(Ref<Player> player);
    /// The first active trigger of that id under the scene's environment; none throws.
    Ref<StorySceneTrigger> FindTrigger(std::string_view id) const;
    void ResumeAtTrigger(std::string_view id);
    void ShowHelpUntilTrigger(std::string_view id, const std::string& text);
    static Ref<DragonRacingGameManager> RaceManager();

    Ref<DragonRacingHelpMessage> m_ControlsHelp;

    LUM_TYPE(DragonRacingStoryEventResolver)
};

}
