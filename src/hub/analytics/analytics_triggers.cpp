/*
 * Behaviours placed in scenes turn overlaps, clicks and toggles into calls to
 * AdobeAnalyticsActions. What is reported comes from fields set on each component, such as the
 * zone's name or an enum value that picks a text from an array. The widget components attach their
 * handler in OnEnable and detach it in OnDisable, so they react only while enabled. The brand
 * filter's action has an empty body, so that toggle leaves no report.
 */
#include "hub/analytics/analytics_triggers.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/analytics/analytics_wrapper.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(Hub::AdobeAnalyticsInitialization, Engine::Behaviour)
LUM_DESCRIBE(Hub::AdobeAnalyticsZoneTrigger, Engine::Behaviour, Fields(zoneToTrigger))
LUM_DESCRIBE_ENUM(Hub::AdobeAnalyticsMainMenuButton::AnalyticsMenuOpen, CHAT, MAP, GAMES, STORE,
                  FRIENDS, NEWSFEED, CALANDAR, OPTIONS, PROFILE)
LUM_DESCRIBE(Hub::AdobeAnalyticsMainMenuButton, Engine::Behaviour,
             Fields(m_menuButton, m_menuToOpen, m_fireOpenEvent, m_toggleOpenEvent))
LUM_DESCRIBE_ENUM(Hub::AnalyticsNewsfeedButton, TopPostsTab, NewPostsTab, MyPostsTab,
                  StarredPostsTab)
LUM_DESCRIBE(Hub::AdobeAnalyticsNewsfeedButton, Engine::Behaviour,
             Fields(m_newsfeedButton, m_analyticsButton))
LUM_DESCRIBE_ENUM(Hub::AnalyticsNewsfeedFilter, SingleBrandFilter, AllBrandFilter)
LUM_DESCRIBE(Hub::AdobeAnalyticsNewsfeedFilter, Engine::Behaviour,
             Fields(m_newsfeedFilterToggle, m_analyticsFilter, m_newsfeedFilter))

namespace Hub {

void AdobeAnalyticsInitialization::OnCreate() {
    // May run in several scenes, or after the launch handler has done the same: Initialise returns
    // early once it has completed.
    AdobeAnalyticsWrapper::Initialise();
}

// Keeps other colliders that cross the volume from being reported. While there is no local player
// the answer is false, so an overlap that ends after the player is gone gives a warning and no
// leaving report.
bool AdobeAnalyticsZoneTrigger::IsLocalPlayer(const Ref<Collider>& collider) {
    if (World::IslandManager::LocalPlayer())
        return World::IslandPlayer::IsLocalPlayer(collider);
    Log::Warning("[AnalyticsZone] Local Player was null");
    return false;
}

void AdobeAnalyticsZoneTrigger::OnOverlapBegin(Ref<Collider> other) {
    // The scene's name serves as the island's name, which the island table looks up without regard
    // to case.
    if (IsLocalPlayer(other))
        AdobeAnalyticsActions::OnEnteredZone(GetObject()->GetScene()->GetName(), zoneToTrigger);
}

void AdobeAnalyticsZoneTrigger::OnOverlapEnd(Ref<Collider> other) {
    if (IsLocalPlayer(other))
        AdobeAnalyticsActions::OnLeftZone(GetObject()->GetScene()->GetName(), zoneToTrigger);
}

void AdobeAnalyticsMainMenuButton::OnEnable() {
    // A button set on the component wins; otherwise this object must have one. What is found is
    // kept for later enables.
    if (!m_menuButton)
        m_menuButton = GetComponent<Button>();
    m_menuButton->OnClick.Add(this, &AdobeAnalyticsMainMenuButton::OnClick);
}

void AdobeAnalyticsMainMenuButton::OnDisable() {
    // Removes this component's handler alone; other listeners of the button stay. Without it,
    // disabling and enabling again would add a second handler and could report a click twice.
    if (m_menuButton)
        m_menuButton->OnClick.RemoveAllOf(this);
}

void AdobeAnalyticsMainMenuButton::OnClick() {
    // Indexed by AnalyticsMenuOpen, so both must keep the same order and length. CALANDAR is 6 and
    // gives "world events"; a value past PROFILE, which is 8, makes at() throw.
    static constexpr std::array MenuNames = {"chat",         "world map", "games menu",
                                             "store",        "friends",   "newsfeed",
                                             "world events", "options",   "profile"};
    const char* menu = MenuNames.at(size_t(m_menuToOpen));
    if (m_fireOpenEvent)
        AdobeAnalyticsActions::OnMenuOpen(menu);
    else
        AdobeAnalyticsActions::OnMenuClose(menu);
    // Flipped after the report: starting from true, the first click reports opened, the second
    // closed, the third opened. The field follows clicks, not the menu, so closing the menu some
    // other way does not change it.
    if (m_toggleOpenEvent)
        m_fireOpenEvent = !m_fireOpenEvent;
}

void AdobeAnalyticsNewsfeedButton::OnEnable() {
    if (!m_newsfeedButton)
        m_newsfeedButton = GetComponent<Button>();
    m_newsfeedButton->OnClick.Add(this, &AdobeAnalyticsNewsfeedButton::OnClick);
}

void AdobeAnalyticsNewsfeedButton::OnDisable() {
    if (m_newsfeedButton)
        m_newsfeedButton->OnClick.RemoveAll();
}

void AdobeAnalyticsNewsfeedButton::OnClick() {
    // In the order of AnalyticsNewsfeedButton: MyPostsTab is 2 and gives "my posts tab".
    static constexpr std::array TabNames = {"top posts tab", "new posts tab", "my posts tab",
                                            "starred posts tab"};
    AdobeAnalyticsActions::OnNewsfeedTabOpen(TabNames.at(size_t(m_analyticsButton)));
}

void AdobeAnalyticsNewsfeedFilter::OnEnable() {
    if (!m_newsfeedFilterToggle)
        m_newsfeedFilterToggle = GetComponent<Toggle>();
    m_newsfeedFilterToggle->OnValueChanged.Add(this, &AdobeAnalyticsNewsfeedFilter::OnToggled);
}

void AdobeAnalyticsNewsfeedFilter::OnDisable() {
    if (m_newsfeedFilterToggle)
        m_newsfeedFilterToggle->OnValueChanged.RemoveAllOf(this);
}

void AdobeAnalyticsNewsfeedFilter::OnToggled(bool isOn) {
    const bool isAll = m_analyticsFilter == AnalyticsNewsfeedFilter::AllBrandFilter;
    // Turning a toggle off announces nothing. m_newsfeedFilter matters only for SingleBrandFilter.
    if (isOn)
        AdobeAnalyticsActions::OnNewsfeedBrandFilterActive(isAll ? "All Brands" : m_newsfeedFilter);
}

}
