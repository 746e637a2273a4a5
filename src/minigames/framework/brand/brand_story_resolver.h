#pragma once

#include "minigames/host/story/story_event_resolver.h"

namespace Dudu {

/// A brand game's story resolver with the story's own events: while the story plays it holds the
/// game's input with its canvas shown, when it stops it hands the input back, and once completed
/// it takes off one of its locks and hides; it pauses and resumes the game with its canvas shown
/// and hidden.
class BrandStoryEventResolver : public Decisions::Story::StoryEventResolver {
public:
    /// The story's own events, which every brand game's chapters number alike; a game's own
    /// events follow them.
    enum StoryEventId {
        CHARACTER_SPEAK_ALIGNMENTS = 0,
        STORY_PLAY = 1,
        STORY_STOP = 2,
        STORY_COMPLETED = 3,
        PAUSE_GAME = 4,
        RESUME_GAME = 5,
    };
    /// The sides that the speakers take, as a story's alignment event names them.
    enum CharacterSpeakAlignmentId { ALL_LEFT = 0, ALL_RIGHT = 1 };

protected:
    using EventData = Decisions::Story::StoryNodeEventData;

    /// Adds the story's own events to `eventItems`: the speakers' sides through the game's
    /// `setCharacterAlignment`, and the story's playing, stopping, completing, pausing and
    /// resuming through the handlers below.
    void AddStoryEvents(Handler setCharacterAlignment);
    /// Seats each of `speakers` on the side that an alignment event names, all left or all
    /// right; an event of any other side seats no one.
    void SetSpeakingSide(const EventData& eventData, std::initializer_list<int> speakers);

    void StoryPlay(const EventData&);
    void StoryStop(const EventData&);
    void StoryCompleted(const EventData&);
    void PauseGame(const EventData&);
    void ResumeGame(const EventData&);
    virtual void SetGameInteractionEnabled(bool value) = 0;
    /// Through the game's own pause, which may do more than the brand's.
    virtual void SetGamePaused(bool paused) = 0;

    LUM_TYPE(BrandStoryEventResolver)
};

}
