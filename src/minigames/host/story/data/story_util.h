#pragma once

#include "minigames/host/story/data/story_data.h"
#include "minigames/host/story/data/story_play_data.h"

namespace Decisions::Story {

enum class StoryNodeTextResultCode {
    NONE = -1,
    SUCCESS,
    INVALID_EVENT_NAME,
    INVALID_EVENT_ID,
    INVALID_JSON
};

/// Reads story files, and answers the small questions that the player asks of them.
namespace StoryUtil {

/// Reads the speakers and those chapters. If any of them fails, only `onLoadError` runs, with one
/// line for each failure.
Routine LoadStoryData(Action<StoryData> onLoadComplete, Action<std::string> onLoadError,
                      std::vector<int> storyIds);
/// Where the file of that chapter is, found or not.
std::string ChapterPath(int storyId);

/// Splits a text at its inline events, `Look {"type": 4, "value": 1} there`. The character on each
/// side of an event is dropped. Only with a list of `events` may one be given by "name".
StoryNodeTextResultCode GetStoryNodeTextData(std::string_view rawText,
                                             const StoryList<StoryEventData>* events,
                                             std::vector<StoryNodeTextData>& segments);
/// No segments, and a warning, when an event cannot be read.
std::vector<StoryNodeTextData> GetStoryNodeTextData(std::string_view rawText,
                                                    const StoryList<StoryEventData>* events);
/// The form in which the names of events are compared.
std::string GetStoryEventName(std::string_view name);

int GetCharacterType(int characterId, bool isSecondary);
bool IsNarrator(int characterId);

bool MatchesAllConditions(const StoryList<StoryNodeConditionData>& nodeConditions,
                          const GameStoryConditions& currentConditions);
StoryLines GetValid(StoryLines nodes, const GameStoryConditions& currentConditions);
StoryOptions GetValidForConditions(const StoryList<StoryNodeOptionData>& nodes,
                                   const GameStoryConditions& currentConditions);
/// Those that lead to no played node.
StoryOptions GetAvailableConnections(StoryOptions nodes, const std::vector<int>& playedNodes);

/// "Mr. Quellan" gives "MR__QUELLAN". These two throw for an empty text.
std::string GetConstantGeneratedString(std::string_view source);
/// "Mr. Quellan" gives "Mr.Quellan".
std::string GetGeneratedString(std::string_view source);

}

}

/// Helpers for tools that edit stories.
namespace Decisions::StoryEditor {

std::string ReplaceFirst(std::string text, std::string_view search, std::string_view replace);
std::string ReplaceLast(std::string text, std::string_view search, std::string_view replace);

template <std::ranges::forward_range Range>
bool IsNotUnique(const Range& source) {
    return std::ranges::any_of(
        source, [&](const auto& value) { return std::ranges::count(source, value) > 1; });
}

}
