#pragma once

#include "minigames/host/story/story_manager.h"
#include "support/engine_test.h"

/// Holds `story` by two waits and completes it three times through `resolver`: each completion
/// takes off one lock, so the wait still counted holds the story after the first, and one with no
/// lock left does not go below none.
template <class Resolver>
void ExpectEachCompletionTakesOffOneLock(const Ref<Decisions::Story::StoryManager>& story,
                                         const Ref<Resolver>& resolver) {
    ASSERT_TRUE(story && resolver);
    while (story->IsLocked())
        story->SetIsLocked(false);
    story->SetIsLocked(true);
    story->SetIsLocked(true);
    resolver->Resolve({.type = Resolver::STORY_COMPLETED});
    EXPECT_TRUE(story->IsLocked()) << "the wait still counted holds the story";
    resolver->Resolve({.type = Resolver::STORY_COMPLETED});
    EXPECT_FALSE(story->IsLocked());
    resolver->Resolve({.type = Resolver::STORY_COMPLETED});
    story->SetIsLocked(true);
    EXPECT_TRUE(story->IsLocked()) << "a completion with no lock left does not go below none";
    story->SetIsLocked(false);
}

/// The story scene of `address` with its resolver, checked as above.
template <class Resolver>
void ExpectEachCompletionOfSceneTakesOffOneLock(std::string_view address) {
    const Ref<SceneObject> scene = Instantiate(Assets::Load<Template>(address));
    FrameLoop::RunFrames(1);
    ExpectEachCompletionTakesOffOneLock(scene->GetComponent<Decisions::Story::StoryManager>(),
                                        scene->GetComponent<Resolver>());
}
