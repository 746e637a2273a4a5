/*
 * Pauses and resumes the brand's games, keeps their saved player record and finds the ride's
 * player and rider templates. A load reads the record from the input data and repairs it against
 * the game's levels, after which callers change it through GetPlayerData and store it with
 * SavePlayerData. The template manager is looked up on first use and shared through one file-level
 * reference, which it clears when it is destroyed.
 */
#include "minigames/escape_ride/gorvane_base.h"

#include "engine/runtime/time.h"

LUM_DESCRIBE(Dudu::Gorvane::GorvaneMiniGameBaseManager, Dudu::BrandMiniGameBaseManager,
             Watched(IsPaused, hasLoadedPlayerData))
LUM_DESCRIBE_RECORD(
    Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontTemplateManager::CharacterTemplateItem,
    Fields(characterType, Template))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontTemplateManager, Engine::Behaviour,
             Fields(PlayerTemplate, characterTemplateItems))

namespace Dudu::Gorvane {

// The flag changes after the base has paused, and likewise in Resume, so code run from within the
// base call still sees the old value.
void GorvaneMiniGameBaseManager::Pause() {
    BrandMiniGameBaseManager::Pause();
    IsPaused = true;
}

void GorvaneMiniGameBaseManager::Resume() {
    // The physics steps ran on under the pause with nothing to move; laid out afresh from the
    // moment play comes back, they ride on alike however long the pause lasted.
    Time::RestartPhysicsSteps();
    BrandMiniGameBaseManager::Resume();
    IsPaused = false;
}

void GorvaneMiniGameBaseManager::DoLoadGame() {
    m_PlayerData.Load(
        m_InputData, m_OutputData, "The brand's saved player record",
        [this](EscapeQuelmont::EscapeQuelmontPlayerGameData& record, RecordRepairs& repairs) {
            EscapeQuelmont::EscapeQuelmontUtils::RepairPlayer(record, GetGameData(), repairs);
        });
    hasLoadedPlayerData = true;
}

// The input data is replaced first because the load reads from it. Naming the class in the call
// bypasses virtual dispatch; a plain DoLoadGame() would run a derived game's whole load instead.
void GorvaneMiniGameBaseManager::ReadPlayerData() {
    m_InputData = Minigames::MinigameInputData(Minigames::MiniGameManager::GetMinigameSaveID());
    GorvaneMiniGameBaseManager::DoLoadGame();
}

void GorvaneMiniGameBaseManager::ListenToPlayerDataLoad(Action<> callback) {
    m_PlayerData.Listen(std::move(callback));
}

void GorvaneMiniGameBaseManager::StopListeningToPlayerDataLoad(const Action<>& callback) {
    m_PlayerData.StopListening(callback);
}

EscapeQuelmont::EscapeQuelmontPlayerGameData& GorvaneMiniGameBaseManager::GetPlayerData() {
    return m_PlayerData.Get();
}

void GorvaneMiniGameBaseManager::SavePlayerData() {
    m_PlayerData.Save(m_OutputData);
}

}

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

Ref<EscapeQuelmontTemplateManager> s_TemplateManager;

}

// A failed search leaves the reference empty, so the next call searches again and the caller gets
// an empty reference meanwhile. Inactive objects count as found.
Ref<EscapeQuelmontTemplateManager> EscapeQuelmontTemplateManager::Instance() {
    if (!s_TemplateManager)
        s_TemplateManager = FindComponent<EscapeQuelmontTemplateManager>(Search::WithInactive);
    return s_TemplateManager;
}

bool EscapeQuelmontTemplateManager::IsAvailable() {
    return bool(FindComponent<EscapeQuelmontTemplateManager>(Search::WithInactive));
}

// The first entry for a type wins if the list has duplicates.
Ref<Template>
EscapeQuelmontTemplateManager::GetCharacterTemplate(CharacterType characterType) const {
    const auto found = std::ranges::find(characterTemplateItems, characterType,
                                         &CharacterTemplateItem::characterType);
    if (found == characterTemplateItems.end())
        throw std::runtime_error(
            fmt::format("The escape ride has no rider template for {}", EnumName(characterType)));
    return found->Template;
}

// The check matters when a second manager goes: only the one that is cached may empty the
// reference.
void EscapeQuelmontTemplateManager::OnDestroy() {
    if (s_TemplateManager == this)
        s_TemplateManager = {};
}

}
