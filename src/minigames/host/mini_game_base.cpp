#include "minigames/host/mini_game_base.h"

#include "backend/login/tokens.h"
#include "engine/render/sprite.h"
#include "minigames/host/mini_game_manager.h"

LUM_DESCRIBE_RECORD(Minigames::MiniGameInstructionPanel, Fields(Graphic, Text))
LUM_DESCRIBE(Minigames::MiniGameBase, Engine::Behaviour, Fields(m_Instructions),
             Watched(m_Paused, m_HasStartedGame), Methods(StartGame, QuitGame, SetGamePaused))

namespace Minigames {

void MiniGameBase::OnCreate() {
    ComponentSingletonPersistent::OnCreate();
    if (Instance() != this)
        Destroy(GetObject());
}

void MiniGameBase::Pay(Payment payment) {
    Tokens::AddOrRemoveTokens(payment.tokens);
    // TODO(wire): ExperienceManager::AddXP
    m_TokensReceived += payment.tokens;
    m_XPReceived += payment.xp;
    MiniGameManager::LogMingameTokensEarned(payment.tokens);
    MiniGameManager::LogMingameXPEarned(payment.xp);
}

void MiniGameBase::LoadGame(const MinigameInputData& a_Data) {
    m_InputData = a_Data;
    MiniGameManager::LogMinigameLoad();
    DoLoadGame();
    OnGameLoad(a_Data);
}

void MiniGameBase::StartGame() {
    MiniGameManager::LogMinigameStart();
    DoStartGame();
    OnGameStart();
    m_HasStartedGame = true;
}

void MiniGameBase::EndGame(MinigameOutputData a_Data) {
    MiniGameManager::LogMinigameComplete();
    DoEndGame();
    a_Data.IncrementTimesPlayed();
    a_Data.SaveData();
    if (const int score = a_Data.GetScore(); score > 0)
        MiniGameManager::LogMinigameScore(score);

    const MinigameMedal medal = a_Data.GetMedal();
    Pay(MiniGameManager::GetCurrentReward().ForMedal(medal));
    // TODO(wire): TrophyProgress (gold medals)
    if (medal != MinigameMedal::NONE)
        MiniGameManager::LogMinigameMedal(medal);
    OnGameEnd(a_Data);
}

void MiniGameBase::QuitGame() {
    // TODO(wire): Play_Rewards_UIScreen::AddReward
    m_TokensReceived = 0;
    m_XPReceived = 0;
    MiniGameManager::LogMinigameQuit();
    DoQuitGame();
    OnGameQuit();
    Destroy(GetObject());
}

void MiniGameBase::SetGamePaused(bool a_Paused) {
    if (m_Paused == a_Paused)
        return;
    m_Paused = a_Paused;
    DoTogglePause(a_Paused);
    OnGamePauseToggled(a_Paused);
    if (a_Paused)
        m_CurrentTimeScale = Time::GetScale();
    Time::SetScale(a_Paused ? 0 : m_CurrentTimeScale);
}

void MiniGameBase::SetPlayerCharacter(Ref<SceneObject> a_PlayerAvatar) {
    m_PlayerAvatar = a_PlayerAvatar;
}

Ref<SceneObject> MiniGameBase::GetPlayerCharacter() {
    if (!m_PlayerAvatar)
        MiniGameManager::Instance()->InstantiatePlayerAvatarMesh();
    m_PlayerAvatar->SetActive(true);
    return m_PlayerAvatar;
}

void MiniGameBase::SetPauseablesPaused(bool paused, Search search) {
    // TODO(wire): IPauseable
}

std::vector<Ref<SceneObject>> MiniGameBase::GetGameRoots(Search search) const {
    std::vector<Ref<SceneObject>> roots = Scenes::GetActive()->GetRoots();
    if (GetObject()->GetScene() != Scenes::GetActive())
        roots.push_back(GetObject());
    // A search always looks at the object that it starts from.
    if ((int(search) & int(Search::WithInactive)) == 0)
        std::erase_if(roots, [](Ref<SceneObject> root) { return !root->IsActive(); });
    return roots;
}

}
