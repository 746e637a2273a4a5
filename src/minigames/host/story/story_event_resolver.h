#pragma once

#include "minigames/host/story/data/story_node_data.h"

namespace Decisions::Story {

class StoryBackgroundFrame;
class StoryManager;

/// Gives a chapter's events their meaning. A game derives its own and fills `eventItems` in
/// `Startup`. A handler that makes the story wait calls `storyManager->SetIsLocked(true)`, and
/// `UnlockAndPlayNextDialogue` once the player has acted.
class StoryEventResolver : public Behaviour {
public:
    using Handler = Action<const StoryNodeEventData&>;

    /// By event type.
    std::map<int, Handler> eventItems;

    /// On the story manager's first frame, before the chapter is loaded.
    virtual void Startup() {}
    virtual void Resolve(const StoryNodeEventData& eventData);

    // Handlers that a game may put into `eventItems`.

    /// Condition `id` takes the whole part of `value`.
    virtual void SetCondition(const StoryNodeEventData& eventData);
    virtual void AddPlayedStoryNode(const StoryNodeEventData& eventData);
    virtual void PlaySound(const StoryNodeEventData& eventData) {}
    /// These two see to it that their event is resolved only once.
    virtual void StoryStarted(const StoryNodeEventData& eventData);
    virtual void StoryEnded(const StoryNodeEventData& eventData);
    /// Takes the message away, and plays on after `value` seconds.
    void SetLocked(const StoryNodeEventData& eventData);

protected:
    /// What a game hides and shows of the story's background frame: the whole frame, or only
    /// its bars.
    enum class BackgroundFramePart { Whole, Bars };

    RoutineHandle delayRoutine;
    Ref<StoryManager> storyManager;

    /// The frame is looked for among the story's children, hidden ones too; without one, nothing
    /// happens. Shown, its bars come in.
    void HideBackgroundFrame(BackgroundFramePart part);
    void ShowBackgroundFrame(BackgroundFramePart part);
    /// Handlers for the story's background frame: hidden, shown with its bars coming in, or its
    /// bars alone hidden or shown.
    void SetBackgroundFrameHidden(const StoryNodeEventData&) {
        HideBackgroundFrame(BackgroundFramePart::Whole);
    }
    void SetBackgroundFrameShown(const StoryNodeEventData&) {
        ShowBackgroundFrame(BackgroundFramePart::Whole);
    }
    void SetBackgroundBarsHidden(const StoryNodeEventData&) {
        HideBackgroundFrame(BackgroundFramePart::Bars);
    }
    void SetBackgroundBarsShown(const StoryNodeEventData&) {
        ShowBackgroundFrame(BackgroundFramePart::Bars);
    }

    /// Puts `value` in place of each `placeholder` in the line being told, so the line shown
    /// next carries it.
    void ReplaceInDialogue(std::string_view placeholder, const std::string& value);

private:
    /// The frame it found, if any.
    Ref<StoryBackgroundFrame> SetBackgroundFrameVisible(BackgroundFramePart part, bool visible);

    LUM_TYPE(StoryEventResolver)
};

}
