#include "minigames/traps_and_stones/pellastro_base.h"

#include "minigames/framework/data/names.h"

LUM_DESCRIBE_ENUM(TrapsAndStones::GameType, NONE, TRAPS_N_STONES)
LUM_DESCRIBE(TrapsAndStones::PellastroMiniGameBaseManager, Minigames::MiniGameBase,
             Fields(isStandalone), Methods(Pause, Resume))

namespace TrapsAndStones {
namespace {

constexpr Dudu::BrandRecord Record{Dudu::PlayerPrefNames::PELLASTRO_PLAYER,
                                   Dudu::RecordStore::Save};

}

bool PellastroUtil::HasPlayer() {
    return Record.Exists();
}

PellastroPlayerGameData PellastroUtil::GetPlayer() {
    return Record.Get();
}

void PellastroUtil::SavePlayer(const PellastroPlayerGameData& playerData) {
    Record.Save(playerData);
}

void PellastroUtil::ClearPlayer() {
    Record.Clear();
}

bool PellastroUtil::IsTutorialComplete(const PellastroPlayerGameData& playerData,
                                       GameType gameType) {
    return playerData.IsTutorialComplete(int(gameType));
}

void PellastroUtil::SetTutorialComplete(PellastroPlayerGameData& playerData, GameType gameType) {
    playerData.SetTutorialComplete(int(gameType));
}

std::string PellastroUtil::StoryKey(std::string_view nodeName) {
    return PellastroPlayerGameData::StoryKey(StoryId::TRAPS_N_STONES, nodeName);
}

void PellastroMiniGameBaseManager::Pause() {
    SetPauseablesPaused(true);
}

void PellastroMiniGameBaseManager::Resume() {
    SetPauseablesPaused(false);
}

void PellastroMiniGameBaseManager::DoTogglePause(bool) {
    throw std::logic_error(
        "The Pellastro games pause by Pause and Resume, not by the hub's toggle");
}

}
