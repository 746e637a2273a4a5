#pragma once

#include "minigames/host/story/story_event_resolver.h"

namespace Dudu {

/// A brand game's story resolver with the story's own events: while the story plays it holds the
/// game's input with its canvas shown, when it stops it hands the input back, and once completed
/// it lets go of every wait and hides; it pauses and resumes the game with its canvas shown and
/// hidden.
class BrandStoryEventResolver : public Decisions::Story::StoryEventResolver {
protected:
    using EventData = Decisions::Story::StoryNodeEventData;

    void StoryPlay(const EventData&);
    void StoryStop(const EventData&);
    void StoryCompleted(const EventData&);
    void PauseGame(const EventData&);
    void ResumeGame(const EventData&);
    /// The story's background frame: hidden, shown with its bars coming in, or its bars hidden.
    void SetBackgroundFrameHidden(const EventData&) {
        HideBackgroundFrame(BackgroundFramePart::Whole);
    }
    void SetBackgroundFrameShown(const EventData&) {
        ShowBackgroundFrame(BackgroundFramePart::Whole);
    }
    void SetBackgroundBarsHidden(const EventData&) {
        HideBackgroundFrame(BackgroundFramePart::Bars);
    }

    /// Puts `value` in place of each `placeholder` in the line being told.
    void ReplaceInDialogue(std::string_view placeholder, const std::string& value);

    virtual void SetGameInteractionEnabled(bool value) = 0;
    /// Through the game's own pause, which may do more than the brand's.
    virtual void SetGamePaused(bool paused) = 0;

    LUM_TYPE(BrandStoryEventResolver)
};

}
