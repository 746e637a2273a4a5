#pragma once

#include "minigames/host/story/data/story_types.h"

/// For the content check: a field that names a node to play must name one that its chapter has.
namespace Decisions::Story::StoryNodeCheck {

/// The chapter that copies of `storyScene` tell; none when it holds no story manager.
std::optional<int> ChapterOf(const Ref<Template>& storyScene);

/// Logs an error, led by `where`, unless chapter `storyId` can be read and has a node of that
/// name, matched as the story manager matches it. An empty name names no node and passes.
void Check(int storyId, std::string_view nodeName, std::string_view where);

}
