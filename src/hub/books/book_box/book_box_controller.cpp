/*
 * Runs the book box as a state machine: SetState does the entry work and may set a timer, and
 * OnFrame acts when that timer has run out. Left alone, the box alternates between Idling and
 * Moving. StartGame leads through IntroSequence to Hiding, EndGame to PostGame, and RunPostGame to
 * Chatting, where the result dialogue opens and no timer ends the state. The player's controls,
 * tap isolation, the interactable's handlers and the popup flag are changed on the way and put
 * back by later steps, so the order of states matters.
 */
#include "hub/books/book_box/book_box_controller.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/parts/avatar_component.h"
#include "backend/login/tokens.h"
#include "engine/animation/animator/animator.h"
#include "engine/animation/timeline/timeline_player.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/books/books_controller.h"
#include "hub/books/panels/podium_panels.h"
#include "hub/books/screens/book_ad_screen.h"
#include "hub/books/screens/podium_screen.h"
#include "hub/dialogue/dialogue_screen.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "hub/progress/world_events/world_events_manager.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "ui/events/vyx_event.h"
#include "world/dialogue/npc_dialogue.h"
#include "world/interaction/player_interactable.h"
#include "world/map_games/screen_announcement.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE_ENUM(Hub::BookBoxController::BookBoxState, Idling, Moving, Chatting, IntroSequence,
                  Hiding, PostGame)
LUM_DESCRIBE_ENUM(Hub::BookBoxController::BookBoxGrade, SecondGrade, ForthGrade, SixthGrade)
LUM_DESCRIBE(Hub::BookBoxController, Engine::Behaviour,
             Fields(m_BookBoxPath, m_BookBoxTransform, m_BookBoxInteractable, m_BookBoxAnimator,
                    m_BookBoxCameraTransform, m_BookBoxTimer, m_ScreenAnnouncement,
                    m_WinGameFirstTimeDialogue, m_WinGameDialogue, m_LoseGameDialogue,
                    m_TokensGiven, m_XPGiven, m_ItemToGiveOut, m_ItemDisplayName,
                    m_ShowRewardScreenEvent, m_OpenBookPodiumUIEvent, m_IntroDirector,
                    m_ZoomoutCamera, m_HidingTime, m_HidingSpots, m_FoundText, m_NotFoundText,
                    m_BookBoxMoveSpeed, m_MinTimeIdling, m_MaxTimeIdling, m_MinTimeMoving,
                    m_MaxTimeMoving),
             Watched(m_stateTimer, m_currentState, m_currentGrade, m_pathDistance, m_foundByPlayer),
             Methods(SetState, StartGame, SetGrade, ShowBookBoxUI, ShowRewardScreen,
                     OnPlayerFoundBox))

namespace Hub {

using World::IslandManager;
using World::IslandPlayer;

namespace {

/// The lists and report names of the grade groups, in the order of `BookBoxGrade`.
struct GradeGroup {
    std::string_view analytics;
    std::string_view bookList;
};
// Indexed by the enum's value, so a new grade needs its row at the same position: ForthGrade is 1
// and gives "grade45" with "BookList_BBOX.B".
constexpr GradeGroup GradeGroups[] = {
    {"grade23", "BookList_BBOX.A"},
    {"grade45", "BookList_BBOX.B"},
    {"grade67", "BookList_BBOX.C"},
};
constexpr std::string_view BookBoxZone = "bookbox";

Ref<IslandPlayer> LocalPlayer() {
    const Ref<World::IslandPlayerManager> players = IslandManager::Players();
    return players ? players->GetLocalIslandPlayer() : nullptr;
}

std::string ActiveSceneName() {
    return Scenes::GetActive()->GetName();
}

// Null for a value past the end of the table, such as a number cast to the enum. GradeText turns
// that into empty text, while GetBookPodiumCodeForGrade throws.
const GradeGroup* FindGrade(BookBoxController::BookBoxGrade grade) {
    const auto index = size_t(grade);
    return index < std::size(GradeGroups) ? &GradeGroups[index] : nullptr;
}

}

std::string BookBoxController::GradeText(BookBoxGrade grade) {
    const GradeGroup* group = FindGrade(grade);
    return group ? std::string(group->analytics) : "";
}

std::string BookBoxController::GetBookPodiumCodeForGrade(BookBoxGrade grade) {
    const GradeGroup* group = FindGrade(grade);
    if (!group)
        throw std::invalid_argument(
            fmt::format("Book Grade [{}] is not configured for a book podium.", EnumName(grade)));
    return std::string(group->bookList);
}

void BookBoxController::OnCreate() {
    ComponentSingleton::OnCreate();
}

void BookBoxController::OnStart() {
    // Measured before PlaceBoxOnPath moves the box, since FollowWithCamera adds this offset to the
    // box's position. The rotation is likewise taken before Moving turns the box, and Chatting
    // restores it.
    m_CameraOffset = m_BookBoxCameraTransform->GetPosition() - m_BookBoxTransform->GetPosition();
    m_talkingRotation = m_BookBoxTransform->GetRotation();
    PlaceBoxOnPath();
    SetState(BookBoxState::Idling);
}

void BookBoxController::OnDestroy() {
    // The hunt ends with the island, and so does its hold on the world's popups.
    WorldEventsManager::DisableShowingMapGameNotifications = false;
    if (const Ref<IslandPlayer> player = LocalPlayer()) {
        player->MakePlayerControllable(this);
        // Taps are isolated during Hiding and EndGame lifts that; an island that closes in
        // mid-hunt does not get that far.
        if (m_currentState == BookBoxState::Hiding)
            IsolateTaps(false);
    }
}

void BookBoxController::PlaceBoxOnPath() {
    m_BookBoxTransform->SetPosition(m_BookBoxPath->GetPointAtDistance(m_pathDistance));
    FollowWithCamera();
}

void BookBoxController::FollowWithCamera() {
    m_BookBoxCameraTransform->SetPosition(m_BookBoxTransform->GetPosition() + m_CameraOffset);
}

// The entry work runs first, while m_currentState still holds the old state. Entering the present
// state again repeats its entry work and restarts its timer, if it has one.
void BookBoxController::SetState(BookBoxState state) {
    EnterState(state);
    m_currentState = state;
}

void BookBoxController::EnterState(BookBoxState state) {
    switch (state) {
    case BookBoxState::Idling:
        m_stateTimer = Random::Range(m_MinTimeIdling, m_MaxTimeIdling);
        break;
    case BookBoxState::Moving:
        m_stateTimer = Random::Range(m_MinTimeMoving, m_MaxTimeMoving);
        break;
    // No timer is set: OnFrame does nothing in this state, so the box stays until a dialogue
    // response or another call changes it.
    case BookBoxState::Chatting:
        m_BookBoxTransform->SetRotation(m_talkingRotation);
        break;
    case BookBoxState::IntroSequence:
        if (m_ZoomoutCamera)
            m_ZoomoutCamera->SetEnabled(true);
        // Without a director the timer stays 0, so the next OnFrame goes straight on to Hiding.
        m_stateTimer = 0;
        if (m_IntroDirector) {
            m_IntroDirector->SetTime(0);
            m_IntroDirector->Play();
            m_stateTimer = m_IntroDirector->GetDuration();
        }
        break;
    case BookBoxState::Hiding:
        AdobeAnalyticsActions::OnBookBoxStart(ActiveSceneName());
        SetHidingSpot();
        if (m_BookBoxAnimator)
            m_BookBoxAnimator->SetTrigger("Enter");
        if (m_BookBoxTimer)
            m_BookBoxTimer->GetObject()->SetActive(true);
        m_stateTimer = m_HidingTime;
        if (m_ScreenAnnouncement)
            m_ScreenAnnouncement->Hide();
        // The usual handlers are saved before they are cleared, and EndGame puts them back.
        // EndGame therefore has to run before Hiding is entered again, or the saved copy would be
        // overwritten with OnPlayerFoundBox.
        m_prevBookInteractableAction = m_BookBoxInteractable->OnInteract_NoParam;
        m_BookBoxInteractable->OnInteract_NoParam.RemoveAll();
        m_BookBoxInteractable->OnInteract_NoParam.Add(this, &BookBoxController::OnPlayerFoundBox);
        HoldLocalPlayer(false);
        IsolateTaps(true);
        break;
    case BookBoxState::PostGame:
        m_stateTimer = PostGameSeconds;
        break;
    }
}

// With no hiding spots set, the box stays where it stands and the hunt still runs.
void BookBoxController::SetHidingSpot() {
    if (m_HidingSpots.empty())
        return;
    const auto index = size_t(Random::Range(0, int(m_HidingSpots.size())));
    m_BookBoxTransform->SetPosition(m_HidingSpots[index]->GetPosition());
    m_BookBoxTransform->SetRotation(m_HidingSpots[index]->GetRotation());
}

void BookBoxController::HoldLocalPlayer(bool hold) {
    const Ref<IslandPlayer> player = LocalPlayer();
    if (!player)
        return;
    if (hold)
        player->MakePlayerUncontrollable(this);
    else
        player->MakePlayerControllable(this);
}

void BookBoxController::IsolateTaps(bool isolate) {
    if (const Ref<IslandPlayer> player = LocalPlayer())
        player->IsolatePlayerInteractables(isolate, {m_BookBoxInteractable});
}

void BookBoxController::StartGame() {
    // Stays set through the hunt; RunPostGame clears it, or OnDestroy if the island closes first.
    WorldEventsManager::DisableShowingMapGameNotifications = true;
    HoldLocalPlayer(true);
    if (const Ref<World::IslandPlayerManager> players = IslandManager::Players())
        players->HideUI();
    if (m_ScreenAnnouncement)
        m_ScreenAnnouncement->Show(AnnouncementPlace);
    m_foundByPlayer = false;
    AdobeAnalyticsActions::OnBookBoxLaunch(GradeText(m_currentGrade), ActiveSceneName());
    SetState(BookBoxState::IntroSequence);
}

void BookBoxController::OnPlayerFoundBox() {
    if (m_BookBoxAnimator)
        m_BookBoxAnimator->SetTrigger("Exit");
    EndGame(true);
}

// Reached from OnPlayerFoundBox with true, and from OnFrame with false when the time runs out. It
// relies on the entry to Hiding having saved the interactable's handlers, which it restores first.
void BookBoxController::EndGame(bool found) {
    m_BookBoxInteractable->OnInteract_NoParam = m_prevBookInteractableAction;
    AdobeAnalyticsActions::OnBookBoxComplete(ActiveSceneName());
    m_foundByPlayer = found;
    // A win leaves the reward owed until RunPostGame; a loss owes nothing.
    m_hasPaidLastHunt = !found;
    if (m_BookBoxTimer)
        m_BookBoxTimer->GetObject()->SetActive(false);
    // The box returns to the start of the path after 1.5 seconds, within the 2 seconds of
    // PostGame, so it is back beside the teleported player before the dialogue opens.
    StartRoutine(Respawn());
    if (const Ref<IslandPlayer> player = LocalPlayer()) {
        player->TeleportTo(m_BookBoxPath->GetPointAtDistance(0) + Vector3::Right);
        player->MakePlayerUncontrollable(this);
    }
    IsolateTaps(false);
    if (found) {
        // m_stateTimer still holds the time left, so this must come before SetState replaces it.
        // The test asks whether fewer than 60 seconds have passed: with 90 seconds to hide and 40
        // left, 40 - 90 = -50 is above -60 and counts; with 20 left, -70 does not.
        if (m_stateTimer - m_HidingTime > -TrophySeconds)
            TrophyProgress::Add("FIND_BOOK_BOX");
        DailyGoalsManager::Add("FIND_BOOK_BOX");
    }
    if (m_ScreenAnnouncement)
        m_ScreenAnnouncement->Show(found ? m_FoundText : m_NotFoundText, AnnouncementPlace);
    SetState(BookBoxState::PostGame);
}

Routine BookBoxController::Respawn() {
    if (m_BookBoxAnimator)
        m_BookBoxAnimator->SetTrigger("Exit");
    co_await Seconds(RespawnSeconds);
    m_pathDistance = 0;
    PlaceBoxOnPath();
    if (m_BookBoxAnimator)
        m_BookBoxAnimator->SetTrigger("Enter");
}

void BookBoxController::OnFrame() {
    const float delta = Time::Delta();
    // Read before the timer is lowered at the end, so a state acts on the frame after its time
    // reaches zero. A timer set during this frame loses this frame's delta at once.
    const bool timedOut = m_stateTimer <= 0;
    switch (m_currentState) {
    case BookBoxState::Idling:
        if (timedOut)
            SetState(BookBoxState::Moving);
        break;
    case BookBoxState::Moving:
        if (timedOut) {
            SetState(BookBoxState::Idling);
            break;
        }
        // A path of no length is skipped, as std::fmod by 0 gives NaN, which would then stay in
        // m_pathDistance.
        if (const float length = m_BookBoxPath->GetTotalDistance(); length > 0) {
            const auto sample = m_BookBoxPath->GetSampleAtDistance(m_pathDistance);
            m_BookBoxTransform->LookAt(
                m_BookBoxPath->GetPointAtDistance(m_pathDistance) +
                m_BookBoxPath->GetObject()->TransformDirection(sample.direction));
            PlaceBoxOnPath();
            // Wraps at the end of the loop: on a path of 40, 39.95 plus 5 * 0.02 gives 40.05,
            // which becomes 0.05.
            m_pathDistance = std::fmod(m_pathDistance + m_BookBoxMoveSpeed * delta, length);
        }
        break;
    case BookBoxState::Chatting:
        break;
    case BookBoxState::IntroSequence:
        if (timedOut) {
            if (m_ZoomoutCamera)
                m_ZoomoutCamera->SetEnabled(false);
            SetState(BookBoxState::Hiding);
        }
        break;
    case BookBoxState::Hiding:
        if (m_BookBoxTimer)
            m_BookBoxTimer->SetTimerText(m_stateTimer);
        if (timedOut)
            EndGame(false);
        break;
    case BookBoxState::PostGame:
        if (timedOut)
            RunPostGame();
        break;
    }
    if (m_stateTimer > 0)
        m_stateTimer -= delta;
}

// Runs once the PostGame pause is over, after a hunt or after SetGrade. It enters Chatting early
// on, which keeps OnFrame from calling it again on the next frame.
void BookBoxController::RunPostGame() {
    WorldEventsManager::DisableShowingMapGameNotifications = false;
    SetState(BookBoxState::Chatting);
    if (m_ScreenAnnouncement)
        m_ScreenAnnouncement->Hide();
    HoldLocalPlayer(false);
    if (!m_foundByPlayer)
        return OpenResultDialogue(m_LoseGameDialogue);
    // A grade chosen after a win comes back here: the hunt is paid for only once.
    if (std::exchange(m_hasPaidLastHunt, true))
        return OpenResultDialogue(m_WinGameDialogue);
    GiveHunterRewards();
}

// Tokens and XP are given whatever happens with the item. The first-time dialogue follows if the
// item was newly granted; an item already owned, a failed grant or no item set leads to the usual
// win dialogue.
void BookBoxController::GiveHunterRewards() {
    Backend::Tokens::AddOrRemoveTokens(m_TokensGiven);
    ExperienceManager::AddXP(m_XPGiven);
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfGame(m_TokensGiven, m_XPGiven));
    using Avatar::AvatarAssetsManager;
    const bool isOwned =
        m_ItemToGiveOut.empty() || AvatarAssetsManager::GetOwnedItems().Find(m_ItemToGiveOut);
    if (isOwned || !AvatarAssetsManager::GrantItem(m_ItemToGiveOut, StorageVisiblity::Private))
        return OpenResultDialogue(m_WinGameDialogue);
    const auto hat =
        AvatarAssetsManager::GetAvatarComponent<Avatar::AvatarComponentWithIcon>(m_ItemToGiveOut);
    // The item is granted by now, so a missing component still announces it, with no icon.
    if (!hat)
        return OnHatIconLoaded(nullptr);
    hat->LoadIconFromAddressables({this, &BookBoxController::OnHatIconLoaded});
}

void BookBoxController::OnHatIconLoaded(Ref<Sprite> icon) {
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfItem(m_ItemDisplayName, icon));
    OpenResultDialogue(m_WinGameFirstTimeDialogue);
}

void BookBoxController::OpenResultDialogue(Ref<World::NPCDialogue> dialogue) {
    if (!dialogue)
        return;
    dialogue->OpenDialogueScreen();
    if (const Ref<NPCDialogueScreen> screen = dialogue->GetNPCDialogueScreen())
        screen->SetCloseButtonEnabled(false);
}

// Goes back through PostGame, so 2 seconds later RunPostGame opens the result dialogue again;
// after a win already paid for, that is m_WinGameDialogue.
void BookBoxController::SetGrade(BookBoxGrade grade) {
    m_currentGrade = grade;
    SetState(BookBoxState::PostGame);
}

void BookBoxController::ShowBookBoxUI() {
    ShowBookPodiumForGrade(m_currentGrade);
}

// A grade with no list throws on the first line, before anything is changed. The static fields of
// the screen and its panels are filled before the event fires, so they are ready when it opens.
// Authors and videos are cleared so that an earlier podium's entries do not carry over.
void BookBoxController::ShowBookPodiumForGrade(BookBoxGrade grade) {
    const std::string listKey = GetBookPodiumCodeForGrade(grade);
    BooksController::Instance()->RegisterBookList(listKey);
    Play_BookPodium_UIScreen::SetTabToInitialiseTo(Play_BookPodium_UIScreen::Tab::Books);
    BookPodium_Books::CurrentBookLists = {listKey};
    BookPodium_Authors::Authors.clear();
    BookPodium_Videos::Videos.clear();
    Play_BookPodium_UIScreen::SetPageZones(std::string(BookBoxZone));
    Play_BookPodium_UIScreen::FeaturedBookPodium = false;
    if (m_OpenBookPodiumUIEvent)
        m_OpenBookPodiumUIEvent->FireEvent(this);
}

void BookBoxController::ShowRewardScreen() {
    if (m_ShowRewardScreenEvent)
        m_ShowRewardScreenEvent->FireEvent(this);
}

}
