/*
 * Opens a book close-up when a player uses a stand, and holds the player still until the panel is
 * closed. OnInteract fires the opening event, finds the panel on the screen object, switches the
 * stand's camera on and hands the panel the book with a close action. The panel's back button
 * switches the camera off and runs that action, which closes the screen and frees the player.
 */
#include "hub/books/podiums/info_stand.h"

#include "engine/render/sprite.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/books/screens/book_ad_screen.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"
#include "ui/stack/ui_screen.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"
#include "world/stands/info_stand_manager.h"

LUM_DESCRIBE(Hub::InfoStand, Engine::Behaviour,
             Fields(m_OpenBookUIEvent, m_BookInfoUI, m_VirtualCamera, m_BookData, m_ID,
                    timeoutCooldown, m_Interactable),
             Watched(curTimeCooldown))

namespace Hub {

using World::IslandPlayer;

void InfoStand::OnCreate() {
    if (!m_Interactable)
        m_Interactable = GetComponent<World::PlayerInteractable>();
}

void InfoStand::OnEnable() {
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Add(this, &InfoStand::OnInteract);
}

void InfoStand::OnDisable() {
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.RemoveAllOf(this);
}

void InfoStand::OnFrame() {
    // Counts down until it reaches zero or just below, then rests there; OnInteract therefore
    // tests for zero or less.
    if (curTimeCooldown > 0)
        curTimeCooldown -= Time::Delta();
}

void InfoStand::OnInteract(Ref<IslandPlayer> player) {
    if (!player)
        return;
    if (IslandPlayer::ActiveInteractionMenu)
        IslandPlayer::ActiveInteractionMenu->Open();
    if (const Ref<World::InfoStandManager> stands = World::InfoStandManager::Instance())
        stands->OnInfoStandOpened(m_ID);
    if (m_OpenBookUIEvent)
        m_OpenBookUIEvent->FireEvent(this);
    const Ref<Play_BookInfo_Panel> panel =
        m_BookInfoUI ? m_BookInfoUI->GetAttachedScript<Play_BookInfo_Panel>() : nullptr;
    // Leaves before the camera and the player are touched, because only the panel's back button
    // undoes those two steps.
    if (!panel)
        return;
    if (m_VirtualCamera)
        m_VirtualCamera->SetEnabled(true);
    player->MakePlayerUncontrollable(this);
    // Runs much later, so it holds its own references and checks the screen and the player again.
    const auto close = [screen = m_BookInfoUI, player, stand = Ref<InfoStand>(this)] {
        if (screen)
            screen->Close();
        if (player)
            player->MakePlayerControllable(stand);
    };
    if (m_BookData)
        panel->SetBookInformation(m_BookData->Image, m_BookData->Title, m_BookData->Description,
                                  m_BookData->AuthorText, m_VirtualCamera, {this, close});
    else
        panel->SetBookInformation(nullptr, "", "", "", m_VirtualCamera, {this, close});
    // The cooldown limits reports, not openings: with 0.25 seconds, a second use after 0.1 seconds
    // opens the panel but is not reported.
    if (curTimeCooldown <= 0) {
        if (m_BookData)
            AdobeAnalyticsActions::OnInfoPodiumLaunch(GetObject()->GetScene()->GetName(),
                                                      m_BookData->Title);
        curTimeCooldown = timeoutCooldown;
    }
}

}
