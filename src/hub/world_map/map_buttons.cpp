/*
 * Runs the world map's buttons: those over the islands, the adverts for other apps and the brand
 * checkboxes. Selecting an island or an advert first has the map manager reset the selection, then
 * brings out the buttons of the chosen one; travelling and the server browser are handed to that
 * manager. Whether an island can be travelled to depends on the current scene, guest accounts, the
 * tutorial and, for the events island, the state of the world events, which is looked up every
 * frame.
 */
#include "hub/world_map/map_buttons.h"

#include "backend/login/login_manager.h"
#include "core/vyx_application.h"
#include "engine/base/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "hub/progress/world_events/world_events_manager.h"
#include "hub/world_map/map_manager.h"
#include "ui/dialogs/vyx_dialog.h"
#include "world/session/island_model.h"
#include "world/tutorial/tutorial_manager.h"

LUM_DESCRIBE(Hub::Map_IslandButton_Template, Engine::Behaviour,
             Fields(m_IslandName, m_SceneName, m_Text, m_TravelButton, m_InstanceButton,
                    m_IslandTextObject, m_MapManager, m_PlayerTrackerOffset, m_DisabledIfGuest,
                    m_DisableInstanceButton, m_IsEventsIslandButton, m_EventCalendarButton,
                    m_EventHelpButton, m_MiniIslandMeshRenderer, m_GreyscaleMaterial,
                    m_ColorMaterial, m_LockedObjectParent, m_LockedTextParent, m_UnlockedTextParent,
                    m_NextEventText, m_EventEndsInText),
             Methods(SelectIsland, ShowServerBrowserForLevel, LoadIntoScene))
LUM_DESCRIBE(Hub::Map_ExternalLink_Template, Engine::Behaviour,
             Fields(m_TravelButton, m_MapManager, m_linkName, m_Text, m_androidStoreLink,
                    m_androidBundleId),
             Methods(SelectLink, ShowLinkerUI, LinkToOtherGame))
LUM_DESCRIBE(Hub::IslandSelectionToggle, Engine::Behaviour, Fields(m_Toggle, m_Text))

namespace Hub {

using World::TutorialFlags;
using IslandButton = Map_IslandButton_Template;

namespace {

// The two Show overloads skip an empty reference, so a button set up without some of the optional
// parts still works.
void Show(const Ref<SceneObject>& object, bool shows) {
    if (object)
        object->SetActive(shows);
}

void Show(const Ref<Button>& button, bool shows) {
    if (button)
        button->GetObject()->SetActive(shows);
}

std::string Countdown(std::string_view lead, const std::string& time) {
    // The time is coloured by rich text tags: "Ends in" and "2h" read "Ends in: 2h", with the time
    // alone in amber.
    return fmt::format("{}: <color=#FFBF00>{}</color>", lead, time);
}

}

void IslandButton::OnCreate() {
    if (!m_MapManager)
        m_MapManager = GetComponentInParent<Map_MapManager>();
    // The model serves just to fill in a missing name. A name that was set is kept, and without a
    // model an empty one stays empty.
    const auto model = World::IslandModelList::Instance().GetIslandDataModel(m_SceneName);
    if (m_IslandName.empty() && model)
        m_IslandName = model->GetIslandName();
    m_Text->SetText(m_IslandName);
}

// Runs each time the map button is enabled, so guest and tutorial state are taken afresh and an
// earlier selection is folded away. The island's own button stays tappable even where travelling
// is closed.
void IslandButton::OnEnable() {
    GetComponent<Button>()->SetInteractable(true);
    m_IslandTextObject->SetActive(!IsBarredByTutorial());
    m_TravelButton->SetInteractable(!IsClosedToPlayer());
    m_InstanceButton->SetInteractable(!IsClosedToPlayer());
    DeselectIsland();
}

void IslandButton::OnFrame() {
    // Locked when the player is neither on the event island nor able to go there. A player who is
    // already there keeps it unlocked.
    if (m_IsEventsIslandButton)
        UpdateEventsIslandLockedState(!WorldEventsManager::IsOnEventIsland() &&
                                      !WorldEventsManager::CanGoToEventIsland());
}

bool IslandButton::IsCurrentIsland() const {
    return m_SceneName == Scenes::GetActive()->GetName();
}

bool IslandButton::IsClosedToPlayer() const {
    return m_DisabledIfGuest && LoginManager::IsGuestAccount();
}

bool IslandButton::IsBarredByTutorial() const {
    // During the tutorial the one island left open is EVENTS_island for a player who joined from
    // the event popup, and MAIN_island for others. Outside it nothing is barred.
    return TutorialFlags::TutorialActive &&
           m_SceneName != (TutorialFlags::JoinedFromEventPopup ? "EVENTS_island" : "MAIN_island");
}

void IslandButton::UpdateTravelState() {
    m_TravelButton->SetInteractable(!IsCurrentIsland() && !IsClosedToPlayer());
    // The map has one marker for the player, so islands other than the current one must leave it
    // alone.
    if (!IsCurrentIsland())
        return;
    const Ref<SceneObject> marker = m_MapManager->GetPlayerTracker();
    marker->SetActive(true);
    // The marker takes the island's local position, raised by the offset, and the map then scrolls
    // to the marker's x.
    marker->SetLocalPosition(GetObject()->GetLocalPosition() + Vector3::Up * m_PlayerTrackerOffset);
    m_MapManager->CenterScrollAreaOnPosition(marker->GetLocalPosition().x);
}

void IslandButton::SelectIsland() {
    if (IsBarredByTutorial())
        return;
    if (TutorialFlags::TutorialActive) {
        if (const auto tutorial = World::DedodiviVidavu_TutorialManager::Active())
            tutorial->OnIslandSelected();
        m_MapManager->ShowTravelButtonArrow();
    }
    // Comes before the buttons are shown, so that the reset cannot hide what this selection brings
    // out.
    m_MapManager->ResetSelection();
    // Ordinary islands always offer travel. The events island does so while an event can be
    // joined, and otherwise shows the calendar and help buttons in its place.
    const bool canTravel = !m_IsEventsIslandButton || WorldEventsManager::IsEventJoinable();
    Show(m_TravelButton, canTravel);
    Show(m_InstanceButton, !m_DisableInstanceButton);
    Show(m_EventCalendarButton, !canTravel);
    Show(m_EventHelpButton, !canTravel);
}

void IslandButton::DeselectIsland() {
    for (const Ref<Button>& button :
         {m_TravelButton, m_InstanceButton, m_EventCalendarButton, m_EventHelpButton})
        Show(button, false);
}

void IslandButton::UpdateEventsIslandLockedState(bool a_IsLocked) {
    // OnFrame repeats this for the events island, so it has to include the current island and
    // guest checks as well; with the lock alone it would undo what UpdateTravelState and OnEnable
    // set.
    m_TravelButton->SetInteractable(!a_IsLocked && !IsCurrentIsland() && !IsClosedToPlayer());
    if (m_MiniIslandMeshRenderer)
        m_MiniIslandMeshRenderer->SetMaterial(a_IsLocked ? m_GreyscaleMaterial : m_ColorMaterial);
    Show(m_LockedObjectParent, a_IsLocked);
    Show(m_LockedTextParent, a_IsLocked);
    Show(m_UnlockedTextParent, !a_IsLocked);

    const Ref<WorldEventsManager> events = WorldEventsManager::Instance();
    // Without a manager or a coming event this is empty, and both texts below have wording for
    // that.
    const WorldEvent event = events ? events->GetNextSpecialEvent() : nullptr;
    if (m_NextEventText) {
        // The label is switched off while the island is open, though its text is still kept up to
        // date.
        m_NextEventText->SetEnabled(a_IsLocked);
        m_NextEventText->SetText(
            event ? Countdown("Next event", event->GetDisplayTimeUntilEventString())
                  : "No upcoming events");
    }
    if (m_EventEndsInText)
        m_EventEndsInText->SetText(
            event && !a_IsLocked ? Countdown("Ends in", event->GetDisplayTimeUntilEventEndsString())
                                 : "");
}

void IslandButton::ShowServerBrowserForLevel() {
    m_MapManager->OpenServerBrowserForIsland(m_IslandName, m_SceneName);
}

void IslandButton::LoadIntoScene() {
    m_MapManager->LoadIntoScene(m_IslandName, m_SceneName);
}

void Map_ExternalLink_Template::OnCreate() {
    if (!m_MapManager)
        m_MapManager = GetComponentInParent<Map_MapManager>();
    m_Text->SetText(m_linkName + AD_SUFFIX);
}

void Map_ExternalLink_Template::SelectLink() {
    m_MapManager->ResetSelection();
    m_TravelButton->SetActive(true);
}

void Map_ExternalLink_Template::ShowLinkerUI() {
    // Asks first, since the link leads out of the game. "No" has an empty handler and changes
    // nothing.
    vyxDialog::DisplayDialog(m_linkName + AD_SUFFIX,
                             fmt::format("Would you like to find out about {}?", m_linkName),
                             "Let's Go!", {this, &Self::LinkToOtherGame}, "No", {});
}

void Map_ExternalLink_Template::LinkToOtherGame() {
    // The visit is reported and counted towards the trophy before the app or the store page is
    // opened, so both outcomes count alike.
    AdobeAnalyticsActions::OnExternalLink("world map", Strings::ToLower(m_linkName));
    TrophyProgress::Add("FIRST_ISLAND_LINK");
    if (Desktop::IsAppInstalled(m_androidBundleId)) {
        Log::Info("[ExternalLink] Attempting to link directly to external app {}",
                  m_androidBundleId);
        // A started app ends the matter. If it is installed but does not start, control falls
        // through to the store link, just as when it is not installed.
        if (Desktop::StartApp(m_androidBundleId))
            return;
        Log::Warning("[ExternalLink] Failed to launch intent: the app did not start");
        Log::Info("[ExternalLink] Opening link instead");
    } else {
        Log::Info("[ExternalLink] Launch Intent not found");
        Log::Info("[ExternalLink] Linking to android store page");
    }
    VyxApplication::OpenURLInNewTab(m_androidStoreLink);
}

// The ID is kept in a public field, so that whoever reads the toggle can tell which brand it
// stands for.
void IslandSelectionToggle::Initialise(int a_BrandID, const std::string& a_BrandName) {
    BrandID = a_BrandID;
    m_Text->SetText(a_BrandName);
}

}
