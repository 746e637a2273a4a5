// The trophies and daily goals that an island player earns by emotes, dice, sitting and walking.

#include "backend/server/r2u_server_manager.h"
#include "engine/navigation/nav_agent.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "world/session/island_manager.h"
#include "world/session/island_model.h"
#include "world/session/island_player_manager.h"

namespace World {

using Hub::DailyGoalsManager;
using Hub::TrophyProgress;

namespace {

constexpr int PuzzleMonth = 8;
constexpr std::array PuzzleOrder{TriggerableEmote::Wave, TriggerableEmote::Dance,
                                 TriggerableEmote::Yes,  TriggerableEmote::No,
                                 TriggerableEmote::Clap, TriggerableEmote::Good};
/// A change of heading beyond this many degrees in one frame is the angle wrapping round.
constexpr float WrapDegrees = 350;
constexpr int TurnsForTrophy = 10;

struct DanceCostume {
    const char* trophy;
    ClothingSets clothing;
};

const std::vector<DanceCostume>& GetDanceCostumes() {
    using enum Avatar::AVATARPIECE;
    const ClothingSet cow{{{"QNBY_0010", TOP}}};
    const ClothingSet drabbock{{{"DRDM_0015", FACE}}};
    const std::vector<ClothingSet> mummies{
        {{{"DRDM_0009", TOP}, {"DRDM_0010", BOTTOM}, {"DRDM_0011", SHOES}, {"DRDM_0012", WAIST}}},
        {{{"DRDM_0022", TOP}, {"DRDM_0023", BOTTOM}, {"DRDM_0024", SHOES}, {"DRDM_0021", HAT}}},
        {{{"DRDM_0018", TOP},
          {"DRDM_0019", BOTTOM},
          {"DRDM_0020", SHOES},
          {"DRDM_0016", HAT},
          {"DRDM_0017", FACE}}}};
    static const std::vector<DanceCostume> costumes{{"QNBY_COW_DANCE", {.clothingSets{cow}}},
                                                    {"DANCE_DRABBOCK", {.clothingSets{drabbock}}},
                                                    {"DANCE_MUMMY", {.clothingSets = mummies}}};
    return costumes;
}

/// A requirement with a bad date costs only its own trophy.
void AwardWhereMet(const OrderedMap<std::string, UnlockRequirement>& trophies,
                   const IslandPlayer& player, auto action) {
    for (const auto& [trophy, requirement] : OrderedMap(trophies)) {
        Guarded([&] {
            if (requirement.IsMet(player, action))
                TrophyProgress::Add(trophy);
        });
    }
}

}

void IslandPlayer::AddEmoteTrophy(const std::string& trophy, TriggerableEmote emote) {
    AddEmoteTrophy(trophy, UnlockRequirement{.emote = emote});
}

void IslandPlayer::AddEmoteTrophy(const std::string& trophy, UnlockRequirement requirement) {
    m_ActiveEmoteTrophies.insert_or_assign(trophy, std::move(requirement));
}

void IslandPlayer::RemoveEmoteTrophy(const std::string& trophy) {
    m_ActiveEmoteTrophies.erase(trophy);
}

void IslandPlayer::AwardForRoll(int roll) {
    if (std::exchange(m_PreviousDiceRoll, roll) == roll)
        TrophyProgress::Add("DOUBLE_ROLL");
    if (IsLocallyOwned())
        AwardWhereMet(m_ActiveEmoteTrophies, *this, roll);
}

void IslandPlayer::AwardForEmote(TriggerableEmote emote) {
    if (IsLocallyOwned()) {
        AwardWhereMet(m_ActiveEmoteTrophies, *this, emote);
        AntiClockWiseTrophy(emote);
    }
    if (emote != TriggerableEmote::Dance)
        return;
    if (IslandManager::Players()->GetPlayerOtherCount() <= 0 &&
        IslandModelList::IsCurrentIsland(IslandID::HOME))
        TrophyProgress::Add("HOME_DANCE");
    for (const DanceCostume& costume : GetDanceCostumes()) {
        if (costume.clothing.AnyEquipped(*this))
            TrophyProgress::Add(costume.trophy);
    }
}

void IslandPlayer::AntiClockWiseTrophy(TriggerableEmote emote) {
    const std::shared_ptr<User>& user = R2UServerManager::GetUser();
    if (emote == TriggerableEmote::NONE || !user || user->ServerTimeNow().GetMonth() != PuzzleMonth)
        return;
    int& progress = m_AntiClockwiseTrophyProgress;
    const bool isNext = progress < std::ssize(PuzzleOrder) && PuzzleOrder[progress] == emote;
    progress = isNext ? progress + 1 : 0;
    if (progress == std::ssize(PuzzleOrder)) {
        TrophyProgress::Set("VLMP_PUZZLE_AUG", progress);
    }
}

void IslandPlayer::AwardForSitting() const {
    if (IslandModelList::IsCurrentIsland(IslandID::HOME))
        return;
    for (const char* goal : {"SIT_5", "SIT_10"})
        DailyGoalsManager::AddUnique(goal, currentSitID);
}

void IslandPlayer::UpdateWalkingStatistics() {
    const Vector3 forward = GetForward();
    const float heading = std::atan2(forward.z, forward.x) * Math::RadToDeg - 90;
    const float change = heading - std::exchange(m_lastAngle, heading);
    bool reversed = false;
    if (std::abs(change) > WrapDegrees) {
        reversed = std::exchange(m_isTurningRight, change > 0) != (change > 0);
        m_fullRotations = reversed ? 1 : m_fullRotations + 1;
    }
    if (!reversed && m_fullRotations >= TurnsForTrophy) {
        if (IslandModelList::IsCurrentIsland(IslandID::MAIN))
            TrophyProgress::Add("RUN_IN_CIRCLES");
        else if (IslandModelList::IsCurrentIsland(IslandID::CIRCLE))
            TrophyProgress::Add("CRCI_RUN");
    }
    if (const float distance = m_navAgent->GetVelocity().Length() * Time::Delta(); distance > 0) {
        for (const char* goal : {"WALK_500", "WALK_1000"})
            DailyGoalsManager::Add(goal, distance);
    }
}

}
