#pragma once

#include "minigames/host/story/story_event_resolver.h"
#include "minigames/missions/hub/story_resolvers.h"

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

struct StoryNodeName : MissionGameStoryNodeName {};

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
