/*
 * Runs the clue hunt screen and the clue items and place photo that go with it. The mission panel
 * picks the next clue, shows its game as open or locked, and reacts to the menu manager's events
 * when the mission time or the held clues change. The screen around it slides its bar and list in
 * and out and scrolls to a game's challenges. Clue items and the photo view load their pictures
 * through their own loaders, which they unload when destroyed. Progress lives in the shared player
 * data, which is saved after each change made here.
 */
#include "minigames/missions/hub/clue_hunt_menu.h"

#include "backend/server/r2u_server_manager.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/missions/hub/award_messages.h"
#include "minigames/missions/hub/challenge_menu.h"
#include "minigames/missions/hub/collection_menu.h"
#include "minigames/missions/hub/hub_screens.h"
#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/hub/scene_loader.h"
#include "minigames/missions/hub/vantrix_minigame.h"

LUM_DESCRIBE_RECORD(Dudu::Vantrix::GameIconTemplateItem, Fields(gameType, Template))
LUM_DESCRIBE(Dudu::Vantrix::ClueHuntMissionInfo, Dudu::DefaultButton,
             Fields(gameIconTemplates, contentTransform))
LUM_DESCRIBE(Dudu::Vantrix::ClueHuntNextMissionCountdown, Engine::Behaviour, Fields(timeTextField))
LUM_DESCRIBE(Dudu::Vantrix::ClueMissionMenu, Engine::Behaviour,
             Fields(onGameOptionPress, AllCluesCollectedMessageTemplate, ConfirmMessageTemplate,
                    nextMissionCountdown, lockedMissionInfo, availableMissionInfo,
                    messagesTransform),
             Watched(isMissionLocked))
LUM_DESCRIBE(Dudu::Vantrix::ClueHuntHud, Dudu::Vantrix::BranchHud, Fields(clueProgressTextField))
LUM_DESCRIBE(Dudu::Vantrix::ClueHuntMenu, Engine::Behaviour,
             Fields(hud, missionMenu, challengeMenu, containerTransform, scrollRect))
LUM_DESCRIBE(Dudu::Vantrix::ClueHuntFoundMenuItem, Dudu::DefaultButton,
             Fields(PollingMessageTemplate, numTextField, nameTextField, titleTextField,
                    locationTextField, branchTextField, clueIconContainerTransform))
LUM_DESCRIBE(Dudu::Vantrix::ClueHuntLockedMenuItem, Dudu::DefaultButton, Fields(clueNumTextField))
LUM_DESCRIBE(Dudu::Vantrix::ClueMissionDetailsInfo, Dudu::ClickableWidget,
             Fields(ClueImagePreviewTemplate, locationTextField, numTextField, photoImage,
                    photoContainerTransform))

namespace Dudu::Vantrix {

namespace {

// How far above its resting place the bar starts on the way in and ends on the way out.
constexpr float HudRise = 300;
constexpr float SlideSeconds = 0.3f;
// Gives the list a moment after its layout is rebuilt before the scroll measures positions in it.
constexpr float ScrollDelay = 0.1f;
constexpr float ProgressButtonDelay = 0.5f;
constexpr float PhotoTravel = 800;
constexpr float PhotoPreviewScale = 3;
/// Over the panel's buttons, below its heading.
const Vector2 AllCollectedPlace = {0, 20};
constexpr std::string_view LockedText =
    "The next Daily Mission is locked.\nCome back every day to collect a new clue!";

DateTime ServerNow() {
    return Backend::R2UServerManager::ServerTimeNow();
}

// Needs a live menu manager with its game data set, as neither is checked here.
const VantrixDataAsset& HubData() {
    return *VantrixMenuManager::Instance()->gameData;
}

}

std::string LocationOf(const VantrixInfoData& clue) {
    return fmt::format("{}, {}", clue.city, clue.country);
}

// Clears first, so a repeated call replaces the picture. The first template for the game wins, and
// a game without one leaves the button with no picture.
void ClueHuntMissionInfo::SetData(GameType gameType) {
    Clear();
    for (const GameIconTemplateItem& item : gameIconTemplates) {
        if (item.gameType == gameType) {
            contentObject = Instantiate(item.Template, contentTransform);
            return;
        }
    }
}

void ClueHuntMissionInfo::Clear() {
    if (contentObject)
        Destroy(contentObject);
    // Resetting the reference lets Clear run again without destroying the same object twice.
    contentObject = {};
}

void ClueHuntNextMissionCountdown::SetTimeText(std::string text) {
    timeTextField->SetText(std::move(text));
}

// Pads each part to two digits: 5 hours, 7 minutes and 3 seconds give "05h 07m 03s".
std::string ClueHuntNextMissionCountdown::Format(TimeSpan left) {
    return fmt::format("{:02}h {:02}m {:02}s", left.GetHours(), left.GetMinutes(),
                       left.GetSeconds());
}

// Works the text out afresh each frame, so a new unlockedTime shows on the next frame without any
// other call.
void ClueHuntNextMissionCountdown::OnFrame() {
    SetTimeText(Format(unlockedTime - ServerNow()));
}

// Returns a pointer into data.clues, valid only while that list stays unchanged. It is null when
// every clue is held, and also when the ones left have no game or belong to the last mission's
// game.
const VantrixInfoData* ClueMissionMenu::ChooseMissionClue(const VantrixDataAsset& data,
                                                          const PlayerGameData& player) {
    const VantrixInfoData* chosen = nullptr;
    for (const VantrixInfoData& clue : data.clues) {
        // Skipping the last mission's game keeps the same game from coming up twice in a row, even
        // if it has the lowest number.
        if (player.HasClue(clue.name) || clue.gameType == GameType::NONE ||
            clue.gameType == player.lastMissionGameType)
            continue;
        // With 4, 2 and 7 not held and 2 belonging to the last game, 4 is chosen. On equal numbers
        // the earlier entry stays.
        if (!chosen || clue.num < chosen->num)
            chosen = &clue;
    }
    return chosen;
}

// The manager's two events are removed again in OnDestroy, so a handler added here needs its match
// there.
void ClueMissionMenu::OnCreate() {
    const Ref<VantrixMenuManager> menu = VantrixMenuManager::Instance();
    menu->onPlayerMissionTimeChanged.Add(this, &ClueMissionMenu::OnPlayerMissionTimeChanged);
    menu->onCluesCollectedChanged.Add(this, &ClueMissionMenu::OnCluesCollectedChanged);
    availableMissionInfo->onClicked.Add(this, &ClueMissionMenu::OnAvailablePress);
    lockedMissionInfo->onClicked.Add(this, &ClueMissionMenu::OnLockedPress);
}

// Settles the panel in one of three states: collection whole, no clue to offer, or a mission that
// is open or waiting for its time.
void ClueMissionMenu::OnStart() {
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    if (player.HasClues(HubData().ClueNames())) {
        ShowCluesCollectedMessage();
        return;
    }
    const VantrixInfoData* clue = ChooseMissionClue(HubData(), player);
    if (!clue) {
        // Every clue left belongs to the game that the next mission avoids: there is none today.
        m_GameType = GameType::NONE;
        // Locked with no game set is a state of its own: OnFrame skips it, so the passing of time
        // alone does not open the mission.
        isMissionLocked = true;
        nextMissionCountdown->SetVisible(false);
        availableMissionInfo->SetVisible(false);
        lockedMissionInfo->SetVisible(true);
        return;
    }
    m_GameType = clue->gameType;
    lockedMissionInfo->SetData(m_GameType);
    availableMissionInfo->SetData(m_GameType);
    const std::optional<DateTime> last = player.LastTimeMissionPlayedDateTime();
    // A player with no stored mission time, or the minimum one, gets a time that makes the mission
    // available. It is saved at once, and the unlock time below relies on a time being there.
    if (!last || *last == DateTime::Min()) {
        player.SetMissionLastPlayedTimeAsAvailable();
        VantrixPlayerUtil::SavePlayer(player);
    }
    isMissionLocked = !player.CanPlayMission();
    nextMissionCountdown->unlockedTime = *player.LastTimeMissionPlayedDateTime() +
                                         TimeSpan::FromHours(GameConstants::MISSION_WAIT_HOURS);
    SetIsMissionAvailable(!isMissionLocked);
}

// Opens the mission while the screen is showing, once the player's data allows it. Clearing
// isMissionLocked makes the switch happen once rather than every frame.
void ClueMissionMenu::OnFrame() {
    if (isMissionLocked && m_GameType != GameType::NONE &&
        VantrixPlayerUtil::GetPlayer().CanPlayMission()) {
        isMissionLocked = false;
        SetIsMissionAvailable(true);
    }
}

void ClueMissionMenu::OnDestroy() {
    // The manager may already be gone when the scene closes, hence the check.
    if (const Ref<VantrixMenuManager> menu = VantrixMenuManager::Instance()) {
        menu->onPlayerMissionTimeChanged.Remove(this, &ClueMissionMenu::OnPlayerMissionTimeChanged);
        menu->onCluesCollectedChanged.Remove(this, &ClueMissionMenu::OnCluesCollectedChanged);
    }
}

// Changes only what is visible; callers keep isMissionLocked in step themselves.
void ClueMissionMenu::SetIsMissionAvailable(bool isAvailable) {
    nextMissionCountdown->SetVisible(!isAvailable);
    lockedMissionInfo->SetVisible(!isAvailable);
    availableMissionInfo->SetVisible(isAvailable);
}

// After the collection is whole this button stays visible with no game set, so a press on it must
// do nothing.
void ClueMissionMenu::OnAvailablePress() {
    if (m_GameType != GameType::NONE)
        onGameOptionPress(m_GameType);
}

void ClueMissionMenu::OnLockedPress() {
    // Placed under the manager's canvas rather than this panel, so the message is not part of the
    // scrolling list.
    const auto message = Instantiate<ConfirmMessage>(
        ConfirmMessageTemplate, VantrixMenuManager::Instance()->canvasTransform);
    message->SetLabelText(std::string(LockedText));
    message->AnimateIn();
}

void ClueMissionMenu::OnPlayerMissionTimeChanged() {
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    if (!player.CanPlayMission()) {
        // A mission last played on Monday at 14:00 gives a countdown to Tuesday at 14:00.
        const DateTime unlocked = *player.LastTimeMissionPlayedDateTime() + TimeSpan::FromDays(1);
        nextMissionCountdown->unlockedTime = unlocked;
        if (unlocked < ServerNow()) {
            player.SetMissionLastPlayedTimeAsAvailable();
            VantrixPlayerUtil::SavePlayer(player);
        }
        SetIsMissionAvailable(false);
    } else {
        SetIsMissionAvailable(true);
    }
    isMissionLocked = !player.CanPlayMission();
}

// Can fire with clues still to find, so the whole set is checked each time.
void ClueMissionMenu::OnCluesCollectedChanged() {
    if (VantrixPlayerUtil::GetPlayer().HasClues(HubData().ClueNames()))
        ShowCluesCollectedMessage();
}

// Reached from OnStart on each visit with a whole collection, and from the clue event when the
// last clue arrives, so each step must bear being repeated.
void ClueMissionMenu::ShowCluesCollectedMessage() {
    // Emptying the container first means that a second call replaces the message instead of
    // stacking another on it.
    for (const Ref<SceneObject>& child : messagesTransform->GetChildren())
        Destroy(child);
    // Among the panel's own messages: the list that holds the panel lays out its children in a
    // column, and would put the message at its far end, leaving the panel's idle Play in view.
    const auto message =
        Instantiate<ClueAllCollectedMessage>(AllCluesCollectedMessageTemplate, messagesTransform);
    message->GetRect()->SetAnchoredPosition(AllCollectedPlace);
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    // The stored flag limits the trophy and the entrance animation to the first time. On later
    // visits the message is simply there.
    if (!player.HasMessageShown(PlayerMessageNames::ALL_CLUES_COLLECTED)) {
        Hub::TrophyProgress::Add("QVRX_ALL_CLUES", 1);
        player.SetMessageShown(PlayerMessageNames::ALL_CLUES_COLLECTED);
        VantrixPlayerUtil::SavePlayer(player);
        message->AnimateIn();
    }
    // Unlocked and without a game, the panel is left alone by OnFrame, and OnAvailablePress raises
    // no event.
    isMissionLocked = false;
    m_GameType = GameType::NONE;
    nextMissionCountdown->SetVisible(false);
    availableMissionInfo->SetVisible(true);
    lockedMissionInfo->SetVisible(false);
    // The lookup finds nothing if an earlier call already removed the button, hence the check.
    if (const Ref<SceneObject> play = availableMissionInfo->GetObject()->FindChild("playButton"))
        Destroy(play);
    availableMissionInfo->Clear();
    lockedMissionInfo->Clear();
}

// Reads the count once, on creation; a clue won later shows only when the bar is created again.
void ClueHuntHud::OnCreate() {
    const PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    clueProgressTextField->SetText(
        fmt::format("{}/{}", player.CluesEarned(), GameConstants::CLUE_TOTAL));
    ShowBranch(player);
}

// Records the resting positions that both animations are measured from, so it has to run before
// AnimateIn moves anything.
void ClueHuntMenu::OnCreate() {
    hudOriginPosition = hud->GetObject()->GetLocalPosition();
    containerOriginPosition = containerTransform->GetLocalPosition();
    if (const Ref<ClueHud> clueHud = ClueHud::Instance()) {
        clueHud->SetClueProgressMenuButtonVisible(true);
        clueHud->clueProgressMenuButton->AnimateIn(ProgressButtonDelay);
    }
}

// Rebuilds the layout before the delayed scroll, because the scroll reads the panels' positions
// and these must already be laid out.
void ClueHuntMenu::OnStart() {
    challengeMenu->onGameMenuItemPress.Add(this, &ClueHuntMenu::ScrollToChallenge);
    Layout::Rebuild(GetObject());
    ComponentExtensions::DelayAction(this, ScrollDelay,
                                     {this, &ClueHuntMenu::ScrollToLastChallenge});
}

void ClueHuntMenu::ScrollToLastChallenge() {
    const Ref<VantrixMenuManager> menu = VantrixMenuManager::Instance();
    if (!menu || !menu->autoScrollToChallengeMenu)
        return;
    // Cleared before scrolling, so one request moves the list once and the next visit starts at
    // the top unless asked again.
    menu->autoScrollToChallengeMenu = false;
    const Ref<SceneObject> panel =
        challengeMenu->GetChallengePanel(menu->lastGamePlayed)->GetObject();
    const Ref<RectTransform> content = scrollRect->GetContent();
    const Ref<SceneObject> view = scrollRect->GetObject();
    // Both points are taken in the view's space, so their difference does not depend on how far
    // the list is scrolled now.
    const float contentY = view->InverseTransformPoint(content->GetObject()->GetPosition()).y;
    const float panelY = view->InverseTransformPoint(panel->GetPosition()).y;
    const Vector2 at = content->GetAnchoredPosition();
    // The result is an absolute position: with the content at 100 and the panel at -700, y becomes
    // 800. The horizontal position is kept.
    content->SetAnchoredPosition({at.x, contentY - panelY});
}

void ClueHuntMenu::ScrollToChallenge(GameType gameType) {
    // A game's button brings the whole panel into view: its top edge comes to the window's.
    const Ref<SceneObject> panel = challengeMenu->GetChallengePanel(gameType)->GetObject();
    const Ref<RectTransform> content = scrollRect->GetContent();
    const Ref<SceneObject> view = scrollRect->GetObject();
    // Measures top edges through a rectangle's corner, so the result does not depend on where the
    // pivots lie.
    const auto topInView = [&view](const Ref<SceneObject>& object) {
        return view->InverseTransformPoint(object->GetRect()->GetWorldCorners()[1]).y;
    };
    const Vector2 at = content->GetAnchoredPosition();
    // Here the move is relative to the present scroll: with the window's top at 300 and the
    // panel's at -500, the content rises by 800 and the two edges meet.
    content->SetAnchoredPosition({at.x, at.y + topInView(view) - topInView(panel)});
}

// Moves both parts off their places at once, before the delay starts, so the screen does not show
// at rest and then jump.
void ClueHuntMenu::AnimateIn(float startDelay) {
    const Ref<SceneObject> bar = hud->GetObject();
    const float height = GetRect()->GetHeight();
    bar->SetLocalPosition(hudOriginPosition + Vector3::Up * HudRise);
    containerTransform->SetLocalPosition(containerOriginPosition + Vector3::Down * height);
    auto group =
        MakeGroup({MakeMotion<PositionMotion>({SlideSeconds}, hudOriginPosition, bar, true),
                   MakeMotion<PositionMotion>({SlideSeconds}, containerOriginPosition,
                                              containerTransform, true)});
    // Set on the group, so the bar and the list wait together and then slide at the same time.
    group->startDelay = startDelay;
    GetComponent<MotionManager>()->Add(group);
    Dudu::IfPresent::PlayAudio(*this, "whooshIn");
}

// The menu destroys itself when the slide ends, so callers must not keep using it afterwards.
void ClueHuntMenu::AnimateOut(float startDelay) {
    const float height = GetRect()->GetHeight();
    auto group = MakeGroup(
        {MakeMotion<PositionMotion>({SlideSeconds}, hudOriginPosition + Vector3::Up * HudRise,
                                    hud->GetObject(), true),
         MakeMotion<PositionMotion>({SlideSeconds},
                                    containerOriginPosition + Vector3::Down * height,
                                    containerTransform, true)});
    group->startDelay = startDelay;
    group->onComplete = {this, [this] { Destroy(GetObject()); }};
    GetComponent<MotionManager>()->Add(group);
    Dudu::IfPresent::PlayAudio(*this, "whooshOut");
}

// Fills the texts at once from the clue's data, while the icon arrives later; a waiting message
// holds its place until then.
void ClueHuntFoundMenuItem::SetData(const std::string& name) {
    id = name;
    const VantrixInfoData& clue = HubData().GetClueInfo(name);
    numTextField->SetText(std::to_string(clue.num));
    nameTextField->SetText(Strings::ToUpper(clue.name));
    titleTextField->SetText(clue.title);
    locationTextField->SetText(LocationOf(clue));
    branchTextField->SetText(HubData().GetFamilyBranch(clue.branchType).name);
    const auto waiting =
        Instantiate<PollingMessage>(PollingMessageTemplate, clueIconContainerTransform);
    waiting->AnimateIn(1);
    m_Loader = std::make_unique<ResourcesLoader>(Ref<Behaviour>(this));
    m_Loader->AddPath<Template>(
        "clueIcon",
        ResourcePathNames::Format(ResourcePathNames::CLUE_ICON_FILE_PATH, CamelCase(name)));
    // Copied so that the callback carries a plain number rather than a reference to the clue's
    // data.
    const int num = clue.num;
    m_Loader->LoadAll({this, [this, waiting, num] { ShowIcon(waiting->GetObject(), num); }});
}

void ClueHuntFoundMenuItem::ShowIcon(Ref<SceneObject> waiting, int num) {
    const Ref<Template> icon = m_Loader->GetAsset<Template>("clueIcon");
    // Returning here leaves the waiting message in place, so a clue without an icon goes on
    // showing it.
    if (!icon) {
        Log::Info("Can not loaded icon : {}", num);
        return;
    }
    Instantiate(icon, clueIconContainerTransform);
    // Removed only after the icon is in the container, and checked because it may be gone by the
    // time the load ends.
    if (waiting)
        Destroy(waiting);
}

void ClueHuntFoundMenuItem::OnDestroy() {
    // The loader exists only once SetData has run, so an item destroyed before that has nothing to
    // unload.
    if (m_Loader)
        m_Loader->UnloadAll();
}

void ClueHuntLockedMenuItem::SetData(const std::string& name) {
    id = name;
    clueNumTextField->SetText(std::to_string(HubData().GetClueInfo(name).num));
}

// Keeps the photo's resting position, which both slides start from or return to. The loader made
// here is also what LoadImage and OnDestroy use without a check, so this must run first.
void ClueMissionDetailsInfo::OnCreate() {
    ClickableWidget::OnCreate();
    m_Loader = std::make_unique<ResourcesLoader>(Ref<Behaviour>(this));
    photoContainerOriginPosition = photoContainerTransform->GetRect()->GetAnchoredPosition();
}

void ClueMissionDetailsInfo::OnDestroy() {
    m_Loader->UnloadAll();
}

void ClueMissionDetailsInfo::AnimateIn() {
    const Ref<RectTransform> photo = photoContainerTransform->GetRect();
    // With a resting x of 40 the photo starts at 840 and slides left to 40.
    photo->SetAnchoredPosition(photoContainerOriginPosition + Vector2::Right * PhotoTravel);
    // The back easing carries the photo slightly past its place before it settles there, over one
    // second.
    GetComponent<MotionManager>()->Add(MakeMotion<AnchoredPositionMotion>(
        {1, Back::easeOut}, photoContainerOriginPosition, photo));
}

void ClueMissionDetailsInfo::AnimateOut() {
    auto slide = MakeMotion<AnchoredPositionMotion>(
        {0.2f}, photoContainerOriginPosition + Vector2::Right * PhotoTravel,
        photoContainerTransform->GetRect());
    // Destroys this whole object, not just the photo, once the slide is over.
    slide->onComplete = {this, [this] { Destroy(GetObject()); }};
    GetComponent<MotionManager>()->Add(slide);
}

// Returns before the photo is there. If the load gives no sprite, the image keeps the one it had.
void ClueMissionDetailsInfo::LoadImage(const std::string& assetPath) {
    m_Loader->AddPath<Sprite>("photo", assetPath);
    m_Loader->LoadAll({this, [this] {
                           if (const Ref<Sprite> photo = m_Loader->GetAsset<Sprite>("photo"))
                               photoImage->SetSprite(photo);
                       }});
}

void ClueMissionDetailsInfo::SetNumText(std::string text) {
    numTextField->SetText(std::move(text));
}

void ClueMissionDetailsInfo::SetLocationText(std::string text) {
    locationTextField->SetText(std::move(text));
}

// The press is dropped when no photo image is assigned, as the preview would have nothing to
// enlarge.
void ClueMissionDetailsInfo::OnPointerClick(const PointerEvent& pointer) {
    if (!MayClick(pointer) || !photoImage)
        return;
    const auto preview = Instantiate<ClueImagePreviewPanel>(ClueImagePreviewTemplate, GetObject());
    preview->scaleFactor = PhotoPreviewScale;
    // Hands over the photo's own object rather than a copy, which is why it has to be put back on
    // closing.
    preview->SetContent(photoImage->GetObject());
    preview->AnimateIn();
    const Ref<SceneObject> home = photoContainerTransform;
    // Both references are copied into the handler, so it still has the preview and the photo's
    // container when it runs after this method has returned.
    preview->onClose = {this, [preview, home] { preview->PutContentBack(home); }};
}

}
