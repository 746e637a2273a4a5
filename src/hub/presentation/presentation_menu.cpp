/*
 * Runs the host's panel on the stage: button handlers either act at once or start a routine that
 * walks, turns or seats the local player. StartMove and StartSit lead to MoveTo and SitOn, which
 * share one shape: stand up, teleport if the player is off the stage, wait for arrival, then do
 * the final step. The event tools and markers are looked up anew whenever they are needed and may
 * be null. Image screens work in two steps, a preview that unlocks the set button and a set that
 * sends the field's text. The talking animation's wanted state lives in m_LoopingAnimation, so it
 * can be restored after a walk.
 */
#include "hub/presentation/presentation_menu.h"

#include "core/files/image_downloader.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/chat/chat_ui.h"
#include "ui/screens/event_ui_screen.h"
#include "ui/screens/screen_canvas.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/stage/events_admin_tools.h"
#include "world/stage/events_markers.h"

LUM_DESCRIBE_RECORD(Hub::Play_PresentationMenu_UIScreen::Tab, Fields(tabButton, content))
LUM_DESCRIBE(Hub::Play_PresentationMenu_UIScreen, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_Tabs, m_PopupParent, m_MenuParent, m_LeftScreenURLField,
                    m_RightScreenURLField, m_LeftScreenPreviewImage, m_RightScreenPreviewImage,
                    m_LeftScreenSetButton, m_RightScreenSetButton),
             Watched(m_LoopingAnimation),
             Methods(Close, Maximize, Minimize, ToggleMinimize, ViewTab, TravelToEventIsland,
                     TeleportStageLeft, TeleportStageRight, TeleportCouchLeft, TeleportCouchRight,
                     SetAvatarSize, SetLoopingAnimation, SetBoldUsername, PreviewLeftScreenImageURL,
                     SetLeftScreenImageURL, PreviewRightScreenImageURL, SetRightScreenImageURL))

namespace Hub {

namespace {

using World::EventsAdminTools;
using World::EventsMarkers;
using World::IslandManager;
using World::IslandPlayer;

constexpr std::string_view MenuAddress = "hub/presentation/menu";
constexpr std::string_view NoTools =
    "[PresentationMenu] EventsAdminTools instance is null, cannot perform action.";
/// A path shorter than this is walked.
constexpr float ArrivedDistance = 0.05f;
// Counted from the end of the walk in MoveTo to the start of the turn.
constexpr float PauseBeforeTurning = 0.1f;
/// Seconds for half a turn.
constexpr float HalfTurnSeconds = 0.5f;

// Logs when the tools are missing and still returns the null, so each caller tests the result and
// gives up quietly.
Ref<EventsAdminTools> Tools() {
    const Ref<EventsAdminTools> tools = EventsAdminTools::Instance();
    if (!tools)
        Log::Warning("{}", NoTools);
    return tools;
}

// Without markers the answer is false, so a caller treats the player as off the stage and
// WaitUntilOnStage goes on waiting.
bool IsOnStage() {
    const Ref<EventsMarkers> markers = EventsMarkers::Instance();
    return markers && markers->IsLocalPlayerOnStage();
}

}

// The open tab's button is disabled, so it marks the current tab and can't be pressed again.
void Play_PresentationMenu_UIScreen::Tab::Show() const {
    tabButton->SetInteractable(false);
    content->SetActive(true);
}

void Play_PresentationMenu_UIScreen::Tab::Hide() const {
    tabButton->SetInteractable(true);
    content->SetActive(false);
}

void Play_PresentationMenu_UIScreen::OpenMenu() {
    if (const Ref<vyxEventUI_ScreenObject> screen =
            Assets::TryLoad<vyxEventUI_ScreenObject>(MenuAddress))
        screen->Open();
}

void Play_PresentationMenu_UIScreen::OnCreate() {
    ComponentSingleton::OnCreate();
    // Looked up once here; it stays null if the popup has no ColumnLayout, and SetAnchor then
    // leaves the alignment alone.
    m_PopupParentLayoutGroup = m_PopupParent->GetComponent<ColumnLayout>();
    // The popup is hidden again at each opening, whatever state it was left in.
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, &Self::OnOpened);
}

void Play_PresentationMenu_UIScreen::OnOpened() {
    m_PopupParent->GetObject()->SetActive(false);
}

void Play_PresentationMenu_UIScreen::Close() {
    m_ScreenCanvas->CloseOwner();
}

// Takes fractions of the parent's size. With y = 0.2 the pivot sits low and the rows align to the
// bottom; y = 0.5 already counts as the upper half.
void Play_PresentationMenu_UIScreen::SetAnchor(float x, float y) {
    m_PopupParent->SetAnchors({x, y}, {x, y});
    m_PopupParent->SetPivot({x, y});
    if (m_PopupParentLayoutGroup)
        m_PopupParentLayoutGroup->SetAlignment(y < 0.5f ? Alignment::Bottom : Alignment::Top);
}

void Play_PresentationMenu_UIScreen::SetPosition(float x, float y) {
    m_PopupParent->SetAnchoredPosition({x, y});
}

void Play_PresentationMenu_UIScreen::Maximize() {
    m_MenuParent->SetActive(true);
}

void Play_PresentationMenu_UIScreen::Minimize() {
    m_MenuParent->SetActive(false);
}

void Play_PresentationMenu_UIScreen::ToggleMinimize() {
    m_MenuParent->SetActive(!m_MenuParent->IsActiveSelf());
}

void Play_PresentationMenu_UIScreen::ViewTab(int index) {
    // A bad index is refused before any tab is hidden, so the current tab stays in view.
    if (index < 0 || index >= int(m_Tabs.size()))
        return;
    // All tabs are hidden first, so just one is open afterwards, whichever was open before.
    for (const Tab& tab : m_Tabs)
        tab.Hide();
    m_Tabs[size_t(index)].Show();
}

void Play_PresentationMenu_UIScreen::TravelToEventIsland() {
    EventsAdminTools::GoToEventsIsland();
}

void Play_PresentationMenu_UIScreen::TeleportStageLeft() {
    if (const Ref<EventsMarkers> markers = EventsMarkers::Instance())
        StartMove(markers->StageLeft->GetPosition());
}

void Play_PresentationMenu_UIScreen::TeleportStageRight() {
    if (const Ref<EventsMarkers> markers = EventsMarkers::Instance())
        StartMove(markers->StageRight->GetPosition());
}

void Play_PresentationMenu_UIScreen::TeleportCouchLeft() {
    if (const Ref<EventsMarkers> markers = EventsMarkers::Instance())
        StartSit(markers->CouchLeft);
}

void Play_PresentationMenu_UIScreen::TeleportCouchRight() {
    if (const Ref<EventsMarkers> markers = EventsMarkers::Instance())
        StartSit(markers->CouchRight);
}

// Earlier routines are stopped first. Otherwise an unfinished walk or turn would go on steering
// the player alongside the new order.
void Play_PresentationMenu_UIScreen::StartMove(Vector3 target) {
    StopAllRoutines();
    StartRoutine(MoveTo(target));
}

// Cancels a running walk just as StartMove does. The prop may be null; SitOn checks it.
void Play_PresentationMenu_UIScreen::StartSit(Ref<World::PlayerInteractable> prop) {
    StopAllRoutines();
    StartRoutine(SitOn(prop));
}

// The nav agent has to be enabled before a path can be asked for, so callers await this before
// they move the player.
Routine Play_PresentationMenu_UIScreen::StandUp(Ref<IslandPlayer> player) {
    player->SetState(IslandPlayer::PlayerState::Standing);
    player->SetTedTalkAnimation(false);
    co_await WaitUntil([player] { return player && player->GetNavAgent()->IsEnabled(); });
}

Routine Play_PresentationMenu_UIScreen::WaitUntilOnStage() {
    co_await WaitUntil(&IsOnStage);
}

// Off the stage the player is teleported straight to the target, so the walk that follows has
// little or no distance left. On the stage the whole way is walked.
Routine Play_PresentationMenu_UIScreen::MoveTo(Vector3 target) {
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    if (!player)
        co_return;
    co_await StandUp(player);
    if (!IsOnStage()) {
        const Ref<EventsAdminTools> tools = Tools();
        if (!tools)
            co_return;
        tools->Teleport(target, true);
        // The teleport may not be over when the call returns, so the path is requested only once
        // the player counts as being on the stage.
        co_await WaitUntilOnStage();
    }
    player->FindNewPath(target);
    // Also ends when the player has gone, so the wait can't hang on an object that no longer
    // exists.
    co_await WaitUntil([player] {
        return !player || player->GetNavAgent()->GetRemainingDistance() < ArrivedDistance;
    });
    co_await Seconds(PauseBeforeTurning);
    co_await TurnToAudience(player);
}

// Turns the body at a steady rate, then sets the talking animation that StandUp switched off back
// to the host's choice.
Routine Play_PresentationMenu_UIScreen::TurnToAudience(Ref<IslandPlayer> player) {
    const Ref<EventsMarkers> markers = EventsMarkers::Instance();
    const Ref<SceneObject> body = player->GetNavAgent()->GetObject();
    const Quaternion start = body->GetRotation();
    // Stays equal to the start when there is nothing to look at, which makes the turn below take
    // no time.
    Quaternion end = start;
    if (markers && markers->FocusLook) {
        // The height difference is dropped so that the body turns about the vertical axis and
        // doesn't lean towards a higher or lower focus.
        const Vector3 toFocus = (markers->FocusLook->GetPosition() - body->GetPosition()).WithY(0);
        // Standing exactly on the focus point gives a zero vector, which has no direction to look
        // in.
        if (toFocus.SquaredLength() > 0)
            end = Quaternion::LookRotation(toFocus);
    }
    const bool isTurned = Quaternion::Dot(start, end) > 0.999999f;
    // Time grows with the angle: a quarter turn of 90 degrees takes 90 / 180 * 0.5 = 0.25 seconds.
    // A zero here also guards the division in the loop.
    const float seconds = isTurned ? 0 : Quaternion::Angle(start, end) / 180 * HalfTurnSeconds;
    // t runs from 0 to 1. For a 0.25 second turn, a frame of 0.05 seconds adds 0.2. The step comes
    // before the test, so t never reaches Slerp at 1 or above.
    for (float t = 0;;) {
        if (seconds > 0)
            t += Time::Delta() / seconds;
        if (seconds <= 0 || t >= 1)
            break;
        body->SetRotation(Quaternion::Slerp(start, end, t));
        co_await NextFrame();
    }
    // The loop leaves before drawing the last step, so the exact final rotation is set here.
    body->SetRotation(end);
    player->SetTedTalkAnimation(m_LoopingAnimation);
}

// Unlike MoveTo, this doesn't turn the player or restore the talking animation; after the stage is
// reached, the prop takes over.
Routine Play_PresentationMenu_UIScreen::SitOn(Ref<World::PlayerInteractable> prop) {
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    if (!player || !prop)
        co_return;
    co_await StandUp(player);
    if (!IsOnStage()) {
        const Ref<EventsAdminTools> tools = Tools();
        const Ref<EventsMarkers> markers = EventsMarkers::Instance();
        if (!tools || !markers)
            co_return;
        // Goes to the general stage marker, not to the prop, and leaves the rest of the approach
        // to MoveAndInteract.
        tools->Teleport(markers->OnStage->GetPosition(), true);
        co_await WaitUntilOnStage();
    }
    prop->MoveAndInteract(player);
}

void Play_PresentationMenu_UIScreen::SetAvatarSize(const std::string& text) {
    const Ref<EventsAdminTools> tools = Tools();
    if (!tools)
        return;
    float size = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number: "1.5" is accepted, while "1.5x" stops early and an empty
    // text is an error, and both are ignored.
    if (const auto [past, error] = std::from_chars(text.data(), end, size);
        error == std::errc() && past == end)
        tools->SetAvatarSize(size, true);
}

void Play_PresentationMenu_UIScreen::SetLoopingAnimation(bool loops) {
    // Kept even when there is no player, because TurnToAudience applies it at the end of the next
    // walk.
    m_LoopingAnimation = loops;
    if (const Ref<IslandPlayer> player = IslandManager::LocalPlayer())
        player->SetTedTalkAnimation(loops);
}

void Play_PresentationMenu_UIScreen::SetBoldUsername(bool bold) {
    ChatUI::m_AutoBoldText = bold;
}

void Play_PresentationMenu_UIScreen::PreviewLeftScreenImageURL(const std::string& url) {
    Preview(Left(), url);
}

void Play_PresentationMenu_UIScreen::PreviewRightScreenImageURL(const std::string& url) {
    Preview(Right(), url);
}

// Locks the field and the set button while the picture loads, so the text can't be edited during
// the fetch. The controls are captured by value, so the one path serves both screens.
void Play_PresentationMenu_UIScreen::Preview(ScreenControls controls, const std::string& url) {
    controls.field->SetInteractable(false);
    controls.set->SetInteractable(false);
    controls.preview->GetObject()->SetActive(false);
    ImageDownloader::FetchImage(
        url, {this, [this, controls](Ref<Texture> picture) { ShowPreview(controls, picture); }});
}

void Play_PresentationMenu_UIScreen::ShowPreview(ScreenControls controls, Ref<Texture> picture) {
    // A failed download leaves the preview hidden and the set button locked; only the field is
    // freed, to let the host try another address.
    if (picture) {
        controls.preview->SetSprite(Sprite::Create(picture));
        controls.preview->GetObject()->SetActive(true);
        controls.set->SetInteractable(true);
    }
    controls.field->SetInteractable(true);
}

void Play_PresentationMenu_UIScreen::SetLeftScreenImageURL() {
    // Locked again after one use; the next successful preview unlocks it.
    m_LeftScreenSetButton->SetInteractable(false);
    if (const Ref<EventsAdminTools> tools = Tools())
        tools->SetLeftScreenImage(m_LeftScreenURLField->GetText());
}

void Play_PresentationMenu_UIScreen::SetRightScreenImageURL() {
    m_RightScreenSetButton->SetInteractable(false);
    if (const Ref<EventsAdminTools> tools = Tools())
        tools->SetRightScreenImage(m_RightScreenURLField->GetText());
}

}
