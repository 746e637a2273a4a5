/*
 * Keeps the player's trophy counters and pays out a trophy when its counter reaches the
 * requirement. Reported progress passes two waiting lines, the first for the trophy list and the
 * second for the saved medals, before it touches `m_Medals`, which holds both counters and award
 * marks. `ApplyAdd` and `ApplySet` then change the counter and hand over to `UpdateTrophies`,
 * which tells listeners, awards and writes the map to the prefs. A logout or a deleted guest
 * account empties the player's data and closes the medals line, while the trophy list stays.
 */
#include "hub/progress/trophies/trophy_progress.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "backend/login/login_manager.h"
#include "backend/login/tokens.h"
#include "backend/models/player_models.h"
#include "backend/save/save_system.h"
#include "core/addressable_asset_api.h"
#include "core/save/vyx_prefs.h"
#include "engine/content/catalogue.h"
#include "engine/render/sprite.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/hud/main_screen.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/progress/offering.h"
#include "hub/progress/rewards/rewards_screen.h"

LUM_DESCRIBE_RECORD(Hub::Trophy, Fields(Name, Key, Description, Brand, LockedImage, UnlockedImage,
                                        ProgressKey, Requirement, XPReward, TokenReward, ItemReward,
                                        ItemRewardDisplayName, ShownToPlayer, MysteryTrophy, Needs))
LUM_DESCRIBE(Hub::TrophyList, Engine::DataAsset, Fields(m_Trophies))
LUM_START_UP(BeforeFirstScene, &Hub::TrophyProgress::Initiailize)
LUM_AT_EVERY_START(BeforeFirstScene, &Hub::TrophyProgress::ReadListAtStart)

namespace Hub {

namespace {

// Grants the item first and then shows its card, which needs the item's component for the picture.
// Where `GrantItem` gives false or there is no such component, no card is shown.
void GiveItem(const Trophy& trophy) {
    using Avatar::AvatarAssetsManager;
    if (!AvatarAssetsManager::GrantItem(trophy.ItemReward))
        return;
    const auto part =
        AvatarAssetsManager::GetAvatarComponent<Avatar::AvatarComponentWithIcon>(trophy.ItemReward);
    if (!part)
        return;

    std::string name = trophy.ItemRewardDisplayName;
    if (name.empty()) {
        Log::Error(
            "No display name set for prize item [{}] for trophy [{}]. Defaulting item name text.",
            trophy.ItemReward, trophy.GetAwardKey());
        name = "New item";
    }
    // The item is the player's already; its card is not the next player's, should the player
    // sign out before the picture has come.
    const auto showCard = [name,
                           signOuts = Play_Rewards_UIScreen::GetSignOuts()](Ref<Sprite> icon) {
        if (Play_Rewards_UIScreen::GetSignOuts() != signOuts)
            return;
        Play_Rewards_UIScreen::AddReward(RewardScreenData::OfItem(name, icon));
        Play_Main_UIScreen::ShowRewardScreen();
    };
    // The picture may come after this function has returned, so `showCard` holds copies of the
    // name and the sign-out count, not references.
    part->LoadIconFromAddressables({Forever, showCard});
}

}

// Made at the first call and never deleted, so that the subscriptions made on it hold for the
// whole run.
TrophyProgress& TrophyProgress::Shared() {
    static TrophyProgress& shared = *new TrophyProgress;
    return shared;
}

Ref<TrophyProgress> TrophyProgress::Current() {
    if (LoginManager::IsLoggedIn())
        return &Shared();
    Log::Error("Tried to access MedalProgress, but no player is logged in");
    return {};
}

void TrophyProgress::Add(const std::string& key, int amount) {
    if (const Ref<TrophyProgress> progress = Current())
        progress->AddProgress(key, amount);
}

void TrophyProgress::Set(const std::string& key, int value) {
    if (const Ref<TrophyProgress> progress = Current())
        progress->SetProgress(key, value);
}

void TrophyProgress::RaiseTo(const std::string& key, int value) {
    if (const Ref<TrophyProgress> progress = Current();
        progress && progress->GetProgress(key) < value)
        progress->SetProgress(key, value);
}

void TrophyProgress::Initiailize() {
    TrophyProgress* self = &Shared();
    SaveSystem::FireOnInitialised({self, &TrophyProgress::OnSaveSystem_Initialised});
    LoginManager::Event_DeleteGuestAccount.Add(self,
                                               &TrophyProgress::OnLoginManager_DeleteGuestAccount);
    // Signing in over a guest deletes nothing, but changes the player all the same.
    LoginManager::SubscribeOnLogout({self, &TrophyProgress::OnLoginManager_DeleteGuestAccount});
}

// Remembers the listing for which the list was last asked. A further start with the same listing
// returns at once and keeps the trophies already read.
void TrophyProgress::ReadListAtStart() {
    static std::optional<uint64_t> readInListing;
    if (readInListing == Catalogue::GetListingsAsked())
        return;
    TrophyProgress* self = &Shared();
    if (readInListing) {
        // Closed before the list is emptied: progress that met an empty list would be counted but
        // match no trophy, and so award nothing.
        self->m_ListReady.Close();
        self->m_Trophies.clear();
    }
    readInListing = Catalogue::GetListingsAsked();
    AddressableAssetAPI::FireOnRemoteDownloadURLValid({self, &TrophyProgress::LoadAddressableData});
}

void TrophyProgress::LoadAddressableData() {
    Assets::LoadLater<TrophyList>(TrophyList::Address)
        .WhenLoaded({this, &TrophyProgress::OnListLoaded});
}

// A list that fails to load leaves the line closed, so reported progress goes on waiting.
void TrophyProgress::OnListLoaded(Ref<TrophyList> list) {
    if (!list) {
        Log::Error("[Trophy Progress] Could not initialize trophy list");
        return;
    }
    m_Trophies = list->m_Trophies;
    // Trophies that are not on offer are dropped here, so `UpdateTrophies` never meets them. A
    // counter they name still counts, as counters are kept apart from the list.
    std::erase_if(m_Trophies, [](const Trophy& trophy) { return !IsOffered(trophy.Needs); });
    // Opening runs the waiting operations at once, and they walk `m_Trophies`, so the list must be
    // complete by now.
    m_ListReady.Open();
}

// The line opens last, because the operations that wait in it change `m_Medals`; loading the map
// after them would overwrite what they did. The reset makes `GetTrophyProgressData` read anew from
// this save.
void TrophyProgress::OnSaveSystem_Initialised() {
    m_Medals = vyxPrefs::GetValueOr<ValueMap>(MedalsKey, {});
    m_TrophyProgressData.reset();
    m_MedalsReady.Open();
}

// Also drops the trophies held back by suppression, so that a later release does not announce them
// to the next player.
void TrophyProgress::OnLoginManager_DeleteGuestAccount() {
    m_Medals.clear();
    m_TrophyProgressData.reset();
    m_UnlockedTrophies.clear();
    m_MedalsReady.Close();
}

// The key and amount are copied into the operation, which may run long after the caller has gone.
void TrophyProgress::AddProgress(const std::string& key, int amount) {
    WhenReady({this, [this, key, amount] { ApplyAdd(key, amount); }});
}

void TrophyProgress::SetProgress(const std::string& key, int value) {
    WhenReady({this, [this, key, value] { ApplySet(key, value); }});
}

void TrophyProgress::WhenReady(const Action<>& operation) {
    // A registration begins a new load without a logout.
    if (!SaveSystem::IsInitialLoadComplete())
        m_MedalsReady.Close();
    // An operation enters the medals line only once the list is there, so when it runs both are
    // ready.
    m_ListReady.Run({this, [this, operation] { m_MedalsReady.Run(operation); }});
}

void TrophyProgress::ApplyAdd(const std::string& key, int amount) {
    if (amount == 0) {
        Log::Warning("Attempted to add 0 to trophy progress");
        return;
    }
    // Added in 64 bits, since an `int` sum that overflows is undefined. For example, 2147483647
    // and 1 are added exactly, and only the cast brings the sum back to an `int`.
    const int value = int(int64_t(ReadCounter(key)) + amount);
    // A counter that comes to zero is removed, not stored: 3 with -3 added leaves no entry, and
    // `ReadCounter` gives 0 for it all the same.
    if (value == 0)
        m_Medals.erase(Trophy::GetCounterKey(key));
    else
        m_Medals.insert_or_assign(Trophy::GetCounterKey(key), value);
    UpdateTrophies(key, value);
}

void TrophyProgress::ApplySet(const std::string& key, int value) {
    Log::Info("[Trophy Progress] Set Trophy Progress {} to {}", key, value);
    const std::string counter = Trophy::GetCounterKey(key);
    // Zero removes a counter that is there; where there is none, it is stored as 0.
    if (value == 0 && m_Medals.contains(counter))
        m_Medals.erase(counter);
    else
        m_Medals.insert_or_assign(counter, value);
    UpdateTrophies(key, value);
}

// Several trophies may share one counter, so the whole list is walked. Listeners hear of the new
// value before any award, and also for trophies earned long ago.
void TrophyProgress::UpdateTrophies(const std::string& key, int value) {
    for (const Trophy& trophy : m_Trophies) {
        if (trophy.ProgressKey != key)
            continue;
        OnProgressChange.RaiseGuarded(trophy, value);
        if (IsNewlyEarned(trophy))
            Award(trophy);
    }
    // Written once after the loop, so that the counter and the award marks it led to are saved
    // together, even when no trophy matched the key.
    vyxPrefs::Set(MedalsKey, m_Medals, StorageVisiblity::Public);
}

// With a requirement of 10, a counter of 9 is too low, 10 earns the trophy, and 11 does nothing
// more because the award mark is there. A missing counter reads as 0, so the test for its presence
// keeps a requirement of 0 from being met by a counter that was never set.
bool TrophyProgress::IsNewlyEarned(const Trophy& trophy) const {
    return !m_Medals.contains(trophy.GetAwardKey()) &&
           m_Medals.contains(Trophy::GetCounterKey(trophy.ProgressKey)) &&
           ReadCounter(trophy.ProgressKey) >= trophy.Requirement;
}

void TrophyProgress::Award(const Trophy& trophy) {
    // Marked before anything is paid, so that progress reported during the payment cannot award
    // the same trophy again.
    m_Medals.insert_or_assign(trophy.GetAwardKey(), true);
    ExperienceManager::AddXP(trophy.XPReward);
    Tokens::AddOrRemoveTokens(trophy.TokenReward);
    if (!trophy.ItemReward.empty())
        GiveItem(trophy);

    if (m_SuppressTrophyUnlocks)
        m_UnlockedTrophies.push_back(trophy);
    else
        OnTrophyEarned.RaiseGuarded(trophy);
    AdobeAnalyticsActions::OnTrophyEarned(trophy.Name);
}

int TrophyProgress::ReadCounter(const std::string& key) const {
    const Value* counter = m_Medals.Find(Trophy::GetCounterKey(key));
    return counter ? int(counter->LongOr(0)) : 0;
}

// Before the load is complete this only warns, and returns what `m_Medals` holds at that moment.
int TrophyProgress::GetProgress(const std::string& key) const {
    if (!SaveSystem::IsInitialLoadComplete())
        Log::Warning("Tried to get trophy progress before save manager finished initialising");
    return ReadCounter(key);
}

void TrophyProgress::SetSuppressTrophyUnlocks(bool suppress) {
    m_SuppressTrophyUnlocks = suppress;
    if (suppress)
        return;
    // The queue is taken out before the listeners run, so one that suppresses again and earns a
    // trophy adds to a new queue, not to the one being walked.
    for (const Trophy& trophy : std::exchange(m_UnlockedTrophies, {}))
        OnTrophyEarned.RaiseGuarded(trophy);
}

// Read from the prefs at the first call and kept. The reference points into
// `m_TrophyProgressData`, which a logout or a new save resets, so callers must fetch it anew
// instead of keeping it.
ValueMap& TrophyProgress::GetTrophyProgressData() {
    if (!m_TrophyProgressData)
        m_TrophyProgressData = vyxPrefs::GetValueOr<ValueMap>(ProgressDataKey, {});
    return *m_TrophyProgressData;
}

void TrophyProgress::SaveTrophyProgressData() {
    // Goes through the getter, so that saving before anything was read writes back the stored
    // data.
    vyxPrefs::Set(ProgressDataKey, GetTrophyProgressData(), StorageVisiblity::Private);
}

}
