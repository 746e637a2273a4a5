/*
 * Runs the dragon choice before a race: a grid of pictures, a panel with the chosen dragon's name
 * and attribute bars, and the panel's slide in and out. The menu builds one button per dragon in
 * the game data when it starts and listens to each button's press. A press moves the highlight and
 * refills the info panel, but the choice reaches the player's record only when Next is confirmed.
 * The menu's interaction flag gates the keys and the Next, Back and Quit handlers, and leaving
 * clears it before the animation starts.
 */
#include "minigames/dragon/race/character_select.h"

#include "engine/base/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/dragon/race/game_manager.h"
#include "minigames/dragon/race/template_manager.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/menus/popover_content_view.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(DragonRacing::DragonRacingCharacterSelection, Engine::Behaviour,
             Fields(pulseSpeed, alphaMin, alphaOffset, arrowMoveDistance, arrowTransform,
                    overlayImage))
LUM_DESCRIBE(DragonRacing::DragonRacingCharacterSelectButton, Engine::Behaviour,
             Fields(SelectionTemplate, containerTransform, isInteractionEnabled),
             Watched(characterType, isSelected))
LUM_DESCRIBE(DragonRacing::DragonRacingCharacterAttributeBar, Engine::Behaviour,
             Fields(containerTransform, valueObjects))
LUM_DESCRIBE(DragonRacing::DragonRacingCharacterInfo, Engine::Behaviour,
             Fields(characterNameTextField, previewContentTransform, speedAttributeBar,
                    accelerationAttributeBar, recoveryAttributeBar, strengthAttributeBar))
LUM_DESCRIBE(DragonRacing::DragonRacingBackgroundClicker, Engine::Behaviour,
             Fields(onPressDown, onPressUp, isInteractionEnabled))
LUM_DESCRIBE(DragonRacing::DragonRacingCharacterSelectMenu, Dudu::MenuPanel,
             Fields(ButtonTemplate, characterInfo, menuContainerTransform, backButton, quitButton,
                    itemSize, itemPadding),
             Methods(OnEventNextPress, OnEventBackPress, OnEventQuitPress), Watched(isBackEnabled))

namespace DragonRacing {
namespace {

using namespace Dudu;

constexpr float PopoverInSeconds = 0.3f;
constexpr float PopoverOutSeconds = 0.4f;

// Both callers fill the same container straight afterwards, so the old children have to go first.
void ClearChildren(const Ref<SceneObject>& container) {
    for (const Ref<SceneObject>& child : container->GetChildren())
        DestroyNow(child);
}

}

void DragonRacingCharacterSelection::OnCreate() {
    // OnFrame offsets the arrow from this resting place, not from where it last stood, so the
    // bounce cannot drift.
    if (arrowTransform)
        m_ArrowOrigin = arrowTransform->GetLocalPosition();
}

void DragonRacingCharacterSelection::OnFrame() {
    position += pulseSpeed * Time::Delta();
    // The position is a phase in radians, and the absolute cosine turns it into a bounce between 0
    // and 1 that repeats each pi. At a pulse speed of 10 that is about 0.31 seconds a bounce. With
    // a minimum alpha of 0.5 and an offset of 0.2, the glow swings between 0.5 and 0.7.
    const float k = std::abs(std::cos(position));
    if (arrowTransform)
        arrowTransform->SetLocalPosition(m_ArrowOrigin + Vector3::Up * arrowMoveDistance * k);
    if (overlayImage)
        overlayImage->SetAlpha(alphaMin + k * alphaOffset);
}

void DragonRacingCharacterSelectButton::SetData(DragonCharacterType type) {
    characterType = type;
    // The picture is added without clearing the container, so this suits one call per button, as
    // the menu does it.
    Instantiate(DragonRacingTemplateManager::Instance()->GetCharacterProflileTemplate(type),
                containerTransform);
}

// Repeating the current value does nothing, which keeps a selected button from gaining a second
// glow.
void DragonRacingCharacterSelectButton::SetSelected(bool value) {
    if (value == isSelected)
        return;
    isSelected = value;
    if (value) {
        selectionObject = Instantiate(SelectionTemplate, GetObject());
        // The glow lies behind the dragon's picture, which it would wash out from in front.
        selectionObject->SetAsFirstSibling();
    } else if (selectionObject) {
        Destroy(selectionObject);
        selectionObject = {};
    }
}

void DragonRacingCharacterSelectButton::OnPointerDown(const PointerEvent&) {
    // The button hands itself over, so one menu handler can serve the whole grid.
    if (isInteractionEnabled)
        onPressedDown(this);
}

void DragonRacingCharacterAttributeBar::SetCurrentValue(float value) {
    // The value is a share from 0 to 1, rounded down to whole segments: with 5 segments, 0.5 gives
    // 2.5 and lights 2. A value of 0 or less lights none, and 1 or more lights them all.
    const int lit = int(std::floor(float(valueObjects.size()) * value));
    for (int index = 0; index < int(valueObjects.size()); ++index)
        valueObjects[index]->SetActive(index < lit);
}

void DragonRacingCharacterInfo::SetData(const DragonRacingCharacterData& data) {
    characterNameTextField->SetText(Strings::ToUpper(data.characterName));
    speedAttributeBar->SetCurrentValue(data.speed);
    accelerationAttributeBar->SetCurrentValue(data.acceleration);
    recoveryAttributeBar->SetCurrentValue(data.recovery);
    strengthAttributeBar->SetCurrentValue(data.strength);
    // This runs again at each choice, so the previous dragon's picture is removed before the new
    // one is added.
    ClearChildren(previewContentTransform);
    Instantiate(
        DragonRacingTemplateManager::Instance()->GetCharacterLargeProflileTemplate(data.type),
        previewContentTransform);
}

void DragonRacingBackgroundClicker::OnPointerDown(const PointerEvent&) {
    if (isInteractionEnabled)
        onPressDown();
}

void DragonRacingBackgroundClicker::OnPointerUp(const PointerEvent&) {
    if (isInteractionEnabled)
        onPressUp();
}

void DragonRacingCharacterSelectMenu::OnCreate() {
    MenuPanel::OnCreate();
    // AnimateIn sets the background's alpha to 0 and fades it back to this value, so it must be
    // read beforehand.
    if (backgroundImage)
        m_BackgroundAlpha = backgroundImage->GetColor().a;
}

void DragonRacingCharacterSelectMenu::OnStart() {
    ClearChildren(menuContainerTransform);
    const DragonRacingPlayerData record = DragonRacingUtils::GetPlayer();
    const auto manager = DragonRacingGameManager::Instance();
    const float step = itemSize + itemPadding;
    int index = 0;
    for (const DragonRacingCharacterData& data : manager->gameData->characters) {
        const auto button =
            Instantiate<DragonRacingCharacterSelectButton>(ButtonTemplate, menuContainerTransform);
        button->SetData(data.type);
        // Fills two columns row by row, downwards. With a size of 180 and padding of 20 the step
        // is 200, so index 3 lands at x 200, y -200.
        button->GetObject()->SetLocalPosition(
            {step * float(index % 2), -step * float(index / 2), 0});
        // If no dragon matches the record, nothing is selected and Next does nothing until one is
        // pressed.
        if (data.type == record.preferredCharacter) {
            button->SetSelected(true);
            selectedOption = button;
            characterInfo->SetData(data);
        }
        button->onPressedDown.Add(this, &DragonRacingCharacterSelectMenu::OnButtonPressed);
        ++index;
    }
}

void DragonRacingCharacterSelectMenu::OnButtonPressed(
    Ref<DragonRacingCharacterSelectButton> button) {
    // The old button is cleared before the new one is set because they may be the same. In the
    // other order, pressing the chosen dragon again would leave it without its highlight.
    if (selectedOption)
        selectedOption->SetSelected(false);
    button->SetSelected(true);
    ShowCharacter(button->characterType);
    selectedOption = button;
    PlaySound("selected", 0.3f);
}

void DragonRacingCharacterSelectMenu::ShowCharacter(DragonCharacterType type) {
    characterInfo->SetData(DragonRacingGameManager::Instance()->gameData->GetCharacter(type));
}

void DragonRacingCharacterSelectMenu::OnFrame() {
    if (!isInteractionEnabled)
        return;
    // One action at most is taken per frame, with confirm ahead of back. The back key quits where
    // there is no way back, and otherwise calls the back action if one is set.
    if (Input::WasConfirmPressed())
        OnEventNextPress();
    else if (!isBackEnabled && WasBackPressed())
        OnEventQuitPress();
    else if (isBackEnabled && onBack && WasBackPressed())
        onBack();
}

void DragonRacingCharacterSelectMenu::OnEventNextPress() {
    // Without a dragon chosen there is nothing to race with.
    if (!isInteractionEnabled || !selectedOption)
        return;
    // The record is read afresh and one field changed, so its other contents survive the save.
    // Saving comes before the callback, which can then rely on the stored choice.
    DragonRacingPlayerData record = DragonRacingUtils::GetPlayer();
    record.preferredCharacter = selectedOption->characterType;
    DragonRacingUtils::SavePlayer(record);
    if (onNext)
        onNext();
}

void DragonRacingCharacterSelectMenu::OnEventBackPress() {
    if (isInteractionEnabled && onBack)
        onBack();
}

void DragonRacingCharacterSelectMenu::OnEventQuitPress() {
    if (isInteractionEnabled)
        BackKey::AskToLeave();
}

// Back and Quit are shown in turn, never together; either button may be absent.
void DragonRacingCharacterSelectMenu::SetBackInteractionEnabled(bool value) {
    isBackEnabled = value;
    if (backButton)
        backButton->SetVisible(value);
    if (quitButton)
        quitButton->SetVisible(!value);
    // A tap on the shade beside the panel goes back as the button does, and only where it does.
    if (backgroundImage)
        if (const auto clicker =
                backgroundImage->GetObject()->GetComponent<DragonRacingBackgroundClicker>())
            clicker->isInteractionEnabled = value;
}

void DragonRacingCharacterSelectMenu::AnimateIn(float startDelay) {
    GetObject()->SendMessageUpwards(
        PopoverContentViewMessageName::animateInRequest,
        Argument::Of(PopoverAnimateRequestData{startDelay, PopoverInSeconds}));
    const float height = GetScreenHeight();
    // The panel starts a quarter of the screen height below its resting place, 200 units for a
    // height of 800. It stays transparent through the start delay, until the group's start
    // callback shows it.
    panelTransform->SetAnchoredPosition({m_PanelOrigin.x, m_PanelOrigin.y - height / 4});
    canvasGroup->SetAlpha(0);
    if (backgroundImage)
        backgroundImage->SetAlpha(0);
    std::vector<MotionPtr> motions{
        MakeMotion<AnchoredPositionMotion>({0.5f, Back::easeOut}, m_PanelOrigin, panelTransform)};
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaImageMotion>({2}, m_BackgroundAlpha, backgroundImage));
    const auto group = Play(startDelay, motions);
    group->onStart = {this, [this] {
                          canvasGroup->SetAlpha(1);
                          PlaySound("whooshIn", SoftVolume);
                      }};
    group->onComplete = {this, [this] { PlaySound("show", 0.2f); }};
}

void DragonRacingCharacterSelectMenu::AnimateOut(float startDelay, Action<> onComplete) {
    // Cleared before the delay and slide begin, so Next, Back or Quit cannot act on a menu that is
    // already leaving.
    isInteractionEnabled = false;
    PlaySound("whooshOut", SoftVolume);
    const float height = GetScreenHeight();
    const auto slide = MakeMotion<AnchoredPositionMotion>(
        {0.3f, Back::easeIn}, Vector2(m_PanelOrigin.x, m_PanelOrigin.y - height), panelTransform);
    const Ref<SceneObject> panel = panelTransform->GetObject();
    // The slide takes 0.3 seconds and the background's fade 0.4, so the panel is switched off by
    // its own motion without waiting for the group.
    slide->onComplete = {panel, [panel] { panel->SetActive(false); }};
    std::vector<MotionPtr> motions{slide};
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaImageMotion>({0.4f}, 0.0f, backgroundImage));
    const auto group = Play(startDelay, motions);
    // The menu destroys itself last, after the popover's closing request has gone up from its
    // object and the caller's callback has run.
    group->onComplete = {this, [this, onComplete] {
                             GetObject()->SendMessageUpwards(
                                 PopoverContentViewMessageName::animateOutRequest,
                                 Argument::Of(PopoverAnimateRequestData{0, PopoverOutSeconds}));
                             if (onComplete)
                                 onComplete();
                             Destroy(GetObject());
                         }};
}

}
