#pragma once

#include "minigames/framework/brand/brand_story_resolver.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Vornash::ZoboRacers {

/// Gives the race's story events their meaning. The tutorial's waits hand the race to the player
/// and go on with the story, the race paused, once the vehicle reaches a place on the track.
class ZoboRacersStoryEventResolver : public Dudu::BrandStoryEventResolver {
public:
    /// After the story's own events.
    enum EventId {
        SET_CHARACTER_NAME_TO_DIALOGUE = 6,
        WAIT_FOR_GAME_START = 7,
        WAIT_FOR_FIRST_HILL = 8,
        SET_BACKGROUND_FRAME_HIDDEN = 9,
        SET_BACKGROUND_FRAME_SHOWN = 10,
        SET_HUD_HIDDEN = 11,
        SET_HUD_SHOWN = 12,
        SHOW_COLLECT_MESSAGE = 13,
        HIDE_COLLECT_MESSAGE = 14,
        OFFSET_CHARACTER_MESSAGE_POSITIONS = 15,
        RESET_CHARACTERS_MESSAGE_POSITIONS = 16,
    };
    enum CharacterSpeakAlignmentId {
        ALL_LEFT = 0,
        ALL_RIGHT = 1,
        DELPHA_ROOKE_LEFT = 2,
        DR_GRIBBLE_RIGHT = 3,
    };
    enum ConditionId { IS_TOUCH_CONTROLS = 1 };

    void Startup() override;

private:
    void SetGameInteractionEnabled(bool value) override;
    void SetGamePaused(bool paused) override;
    void SetCharacterAlignment(const EventData& eventData);
    void SetCharacterNameToDialogue(const EventData&);
    void WaitForGameStart(const EventData&) { WaitForTrigger("trackEntered"); }
    void WaitForFirstHill(const EventData&);
    void SetHudHidden(const EventData&);
    void SetHudShown(const EventData&);
    void ShowCollectMessage(const EventData&) { SetCollectMessageVisible(true); }
    void HideCollectMessage(const EventData&) { SetCollectMessageVisible(false); }
    void OffsetCharacterMessagePositions(const EventData&);
    void ResetCharactersMessagePositions(const EventData&);

    /// Lets the race run while the story waits, and goes on the moment the vehicle enters the
    /// trigger of that id.
    void WaitForTrigger(std::string_view id);
    void SetCollectMessageVisible(bool value);

    /// Each message alignment position under the story, with where it stood at the start.
    std::vector<std::pair<Ref<RectTransform>, Vector2>> messageAlignmentsDictionary;

    LUM_TYPE(ZoboRacersStoryEventResolver)
};

}
