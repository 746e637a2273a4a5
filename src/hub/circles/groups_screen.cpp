/*
 * Runs the circles screen, its two popups and the button that lets a player pick a circle. Opening
 * the canvas leads through OnScreenOpened to a starting tab, and each View method fills its page
 * before SetCurrentTab shows it. A single circle is fetched first, with the spinner on, and
 * OnCircleLoaded then shows either its page or an error. GroupSelectorButton opens the screen
 * through an event and hands over its callback a frame later. CircleIslandToJoinID links travel to
 * networking: it must be set before GoToCircleIsland for the island's name to carry the circle's
 * number.
 */
#include "hub/circles/groups_screen.h"

#include "backend/groups/groups_api.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/actions/scene_actions.h"
#include "hub/circles/group_page.h"
#include "hub/circles/groups_board.h"
#include "network/island/network_island_joiner.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"
#include "ui/screens/screen_canvas.h"
#include "world/session/island_model.h"
#include "world/travel/island_transition_manager.h"

LUM_DESCRIBE(Hub::Play_Groups_InfoPopup, Engine::Behaviour,
             Fields(m_Title, m_Description, m_Button))
LUM_DESCRIBE(Hub::Play_Groups_ConfirmationPopup, Engine::Behaviour,
             Fields(m_Title, m_Description, m_YesButton, m_NoButton))
LUM_DESCRIBE(Hub::Play_Groups_UIScreen, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_GroupsHomeScreen, m_MyGroupScreen, m_InfoPopup,
                    m_ConfirmationPopup, m_LoadingSpinner),
             Methods(Close, ViewLoadingScreen), Watched(m_CurrentTab, m_IsLoading))
LUM_DESCRIBE_ENUM(Hub::Play_Groups_UIScreen::Tab, GroupsBoard, MyGroup, SelectGroup, LoadingScreen)
LUM_DESCRIBE(Hub::GroupSelectorButton, Engine::Behaviour,
             Fields(m_Button, m_Text, m_NoCircleSelectedText, m_MaxNameCharacters,
                    OpenSelectGroupUIScreenEvent, OnCircleSelected),
             Methods(OnCirclesButtonPressed))
LUM_START_UP(BeforeFirstScene, [] {
    // NameCircleIsland is static, so it can be hooked up here before a circles screen exists.
    Network::NetworkIslandJoiner::OnNameIsland.Add(&Hub::Play_Groups_UIScreen::NameCircleIsland);
})

namespace Hub {

namespace {

constexpr int DebugCircleIdTop = 1'000'000'000;
// Serves as the test circle's member cap and also bounds its random member count, so changing it
// moves both together.
constexpr int DebugCircleLimit = 50;

// Makes `then` the button's one runtime handler. Clearing first matters because the popups are
// reused: otherwise a press would also run the callbacks of earlier showings.
void ReplaceClick(const Ref<Button>& button, Ref<Behaviour> owner, const Action<>& then) {
    button->OnClick.RemoveAll();
    button->OnClick.Add(owner, [popup = owner->GetObject(), then] {
        // Hiding comes before `then`, which may show this same popup again with a new message. In
        // the other order that new message would be hidden at once.
        popup->SetActive(false);
        then();
    });
}

}

// The popups

void Play_Groups_InfoPopup::Show(const std::string& a_Title, const std::string& a_Message,
                                 const Action<>& a_OnButtonPressed) {
    m_Title->SetText(a_Title);
    m_Description->SetText(a_Message);
    // Showing the popup while it is already up replaces the earlier message, and the earlier
    // callback never runs.
    ReplaceClick(m_Button, this, a_OnButtonPressed);
    GetObject()->SetActive(true);
}

void Play_Groups_ConfirmationPopup::Show(const std::string& a_Title, const std::string& a_Message,
                                         const Action<>& a_OnYesButtonPressed,
                                         const Action<>& a_OnNoButtonPressed) {
    m_Title->SetText(a_Title);
    m_Description->SetText(a_Message);
    // Both buttons are rewired on every showing, so neither keeps an answer meant for an earlier
    // question.
    ReplaceClick(m_YesButton, this, a_OnYesButtonPressed);
    ReplaceClick(m_NoButton, this, a_OnNoButtonPressed);
    GetObject()->SetActive(true);
}

// The screen

void Play_Groups_UIScreen::OnCreate() {
    ComponentSingleton::OnCreate();
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, &Play_Groups_UIScreen::OnScreenOpened);
    m_ScreenCanvas->OnCloseScreenEvent.Add(this, &Play_Groups_UIScreen::OnScreenClosed);
}

void Play_Groups_UIScreen::OnStart() {
    // Covers a canvas that is already open by now, whose opening event may have fired before
    // OnCreate subscribed.
    if (IsOpen())
        OnScreenOpened();
}

void Play_Groups_UIScreen::OnDestroy() {
    if (m_ScreenCanvas) {
        m_ScreenCanvas->OnOpenScreenEvent.RemoveAllOf(this);
        m_ScreenCanvas->OnCloseScreenEvent.RemoveAllOf(this);
    }
}

void Play_Groups_UIScreen::OnScreenOpened() {
    // MyGroup falls to the default, since that page needs a loaded circle and none is at hand
    // here. SelectGroup starts with an empty callback, which GroupSelectorButton replaces a frame
    // later.
    switch (TabToOpenTo) {
    case Tab::LoadingScreen:
        return SetCurrentTab(Tab::LoadingScreen);
    case Tab::SelectGroup:
        return ViewGroupSelection({});
    default:
        return ViewGroupsBoardTab(OpenToMyGroups);
    }
}

void Play_Groups_UIScreen::OnScreenClosed() {
    m_GroupsHomeScreen->Cleanup();
}

// A missing canvas or a canvas without an owner counts as closed.
bool Play_Groups_UIScreen::IsOpen() const {
    const Ref<vyxEventUI_Screen> owner =
        m_ScreenCanvas ? m_ScreenCanvas->GetScreenOwner() : nullptr;
    return owner && owner->IsOpen();
}

void Play_Groups_UIScreen::SetCurrentTab(Tab a_Tab) {
    m_CurrentTab = a_Tab;
    // The board serves two tabs, browsing and selecting. Which of them it acts as is set by the
    // Initialise or InitaliseForSelection call made beforehand.
    m_GroupsHomeScreen->GetObject()->SetActive(a_Tab == Tab::GroupsBoard ||
                                               a_Tab == Tab::SelectGroup);
    m_MyGroupScreen->GetObject()->SetActive(a_Tab == Tab::MyGroup);
    // The loading flag is checked as well as the tab, so changing tabs during a request keeps the
    // spinner up.
    m_LoadingSpinner->SetActive(m_IsLoading || a_Tab == Tab::LoadingScreen);
}

void Play_Groups_UIScreen::SetIsLoading(bool a_IsLoading) {
    m_IsLoading = a_IsLoading;
    m_LoadingSpinner->SetActive(a_IsLoading);
}

void Play_Groups_UIScreen::ViewGroupsBoardTab(bool a_OpenToMyGroups) {
    m_GroupsHomeScreen->Initialise(a_OpenToMyGroups);
    SetCurrentTab(Tab::GroupsBoard);
}

void Play_Groups_UIScreen::ViewGroupSelection(const CircleAction& a_Callback) {
    m_GroupsHomeScreen->InitaliseForSelection(a_Callback);
    SetCurrentTab(Tab::SelectGroup);
}

// Returns before the circle arrives. `a_OnOpen` runs only if the fetch succeeds, after the page is
// shown, while `a_OnClose` is passed on to the page.
void Play_Groups_UIScreen::ViewGroup(int64_t a_CircleID, const Action<>& a_OnOpen,
                                     const Action<>& a_OnClose) {
    SetIsLoading(true);
    GroupsAPI::GetCircleWithMembers(
        a_CircleID,
        {this, [this, a_OnOpen, a_OnClose](const std::string& error,
                                           const std::optional<CircleWithMembersModel>& circle) {
             OnCircleLoaded(error, circle, a_OnOpen, a_OnClose);
         }});
}

void Play_Groups_UIScreen::OnCircleLoaded(const std::string& a_Error,
                                          const std::optional<CircleWithMembersModel>& a_Circle,
                                          const Action<>& a_OnOpen, const Action<>& a_OnClose) {
    // Comes before the checks so that a failed fetch does not leave the spinner running. Both
    // failures below close the whole screen once their popup is dismissed.
    SetIsLoading(false);
    if (!a_Error.empty())
        return ShowErrorPopup(a_Error, true);
    if (!a_Circle)
        return ShowErrorPopup("Could not fetch circle members.", true);
    ViewGroup(*a_Circle, a_OnClose);
    a_OnOpen();
}

void Play_Groups_UIScreen::ViewGroup(const CircleWithMembersModel& a_CircleWithMembers,
                                     const Action<>& a_OnClose) {
    m_MyGroupScreen->Initialise(a_CircleWithMembers, a_OnClose);
    SetCurrentTab(Tab::MyGroup);
}

namespace CirclesScreen {

void SetLoading(bool loading) {
    // Without a screen instance these three helpers do nothing, so a `then` passed to them is not
    // called either.
    if (const Ref<Play_Groups_UIScreen> screen = Play_Groups_UIScreen::Instance())
        screen->SetIsLoading(loading);
}

void ShowError(const std::string& error, bool closeScreen, const Action<>& then) {
    if (const Ref<Play_Groups_UIScreen> screen = Play_Groups_UIScreen::Instance())
        screen->ShowErrorPopup(error, closeScreen, then);
}

void ShowInfo(const std::string& title, const std::string& message, const Action<>& then) {
    if (const Ref<Play_Groups_UIScreen> screen = Play_Groups_UIScreen::Instance())
        screen->ShowInfoPopup(title, message, then);
}

}

void Play_Groups_UIScreen::ShowErrorPopup(const std::string& a_ErrorMessage,
                                          bool a_CloseGroupsScreen,
                                          const Action<>& a_OnButtonPressed) {
    Log::Error("[Play_Groups_UIScreen] Showing error popup; \n{}", a_ErrorMessage);
    m_InfoPopup->Show("Error", a_ErrorMessage,
                      {this, [this, a_CloseGroupsScreen, a_OnButtonPressed] {
                           // The caller's callback runs while the screen is still open; closing
                           // comes last.
                           a_OnButtonPressed();
                           if (a_CloseGroupsScreen)
                               Close();
                       }});
}

void Play_Groups_UIScreen::ShowInfoPopup(const std::string& a_Title, const std::string& a_Message,
                                         const Action<>& a_OnButtonPressed) {
    m_InfoPopup->Show(a_Title, a_Message, a_OnButtonPressed);
}

void Play_Groups_UIScreen::ShowConfirmationPopup(const std::string& a_Title,
                                                 const std::string& a_Message,
                                                 const Action<>& a_OnYesButtonPressed,
                                                 const Action<>& a_OnNoButtonPressed) {
    m_ConfirmationPopup->Show(a_Title, a_Message, a_OnYesButtonPressed, a_OnNoButtonPressed);
}

void Play_Groups_UIScreen::Close() {
    if (const Ref<vyxEventUI_Screen> owner = m_ScreenCanvas->GetScreenOwner())
        owner->CloseScreen();
}

// The circle island

std::string Play_Groups_UIScreen::CircleIslandSceneName() {
    return World::IslandModelList::GetIslandSceneName(World::IslandID::CIRCLE);
}

// Compares the plain scene name, without a circle number, so it tells that this is a circle island
// but not whose.
bool Play_Groups_UIScreen::IsOnCircleIsland() {
    const Ref<Scene> scene = Scenes::GetActive();
    return scene && scene->GetName() == CircleIslandSceneName();
}

// Gives each circle its own island by appending its id: with a scene named "Isle" and id 42, the
// name becomes "Isle42". Other islands, and a circle island with NoCircle set, keep their names.
void Play_Groups_UIScreen::NameCircleIsland(std::string& a_IslandName) {
    if (a_IslandName == CircleIslandSceneName() && CircleIslandToJoinID != NoCircle)
        a_IslandName += std::to_string(CircleIslandToJoinID);
}

void Play_Groups_UIScreen::GoToCircleIsland() {
    const std::string scene = CircleIslandSceneName();
    // Travels through the transition manager when there is one, and otherwise loads the scene
    // directly.
    if (const Ref<World::IslandTransitionManager> travel =
            World::IslandTransitionManager::Instance())
        travel->ChangeScene(scene);
    else
        LoadSceneAssetBundle::LoadScene(scene);
    if (const Ref<Play_Groups_UIScreen> screen = Instance())
        screen->Close();
}

CircleModel Play_Groups_UIScreen::GetDebugCircleModel() {
    return {.circleId = Random::Range(0, DebugCircleIdTop),
            .circleName = "Test Circle",
            .circleDescription = "Test group",
            .circleType = Random::Range(0, 2) == 0 ? CircleType::Public : CircleType::Private,
            .circleCategory = CircleCategory(Random::Range(1, 6)),
            .circleOwner = "testowner",
            .circleMaxMembers = DebugCircleLimit,
            .circleCurrentMemberCount = Random::Range(1, DebugCircleLimit + 1)};
}

// The selector

void GroupSelectorButton::OnStart() {
    if (!m_Button)
        m_Button = GetComponent<Button>();
    // A handler already wired by name is left alone, since adding a second would open the screen
    // twice per press. The string has to follow the method if it is renamed.
    if (m_Button && !m_Button->OnClick.IsWiredTo("OnCirclesButtonPressed"))
        m_Button->OnClick.Add(this, &GroupSelectorButton::OnCirclesButtonPressed);
}

void GroupSelectorButton::OnCirclesButtonPressed() {
    if (!OpenSelectGroupUIScreenEvent)
        return;
    OpenSelectGroupUIScreenEvent->FireEvent(this);
    StartRoutine(ChooseOnceOpen());
}

Routine GroupSelectorButton::ChooseOnceOpen() {
    // Gives the screen a frame to open and run OnScreenOpened, which picks a tab itself. Asking
    // earlier could find no instance, or have this callback overwritten by the empty one.
    co_await NextFrame();
    if (const Ref<Play_Groups_UIScreen> screen = Play_Groups_UIScreen::Instance()) {
        screen->ViewGroupSelection({this, [this](const std::optional<CircleModel>& circle) {
                                        SetSelectedCircle(circle);
                                    }});
    }
}

// A limit of zero or less means no limit. With a limit of 10, "Writing Circle" becomes "Writing
// Ci...", so the dots come on top of the limit; a name of exactly 10 characters stays whole.
std::string GroupSelectorButton::ShortenName(const std::string& a_Name, int a_MaxCharacters) {
    if (a_MaxCharacters <= 0 || Strings::Length(a_Name) <= a_MaxCharacters)
        return a_Name;
    return Strings::Truncate(a_Name, a_MaxCharacters) + "...";
}

// An empty `a_Circle` clears the choice and shows the fallback text. It is still reported, so
// listeners of OnCircleSelected must handle having no circle.
void GroupSelectorButton::SetSelectedCircle(const std::optional<CircleModel>& a_Circle) {
    m_SelectedCircle = a_Circle;
    if (m_Text) {
        m_Text->SetText(a_Circle ? ShortenName(a_Circle->circleName, m_MaxNameCharacters)
                                 : m_NoCircleSelectedText);
    }
    OnCircleSelected(m_SelectedCircle);
}

}
