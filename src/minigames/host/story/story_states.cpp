/*
 * Runs the two phases of a story scene on the story manager's object. The active state starts the
 * story, brings the frame in on the manager's started event and passes key presses on. The
 * complete state sets the manager's flags, sends the frame out and then fires the completed event.
 */
#include "minigames/host/story/story_states.h"

#include "engine/input/input.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/story_background_frame.h"

LUM_DESCRIBE(Decisions::Story::StoryState, Engine::Behaviour)
LUM_DESCRIBE(Decisions::Story::StoryActiveState, Decisions::Story::StoryState)
LUM_DESCRIBE(Decisions::Story::StoryCompleteState, Decisions::Story::StoryState)

namespace Decisions::Story {

void StoryActiveState::Startup() {
    storyManager = GetComponent<StoryManager>();
    // Subscribes before PlayStory, which may raise the event before it returns.
    storyManager->onStarted.Add(this, &Self::OnStoryStarted);
    if (storyManager->canAutoPlay)
        storyManager->PlayStory();
}

void StoryActiveState::OnStoryStarted() {
    storyManager->onStarted.Remove(this, &Self::OnStoryStarted);
    // A story that ended at once is waiting for the frame to leave: do not call it back.
    const Ref<StoryBackgroundFrame> frame = storyManager->FindVisibleFrame();
    if (frame && !storyManager->isCompleted)
        frame->AnimateIn();
}

void StoryActiveState::OnFrame() {
    if (Input::WasPressed(Key::Space) || Input::WasPressed(Key::Return) ||
        Input::WasPressed(Key::KeypadEnter))
        storyManager->OnInteractionPress();
}

void StoryCompleteState::Startup() {
    const Ref<StoryManager> storyManager = GetComponent<StoryManager>();
    // The flags change before the frame leaves, so code that runs during the animation or in
    // onCompleted already sees a finished story.
    storyManager->isRunning = false;
    storyManager->isCompleted = true;
    storyManager->isInteractionEnabled = false;

    const Action<> announce(storyManager, [storyManager] { storyManager->onCompleted(); });
    if (const Ref<StoryBackgroundFrame> frame = storyManager->FindVisibleFrame())
        frame->AnimateOut(announce);
    else
        announce();
}

}
