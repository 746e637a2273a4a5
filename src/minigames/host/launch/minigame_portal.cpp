#include "minigames/host/launch/minigame_portal.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text/text.h"
#include "hub/games/games_screens.h"
#include "minigames/host/mini_game_manager.h"
#include "ui/dialogs/vyx_dialog.h"
#include "ui/events/vyx_event.h"
#include "world/interaction/hovering_icon.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(Minigames::MinigamePortal, Engine::Behaviour,
             Fields(m_Minigame, m_zone, m_OnMinigameStartLoad, triggerPoint, useConfirmBox,
                    forceUserAcceptConfirmBox, confirmText, openMinigameGroupUI, minigameGroup,
                    openMinigameGroupUIEvent, m_PortalSFXLoop, m_PortalEnterSFX, m_hoveringIcon,
                    m_Picture, m_NameLabel, m_PictureSize),
             Watched(m_isLoadingMinigame), Methods(StartMinigame))

namespace Minigames {
namespace {

constexpr float LoopFadeSeconds = 1;
constexpr std::string_view MainIslandScene = "MAIN_island";
/// Metres from the spot before the portal within which a child who walks up to it stands on it.
constexpr float OnTheSpot = 0.1f;
/// Metres from where a portal of its own has a child stand within which the spot of its game's row
/// is this portal's: half a portal's width. Portals stand at least their width apart, so that no
/// spot is two portals', and the child still walks up before the portal's face, never to beside it.
constexpr float OwnSpotReach = 1.9f;

}

void LaunchFromWhereThePlayerStands(MiniGameType game, World::IslandID island,
                                    const std::string& zone) {
    const auto launch = [=] {
        // With no player to be seen, the island's own spawn point will do.
        const Ref<World::IslandPlayer> player = World::IslandManager::LocalPlayer();
        MiniGameManager::KeepReturnPlace(player ? player->GetPosition() : Vector3::Zero,
                                         Scenes::GetActive()->GetName(), true);
        MiniGameManager::InitializeMiniGame(game, island, zone);
    };
    World::IslandManager::Instance()->LeaveRoom({Forever, launch});
}

void MinigamePortal::OnCreate() {
    if (!ShowOffer())
        return GetObject()->SetActive(false);
    const Ref<World::PlayerInteractable> interactable = GetComponent<World::PlayerInteractable>();
    interactable->OnInteract_NoParam.Add(this, &Self::OnTapped);
    WalkUpToTheReturnSpot(*interactable);
    if (m_hoveringIcon && m_Minigame == MinigameInfo::GetGOTDMinigameNow() && !openMinigameGroupUI)
        CallLater(0, {m_hoveringIcon, &World::HoveringIcon::DisplayAltSprites});
    Hub::AudioManager::WhenInitialized({this, &Self::StartLoop});
}

void MinigamePortal::OnDestroy() {
    Hub::AudioManager::Stop(m_LoopSoundHandle);
}

bool MinigamePortal::ShowOffer() {
    const Ref<MinigameInfo> catalogue = MinigameInfo::Get();
    const MinigameInfoData& row = catalogue->GetInfoFromMinigameType(m_Minigame);
    const MinigameGroup* group =
        openMinigameGroupUI ? catalogue->FindGroup(minigameGroup) : nullptr;
    if (openMinigameGroupUI ? !group || !catalogue->IsAvailable(*group) : !row.IsAvailable())
        return false;

    const std::string& name = group ? group->m_GroupName : row.m_MinigameName;
    if (m_NameLabel)
        m_NameLabel->SetText(name);
    m_OfferPicture = group ? group->m_GroupSprite : row.m_MinigameSprite;
    if (m_Picture) {
        m_Picture->SetSprite(m_OfferPicture);
        if (m_OfferPicture) {
            const Vector2 size = m_OfferPicture->GetBounds().Size().XY();
            if (const float longer = std::max(size.x, size.y); longer > 0)
                m_Picture->SetSize(size * (m_PictureSize / longer));
        }
    }
    if (confirmText.empty())
        confirmText = fmt::format("Play {}?", name);
    return true;
}

void MinigamePortal::WalkUpToTheReturnSpot(World::PlayerInteractable& interactable) const {
    // A child who walks in comes back where it stood, so it walks right up to the spot that the
    // game's row keeps before this portal for a child back from the Games button, on open ground:
    // both come back to one view, from wherever they came.
    const MinigameInfoData& row = MinigameInfo::Get()->GetInfoFromMinigameType(m_Minigame);
    if (row.m_MinigameScene != GetObject()->GetScene()->GetName() ||
        row.m_MinigameRespawnPortalPosition == Vector3::Zero)
        return;
    const Vector3 spot = row.m_MinigameRespawnPortalPosition;
    if ((spot - interactable.GetDestination()).XZ().Length() >= OwnSpotReach)
        return;
    interactable.UseMoveTargetPoint = true;
    interactable.MoveTargetPoint = GetObject()->InverseTransformPoint(spot);
    interactable.InteractRange = std::min(interactable.InteractRange, OnTheSpot);
}

void MinigamePortal::StartLoop() {
    m_LoopSoundHandle = Hub::AudioManager::Play(m_PortalSFXLoop, GetObject()->GetPosition());
}

void MinigamePortal::OnTapped() {
    if (m_isLoadingMinigame)
        return;
    const Action<> start(this, &Self::StartMinigame);
    if (!useConfirmBox || openMinigameGroupUI)
        start();
    else if (forceUserAcceptConfirmBox)
        vyxDialog::DisplayDialog(confirmText, "Are you sure?", "Yes", start, m_OfferPicture);
    else
        vyxDialog::DisplayDialog(confirmText, "Are you sure?", "Yes", start, "No", {},
                                 m_OfferPicture);
}

void MinigamePortal::StartMinigame() {
    if (openMinigameGroupUI) {
        Hub::Play_MinigameGroup_UIScreen::m_groupToLoad = minigameGroup;
        openMinigameGroupUIEvent->FireEvent(this);
        return;
    }
    if (std::exchange(m_isLoadingMinigame, true))
        return;
    MiniGameManager::OnMinigame_Finished.Add(this, &Self::OnMinigameFinished);
    Hub::AudioManager::Play(m_PortalEnterSFX);
    Hub::AudioManager::Stop(m_LoopSoundHandle, LoopFadeSeconds);

    const Ref<World::IslandModel> island =
        World::IslandModelList::Instance().GetIslandDataModel(GetObject()->GetScene()->GetName());
    const std::string zone = Scenes::Find(MainIslandScene) ? m_zone : "";
    if (m_OnMinigameStartLoad)
        m_OnMinigameStartLoad->FireEvent(this);
    LaunchFromWhereThePlayerStands(m_Minigame,
                                   island ? island->GetIslandID() : World::IslandID::MAIN, zone);
}

void MinigamePortal::OnMinigameFinished() {
    MiniGameManager::OnMinigame_Finished.Remove(this, &Self::OnMinigameFinished);
    m_isLoadingMinigame = false;
}

}
