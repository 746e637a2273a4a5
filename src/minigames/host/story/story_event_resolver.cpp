/*
 * Carries out the events of a story by passing each to the handler registered for its type, which
 * mostly acts through the story manager. The lock handler also keeps a running wait, so that a
 * repeated lock replaces the wait. The remaining helpers change the current line's text and show
 * or hide the background frame.
 */
#include "minigames/host/story/story_event_resolver.h"

#include "engine/base/text.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/story_background_frame.h"

LUM_DESCRIBE(Decisions::Story::StoryEventResolver, Engine::Behaviour, Fields(storyManager))

namespace Decisions::Story {

// A type without a handler is only logged, and the story goes on.
void StoryEventResolver::Resolve(const StoryNodeEventData& eventData) {
    const auto item = eventItems.find(eventData.type);
    if (item == eventItems.end())
        Log::Info("Missing resolver for : {}", eventData.type);
    else
        item->second(eventData);
}

void StoryEventResolver::SetCondition(const StoryNodeEventData& eventData) {
    // The cast drops the fraction, since conditions are compared as whole numbers: 1.9 is stored
    // as 1.
    storyManager->AddCondition(eventData.id, int(eventData.value));
}

void StoryEventResolver::AddPlayedStoryNode(const StoryNodeEventData&) {
    storyManager->AddCurrentNodePlayed();
}

void StoryEventResolver::StoryStarted(const StoryNodeEventData& eventData) {
    storyManager->AddPlayedEvent(eventData);
}

void StoryEventResolver::StoryEnded(const StoryNodeEventData& eventData) {
    storyManager->AddPlayedEvent(eventData);
}

void StoryEventResolver::SetLocked(const StoryNodeEventData& eventData) {
    // A running wait means the lock is already held, so only the wait is replaced. A delay of 2
    // followed 1 later by a delay of 3 unlocks at 4, not at 2.
    if (delayRoutine)
        delayRoutine.Stop();
    else
        storyManager->SetIsLocked(true);
    storyManager->AnimateOutCurrentMessage();
    const auto playOn = [this] {
        // Cleared before playing on, so that a lock event reached from that call finds no wait and
        // locks again.
        delayRoutine = nullptr;
        storyManager->UnlockAndPlayNextDialogue();
    };
    delayRoutine = Dudu::ComponentExtensions::DelayAction(this, eventData.value, {this, playOn});
}

void StoryEventResolver::ReplaceInDialogue(std::string_view placeholder, const std::string& value) {
    if (!storyManager->currentDialogueNode)
        return;
    // A reference, so the replacement is written into the current line itself and outlasts this
    // showing of it.
    std::string& text = storyManager->currentDialogueNode->text;
    text = Strings::Replace(text, placeholder, value);
}

void StoryEventResolver::HideBackgroundFrame(BackgroundFramePart part) {
    SetBackgroundFrameVisible(part, false);
}

void StoryEventResolver::ShowBackgroundFrame(BackgroundFramePart part) {
    // Without a frame there is nothing to animate. The bars move in for either part.
    if (const Ref<StoryBackgroundFrame> frame = SetBackgroundFrameVisible(part, true))
        frame->AnimateInBars();
}

Ref<StoryBackgroundFrame> StoryEventResolver::SetBackgroundFrameVisible(BackgroundFramePart part,
                                                                        bool visible) {
    // Inactive objects are searched too, so that a frame that is switched off can still be found
    // and shown. The result is null if there is none.
    const Ref<StoryBackgroundFrame> frame =
        storyManager->GetComponentInChildren<StoryBackgroundFrame>(Search::WithInactive);
    if (frame) {
        if (part == BackgroundFramePart::Whole)
            frame->SetVisible(visible);
        else
            frame->SetBarsVisible(visible);
    }
    return frame;
}

}
