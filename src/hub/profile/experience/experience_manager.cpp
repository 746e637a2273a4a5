/*
 * Keeps the local player's experience and level in file-level state, loads them when the save
 * system is ready and writes them back after changes. AddXP is the way in: it holds amounts until
 * the record has been read, then CheckForLevelUp turns experience into levels, tokens and prizes.
 * LevelPrizes handles the items and their announcement. Signing out drops what is pending, and the
 * getters then answer with neutral values. Other players' levels are read from the same kind of
 * record without touching this state.
 */
#include "hub/profile/experience/experience_manager.h"

#include "backend/login/login_manager.h"
#include "backend/login/tokens.h"
#include "backend/requests/player/storage_requests.h"
#include "backend/save/save_system.h"
#include "core/save/vyx_prefs.h"
#include "engine/base/json.h"
#include "engine/content/catalogue.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/profile/experience/level_prizes.h"
#include "hub/profile/experience/player_level_definitions.h"
#include "hub/profile/remote_player_data_cache.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE_RECORD(Hub::PlayerLevelDefinitions::LevelDefinition,
                    Fields(XPRequirement, TokenReward, ItemRarity, SpecificItemID))
LUM_DESCRIBE(Hub::PlayerLevelDefinitions, Engine::DataAsset, Fields(m_LevelDefinitions))
LUM_START_UP(BeforeFirstScene, &Hub::ExperienceManager::Initialize)

namespace Hub {

namespace {

// Progress inside the current level, not a lifetime total: each level gained subtracts its
// requirement.
int m_CurrentXP = 0;
int m_CurrentLevel = 1;
/// Given before the stored record was read.
int m_XPPreInitializationCache = 0;
// False until GetData has read the record; AddXP saves nothing before that, so it can't overwrite
// stored progress.
bool m_Initialized = false;
/// Read once in a run, or again once a test has listed the content afresh.
const Ref<PlayerLevelDefinitions>& LevelDefinitions() {
    return ReadOncePerListing(
        [] { return Assets::TryLoad<PlayerLevelDefinitions>(PlayerLevelDefinitions::Address); });
}

bool CheckLoggedIn(std::string_view warning) {
    if (!LoginManager::IsLoggedIn())
        Log::Warning("[ExperienceManager] {}", warning);
    return LoginManager::IsLoggedIn();
}

// GetData and ReadLevelData read these same two field names, so the three must change together.
void SaveChanges() {
    const ValueMap record{{"XP", m_CurrentXP}, {"Level", ExperienceManager::GetCurrentLevel()}};
    vyxPrefs::Set(ExperienceManager::SaveKey, record, StorageVisiblity::Public);
}

// Spends experience level by level. If the first two steps cost 100 and 150, a level 1 player with
// 270 goes to 170, then to 20 at level 3. The loop ends at the first step that is too dear or at
// the end of the table, after which experience just piles up.
bool CheckForLevelUp() {
    if (!LevelDefinitions()) {
        Log::Error("Level Definitions couldn't be found, was it moved or renamed?");
        return false;
    }
    bool hasGained = false;
    int tokens = 0;
    while (const auto* step = LevelDefinitions()->Find(ExperienceManager::GetCurrentLevel())) {
        if (m_CurrentXP < step->XPRequirement)
            break;
        AdobeAnalyticsActions::OnLevelUp();
        // Experience and level are both updated before prizes and trophy, so a nested call through
        // AddXP sees a finished step and can't spend the same experience twice.
        m_CurrentXP -= step->XPRequirement;
        ++m_CurrentLevel;
        hasGained = true;
        tokens += step->TokenReward;
        LevelPrizes::Earn(m_CurrentLevel);
        // Last, because the trophy gives experience of its own and so comes back here.
        TrophyProgress::Add("FIRST_LEVEL_UP");
    }
    // Runs even when no level was gained, so set prizes from levels reached earlier are granted
    // too.
    LevelPrizes::GrantSpecificItems(m_CurrentLevel);
    if (hasGained) {
        // Paid as one sum for all the levels of this call; a nested call has its own count and
        // pays for its own.
        Tokens::AddOrRemoveTokens(tokens);
        LevelPrizes::DrawWhenStoreIsKnown();
    }
    return hasGained;
}

void GetData() {
    const Value record = vyxPrefs::GetValueOr<ValueMap>(ExperienceManager::SaveKey, {});
    m_CurrentXP = record["XP"].IntOr(0);
    m_CurrentLevel = record["Level"].IntOr(1);
    // Must come before AddXP, which would otherwise put the amount straight back into the cache.
    m_Initialized = true;
    // The cache is emptied before the call because AddXP adds it in as well: 30 waiting would
    // otherwise count as 60.
    ExperienceManager::AddXP(std::exchange(m_XPPreInitializationCache, 0));
    // AddXP returns at once on 0, so this check covers a stored amount that already meets the
    // requirement.
    if (CheckForLevelUp())
        SaveChanges();
}

// Experience and level keep their old values here; the getters hide them while logged out and
// GetData replaces them at the next load.
void Uninitialize() {
    m_Initialized = false;
    m_XPPreInitializationCache = 0;
    LevelPrizes::Forget();
}

void OnLoginManager_DeleteGuestAccount() {
    m_CurrentXP = 0;
    m_CurrentLevel = 0;
    LevelPrizes::Forget();
}

ExperienceManager::LevelData ReadLevelData(const HttpServerResponse& response) {
    using LevelData = ExperienceManager::LevelData;
    const auto* attribute = response.As<HttpServerResponse_Storage_GetAttribute>();
    if (!attribute) {
        Log::Error("[Experience Manager] {}\n{}", response.Error, response.Body);
        return LevelData::Empty();
    }
    // A player with no stored record is a normal case and isn't logged as an error.
    if (attribute->Value == RemotePlayerDataCache::EmptyValue)
        return LevelData::Empty();
    const Value record = Json::TryParse(attribute->Value).value_or(Value());
    if (!record.IsMap())
        Log::Error("[Experience Manager] Could not read a player's level");
    // Each value falls back to Unknown separately, so a record with only a level still gives that
    // level.
    return {record["Level"].IntOr(LevelData::Unknown), record["XP"].IntOr(LevelData::Unknown)};
}

}

void ExperienceManager::Initialize() {
    LevelDefinitions();
    SaveSystem::FireOnInitialised(&GetData);
    LoginManager::Event_DeleteGuestAccount.Add(&OnLoginManager_DeleteGuestAccount);
    LoginManager::SubscribeOnLogout(&Uninitialize);
}

void ExperienceManager::AddXP(int amount) {
    if (!CheckLoggedIn("Trying to add xp while logged out") || amount == 0)
        return;
    // Amounts add up while they wait: 20 and then 30 leave 50 in the cache.
    if (!m_Initialized || vyxPrefs::IsLocked()) {
        Log::Warning("[ExperienceManager] Warning: Trying to add XP before initialized!");
        m_XPPreInitializationCache += amount;
        return;
    }
    // Picks up amounts that were put aside while the preferences were locked after loading.
    if (m_XPPreInitializationCache > 0)
        m_CurrentXP += std::exchange(m_XPPreInitializationCache, 0);
    m_CurrentXP += amount;
    // Levels are settled before the event, so listeners read the experience left within the new
    // level.
    CheckForLevelUp();
    OnXPChanged.RaiseGuarded();
    SaveChanges();
}

int ExperienceManager::GetCurrentXP() {
    return CheckLoggedIn("XP used while logged out") ? m_CurrentXP : 0;
}

int ExperienceManager::GetCurrentLevel() {
    if (!CheckLoggedIn("Level used while logged out"))
        return 1;
    // The level table starts at 1, so a lower value is corrected and kept before anyone looks up a
    // step with it.
    if (m_CurrentLevel < 1) {
        Log::Warning("Current level cannot be less than 1!");
        m_CurrentLevel = 1;
    }
    return m_CurrentLevel;
}

int ExperienceManager::GetXPRequirement() {
    if (!CheckLoggedIn("XP used while logged out") || !LevelDefinitions())
        return 0;
    const auto* step = LevelDefinitions()->Find(GetCurrentLevel());
    return step ? step->XPRequirement : 0;
}

Ref<PlayerLevelDefinitions> ExperienceManager::GetLevelDefinitions() {
    return LevelDefinitions();
}

bool ExperienceManager::HasLevelsPendingToShow() {
    return LevelPrizes::HasUnannounced();
}

void ExperienceManager::CheckPendingLevelsToShow() {
    // During the tutorial, announcements wait until its minigame has been played.
    if (!World::TutorialFlags::TutorialActive || World::TutorialFlags::PlayedTutorialMinigame)
        LevelPrizes::AnnounceWaiting();
}

void ExperienceManager::GetLevelDataForRemoteUser(const std::string& userName,
                                                  Action<const LevelData&> callback) {
    RemotePlayerDataCache::GetSaveDataForPlayer(
        userName, SaveKey, SaveSystem::m_Brand,
        {Forever, [callback](const ServerRequest&, const ServerResponse& response) {
             callback(ReadLevelData(*response));
         }});
}

}
