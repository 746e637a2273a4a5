#pragma once

#include "minigames/framework/data/stored_record.h"

namespace Dudu {

/// What a brand remembers across its games: the tutorials done, the story scenes told and the
/// one-time messages shown. Each list keeps the order of first addition and holds no value twice.
/// None of its operations saves.
struct BrandPlayerGameData {
    /// The brand's own game numbers.
    std::vector<int> tutorialProgress;
    std::vector<std::string> storysPlayed;
    std::vector<std::string> messagesShown;

    void SetTutorialComplete(int gameType);
    bool IsTutorialComplete(int gameType) const;
    void RemoveTutorialComplete(int gameType);

    void SetStoryPlayed(std::string_view storyName);
    /// Exact, case-sensitive.
    bool HasPlayedStory(std::string_view storyName) const;
    void RemoveStoryPlayed(const std::vector<std::string>& names);
    void ClearAllPlayedStory() { storysPlayed.clear(); }

    void SetMessageShown(std::string_view messageName);
    bool HasMessageShown(std::string_view messageName) const;

    /// The key of a story node in `storysPlayed`: the game's story id, a blank and the node.
    static std::string StoryKey(std::string_view storyId, std::string_view nodeName);

    LUM_RECORD(BrandPlayerGameData)
};

/// Where a brand keeps its record: the store and the key are the brand's own, as in
/// `constexpr BrandRecord Brand{PlayerPrefNames::VORNASH_PLAYER, RecordStore::Device};`. A stored
/// text that cannot be read is logged, and a fresh record takes its place.
using BrandRecord = StoredRecord<BrandPlayerGameData>;

}
