/*
 * Carries the room's audiobook between its game form and its network message, and decides when a
 * new state counts as a change. The prop listens to its interactable and, for the local player
 * alone, prepares the podium screen's static state before raising the event that opens it.
 */
#include "hub/books/excerpts/network_audiobook.h"

#include "backend/server/r2u_server_manager.h"
#include "hub/books/screens/podium_screen.h"
#include "ui/events/vyx_event.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"

LUM_DESCRIBE(Hub::NetworkAudiobookPlayer, Engine::Behaviour,
             Fields(OpenAudiobooksScreenEvent, m_MinDistance, m_MaxDistance, m_Interactable),
             Methods(ShowAudiobooks))

namespace Hub {

std::string_view StatusName(NetworkAudiobookStatus status) {
    constexpr std::string_view Names[] = {"Play", "Pause", "Stop"};
    // The status is itself the index, so the names must keep the order of the enum's values,
    // counting from zero.
    return Names[size_t(status)];
}

bool NetworkAudiobook::CanControl() const {
    const std::shared_ptr<Backend::User>& user = Backend::R2UServerManager::GetUser();
    // A book made by `Stop()` has no username, so the empty test keeps it from matching anyone.
    return user && !username.empty() && username == user->UserName();
}

NetworkAudioBookModel NetworkAudiobook::ToNetworkAudioBookModel() const {
    // Must mirror `FromNetworkAudioBookModel`: a field left out of either one compiles and quietly
    // takes its default.
    return {.m_Username = username,
            .m_ISBN = ISBN,
            .m_URL = URL,
            .m_Status = status,
            .m_StartTime = startTime,
            .m_MinDistance = minDistance,
            .m_MaxDistance = maxDistance,
            .m_Position = position};
}

NetworkAudiobook NetworkAudiobook::FromNetworkAudioBookModel(const NetworkAudioBookModel& model) {
    return {.username = model.m_Username,
            .ISBN = model.m_ISBN,
            .URL = model.m_URL,
            .status = model.m_Status,
            .startTime = model.m_StartTime,
            .minDistance = model.m_MinDistance,
            .maxDistance = model.m_MaxDistance,
            .position = model.m_Position};
}

bool NetworkAudiobook::HasChanged(const std::optional<NetworkAudiobook>& previous,
                                  const std::optional<NetworkAudiobook>& current) {
    if (previous.has_value() != current.has_value())
        return true;
    // Past the first test both are present or both absent, so checking one is enough to allow the
    // dereferences below.
    if (!previous)
        return false;
    // The same user's book on Play at 12 seconds and again at 40 is no change; going from Play to
    // Pause is.
    return previous->username != current->username || previous->ISBN != current->ISBN ||
           previous->status != current->status;
}

Vector3 NetworkAudiobookPlayer::Position() const {
    return GetObject()->GetPosition();
}

void NetworkAudiobookPlayer::OnCreate() {
    // An interactable set in the fields wins; otherwise one is looked up, and without either the
    // prop stays silent.
    if (!m_Interactable)
        m_Interactable = GetComponent<World::PlayerInteractable>();
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Add(this, &NetworkAudiobookPlayer::ShowAudiobooks);
}

void NetworkAudiobookPlayer::OnDestroy() {
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.RemoveAllOf(this);
}

void NetworkAudiobookPlayer::ShowAudiobooks(Ref<World::IslandPlayer> player) {
    // Other players' avatars can reach this handler too, and must not open a screen here.
    if (!player || !player->IsLocallyOwned())
        return;
    // The tab and the prop are set before the event, so that a screen opened by it finds both in
    // place.
    Play_BookPodium_UIScreen::SetTabToInitialiseTo(Play_BookPodium_UIScreen::Tab::Library);
    Play_BookPodium_UIScreen::NetworkAudiobookPlayer = this;
    if (OpenAudiobooksScreenEvent)
        OpenAudiobooksScreenEvent->FireEvent(this);
}

}
