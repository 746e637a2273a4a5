#pragma once

#include "minigames/host/story/story_event_resolver.h"

namespace Dudu {
class TutorialMessage;
}

namespace Decisions::Story::Vantrix::MissionLaser {

struct EventId {
    static constexpr int WAIT_FOR_FIRST_DOOR_REACHED = 0;
    static constexpr int CHARACTER_SPEAK_ALIGNMENTS = 1;
    static constexpr int TUTORIAL_PLAY_START = 2;
    static constexpr int TUTORIAL_PLAY_END = 3;
};

struct StoryNodeName {
    static constexpr std::string_view TUTORIAL_START = "Tutorial Start";
    static constexpr std::string_view COMPLETED_TUTORIAL_LEVEL_START =
        "Completed Tutorial Level Start";
    static constexpr std::string_view COMPLETED_CLUE_LEVEL_START = "Completed Clue Level Start";
    static constexpr std::string_view COLLECTED_ALL_CLUES_START = "Completed All Clues Start";
    static constexpr std::string_view GOT_FULL_MEDALS_START = "Got Full Medals Start";
    static constexpr std::string_view FIRST_TIME_CLUE_MISSION_START =
        "First Time Clue Mission Play Start";
    static constexpr std::string_view FAILED_CLUE_MISSION_START = "Failed Clue Mission Start";
};

/// The laser game's stories: Mr Quellan speaks from the left, lets the game run and stop as the
/// training's words go, and waits while the droid crosses its first room.
class MissionLaserStoryEventResolver : public StoryEventResolver {
public:
    Ref<Template> TutorialMessageTemplate;

    void Startup() override;
    Ref<Dudu::TutorialMessage> ShowTutorialMessage(std::string label);

private:
    void OnDestroy() override;
    void WaitForFirstDoorReached(const StoryNodeEventData& eventData);
    void OnFirstRoomCompleted();
    void TutorialPlayStart(const StoryNodeEventData& eventData);
    void TutorialPlayEnd(const StoryNodeEventData& eventData);

    LUM_TYPE(MissionLaserStoryEventResolver)
};

}
