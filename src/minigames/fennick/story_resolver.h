#pragma once

#include "minigames/fennick/game_data.h"
#include "minigames/framework/brand/brand_story_resolver.h"
#include "minigames/host/story/story_event_resolver.h"

namespace Dudu {
class LevelSelectMenuButton;
}

namespace Fennick {

/// The entry nodes of the game's story scenes.
namespace StoryNames {
inline constexpr char TUTORIAL_START[] = "Tutorial Start";
inline constexpr char TUTORIAL_FAILED_COLLISION_START[] = "Tutorial Failed Collision Start";
inline constexpr char TUTORIAL_CLAY_NOT_DRAWN_IN_AREA_START[] =
    "Tutorial Clay Not Drawn In Area Start";
inline constexpr char RUN_OUT_OF_CLAY_START[] = "Run Out Of Clay Start";
inline constexpr char UNLOCKED_SIMPLE_MACHINE_LEVEL_START[] = "Unlocked Simple Machine Level Start";
inline constexpr char COMPLETED_ALL_LEVELS_START[] = "Completed All Levels Start";
inline constexpr char GOT_FULL_STARS_START[] = "Got Full Stars Start";
inline constexpr char VISITED_CHARACTER_CUSTOMISE_FIRST_TIME_START[] =
    "Visited Character Customise First Time Start";
inline constexpr char VISITED_INTERESTING_THINGS_FIRST_TIME_START[] =
    "Visited Interesting Things First Time Start";
}

/// The labels of the help that a story asks the HUD to show.
namespace HelpMessages {
inline constexpr char SET_CAR_LAUNCHER[] = "set car launcher";
inline constexpr char DRAW_CLAY[] = "draw clay";
inline constexpr char MAKE_BALLS_COLLIDE[] = "make balls collide";
}

/// The ids of the hints placed in a level.
namespace GameHelpMessageName {
inline constexpr char DRAW_CLAY_HERE[] = "draw clay here";
inline constexpr char SET_POWER[] = "set power";
}

namespace GameHelpPointerAnimationName {
inline constexpr char DRAW_CLAY[] = "draw clay";
inline constexpr char SET_POWER[] = "set power";
}

/// Gives the ball game's story events their meaning. The tutorial's waits lock the story, hand
/// the level to the player, and let the story go on once the step is done.
class SuperColliderEventResolver : public Dudu::BrandStoryEventResolver {
public:
    /// The game's own events, after the story's own six.
    enum EventId {
        SHOW_HELP_MESSAGE = 6,
        WAIT_FOR_POWER_SET_FOR_LAUNCHER = 7,
        WAIT_FOR_CLAY_DRAWN = 8,
        WAIT_FOR_COLLISION = 9,
        SWITCH_DRAW_OPTION_MENU = 10,
        HIGHLIGHT_CLEAR_MENU = 11,
        BOUNCE_PLAY_BUTTON = 12,
        BOUNCE_BLUEPRINT_LEVEL_BUTTON = 13,
        TRANSITION_IN_BLUEPRINT_LEVEL_BUTTON = 14,
        SET_HUD_HIDDEN = 15,
        SET_HUD_SHOWN = 16,
        SET_ALL_HUD_ANIMATED_OUT = 17,
        SET_BACKGROUND_FRAME_HIDDEN = 18,
        SET_BACKGROUND_FRAME_SHOWN = 19,
        REMOVE_LEVEL_CLAY = 20,
        WAIT_FOR_CLAY_DRAWN_AGAIN = 21,
        SHOW_DRAW_PATH_AGAIN = 22,
    };

    Ref<Dudu::LevelSelectMenuButton> selectedSpecialLevelButton;
    /// The clay that the tutorial asks for.
    float clayDrawPathDesiredLength = 4.5f;

    void Startup() override;
    /// The help text of a label; empty for an unknown one.
    static std::string HelpText(std::string_view label);
    /// Control points of every clay path that lie in the level's first guide area.
    static int ClayPointsInGuideArea();

private:
    void SetCharacterAlignment(const EventData& eventData);
    /// Handing the input back also lets the game run on.
    void SetGameInteractionEnabled(bool value) override;
    void SetGamePaused(bool paused) override;
    void ShowHelpMessage(const EventData& eventData);
    void WaitForPowerSet(const EventData& eventData);
    void WaitForClayDrawn(const EventData& eventData);
    void WaitForCollision(const EventData& eventData);
    void SwitchDrawOptionMenu(const EventData& eventData);
    void HighlightClearMenu(const EventData& eventData);
    void BouncePlayButton(const EventData& eventData);
    void BounceBlueprintLevelButton(const EventData& eventData);
    void TransitionInBlueprintLevelButton(const EventData& eventData);
    void SetHudHidden(const EventData& eventData);
    void SetHudShown(const EventData& eventData);
    void SetAllHudAnimatedOut(const EventData& eventData);
    void RemoveLevelClay(const EventData& eventData);
    void WaitForClayDrawnAgain(const EventData& eventData);
    void ShowDrawPathAgain(const EventData& eventData);

    /// 1.5 s of real time after the meeting, then the story goes on.
    Routine ContinueAfterCollision();
    void LockStory();
    void HandOver();
    void TakeBack();
    void ContinueStory();
    void HideHudHelp(bool resume);
    void SetLevelHintsVisible(std::string_view message, std::string_view pointer, bool visible);
    void SetPointerVisible(std::string_view pointer, bool visible);

    LUM_TYPE(SuperColliderEventResolver)
};

}
