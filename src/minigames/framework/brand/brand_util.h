#pragma once

#include "minigames/framework/data/brand_record.h"

namespace Dudu {

/// A brand's record under `Key` in `Store` (the player's save, or this device's settings where the
/// brand's tutorials and stories belong to the device), for the brand's games of `GameType`; its
/// played-story keys start with `StoryId`. Every call reads the store anew:
/// `using FennickUtil =
///     BrandUtil<GameType, PlayerPrefNames::FENNICK_PLAYER, RecordStore::Save, StoryId::...>;`
template <class GameType, const char* Key, RecordStore Store, const char* StoryId>
class BrandUtil {
public:
    static bool HasPlayer() { return Record.Exists(); }
    /// A fresh record when none is stored, or what is stored cannot be read (that is logged).
    static BrandPlayerGameData GetPlayer() { return Record.Get(); }
    static void SavePlayer(const BrandPlayerGameData& playerData) { Record.Save(playerData); }
    static void ClearPlayer() { Record.Clear(); }

    static bool IsTutorialComplete(const BrandPlayerGameData& playerData, GameType gameType) {
        return playerData.IsTutorialComplete(int(gameType));
    }
    static void SetTutorialComplete(BrandPlayerGameData& playerData, GameType gameType) {
        playerData.SetTutorialComplete(int(gameType));
    }
    /// Marks the game's tutorial done in the stored record and saves it.
    static void SaveTutorialComplete(GameType gameType) {
        Record.Update([=](BrandPlayerGameData& data) { SetTutorialComplete(data, gameType); });
    }

    /// The story id, a blank and the node: "SM_SuperCollider Tutorial Start", say.
    static std::string StoryKey(std::string_view nodeName) {
        return BrandPlayerGameData::StoryKey(StoryId, nodeName);
    }
    /// Whether the node's key is in the stored record.
    static bool HasPlayedStory(std::string_view nodeName) {
        return GetPlayer().HasPlayedStory(StoryKey(nodeName));
    }
    /// Records the node's key in the stored record and saves it.
    static void SetStoryPlayed(std::string_view nodeName) {
        Record.Update([&](BrandPlayerGameData& data) { data.SetStoryPlayed(StoryKey(nodeName)); });
    }

private:
    static constexpr BrandRecord Record{Key, Store};
};

}
