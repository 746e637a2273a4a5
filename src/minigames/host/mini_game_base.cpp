/*
 * Carries a minigame through load, start, end of round, pause and quit; at each stage the game's
 * own `Do...` step runs before the matching event tells outside listeners. The end of a round
 * saves the result, pays by medal and counts a gold towards trophies. Payments gather in static
 * totals until quitting turns them into one reward. The avatar is fetched from the manager on
 * demand.
 */
#include "minigames/host/mini_game_base.h"

#include "backend/login/tokens.h"
#include "core/data/engine_serializer.h"
#include "core/save/vyx_prefs.h"
#include "engine/render/sprite.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/framework/data/stored_record.h"
#include "minigames/framework/pauseable.h"
#include "minigames/host/mini_game_manager.h"

LUM_DESCRIBE_RECORD(Minigames::MiniGameInstructionPanel, Fields(Graphic, Text))
LUM_DESCRIBE(Minigames::MiniGameBase, Engine::Behaviour, Fields(m_Instructions),
             Watched(m_Paused, m_HasStartedGame), Methods(StartGame, QuitGame, SetGamePaused))

namespace Minigames {
namespace {

constexpr const char* GoldEarnedKey = "GoldEarnedForMinigame";
constexpr const char* GoldWindowKey = "GoldMedalTime";

/// Whether every game now has its gold.
bool NoteGoldFor(MiniGameType type) {
    // Golds are saved under the enumerator's name, so renaming a game in the enum would lose its
    // gold. A repeated gold only overwrites its own entry.
    ValueMap earned = Dudu::GetSavedMap(GoldEarnedKey);
    earned.insert_or_assign(EnumName(type), true);
    vyxPrefs::Set(GoldEarnedKey, earned);
    return std::ranges::all_of(EnumValues<MiniGameType>(),
                               [&](MiniGameType each) { return earned.contains(EnumName(each)); });
}

// The day is a fixed window that opens with a gold, not a sliding one. After a first gold at
// 10:00, one at 09:00 the next day still adds 1, while one at 10:00 or later opens a new window
// and sets the count back to 1.
void CountGoldInOneDay(Hub::TrophyProgress& trophies) {
    const DateTime now = Time::UtcNow();
    Value& start = trophies.GetTrophyProgressData()
                       .try_emplace(GoldWindowKey, ToBinaryDate(now))
                       .first->second;
    if (now - FromBinaryDate(start.LongOr(0)) < TimeSpan::FromDays(1)) {
        trophies.AddProgress("TEN_GOLD_ONE_DAY", 1);
    } else {
        start = ToBinaryDate(now);
        trophies.SetProgress("TEN_GOLD_ONE_DAY", 1);
    }
    trophies.SaveTrophyProgressData();
}

void CountGoldMedal(MiniGameType type) {
    // The gold is noted even with nobody to credit, so that a later player's set is complete.
    const bool everyGold = NoteGoldFor(type);
    const Ref<Hub::TrophyProgress> trophies = Hub::TrophyProgress::Current();
    if (!trophies)
        return;
    trophies->AddProgress("FIRST_GOLD_MEDAL", 1);
    if (everyGold)
        trophies->AddProgress("EVERY_GOLD_MEDAL", 1);
    CountGoldInOneDay(*trophies);
}

}

void MiniGameBase::OnCreate() {
    ComponentSingletonPersistent::OnCreate();
    if (Instance() != this)
        Destroy(GetObject());
}

void MiniGameBase::Pay(Payment payment) {
    Tokens::AddOrRemoveTokens(payment.tokens);
    Hub::ExperienceManager::AddXP(payment.xp);
    m_TokensReceived += payment.tokens;
    m_XPReceived += payment.xp;
    MiniGameManager::LogMingameTokensEarned(payment.tokens);
    MiniGameManager::LogMingameXPEarned(payment.xp);
}

void MiniGameBase::LoadGame(const MinigameInputData& a_Data) {
    // Stored first, so that `DoLoadGame` can already read `m_InputData`.
    m_InputData = a_Data;
    MiniGameManager::LogMinigameLoad();
    DoLoadGame();
    OnGameLoad(a_Data);
}

void MiniGameBase::StartGame() {
    MiniGameManager::LogMinigameStart();
    DoStartGame();
    OnGameStart();
    // Set last, so on a first start `DoStartGame` and the `OnGameStart` listeners still see the
    // game as not started.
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
    const Payment payment = MiniGameManager::GetCurrentReward().ForMedal(medal);
    Pay(payment);
    // This goes into the function's own copy after `SaveData` has run; it is there for the
    // `OnGameEnd` listeners.
    if (payment.tokens > 0)
        a_Data.SetOutputValue(MinigameOutputData::TOKENS_WON_KEY, payment.tokens);
    if (medal == MinigameMedal::GOLD)
        CountGoldMedal(MiniGameManager::GetCurrentMinigameType());
    if (medal != MinigameMedal::NONE)
        MiniGameManager::LogMinigameMedal(medal);
    OnGameEnd(a_Data);
}

void MiniGameBase::QuitGame() {
    if (m_TokensReceived > 0 || m_XPReceived > 0) {
        const bool isGameOfTheDay =
            MiniGameManager::GetCurrentMinigameType() == MinigameInfo::GetGOTDMinigameNow();
        Hub::Play_Rewards_UIScreen::AddReward(
            Hub::RewardScreenData::OfGame(m_TokensReceived, m_XPReceived, isGameOfTheDay));
    }
    // The totals are static and outlive this object; left standing, they would be paid out again
    // on the next visit's card.
    m_TokensReceived = 0;
    m_XPReceived = 0;
    MiniGameManager::LogMinigameQuit();
    DoQuitGame();
    // `MiniGameManager::CloseMiniGame` listens here and starts the way back to the island.
    OnGameQuit();
    Destroy(GetObject());
}

void MiniGameBase::SetGamePaused(bool a_Paused) {
    // Without this return, a second pause would store a scale of 0 and resuming would leave the
    // game frozen. From a scale of 1.5, pausing stores 1.5 and sets 0, and resuming sets 1.5
    // again.
    if (m_Paused == a_Paused)
        return;
    m_Paused = a_Paused;
    DoTogglePause(a_Paused);
    OnGamePauseToggled(a_Paused);
    if (a_Paused)
        m_CurrentTimeScale = Time::GetScale();
    Time::SetScale(a_Paused ? 0 : m_CurrentTimeScale);
}

void MiniGameBase::SetPlayerCharacter(Ref<SceneObject> a_PlayerAvatar,
                                      Appearance a_appearanceData) {
    m_AppearanceData = std::move(a_appearanceData);
    m_PlayerAvatar = a_PlayerAvatar;
}

Ref<SceneObject> MiniGameBase::GetPlayerCharacter() {
    if (!m_PlayerAvatar) {
        // The manager holds the avatar's template; a game opened by itself can ask before the
        // manager has loaded.
        const Ref<MiniGameManager> manager = MiniGameManager::Instance();
        if (!manager) {
            Log::Warning("[MiniGameBase] No minigame manager is loaded to build the player's "
                         "avatar.");
            return nullptr;
        }
        // The manager hands the avatar back through `SetPlayerCharacter`, which fills
        // `m_PlayerAvatar`. It arrives inactive, hence the activation below.
        manager->BuildPlayerAvatarNow();
    }
    m_PlayerAvatar->SetActive(true);
    return m_PlayerAvatar;
}

void MiniGameBase::SetPauseablesPaused(bool paused, Search search) {
    for (const Ref<Dudu::IPauseable>& pauseable : CollectInGame<Dudu::IPauseable>(search)) {
        if (pauseable)
            paused ? pauseable->Pause() : pauseable->Resume();
    }
}

// A game object that is kept across scene loads lies outside the active scene and is added by
// hand. The scene comparison keeps it from being searched twice when it does lie there.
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
