/*
 * Starts a brand's story scene with the caller's playing flag kept in step, and destroys the
 * scenes that are still about. The flag goes up before the story is asked to play.
 */
#include "minigames/framework/brand/game_steps.h"

#include "minigames/host/story/story_manager.h"

namespace Dudu {

using Decisions::Story::StoryManager;

Ref<StoryManager> PlayBrandStoryScene(ActionOwner owner, const Ref<Template>& storyScene,
                                      std::string nodeName, bool* isPlayingStory,
                                      Action<> onComplete) {
    if (isPlayingStory)
        *isPlayingStory = true;
    // The flag is the owner's own, and the call goes with it.
    return StoryManager::Play(storyScene, std::move(nodeName),
                              {owner, [isPlayingStory, onComplete] {
                                   // Another story may still be telling when this one ends, so the
                                   // flag is asked for again, not just lowered. It is settled
                                   // before `onComplete`, which can therefore read it.
                                   if (isPlayingStory)
                                       *isPlayingStory = StoryManager::IsAnyTelling();
                                   onComplete();
                               }});
}

void ClearStoryScenes() {
    for (const Ref<StoryManager>& story : FindComponents<StoryManager>(Search::WithInactive))
        Destroy(story->GetObject());
}

}
