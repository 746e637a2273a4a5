/*
 * Scans a scene for story managers and logs an error for node names that a manager's chapter does
 * not have. CheckStoryManagers, registered at the bottom as a content check, passes the entry node
 * and the checkpoints of a manager to Check, which loads the chapter and looks the name up. Check
 * logs a failed load instead of passing the exception on, so one pass can report several bad
 * names.
 */
#include "minigames/host/story/story_node_check.h"

#include "engine/content/content_check.h"
#include "hub/games/loader_util.h"
#include "minigames/host/story/data/story_util.h"
#include "minigames/host/story/story_manager.h"

namespace Decisions::Story {
namespace {

/// A story scene's entry node and checkpoints name nodes of its own chapter.
void CheckStoryManagers(SceneObject& root, const std::string& address) {
    for (const Ref<StoryManager>& story :
         root.GetComponentsInChildren<StoryManager>(Search::WithInactive)) {
        // Leads the messages, so checkpoint 3 on an object named Intro reads as the address, then
        // Intro checkpoint 3.
        const std::string where = fmt::format("{}: {}", address, story->GetObject()->GetName());
        StoryNodeCheck::Check(story->storyId, story->defaultEntryNodeName,
                              where + " defaultEntryNodeName");
        for (const StoryCheckpointData& checkpoint : story->storyCheckpoints)
            StoryNodeCheck::Check(story->storyId, checkpoint.nodeName,
                                  fmt::format("{} checkpoint {}", where, checkpoint.id));
    }
}

}

std::optional<int> StoryNodeCheck::ChapterOf(const Ref<Template>& storyScene) {
    if (!storyScene)
        return {};
    const Ref<StoryManager> story =
        storyScene->GetRoot()->GetComponentInChildren<StoryManager>(Search::WithInactive);
    return story ? std::optional(story->storyId) : std::nullopt;
}

void StoryNodeCheck::Check(int storyId, std::string_view nodeName, std::string_view where) {
    if (nodeName.empty())
        return;
    StoryChapterData chapter;
    try {
        Hub::LoaderUtil::LoadLocalJson(StoryUtil::ChapterPath(storyId), chapter);
    } catch (const std::exception& fault) {
        // A chapter that fails to load ends the check here, because a lookup in the unfilled
        // chapter would add a second, misleading error.
        Log::Error("{} names story node '{}' of chapter {}, which cannot be read: {}", where,
                   nodeName, storyId, fault.what());
        return;
    }
    if (!chapter.GetNodeByName(nodeName))
        Log::Error("{} names story node '{}', which chapter {} does not have", where, nodeName,
                   storyId);
}

}

LUM_CONTENT_CHECK(&Decisions::Story::CheckStoryManagers)
