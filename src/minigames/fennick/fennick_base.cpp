#include "minigames/fennick/fennick_base.h"

#include "minigames/framework/data/names.h"

LUM_DESCRIBE_ENUM(Fennick::GameType, NONE, SUPER_COLLIDER)
LUM_DESCRIBE(Fennick::FennickMiniGamesBaseManager, Minigames::MiniGameBase, Fields(isStandalone),
             Methods(Pause, Resume))

namespace Fennick {
namespace {

constexpr Dudu::BrandRecord Record{Dudu::PlayerPrefNames::FENNICK_PLAYER, Dudu::RecordStore::Save};

}

bool FennickUtil::HasPlayer() {
    return Record.Exists();
}

FennickPlayerGameData FennickUtil::GetPlayer() {
    return Record.Get();
}

void FennickUtil::SavePlayer(const FennickPlayerGameData& playerData) {
    Record.Save(playerData);
}

void FennickUtil::ClearPlayer() {
    Record.Clear();
}

bool FennickUtil::IsTutorialComplete(const FennickPlayerGameData& playerData, GameType gameType) {
    return playerData.IsTutorialComplete(int(gameType));
}

void FennickUtil::SetTutorialComplete(FennickPlayerGameData& playerData, GameType gameType) {
    playerData.SetTutorialComplete(int(gameType));
}

std::string FennickUtil::StoryKey(std::string_view nodeName) {
    return FennickPlayerGameData::StoryKey(StoryId::SUPER_COLLIDER, nodeName);
}

bool FennickUtil::HasPlayedStory(std::string_view nodeName) {
    return GetPlayer().HasPlayedStory(StoryKey(nodeName));
}

void FennickUtil::SetStoryPlayed(std::string_view nodeName) {
    Record.Update([&](FennickPlayerGameData& data) { data.SetStoryPlayed(StoryKey(nodeName)); });
}

void FennickUtil::SaveTutorialComplete() {
    Record.Update(
        [](FennickPlayerGameData& data) { SetTutorialComplete(data, GameType::SUPER_COLLIDER); });
}

void FennickMiniGamesBaseManager::Pause() {
    SetPauseablesPaused(true, Search::WithInactive);
}

void FennickMiniGamesBaseManager::Resume() {
    SetPauseablesPaused(false, Search::WithInactive);
}

void FennickMiniGamesBaseManager::DoTogglePause(bool) {
    throw std::logic_error("The Fennick games pause by Pause and Resume, not by the hub's toggle");
}

}
