/*
 * Turns a tap on a prop into an open newsfeed. The props share one pattern: a handler on the
 * object's `PlayerInteractable` first writes to the static `NewsfeedFlags`, then opens the screen,
 * so the flags are in place by the time it opens. The filtered prop may first fetch a group from
 * the backend, and sets the dropdowns after opening.
 */
#include "world/stands/newsfeed_props.h"

#include "backend/groups/groups_api.h"
#include "engine/ui/widgets/dropdown.h"
#include "hub/analytics/analytics_actions.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE_ENUM(Hub::NewsfeedFlags::OpenedSource, None, Theater, BookPodium, CreativityZone,
                  ReadALoud, Wubbleton)
LUM_DESCRIBE(World::NewsfeedPlace, Engine::Behaviour, Fields(m_Screen))
LUM_DESCRIBE(World::Theater, World::NewsfeedPlace)
LUM_DESCRIBE(World::CreativityZone, World::NewsfeedPlace)
LUM_DESCRIBE(World::WubbletonNewsfeedPOI, World::NewsfeedPlace)
LUM_DESCRIBE(World::NewsfeedViewProp, Engine::Behaviour, Fields(m_OpenUIEvent))
LUM_DESCRIBE(World::TabbetClubInteractable, World::NewsfeedViewProp)
LUM_DESCRIBE(World::ReadAloudInteractable, World::NewsfeedViewProp)
LUM_DESCRIBE(World::OpenNewsfeedFiltered, Engine::Behaviour,
             Fields(m_OpenNewsfeedMethod, m_NewsfeedObject, m_OpenedSource, m_OrderFilter,
                    m_TypeFilter, m_BrandFilter, m_UsernameFilter, m_FilterToCircle,
                    m_CircleID.LiveValue, m_CircleID.QAValue, m_CircleID.PerfValue,
                    m_CircleToOpenID))

namespace World {

using Hub::NewsfeedFlags;

void NewsfeedPlace::OnCreate() {
    GetComponent<PlayerInteractable>()->OnInteract_NoParam.Add(this, &Self::OnInteract);
}

void NewsfeedPlace::OnInteract() {
    NewsfeedFlags::OpenedFrom = GetSource();
    m_Screen->Open();
}

// Paired with `OnDisable`, so a disabled prop doesn't answer taps and enabling it again doesn't
// leave two handlers behind.
void NewsfeedViewProp::OnEnable() {
    GetComponent<PlayerInteractable>()->OnInteract_NoParam.Add(this, &Self::OnClick);
}

void NewsfeedViewProp::OnDisable() {
    if (const auto interactable = GetComponent<PlayerInteractable>())
        interactable->OnInteract_NoParam.Remove(this, &Self::OnClick);
}

void NewsfeedViewProp::OnClick() {
    // Must come before the event, which opens the screen on the view chosen here.
    ChooseView();
    m_OpenUIEvent->FireEvent(this);
}

void TabbetClubInteractable::ChooseView() const {
    Hub::AdobeAnalyticsActions::OnTabbetComicClubLaunch();
    NewsfeedFlags::SetToShowTabbetClubNewsfeed();
}

void OpenNewsfeedFiltered::OnCreate() {
    // The short field only fills a gap: a live value of -1 with a short value of 42 becomes 42,
    // while a live value of 7 stays 7. The QA and perf values are not touched.
    if (m_CircleID.LiveValue == NoCircle)
        m_CircleID.LiveValue = m_CircleToOpenID;
    GetComponent<PlayerInteractable>()->OnInteract_NoParam.Add(this, &Self::OnInteract);
}

void OpenNewsfeedFiltered::OnInteract() {
    const int64_t circleId = m_CircleID.Value();
    if (!m_FilterToCircle || circleId == NoCircle)
        return OpenNewsfeed();
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    // The hold is keyed to this prop, so the reply must release it with the same key.
    player->MakePlayerUncontrollable(this);
    const auto onReply = [this, player,
                          circleId](const std::string& error,
                                    const std::optional<CircleWithMembersModel>& circle) {
        // A failed request is only logged. The newsfeed opens either way, just without a new group
        // to open to.
        if (error.empty() && circle)
            NewsfeedFlags::CircleToOpenTo = circle->circleModel;
        else
            Log::Error("[OpenNewsfeedFiltered] Failed to open newsfeed to circle '{}' - {}.",
                       circleId, error);
        // The player may have gone while the request was under way.
        if (player)
            player->MakePlayerControllable(this);
        OpenNewsfeed();
    };
    GroupsAPI::GetCircleWithMembers(circleId, {this, onReply});
}

void OpenNewsfeedFiltered::OpenNewsfeed() {
    NewsfeedFlags::OpenedFrom = m_OpenedSource;
    if (m_OpenNewsfeedMethod)
        m_OpenNewsfeedMethod->Run({}, this);
    // The opening method has already run by now, so a missing script costs the filters, not the
    // opening.
    const auto newsfeed = m_NewsfeedObject->GetAttachedScript<Hub::INewsfeedFilters>();
    if (!newsfeed)
        return Log::Warning("[OpenNewsfeedFiltered] Could not find the Newsfeed screen object");
    // The three lists are independent: a caption that isn't found leaves its own list as it was,
    // and the others are still set.
    SetDropdown(newsfeed->GetOrderDropdown(), m_OrderFilter);
    SetDropdown(newsfeed->GetTypeDropdown(), m_TypeFilter);
    SetDropdown(newsfeed->GetBrandDropdown(), m_BrandFilter);
    if (!m_UsernameFilter.empty())
        newsfeed->ShowPostsByUser(m_UsernameFilter);
}

bool OpenNewsfeedFiltered::SetDropdown(Dropdown& dropdown, const std::string& value) {
    const int index = dropdown.FindOption(value);
    if (index < 0) {
        Log::Warning("[OpenNewsfeedFiltered] The filter option '{}' does not exist in the Newsfeed",
                     value);
        return false;
    }
    dropdown.SetValue(index);
    return true;
}

}
