/*
 * Awards trophies when a selfie is taken, and one for tapping a character. The two selfie checks
 * listen to the static SelfieCamera::OnSelfieTaken while they are enabled, and judge the moment of
 * the shot: what the camera sees, or whether the local player is inside the volume. Outfits are
 * compared by part name through Worn, which holds the names in the player's look. For the volume,
 * overlap callbacks keep a flag that the selfie handler reads later. The tap check depends on
 * progress in another trophy instead.
 */
#include "world/trophies/selfie_quests.h"

#include "avatar/appearance/avatar_appearance_data.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/render/camera.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "world/cameras/selfie_camera.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE_ENUM(World::SelfieDragonType, Mossback, Tidefell, Bramblet, Duskharrow)
LUM_DESCRIBE(World::CheckObjectInSelfie, Engine::Behaviour,
             Fields(m_CheckCollider, m_TrophyToUnlock, m_MatchinDragonWingsCheck,
                    m_MatchingDragonWingType, m_SharkShirtCheck, m_SnowWhiteCheck, m_SnowmanCheck,
                    m_BabySittersCheck, m_IsBabySitterOlissa, m_BookBoxCheck, m_OssevineCheck,
                    m_SnowqueenCheck, m_SlothOnesieCheck),
             Methods(CheckInFrame))
LUM_DESCRIBE(World::CheckPlayerSelfieInTrigger, Engine::Behaviour,
             Fields(m_CheckCollider, m_TrophyToUnlock, m_MinOtherPlayersRequired, m_BookBoxCheck),
             Watched(m_isPlayerInBounds), Methods(CheckContained))
LUM_DESCRIBE(World::CheckNorielAshcombeTrophy, Engine::Behaviour, Methods(CheckTrophyProgress))

namespace World {

namespace {

using Avatar::AvatarAppearanceData;
using Avatar::NameOfPart;

constexpr const char* BookBoxHat = "LMTR_0081";

/// The wings of each tribe, in the order of `SelfieDragonType`.
constexpr const char* DragonWings[] = {"SKRL_0031", "SKRL_0048", "SKRL_0071", "SKRL_0035"};

struct SitterOutfit {
    const char* accessory;
    const char* top;
    const char* bottoms;
    const char* shoes;
    /// Of the accessories, top, shoes and bottoms.
    int matchesNeeded;
};

// Three matches of the four will do: accessory, top and shoes give 1 + 1 + 1 = 3, whatever the
// bottoms are. The other sitter needs 4, so there the same three pieces fall short.
constexpr SitterOutfit Olissa{"TVLC_0005", "TVLC_0006", "TVLC_0007", "TVLC_0008", 3};
constexpr SitterOutfit Jovette{"TVLC_0012", "TVLC_0013", "TVLC_0014", "TVLC_0015", 4};

/// The names of what a look wears.
struct Worn {
    explicit Worn(const AvatarAppearanceData& look)
        : top(NameOfPart(look.SelectedTops)), bottoms(NameOfPart(look.SelectedBottoms)),
          shoes(NameOfPart(look.SelectedShoes)) {
        for (const Avatar::Clothing& accessory : look.GetAccessories())
            accessories.push_back(NameOfPart(accessory));
    }

    bool HasAccessory(std::string_view name) const {
        return std::ranges::find(accessories, name) != accessories.end();
    }

    bool IsSitter(const SitterOutfit& outfit) const {
        int matches = int(std::ranges::count(accessories, outfit.accessory));
        matches += top == outfit.top;
        matches += shoes == outfit.shoes;
        matches += !bottoms.empty() && bottoms == outfit.bottoms;
        return matches >= outfit.matchesNeeded;
    }

    std::string top, bottoms, shoes;
    std::vector<std::string> accessories;
};

// Empty when there is no local player, no mesh, or no appearance set on the mesh; the callers then
// award nothing.
std::optional<Worn> LocalLook() {
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    const Ref<Avatar::BlankAvatarMesh> mesh = player ? player->GetAvatarMesh() : nullptr;
    if (!mesh || !mesh->GetSetAppearanceData())
        return std::nullopt;
    return Worn(*mesh->GetSetAppearanceData());
}

}

void CheckObjectInSelfie::OnEnable() {
    SelfieCamera::OnSelfieTaken.Add(this, &Self::CheckInFrame);
}

void CheckObjectInSelfie::OnDisable() {
    // The event is static and outlives this object, so the handler has to be taken off it here.
    SelfieCamera::OnSelfieTaken.RemoveAllOf(this);
}

void CheckObjectInSelfie::CheckInFrame() {
    const Ref<Camera> camera = Camera::Main();
    // The test uses the collider's bounds, so part of them in the frustum is enough, and whatever
    // stands in between is not considered.
    if (!camera || !m_CheckCollider ||
        !camera->GetFrustum().Intersects(m_CheckCollider->GetBounds()))
        return;
    if (IsOutfitWorn())
        Hub::TrophyProgress::Add(m_TrophyToUnlock);
}

// Only the first flag set is tested, in the order below: with both m_SharkShirtCheck and
// m_SnowmanCheck set, the shirt alone decides. With none set the answer is yes, though a look must
// still be there to read.
bool CheckObjectInSelfie::IsOutfitWorn() const {
    const std::optional<Worn> look = LocalLook();
    if (!look)
        return false;
    const Worn& worn = *look;
    // The enum value is the index into the table: Bramblet is 2 and gives SKRL_0071. The two lists
    // have to keep the same order and length.
    if (m_MatchinDragonWingsCheck)
        return worn.HasAccessory(DragonWings[int(m_MatchingDragonWingType)]);
    if (m_SharkShirtCheck)
        return worn.top == "BRKW_0002";
    if (m_SnowWhiteCheck)
        return worn.HasAccessory("TLMR_0046") && worn.top == "TLMR_0047";
    if (m_SnowmanCheck)
        return worn.HasAccessory("LMTR_0082") && worn.top == "LMTR_0083" &&
               worn.shoes == "LMTR_0084";
    if (m_BabySittersCheck)
        return worn.IsSitter(m_IsBabySitterOlissa ? Olissa : Jovette);
    if (m_BookBoxCheck)
        return worn.HasAccessory(BookBoxHat) && worn.bottoms == "CLUB_0002" &&
               worn.top == "CLUB_0001" && worn.shoes == "CLUB_0003";
    // Both accessories are required, but either top goes with either pair of shoes: ZELQ_0003 with
    // ZELQ_0007 counts.
    if (m_OssevineCheck)
        return worn.HasAccessory("ZELQ_0005") && worn.HasAccessory("ZELQ_0001") &&
               (worn.top == "ZELQ_0003" || worn.top == "ZELQ_0006") &&
               (worn.shoes == "ZELQ_0004" || worn.shoes == "ZELQ_0007");
    if (m_SnowqueenCheck)
        return worn.HasAccessory("TLMR_0063");
    if (m_SlothOnesieCheck)
        return worn.top == "SKRL_0066";
    return true;
}

void CheckPlayerSelfieInTrigger::OnEnable() {
    SelfieCamera::OnSelfieTaken.Add(this, &Self::CheckContained);
}

void CheckPlayerSelfieInTrigger::OnDisable() {
    SelfieCamera::OnSelfieTaken.RemoveAllOf(this);
}

void CheckPlayerSelfieInTrigger::OnOverlapBegin(Ref<Collider> other) {
    Track(other, true, "entering");
}

void CheckPlayerSelfieInTrigger::OnOverlapEnd(Ref<Collider> other) {
    Track(other, false, "leaving");
}

void CheckPlayerSelfieInTrigger::Track(const Ref<Collider>& other, bool isInside,
                                       std::string_view step) {
    try {
        const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
        // Thrown to reach the handler below, which logs it and leaves the flag as it was.
        if (!player)
            throw std::runtime_error("there is no local player yet");
        // Other colliders can cross the volume too; only the local player's own changes the flag.
        if (other == player->GetCollider())
            m_isPlayerInBounds = isInside;
    } catch (const std::exception& failure) {
        Log::Warning("{} could not tell who was {}: {}", GetName(), step, failure.what());
    }
}

void CheckPlayerSelfieInTrigger::CheckContained() {
    if (!m_isPlayerInBounds)
        return;
    // The hat check replaces the head count: when it is set, m_MinOtherPlayersRequired is ignored.
    // Otherwise a minimum of 0 means that being inside is enough.
    if (m_BookBoxCheck) {
        const std::optional<Worn> look = LocalLook();
        if (!look || !look->HasAccessory(BookBoxHat))
            return;
    } else if (m_MinOtherPlayersRequired > 0 && CountOthersInZone() < m_MinOtherPlayersRequired) {
        return;
    }
    Hub::TrophyProgress::Add(m_TrophyToUnlock);
}

int CheckPlayerSelfieInTrigger::CountOthersInZone() const {
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    // Without a list or a zone nobody counts, which fails a minimum of 1 or more.
    if (!players || !m_CheckCollider)
        return 0;
    const Bounds zone = m_CheckCollider->GetBounds();
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    int count = 0;
    for (const Ref<IslandPlayer>& player : players->GetAllIslandPlayers()) {
        if (!player || player == local)
            continue;
        // Touching the zone's bounds is enough. With a minimum of 2, one such player gives 1 < 2
        // and no trophy.
        if (const Ref<Collider> body = player->GetCollider();
            body && body->GetBounds().Intersects(zone))
            ++count;
    }
    return count;
}

void CheckNorielAshcombeTrophy::OnCreate() {
    if (const Ref<PlayerInteractable> interactable = GetComponent<PlayerInteractable>())
        interactable->OnInteract_NoParam.Add(this, &Self::CheckTrophyProgress);
}

void CheckNorielAshcombeTrophy::CheckTrophyProgress() {
    // Progress above 0 is enough; before that a tap does nothing and can be repeated later.
    if (Hub::TrophyProgress::Shared().GetProgress("QVRX_ALL_CLUES") > 0)
        Hub::TrophyProgress::Add("NORIEL_POST_VANTRIX");
}

}
