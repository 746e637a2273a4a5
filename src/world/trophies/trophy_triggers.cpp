/*
 * Awards trophies for where the local player is, what they wear, where they sit and how many
 * others are around. Entering a volume either awards at once or sets up a wait for something the
 * player does there, and leaving ends that wait. The multiplayer seat check has no volume and
 * recounts whenever somebody sits down. The full-island check compares the list of players with a
 * group's limit fetched from the backend, and holds its verdict until the reply is in.
 */
#include "world/trophies/trophy_triggers.h"

#include "avatar/creator/avatar_creator_panel.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "backend/groups/groups_api.h"
#include "hub/groups/group_flags.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::TrophyTrigger, Engine::Behaviour, Fields(m_TrophyToUnlock, m_UnlockRequirement))
LUM_DESCRIBE(World::TrophyTriggerVolume, Engine::Behaviour,
             Fields(m_trophyToUnlock, m_NeedsFairyTaleOutfit))
LUM_DESCRIBE(World::SittableTrophyTrigger, Engine::Behaviour, Fields(m_DailyGoal, m_TrophyID))
LUM_DESCRIBE(World::MultiplayerSittableTrophyTrigger, Engine::Behaviour,
             Fields(m_TrophyName, m_NumberOfPlayers, m_MaxDistance))
LUM_DESCRIBE(World::CircleIslandPlayerCountTrophyCheck, Engine::Behaviour,
             Fields(m_DefaultPlayerCount))

namespace World {

using Avatar::AvatarCreatorPanel;
using Hub::TrophyProgress;

namespace {

struct Outfit {
    std::string_view head, top, shoes;
};

constexpr Outfit FairyTaleOutfits[] = {
    {"TLMR_0046", "TLMR_0047", "TLMR_0052"},
    {"TLMR_0053", "TLMR_0054", "TLMR_0055"},
    {"TLMR_0056", "TLMR_0057", "TLMR_0058"},
    {"TLMR_0059", "TLMR_0060", "TLMR_0061"},
};

// Head, top and shoes must come from the same row: TLMR_0046 with the top TLMR_0054 fails. The
// head piece may be in any of the three accessory slots. A player without a look wears no outfit.
bool WearsFairyTaleOutfit(const IslandPlayer& player) {
    const AppearancePtr look = player.GetAvatarMesh()->GetSetAppearanceData();
    const auto is = [](const Avatar::Clothing& item, std::string_view name) {
        return item && item->GetName() == name;
    };
    return look && std::ranges::any_of(FairyTaleOutfits, [&](const Outfit& outfit) {
               return is(look->SelectedTops, outfit.top) && is(look->SelectedShoes, outfit.shoes) &&
                      (is(look->SelectedAccessory1, outfit.head) ||
                       is(look->SelectedAccessory2, outfit.head) ||
                       is(look->SelectedAccessory3, outfit.head));
           });
}

}

void TrophyTrigger::OnOverlapBegin(Ref<Collider> other) {
    if (m_TrophyToUnlock.empty() || !IslandPlayer::IsLocalPlayer(other))
        return;
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    try {
        // Three ways on: an emote or roll is left to the player object, a requirement already met
        // pays out now, and otherwise the trophy waits for a change of clothes inside the volume.
        if (m_UnlockRequirement.NeedsPlayerAction())
            player->AddEmoteTrophy(m_TrophyToUnlock, m_UnlockRequirement);
        else if (m_UnlockRequirement.IsMet(*player))
            TrophyProgress::Add(m_TrophyToUnlock);
        else
            AvatarCreatorPanel::OnAppearanceChanged.Add(this, &Self::GiveTrophy);
    } catch (const std::exception& error) {
        Log::Warning("[TrophyTrigger] Caught exception while triggering trophy '{}': {}",
                     m_TrophyToUnlock, error.what());
    }
}

void TrophyTrigger::OnOverlapEnd(Ref<Collider> other) {
    if (m_TrophyToUnlock.empty() || !IslandPlayer::IsLocalPlayer(other))
        return;
    // Undoes what entering set up, so that the wait ends at the edge of the volume. It also runs
    // when entering awarded the trophy at once and added no listener.
    if (m_UnlockRequirement.NeedsPlayerAction())
        IslandManager::LocalPlayer()->RemoveEmoteTrophy(m_TrophyToUnlock);
    else
        AvatarCreatorPanel::OnAppearanceChanged.Remove(this, &Self::GiveTrophy);
}

void TrophyTrigger::GiveTrophy() {
    // Runs on each change of appearance until the player leaves, so the requirement is tested
    // afresh every time.
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    if (player && m_UnlockRequirement.IsMet(*player))
        TrophyProgress::Add(m_TrophyToUnlock);
}

void TrophyTriggerVolume::OnOverlapBegin(Ref<Collider> other) {
    if (m_trophyToUnlock.empty() || !IslandPlayer::IsLocalPlayer(other))
        return;
    if (!m_NeedsFairyTaleOutfit || WearsFairyTaleOutfit(*IslandManager::LocalPlayer()))
        TrophyProgress::Add(m_trophyToUnlock);
}

void SittableTrophyTrigger::OnOverlapBegin(Ref<Collider> other) {
    // The handler does not check where the seat is; being subscribed only while the player is
    // inside does that.
    if (!m_TrophyID.empty() && IslandPlayer::IsLocalPlayer(other))
        IslandPlayer::OnPlayerSeated.Add(this, &Self::OnPlayerSeated);
}

void SittableTrophyTrigger::OnOverlapEnd(Ref<Collider> other) {
    if (IslandPlayer::IsLocalPlayer(other))
        IslandPlayer::OnPlayerSeated.Remove(this, &Self::OnPlayerSeated);
}

void SittableTrophyTrigger::OnPlayerSeated(Ref<IslandPlayer> player) {
    // The event also reports other players, who are sorted out here.
    if (!player->IsLocallyOwned())
        return;
    if (m_DailyGoal)
        Hub::DailyGoalsManager::AddUnique(m_TrophyID, player->currentSitID);
    else
        TrophyProgress::Add(m_TrophyID);
}

void MultiplayerSittableTrophyTrigger::OnCreate() {
    IslandPlayer::OnPlayerSeated.Add(this, &Self::CheckTrophy);
}

// Whoever sat down is ignored and the whole list is counted anew. The distance must be below the
// limit: with 10, a player exactly 10 away does not count.
void MultiplayerSittableTrophyTrigger::CheckTrophy(Ref<IslandPlayer>) {
    const auto sitsHere = [&](const Ref<IslandPlayer>& player) {
        return player && player->GetState() == IslandPlayer::PlayerState::Sitting &&
               (player->GetVisualRoot()->GetPosition() - GetObject()->GetPosition()).Length() <
                   m_MaxDistance;
    };
    const auto& players = IslandManager::Players()->GetAllIslandPlayers();
    if (std::ranges::count_if(players, sitsHere) >= m_NumberOfPlayers)
        TrophyProgress::Add(m_TrophyName);
}

// A newcomer is counted once the island lists them, a few frames after they joined the room: at the
// join itself the island is still one short, and a full island would never be seen.
void CircleIslandPlayerCountTrophyCheck::OnEnable() {
    ListenForNewcomers(true);
    const int64_t circleId = Hub::GroupFlags::CircleIslandToJoinID;
    // Without a group nothing is fetched, and m_DefaultPlayerCount stays the limit.
    if (circleId == Hub::GroupFlags::NoCircle)
        return;
    // Set before the request, so that newcomers are not measured against the default meanwhile: in
    // a group of up to 80, the default of 50 would award the trophy 30 players early.
    m_IsFetchingPlayerCap = true;
    GroupsAPI::GetCircleWithMembers(
        circleId, {this, [this](const std::string& error,
                                const std::optional<CircleWithMembersModel>& circle) {
                       // Cleared on failure too, and the default then applies. The check at the
                       // end makes up for newcomers skipped during the fetch.
                       m_IsFetchingPlayerCap = false;
                       if (error.empty() && circle)
                           m_ActualPlayerCount = circle->circleModel.circleMaxMembers;
                       CheckTrophy();
                   }});
}

// The island's registry may be made after this, with the same scene.
void CircleIslandPlayerCountTrophyCheck::OnStart() {
    ListenForNewcomers(true);
}

void CircleIslandPlayerCountTrophyCheck::OnDisable() {
    ListenForNewcomers(false);
}

void CircleIslandPlayerCountTrophyCheck::ListenForNewcomers(bool listen) {
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    const Action<Ref<IslandPlayer>> listener(this, &Self::OnPlayerListed);
    // Returns when the listener is already in the wanted state, so the calls from OnEnable and
    // OnStart together add it only once.
    if (!players || players->OnRemotePlayerSpawnedE.Contains(listener) == listen)
        return;
    if (listen)
        players->OnRemotePlayerSpawnedE.Add(listener);
    else
        players->OnRemotePlayerSpawnedE.Remove(listener);
}

void CircleIslandPlayerCountTrophyCheck::OnPlayerListed(Ref<IslandPlayer>) {
    if (!m_IsFetchingPlayerCap)
        CheckTrophy();
}

void CircleIslandPlayerCountTrophyCheck::CheckTrophy() const {
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    if (players && std::ssize(players->GetAllIslandPlayers()) >= GetPlayerCount())
        TrophyProgress::Add("CRCI_FULL");
}

}
