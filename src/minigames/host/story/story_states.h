#pragma once

#include "engine/engine.h"
#include "minigames/host/story/data/story_types.h"

namespace Decisions::Story {

class StoryManager;

/// A phase of a story scene. It stands on the story manager's object.
class StoryState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() {}

    LUM_TYPE(StoryState)
};

/// From the load to the last line: brings the frame in, and listens to the keys.
class StoryActiveState : public StoryState {
public:
    void Startup() override;

private:
    void OnStoryStarted();
    void OnFrame() override;

    Ref<StoryManager> storyManager;

    LUM_TYPE(StoryActiveState)
};

/// Takes the frame out, and then tells the game.
class StoryCompleteState : public StoryState {
public:
    void Startup() override;

    LUM_TYPE(StoryCompleteState)
};

}
