/*
 * Runs the hub's HUD, its main menu and its training menu. Presses are passed on to the menu
 * manager or to callbacks the owner sets, while the screens handle their own slides and destroy
 * themselves once they have left. Each menu stores its resting positions on creation, before a
 * slide moves anything. The collection button stays hidden for players who have not finished
 * training, and both menus apply that rule through the shared HUD when there is one.
 */
#include "minigames/missions/hub/hub_screens.h"

#include "engine/base/text.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/missions/hub/collection_menu.h"
#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/hub/scene_loader.h"
#include "minigames/missions/hub/vantrix_minigame.h"

LUM_DESCRIBE(Dudu::Vantrix::ClueHud, Engine::Behaviour,
             Fields(optionsButton, clueProgressMenuButton),
             Methods(OnEventShowCollectedCluesPress, OnEventOptionsMenuPress))
LUM_DESCRIBE(Dudu::Vantrix::ClueMainMenu, Engine::Behaviour,
             Fields(onStartGamePress, startGameButton, contentTransform),
             Methods(OnEventStartClueHuntPress))
LUM_DESCRIBE(Dudu::Vantrix::ClueTrainingGameMenuItem, Dudu::DefaultButton,
             Fields(gameType, availableMessageObject, completedMessageObject))
LUM_DESCRIBE(Dudu::Vantrix::BranchHud, Engine::Behaviour,
             Fields(onBackPress, branchNameTextField, branchContainerTransform),
             Methods(OnBackPress))
LUM_DESCRIBE(Dudu::Vantrix::ClueTrainingHud, Dudu::Vantrix::BranchHud,
             Fields(trainingProgressTextField))
LUM_DESCRIBE(Dudu::Vantrix::ClueTrainingMenu, Engine::Behaviour,
             Fields(onGameOptionPress, onSkipPress, onBackPress, ConfirmMessageTemplate,
                    AcceptMessageTemplate, contentTransform, hud),
             Methods(OnEventMissionLaserPress, OnEventCodeBreakPress, OnEventMineDivePress,
                     OnEventSkipPress, OnEventBackPress))

namespace Dudu::Vantrix {

namespace {

constexpr float MainMenuDrop = 100;
constexpr float MainMenuSlideSeconds = 0.15f;
constexpr float ScreensHudRise = 300;
constexpr std::string_view TrainingDoneText =
    "This game tutorial is complete.\nChoose one of the other tutorials to complete";
constexpr std::string_view SkipQuestion =
    "Are you sure you want to skip training?\nThis will begin the Daily Missions for The Clue "
    "Hunt.";

MotionPtr ScreensMoveLocal(Ref<SceneObject> object, Vector3 to, const MotionTiming& timing) {
    return MakeMotion<PositionMotion>(timing, to, object, true);
}

}

// Drops the spaces and capitalises the first letter of each word, leaving the other letters as
// they are: "the old key" gives "TheOldKey" and "red KEY" gives "RedKEY". Repeated spaces count as
// one break, and an empty name stays empty.
std::string CamelCase(std::string_view name) {
    std::string joined;
    bool startsWord = true;
    for (const char letter : name) {
        if (letter == ' ') {
            startsWord = true;
            continue;
        }
        // The cast matters because `std::toupper` is undefined for negative values, which a plain
        // `char` can hold.
        joined += startsWord ? char(std::toupper(static_cast<unsigned char>(letter))) : letter;
        startsWord = false;
    }
    return joined;
}

void ClueHud::SetClueProgressMenuButtonVisible(bool isVisible) {
    if (clueProgressMenuButton)
        clueProgressMenuButton->GetObject()->SetActive(isVisible);
}

void ClueHud::OnEventShowCollectedCluesPress() {
    // The 0.2 is passed on as the progress menu's start delay, in seconds.
    VantrixMenuManager::Instance()->ShowClueHuntProgressMenu(0.2f);
}

void ClueHud::OnEventOptionsMenuPress() {
    VantrixMenuManager::Instance()->ShowOptionsMenu();
}

void ClueMainMenu::OnCreate() {
    contentOriginPosition = contentTransform->GetLocalPosition();
    // The training check waits for the game's load event instead of running here, so it reads the
    // player's record at that point.
    VantrixPlayerUtil::GetHub()->OnGameLoad.Add(this,
                                                &ClueMainMenu::HideProgressButtonUntilTrained);
}

// Only ever hides the button; for a trained player its visibility is left as it was.
void ClueMainMenu::HideProgressButtonUntilTrained(const Minigames::MinigameInputData&) {
    if (VantrixPlayerUtil::GetPlayer().IsTrainingComplete())
        return;
    if (const Ref<ClueHud> hud = ClueHud::Instance())
        hud->SetClueProgressMenuButtonVisible(false);
}

void ClueMainMenu::AnimateIn(float startDelay) {
    // Hidden until the slide really starts. Otherwise the content would sit visibly 100 below its
    // place for the whole of `startDelay`.
    contentTransform->SetActive(false);
    contentTransform->SetLocalPosition(contentOriginPosition + Vector3::Down * MainMenuDrop);
    auto slide = ScreensMoveLocal(contentTransform, contentOriginPosition,
                                  {MainMenuSlideSeconds, Back::easeOut, startDelay});
    slide->onStart = {this, [this] { contentTransform->SetActive(true); }};
    GetComponent<MotionManager>()->Add(slide);
}

void ClueMainMenu::AnimateOut(float startDelay) {
    auto slide = ScreensMoveLocal(GetObject(), contentOriginPosition + Vector3::Down * MainMenuDrop,
                                  {MainMenuSlideSeconds, Back::easeIn, startDelay});
    // The menu removes itself once the slide ends, so callers should not keep using it after this.
    slide->onComplete = {this, [this] { Destroy(GetObject()); }};
    GetComponent<MotionManager>()->Add(slide);
}

void ClueTrainingGameMenuItem::ShowCompletedMessage() {
    availableMessageObject->SetActive(false);
    completedMessageObject->SetActive(true);
}

// Call this before OnStart, which starts the load; here the badge's path is only queued. The
// loader is made before the early return, so a player without a branch still has one, with nothing
// in it.
void BranchHud::ShowBranch(const PlayerGameData& player) {
    m_Loader = std::make_unique<ResourcesLoader>(Ref<Behaviour>(this));
    if (!player.HasFamilyBranch())
        return;
    const VantrixFamilyBranchData& branch =
        VantrixMenuManager::Instance()->gameData->GetFamilyBranch(player.branchType);
    branchNameTextField->SetText(Strings::ToUpper(branch.name));
    m_Loader->AddPath<Template>(
        "branchIcon",
        ResourcePathNames::Format(ResourcePathNames::BRANCH_ICON_HUD_FILE_PATH, branch.name));
}

void BranchHud::OnStart() {
    // There is no loader if ShowBranch was never called, and then there is nothing to load.
    if (m_Loader)
        m_Loader->LoadAll({this, &BranchHud::ShowBranchIcon});
}

void BranchHud::ShowBranchIcon() {
    // False for a player without a branch, since no path was queued for one.
    if (!m_Loader->HasAsset("branchIcon"))
        return;
    if (const Ref<Template> icon = m_Loader->GetAsset<Template>("branchIcon"))
        branchIconObject = Instantiate(icon, branchContainerTransform);
}

void BranchHud::OnDestroy() {
    if (m_Loader)
        m_Loader->UnloadAll();
}

void ClueTrainingHud::OnCreate() {
    originPosition = GetObject()->GetLocalPosition();
    const PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    // The total is written into the text: two finished tutorials read "2/3".
    trainingProgressTextField->SetText(fmt::format("{}/3", player.TrainingCompleteCount()));
    ShowBranch(player);
}

void ClueTrainingMenu::OnCreate() {
    contentOriginPosition = contentTransform->GetLocalPosition();
    // Both origins are read before AnimateIn shifts the objects, as they are the targets of the
    // way in and the base of the way out.
    hudOriginPosition = hud->GetObject()->GetLocalPosition();
    menuItems = GetComponentsInChildren<ClueTrainingGameMenuItem>();
    const PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    // Each item names its own game type, so finished ones are marked whatever their order in the
    // scene.
    for (const Ref<ClueTrainingGameMenuItem>& item : menuItems) {
        if (player.GetTrainingComplete(item->gameType))
            item->ShowCompletedMessage();
    }
    if (!player.IsTrainingComplete()) {
        if (const Ref<ClueHud> clueHud = ClueHud::Instance())
            clueHud->SetClueProgressMenuButtonVisible(false);
    }
}

float ClueTrainingMenu::GetScreenWidth() const {
    return GetRect()->GetWidth();
}

// Slides the content in from the right and drops the HUD from above. Both are moved to their start
// poses while hidden and are shown only when the group starts, so nothing appears out of place
// during `startDelay`.
void ClueTrainingMenu::AnimateIn(float startDelay) {
    const Ref<SceneObject> hudObject = hud->GetObject();
    contentTransform->SetActive(false);
    hudObject->SetActive(false);
    contentTransform->SetLocalPosition(contentOriginPosition + Vector3::Right * GetScreenWidth());
    hudObject->SetLocalPosition(hudObject->GetLocalPosition() + Vector3::Up * ScreensHudRise);
    // The HUD waits 0.3 seconds and then takes 0.2, so it lands at 0.5 seconds, together with the
    // content.
    auto group = MakeGroup(
        {ScreensMoveLocal(contentTransform, contentOriginPosition, {0.5f, Back::easeOut}),
         ScreensMoveLocal(hudObject, hudOriginPosition, {0.2f, Quadratic::easeOut, 0.3f})});
    group->startDelay = startDelay;
    group->onStart = {this, [this] {
                          contentTransform->SetActive(true);
                          hud->GetObject()->SetActive(true);
                      }};
    GetComponent<MotionManager>()->Add(group);
    Dudu::IfPresent::PlayAudio(*this, "whooshIn");
}

// `toDirection` is multiplied by the menu's width, so a unit vector moves the content exactly one
// screen: left on a menu 1920 wide ends at x - 1920. The HUD leaves upwards whichever direction is
// given.
void ClueTrainingMenu::AnimateOut(float startDelay, Vector3 toDirection) {
    auto group = MakeGroup(
        {ScreensMoveLocal(contentTransform, contentOriginPosition + toDirection * GetScreenWidth(),
                          {0.3f, Back::easeIn}),
         ScreensMoveLocal(hud->GetObject(), hudOriginPosition + Vector3::Up * ScreensHudRise,
                          {0.2f, Quadratic::easeOut})});
    group->startDelay = startDelay;
    // Waits for the whole group, so the HUD's shorter slide does not end the menu early.
    group->onComplete = {this, [this] { Destroy(GetObject()); }};
    GetComponent<MotionManager>()->Add(group);
    Dudu::IfPresent::PlayAudio(*this, "whooshOut");
}

// A finished tutorial cannot be started again from here: the player gets a message instead, and
// `onGameOptionPress` runs only for unfinished ones.
void ClueTrainingMenu::OnGamePress(GameType gameType) {
    if (VantrixPlayerUtil::GetPlayer().GetTrainingComplete(gameType))
        ShowConfirmMessage();
    else
        onGameOptionPress(gameType);
}

void ClueTrainingMenu::ShowConfirmMessage() {
    const auto message = Instantiate<ConfirmMessage>(ConfirmMessageTemplate, GetObject());
    message->SetLabelText(std::string(TrainingDoneText));
    message->AnimateIn();
}

// Asks before skipping. `onSkipPress` runs only from the question's accept callback, so this
// handler changes nothing by itself.
void ClueTrainingMenu::OnEventSkipPress() {
    const auto question = Instantiate<AcceptMessage>(AcceptMessageTemplate, GetObject());
    question->SetLabelText(std::string(SkipQuestion));
    question->SetCancelButtonText("No");
    question->SetAcceptButtonText("Yes");
    // The callback is set before the question is shown, so an answer always finds it in place.
    question->onOk = {this, [this] { onSkipPress(); }};
    question->AnimateIn();
}

}
