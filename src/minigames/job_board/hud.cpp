/*
 * Builds the job board's screens from templates and runs their coming and going. The HUD puts the
 * title, level menu and objectives under contentsTransform, the help and start messages under
 * messagesTransform, and the mask and menu background under its own object, so each group can be
 * cleared without the others. A message animates itself, destroys its object when the way out ends
 * and then raises a callback, through which the caller goes on. The level menu ties the saved
 * player record to the manager's current level: selecting changes only the manager, going on also
 * writes the record. These paths fetch the manager through Instance(), so it must exist first.
 */
#include "minigames/job_board/hud.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/layout/window_resize_manager.h"
#include "minigames/framework/menus/level_buttons.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/job_board/board_motions.h"
#include "minigames/job_board/game_manager.h"

LUM_DESCRIBE(Tullova::BabysitterHeroesHelpMessage, Engine::Behaviour,
             Fields(id, canvasGroup, labelTextField, groupTransform, containerTransform,
                    contentTransform, maxWidth, isInteractionEnabled),
             Watched(isAnimatingOut, isPulsing))
LUM_DESCRIBE(Tullova::BabysitterHeroesGameStartMessage, Engine::Behaviour,
             Fields(canvasGroup, backgroundImage, contentCanvasGroup, contentTransform, waitTime,
                    isInteractionEnabled),
             Watched(passedTime))
LUM_DESCRIBE(Tullova::BabysitterHeroesMenuBackground, Engine::Behaviour,
             Fields(contentsTransform, containerTransform, targetTransform, scrollSpeed),
             Watched(scrollDirection, scrollDistance, maxScrollDistance))
LUM_DESCRIBE(Tullova::BabysitterHeroesHud, Engine::Behaviour,
             Fields(TitleScreenTemplate, ObjectivesInfoMessageTemplate, LevelSelectMenuTemplate,
                    MaskTransitionTemplate, GameStartMessageTemplate, MenuBackgroundTemplate,
                    HelpMessageTemplate, messagesTransform, contentsTransform, canvasGroup),
             Methods(OnEventOptionsPress, OnEventInstructionsPress))

namespace Tullova {

using namespace Dudu;

namespace {

// Names the motion that StopPulse starts, so that PlayPulse can find and cancel it.
constexpr char ResetScalePulseId[] = "resetScalePulse";
constexpr int LevelsPerPage = 10;
// Serves the opening of the mask as well as its closing.
constexpr float MaskCloseDelay = 0.1f;
constexpr float MaskCloseTime = 0.5f;
constexpr float MaskOpenTime = 1;
constexpr float ObjectivesDelay = 1;

}

void BabysitterHeroesHelpMessage::OnCreate() {
    MotionsOf(*this);
    // The resting place is taken before any slide moves the container; AnimateIn and AnimateOut
    // both reckon from it, so repeated slides do not drift.
    if (containerTransform)
        m_ContainerOriginPosition = containerTransform->GetRect()->GetAnchoredPosition();
    if (WindowResizeManager::IsAvailable())
        WindowResizeManager::Instance()->onDimensionsChanged.Add(
            this, &BabysitterHeroesHelpMessage::LayOut);
    LayOut();
}

// Sizes the bubble from the label as it stands, so it has to run again after each change of text.
// It does nothing while the content or the label is unset.
void BabysitterHeroesHelpMessage::LayOut() {
    if (!contentTransform || !labelTextField)
        return;
    // Short words keep the message small; long ones wrap at its widest, and the bubble grows to
    // hold every line.
    constexpr float Padding = 80;
    constexpr float LeastHeight = 120;
    constexpr float HeightPadding = 36;
    // A label 500 wide gives a bubble of 580. One of 2000 is held at a maxWidth of 1200, which
    // leaves 1120 for the text after the padding.
    const float width = std::min(labelTextField->GetPreferredWidth() + Padding, maxWidth);
    // This is the height of the wrapped text, not a count of lines. It is measured at the width
    // without padding, so the width must be settled first. A height of 60 makes 96 and is raised
    // to 120; a height of 150 makes 186.
    const float lines = labelTextField->GetPreferredSize(width - Padding).y;
    contentTransform->GetRect()->SetSize({width, std::max(LeastHeight, lines + HeightPadding)});
}

// Changes only the alpha: the message stays in the scene and can be shown again.
void BabysitterHeroesHelpMessage::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void BabysitterHeroesHelpMessage::SetLabelText(std::string text) {
    labelTextField->SetText(std::move(text));
    LayOut();
}

// Squashes the content at once, even when startDelay holds back the spring to full size. It scales
// the content while the pulse scales the container, so the two can run together without
// overwriting each other.
void BabysitterHeroesHelpMessage::PlayBounce(float startDelay) {
    contentTransform->SetLocalScale({1.03f, 0.98f, 1});
    MotionsOf(*this)->Add(MakeMotion<ScaleMotion>(
        {.duration = 0.4f, .ease = Elastic::easeOut, .startDelay = startDelay}, Vector3::One,
        contentTransform));
}

void BabysitterHeroesHelpMessage::PlayPulse() {
    // A second call while pulsing stops here, otherwise the container would get a second
    // ScalePulse.
    if (std::exchange(isPulsing, true))
        return;
    const Ref<ScalePulse> pulse = containerTransform->AddComponent<ScalePulse>();
    pulse->speed = 2;
    pulse->scaleOffset = 0.05f;
    // A reset left over from StopPulse would pull the scale back to one against the new pulse.
    MotionsOf(*this)->RemoveById(ResetScalePulseId);
}

void BabysitterHeroesHelpMessage::StopPulse() {
    if (!std::exchange(isPulsing, false))
        return;
    // The pulse must be gone before the reset motion is added, or both would write the container's
    // scale.
    if (const Ref<ScalePulse> pulse = containerTransform->GetComponent<ScalePulse>())
        DestroyNow(pulse);
    AddMotionById(*this,
                  MakeMotion<ScaleMotion>({0.4f, Back::easeIn}, Vector3::One, containerTransform),
                  ResetScalePulseId);
}

// Starts invisible and SlideDistance below the resting place. The fade takes 0.2 seconds and the
// slide 0.4, so the message is fully opaque before it settles.
void BabysitterHeroesHelpMessage::AnimateIn() {
    canvasGroup->SetAlpha(0);
    const Ref<RectTransform> rect = containerTransform->GetRect();
    rect->SetAnchoredPosition(m_ContainerOriginPosition - Vector2(0, SlideDistance));
    MotionsOf(*this)->Add(MakeMotion<AlphaCanvasGroupMotion>({0.2f}, 1.0f, canvasGroup));
    MotionsOf(*this)->Add(
        MakeMotion<AnchoredPositionMotion>({0.4f, Back::easeOut}, m_ContainerOriginPosition, rect));
}

// Only the first call has an effect, so a press and a call from the game cannot start two slides
// or raise onAnimateOutStart twice.
void BabysitterHeroesHelpMessage::AnimateOut() {
    if (std::exchange(isAnimatingOut, true))
        return;
    canvasGroup->SetTakesPointer(false);
    StopPulse();
    onAnimateOutStart();
    // The fade runs from 0.1 to 0.4 seconds and the slide lasts 0.6, so the group completes, and
    // the object goes, after 0.6 seconds.
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>({.duration = 0.3f, .startDelay = 0.1f},
                                                         0.0f, canvasGroup);
    const auto slide = MakeMotion<AnchoredPositionMotion>(
        {0.6f, Back::easeIn}, m_ContainerOriginPosition - Vector2(0, SlideDistance),
        containerTransform->GetRect());
    const auto group = MakeGroup({fade, slide}, MotionTarget(Ref<Behaviour>(this)));
    group->onComplete = {this, [this] {
                             // The lines after this still use the message's members, so DestroyNow
                             // could not take the place of Destroy here.
                             Destroy(GetObject());
                             onAnimateOutDone();
                             isAnimatingOut = false;
                         }};
    MotionsOf(*this)->Add(group, false);
}

void BabysitterHeroesHelpMessage::OnPointerDown(const PointerEvent&) {
    if (!isInteractionEnabled)
        AnimateOut();
}

void BabysitterHeroesGameStartMessage::OnCreate() {
    MotionsOf(*this);
    if (contentTransform)
        m_ContentOriginPosition = contentTransform->GetRect()->GetAnchoredPosition();
}

// Sets the starting pose at once and holds it through startDelay. The background is optional, here
// and in AnimateOut, so each use of it is checked.
void BabysitterHeroesGameStartMessage::AnimateIn(float startDelay) {
    constexpr float Drop = 100;
    // Hides the whole message until the group starts; from then on the content and the background
    // fade in by their own alphas.
    canvasGroup->SetAlpha(0);
    if (backgroundImage)
        backgroundImage->SetColor(backgroundImage->GetColor().WithAlpha(0));
    contentCanvasGroup->SetAlpha(0);
    const Ref<RectTransform> content = contentTransform->GetRect();
    content->SetAnchoredPosition(m_ContentOriginPosition - Vector2(0, Drop));
    std::vector<MotionPtr> motions = {
        MakeMotion<AlphaCanvasGroupMotion>({0.5f}, 1.0f, contentCanvasGroup),
        MakeMotion<AnchoredPositionMotion>({0.6f, Back::easeOut}, m_ContentOriginPosition,
                                           content)};
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaGraphicMotion>({0.5f}, 0.8f, backgroundImage));
    const auto group = MakeGroup(motions, MotionTarget(Ref<Behaviour>(this)));
    group->startDelay = startDelay;
    group->onStart = {this, [this] { canvasGroup->SetAlpha(1); }};
    group->onComplete = {this, [this] { m_IsAnimatedIn = true; }};
    MotionsOf(*this)->Add(group, false);
}

void BabysitterHeroesGameStartMessage::OnFrame() {
    if (m_IsComplete)
        return;
    // Clamping to waitTime lets the next line compare floats for equality: 2.99 plus a frame of
    // 0.02 becomes exactly 3. The time includes startDelay, so with a delay of 1 and a waitTime of
    // 3 the message begins to leave 2 seconds after it began to come in.
    passedTime = std::min(passedTime + Time::Delta(), waitTime);
    if (passedTime == waitTime)
        Complete();
}

void BabysitterHeroesGameStartMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled && !m_IsComplete)
        Complete();
}

// The timer and the click both end here. The flag is set first and both check it, so whichever
// comes first starts the way out and the other does nothing.
void BabysitterHeroesGameStartMessage::Complete() {
    m_IsComplete = true;
    AnimateOut();
}

// Clicks are cut off at once, even when startDelay holds back the motions.
void BabysitterHeroesGameStartMessage::AnimateOut(float startDelay) {
    constexpr float Drop = 100;
    isInteractionEnabled = false;
    canvasGroup->SetTakesPointer(false);
    std::vector<MotionPtr> motions = {
        MakeMotion<AlphaCanvasGroupMotion>({.duration = 0.3f, .startDelay = 0.1f}, 0.0f,
                                           contentCanvasGroup),
        MakeMotion<AnchoredPositionMotion>({0.3f, Back::easeIn},
                                           m_ContentOriginPosition - Vector2(0, Drop),
                                           contentTransform->GetRect())};
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaGraphicMotion>({0.3f}, 0.0f, backgroundImage));
    const auto group = MakeGroup(motions, MotionTarget(Ref<Behaviour>(this)));
    group->startDelay = startDelay;
    // Raised when the group starts rather than when AnimateOut is called, so listeners hear of it
    // after startDelay.
    group->onStart = {this, [this] { onAnimateOutStart(); }};
    group->onComplete = {this, [this] {
                             Destroy(GetObject());
                             onAnimateOutComplete();
                         }};
    MotionsOf(*this)->Add(group, false);
}

// Turns the marker's offset into a distance and a unit direction pointing the opposite way. A
// marker at (30, -40) gives a distance of 50 and the direction (-0.6, 0.8). Without a marker, or
// with one at zero, the distance stays 0, which avoids a division by zero and keeps OnFrame from
// scrolling.
void BabysitterHeroesMenuBackground::OnCreate() {
    if (!targetTransform)
        return;
    const Vector2 step = targetTransform->GetRect()->GetAnchoredPosition();
    maxScrollDistance = step.Length();
    scrollDirection = maxScrollDistance > 0 ? -step / maxScrollDistance : Vector2();
}

void BabysitterHeroesMenuBackground::OnFrame() {
    if (!containerTransform || maxScrollDistance <= 0)
        return;
    const float step = scrollSpeed * Time::Delta();
    scrollDistance += step;
    const Ref<RectTransform> rect = containerTransform->GetRect();
    rect->SetAnchoredPosition(rect->GetAnchoredPosition() + scrollDirection * step);
    if (scrollDistance >= maxScrollDistance) {
        // Goes back by the whole distance scrolled, not by maxScrollDistance, so the tile returns
        // to where it began. With steps of 0.64 and a distance of 100, the 157th step reaches
        // 100.48 and all 100.48 are taken back.
        rect->SetAnchoredPosition(rect->GetAnchoredPosition() - scrollDirection * scrollDistance);
        scrollDistance = 0;
    }
}

void BabysitterHeroesHud::OnCreate() {
    MotionsOf(*this);
}

void BabysitterHeroesHud::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
    // Renderers are switched one by one besides the group's alpha. Inactive objects are included,
    // so one activated while the HUD is hidden does not show. Showing enables every renderer below
    // the HUD, whatever its state was before.
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

// Removes help and start messages without calling their AnimateOut, so this does not raise the
// callbacks of their leaving.
void BabysitterHeroesHud::ClearMessages() {
    messagesTransform->DestroyChildren();
}

// Takes away the title screen, the level menu and the objectives message, which share this parent.
void BabysitterHeroesHud::ClearContent() {
    contentsTransform->DestroyChildren();
}

void BabysitterHeroesHud::ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                                          Action<> onAnimateOutCompleted) {
    const Ref<TitleScreen> title = Instantiate<TitleScreen>(TitleScreenTemplate, contentsTransform);
    title->onClosed = std::move(onAnimateOutCompleted);
    title->onAmimateOutStarted = std::move(onAnimateOutStarted);
    title->AnimateIn(startDelay);
}

// Builds the menu from the game data and the saved record, then wires its events. Locks and stars
// are worked out once, for the difficulty the manager holds at this moment; selecting a level
// later changes the manager but does not rebuild the buttons.
Ref<ScrollableLevelSelectMenu>
BabysitterHeroesHud::ShowLevelSelectMenu(float startDelay, Action<> onAnimateInComplete,
                                         Action<int> onNext, Action<> onBack) {
    const Ref<BabysitterHeroesGameManager> manager = BabysitterHeroesGameManager::Instance();
    const BabysitterHeroesDataAsset& data = *manager->gameData;
    const Ref<ScrollableLevelSelectMenu> menu =
        Instantiate<ScrollableLevelSelectMenu>(LevelSelectMenuTemplate, contentsTransform);
    const std::vector<BabysitterHeroesLevelData> levels = data.GetLevels();
    const int maxLevel = data.GetMaxLevel();
    const BabysitterHeroesPlayerData player = BabysitterHeroesUtils::GetPlayer();
    const DifficultyOption difficulty = manager->currentDifficulty;
    // A level counts only if it was passed at this difficulty with a score above zero.
    const int passed =
        int(std::ranges::count_if(levels, [&](const BabysitterHeroesLevelData& level) {
            return player.HasPassedLevel(0, level.id, difficulty) &&
                   player.GetLevelResultStatusScore(0, level.id, difficulty) > 0;
        }));
    menu->AddPage();
    for (int index = 0; index < int(levels.size()); ++index) {
        const BabysitterHeroesLevelData& level = levels[index];
        // Compares the number of passed levels with the position in the list, not with the level
        // before it. With none passed only index 0 is open; with three passed, indexes 0 to 3 are.
        const bool isOpen = passed >= index;
        const auto button = menu->AddPagedLevel(level.id, isOpen).As<LevelSelectStarMenuButton>();
        if (button) {
            button->SetLabelText(std::to_string(level.num));
            const auto* result = player.FindLevelResult(0, level.id, difficulty);
            // An open level that has not been played has no result and shows no stars.
            button->SetStarsVisible(isOpen && result);
            if (isOpen && result)
                button->SetStarValue(result->statusScore);
        }
        // Starts a new page only if more levels follow. With 20 levels the page turns after index
        // 9 but not after index 19, so no empty page is added; the EndPage after the loop closes
        // the last one.
        if ((index + 1) % LevelsPerPage == 0 && index + 1 < int(levels.size())) {
            menu->EndPage();
            menu->AddPage();
        }
    }
    menu->EndPage();
    // The saved id may lie outside the present levels: with a highest level of 12, a saved 25
    // selects 12 and a saved -1 selects 0. The selection must come before the snap, which goes to
    // the page that holds it.
    menu->SetSelectedValue(std::clamp(player.selectedLevelId, 0, maxLevel));
    menu->SnapPageToSelectedOption();
    // Looks at the manager's level data when the menu starts to come in, not when it is built. The
    // objectives share a parent with the menu, so they are brought to the front.
    menu->onAnimateInStarted = {this, [this, manager] {
                                    if (!manager->levelData.hasResultRewards)
                                        return;
                                    if (const auto objectives =
                                            ShowObjectivesInfoMessage(ObjectivesDelay))
                                        objectives->SetToFront();
                                }};
    menu->onAnimateOutCompleted = {this, &BabysitterHeroesHud::HideObjectiveInfoMessage};
    // Keeps the manager in step with the selection and refreshes the objectives if they are on
    // screen. Nothing is saved yet, so going back leaves the record as it was.
    menu->onSelected = {
        this, [this, manager](int id) {
            const BabysitterHeroesLevelData& level = manager->gameData->GetLevel(id);
            manager->levelData = level;
            manager->currentLevel = level.id;
            manager->currentDifficulty = level.difficulty;
            if (const auto objectives =
                    contentsTransform->GetComponentInChildren<ObjectivesRangeInfoMessage>()) {
                const auto labels =
                    BabysitterHeroesUtils::GetObjectiveLabels(*manager->gameData, id);
                objectives->SetValueLabels({labels.begin(), labels.end()});
                objectives->FlashIfChanged();
            }
        }};
    menu->onBack = std::move(onBack);
    menu->onNext = {this, [manager, menu, onNext] {
                        const BabysitterHeroesLevelData& level =
                            manager->gameData->GetLevel(menu->selectedValue);
                        // Reads the record afresh instead of using the copy from when the menu was
                        // built, so changes saved in between are not overwritten.
                        BabysitterHeroesPlayerData record = BabysitterHeroesUtils::GetPlayer();
                        record.selectedLevelId = level.id;
                        record.selectedDifficulty = level.difficulty;
                        manager->currentLevel = level.id;
                        manager->currentDifficulty = level.difficulty;
                        manager->levelData = level;
                        // Saved before onNext runs, so whatever onNext starts can already read the
                        // new choice from the record.
                        BabysitterHeroesUtils::SavePlayer(record);
                        onNext(menu->selectedValue);
                    }};
    menu->AnimateIn(startDelay, std::move(onAnimateInComplete));
    return menu;
}

// Takes its labels and difficulty from the manager's currentLevel and currentDifficulty, so both
// must be set before the call.
Ref<ObjectivesRangeInfoMessage> BabysitterHeroesHud::ShowObjectivesInfoMessage(float startDelay) {
    const Ref<BabysitterHeroesGameManager> manager = BabysitterHeroesGameManager::Instance();
    const Ref<ObjectivesRangeInfoMessage> message =
        Instantiate<ObjectivesRangeInfoMessage>(ObjectivesInfoMessageTemplate, contentsTransform);
    const auto labels =
        BabysitterHeroesUtils::GetObjectiveLabels(*manager->gameData, manager->currentLevel);
    message->SetValueLabels({labels.begin(), labels.end()});
    message->Open(manager->currentDifficulty, SharedStrings::OBJECTIVES_INFO, startDelay);
    return message;
}

// Does nothing when no objectives are shown, so the level menu can call it on closing whether or
// not it opened them.
void BabysitterHeroesHud::HideObjectiveInfoMessage() {
    if (const auto message =
            contentsTransform->GetComponentInChildren<ObjectivesRangeInfoMessage>())
        message->AnimateOut();
}

void BabysitterHeroesHud::ShowGameStartMessage(float startDelay, Action<> onAnimateOutStart,
                                               Action<> onAnimateOutComplete) {
    const auto message =
        Instantiate<BabysitterHeroesGameStartMessage>(GameStartMessageTemplate, messagesTransform);
    // The callbacks may be set after this call, because only the message's AnimateOut raises them.
    message->AnimateIn(startDelay);
    message->onAnimateOutStart = std::move(onAnimateOutStart);
    message->onAnimateOutComplete = std::move(onAnimateOutComplete);
}

// Null when there is no help message. One that is sliding out still counts until its object is
// destroyed.
Ref<BabysitterHeroesHelpMessage> BabysitterHeroesHud::GetHelpMessage() const {
    return messagesTransform->GetComponentInChildren<BabysitterHeroesHelpMessage>();
}

void BabysitterHeroesHud::HideHelpMessages() {
    for (const auto& message :
         messagesTransform->GetComponentsInChildren<BabysitterHeroesHelpMessage>())
        message->AnimateOut();
}

// The old message takes 0.6 seconds to leave while the new one comes in within 0.4, so both exist
// for a short time. The text is set before AnimateIn so that the bubble has its size when it
// appears.
Ref<BabysitterHeroesHelpMessage> BabysitterHeroesHud::ShowHelpMessage(std::string label) {
    HideHelpMessages();
    const auto message =
        Instantiate<BabysitterHeroesHelpMessage>(HelpMessageTemplate, messagesTransform);
    message->SetLabelText(std::move(label));
    message->AnimateIn();
    return message;
}

Ref<MaskTransition> BabysitterHeroesHud::GetCurrentMaskTransition() const {
    return GetComponentInChildren<MaskTransition>(Search::WithInactive);
}

// Reuses a mask that already exists, even an inactive one, so closing and then opening work on the
// same object and masks do not pile up.
Ref<MaskTransition> BabysitterHeroesHud::CreateMaskTransition() {
    if (const Ref<MaskTransition> current = GetCurrentMaskTransition())
        return current;
    return Instantiate<MaskTransition>(MaskTransitionTemplate, GetObject());
}

Ref<MaskTransition> BabysitterHeroesHud::AnimateInMaskTransition(Action<> onComplete) {
    const Ref<MaskTransition> mask = CreateMaskTransition();
    // A reused mask may still be closed from the last time, so it is put in the open pose before
    // it closes.
    mask->SetAnimatedOut();
    mask->AnimateIn(MaskCloseDelay, MaskCloseTime, {}, std::move(onComplete));
    return mask;
}

Ref<MaskTransition> BabysitterHeroesHud::AnimateOutMaskTransition(Action<> onComplete) {
    const Ref<MaskTransition> mask = CreateMaskTransition();
    // Starts from the closed pose, so a mask created just now also covers the screen before it
    // opens.
    mask->SetAnimatedIn();
    mask->AnimateOut(MaskCloseDelay, MaskOpenTime, {}, std::move(onComplete));
    return mask;
}

// The old background is destroyed immediately, so there is one child of this name for
// RemoveMenuBackground to find. Sibling index 0 puts it behind the HUD's other children.
Ref<SceneObject> BabysitterHeroesHud::AddMenuBackground() {
    RemoveMenuBackground();
    const Ref<SceneObject> background = Instantiate(MenuBackgroundTemplate, GetObject());
    background->SetName(SceneObjectName::MENU_BACKGROUND);
    background->SetSiblingIndex(0);
    return background;
}

void BabysitterHeroesHud::RemoveMenuBackground() {
    if (const Ref<SceneObject> background =
            GetObject()->FindChild(SceneObjectName::MENU_BACKGROUND))
        DestroyNow(background);
}

// The description near the top names this method and OnEventInstructionsPress, so renaming either
// needs a change there too.
void BabysitterHeroesHud::OnEventOptionsPress() {
    BabysitterHeroesGameManager::Instance()->ShowOptionsMenu();
}

void BabysitterHeroesHud::OnEventInstructionsPress() {
    BabysitterHeroesGameManager::Instance()->ShowInstructions(0);
}

// Reaches the motions kept on the HUD itself. The start message has its own Pause, which disables
// it.
void BabysitterHeroesHud::Pause() {
    MotionsOf(*this)->Pause();
}

void BabysitterHeroesHud::Resume() {
    MotionsOf(*this)->Resume();
}

}
