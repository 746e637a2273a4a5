#pragma once

#include "minigames/host/story/data/story_types.h"
#include "minigames/host/story/story_event_resolver.h"

namespace Skarnel {

using namespace Lumtree;

class SkarnelMiniGameBaseManager;

/// What the resolvers of the brand's story scenes do alike, whatever a game numbers its events:
/// the dragon's speaking side, the story locking itself around play, the game's pause and resume,
/// and the tutorial pointers it leaves under the game's canvas, which go with the scene. A game's
/// resolver puts these handlers under its own event ids in `Startup`.
class SkarnelStoryEventResolver : public Decisions::Story::StoryEventResolver {
public:
    using EventData = Decisions::Story::StoryNodeEventData;

    /// The event's id picks the dragon's side from `speakSides`; an id not there changes nothing.
    void SetCharacterAlignment(const EventData& eventData);
    /// The story unlocks one step and shows; the player's input goes.
    void StoryPlay(const EventData& eventData);
    /// The story locks one step and hides; the player's input comes back.
    void StoryStop(const EventData& eventData);
    /// At the story's end: it unlocks one step and hides, and the player's input comes back.
    void StoryCompleted(const EventData& eventData);
    void PauseGame(const EventData& eventData);
    /// After `value` seconds of game time; at the end of the frame for 0 or less.
    void ResumeGame(const EventData& eventData);

protected:
    /// The side of the dragon speaker for each alignment id.
    std::map<int, Decisions::Story::StoryCharacterSpeakSide> speakSides = {
        {0, Decisions::Story::StoryCharacterSpeakSide::LEFT}};

    /// The game's manager, if it is still there.
    static Ref<SkarnelMiniGameBaseManager> Manager();
    /// Shows the story again and plays its next line, `seconds` from now.
    void ResumeDialogueAfter(float seconds);
    void OnDestroy() override;

private:
    void SetInteractionEnabled(bool value);

    LUM_TYPE(SkarnelStoryEventResolver)
};

}
