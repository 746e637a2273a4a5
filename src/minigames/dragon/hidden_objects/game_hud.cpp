/*
 * Runs the game's heads-up display: the top and bottom groups that slide in, the cover over the
 * bottom bar, and the messages and titles made from templates. Motions go through a MotionManager
 * on the object that owns them, so the groups and the cover can be stopped apart from each other.
 * `isHudOpened` tells which way the cover was last sent, and the Play methods do nothing when it
 * is already going there. Messages are set up in full before AnimateIn starts them, and button
 * presses are passed to the game manager or its current state.
 */
#include "minigames/dragon/hidden_objects/game_hud.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/application.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/dragon/hidden_objects/game_manager.h"
#include "minigames/dragon/hidden_objects/game_states.h"
#include "minigames/dragon/hidden_objects/messages.h"
#include "minigames/dragon/hidden_objects/scene_objects.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/transform_extensions.h"

LUM_DESCRIBE(Camouflage::CamouflageHud, Engine::Behaviour,
             Fields(ItemsToFindMessageTemplate, FindDragonMessageTemplate,
                    DragonFoundMessageTemplate, TitleScreenTemplate, ObjectivesInfoMessageTemplate,
                    clock, itemList, hintButton, remainingItemsInfo, canvasGroup,
                    topContentsTransform, bottomContentsTransform, messagesTransform,
                    titlesTransform, bottomHudTransform, freezeContainer, bottomCover,
                    bottomCoverText),
             Watched(isHudOpened), Methods(OnEventHintPress, OnOptionsMenuPress))

namespace Camouflage {
namespace {

using namespace Dudu;

// How far each group starts from its resting place, in the canvas's units: the bottom one below
// it, the top one above.
constexpr float GroupOut = 300;
constexpr float GroupInSeconds = 0.5f;
constexpr float GroupInDelay = 0.2f;
constexpr float CoverOpenSeconds = 0.85f;
constexpr float CoverCloseSeconds = 2;
// The two leave delays go into a message's animateOutDelay; DragonMessageDelay instead holds back
// the entrance of the message about the eye.
constexpr float ItemsToFindLeaveDelay = 0.9f;
constexpr float DragonMessageLeaveDelay = 1;
constexpr float DragonMessageDelay = 0.4f;
constexpr char ReadyWords[] = "Get ready to search!";
constexpr char DragonWords[] = "Spot the dragon's eye!";
constexpr char DragonFoundWords[] = "Well spotted!";
// Screen pixels between the found eye and the word that it is found, and the share of the screen's
// height below the HUD's top row, which the word keeps under.
constexpr float FoundEyeGap = 16;
constexpr float BelowTopRow = 0.8f;

// Reuses the manager already on the object, so a Clear reaches the motions that an earlier call
// added.
Ref<MotionManager> Driver(Ref<SceneObject> object) {
    return object->GetOrAddComponent<MotionManager>();
}

/// Where the eye that was found stands on the screen, in pixels; none without an eye in sight.
std::optional<Rect> FoundEyeOnScreen() {
    const Ref<CamouflageGameManager> manager = CamouflageGameManager::Instance();
    const Ref<Camera> camera = Camera::Main();
    if (!manager || !manager->sceneContainer || !camera)
        return std::nullopt;
    // Each step down to the socket's sprite may come up empty, and the checks carry that through
    // to a single test of `picture`.
    const auto dragon =
        manager->sceneContainer->GetObject()->GetComponentInChildren<HiddenDragonObject>();
    const Ref<SceneObject> socket = dragon && dragon->currentEye
                                        ? dragon->currentEye->GetObject()->FindChild("Face/Socket")
                                        : Ref<SceneObject>();
    const auto picture = socket ? socket->GetComponent<SpriteRenderer>() : Ref<SpriteRenderer>();
    if (!picture)
        return std::nullopt;
    const Bounds bounds = picture->GetBounds();
    // Projected corners can swap sides if the view is turned, so the rectangle is built from the
    // smaller and larger of each coordinate.
    const Vector3 low = camera->WorldToScreenPoint(bounds.Min());
    const Vector3 high = camera->WorldToScreenPoint(bounds.Max());
    return Rect::FromMinMax({std::min(low.x, high.x), std::min(low.y, high.y)},
                            {std::max(low.x, high.x), std::max(low.y, high.y)});
}

void PlayGameSound(std::string_view name) {
    if (const Ref<CamouflageGameManager> manager = CamouflageGameManager::Instance())
        manager->PlayAudio(std::string(name));
}

}

void CamouflageHud::OnCreate() {
    if (!canvasGroup)
        canvasGroup = GetComponent<CanvasGroup>();
    // The resting places are read once, before any slide. Later moves are worked out from them
    // rather than from the current position, so repeated calls do not drift.
    if (bottomContentsTransform)
        m_BottomOrigin = bottomContentsTransform->GetRect()->GetAnchoredPosition();
    if (topContentsTransform)
        m_TopOrigin = topContentsTransform->GetRect()->GetAnchoredPosition();
}

void CamouflageHud::SetAnimatedOut() {
    bottomContentsTransform->GetRect()->SetAnchoredPosition(m_BottomOrigin - Vector2{0, GroupOut});
    topContentsTransform->GetRect()->SetAnchoredPosition(m_TopOrigin + Vector2{0, GroupOut});
    // Stops a slide still under way, which would otherwise carry the groups back in.
    Driver(GetObject())->Clear();
}

void CamouflageHud::AnimateIn() {
    SetAnimatedOut();
    // Both groups stay inactive through the start delay, and each motion's onStart switches its
    // own group on as it begins to move.
    bottomContentsTransform->SetActive(false);
    topContentsTransform->SetActive(false);
    const auto bottom =
        MakeMotion<AnchoredPositionMotion>({GroupInSeconds, Quadratic::easeOut, GroupInDelay},
                                           m_BottomOrigin, bottomContentsTransform->GetRect());
    bottom->onStart = {this, [this] { bottomContentsTransform->SetActive(true); }};
    const auto top =
        MakeMotion<AnchoredPositionMotion>({GroupInSeconds, Back::easeOut, GroupInDelay},
                                           m_TopOrigin, topContentsTransform->GetRect());
    top->onStart = {this, [this] { topContentsTransform->SetActive(true); }};
    // One group holds both motions, so a single Clear on the HUD's driver stops the two together.
    Driver(GetObject())->Add(MakeGroup({bottom, top}, GetObject()), false);
}

// Changes only the alpha: the objects stay active, and the cover and `isHudOpened` keep their
// state.
void CamouflageHud::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void CamouflageHud::SetClockVisible(bool value) {
    clock->SetVisible(value);
}

// Half the bar's upper edge in its own space, so an edge at 120 gives 60; without a bar it is 0.
float CamouflageHud::CoverClosedY() const {
    return bottomHudTransform ? bottomHudTransform->GetRect()->GetLocalRect().YMax() / 2 : 0;
}

// Keeps the cover's x and changes only its height.
void CamouflageHud::SetCoverY(float y) {
    if (!bottomCover)
        return;
    const Ref<RectTransform> rect = bottomCover->GetRect();
    rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, y});
}

// Puts the cover in its open place at once, with no slide or sound. Any running slide is cleared
// first, or it would go on moving the cover.
void CamouflageHud::SetHudOpened() {
    isHudOpened = true;
    if (bottomCover)
        Driver(bottomCover)->Clear();
    SetCoverY(CoverOpenY());
}

// The counterpart of SetHudOpened, which also puts the waiting words back on the cover.
void CamouflageHud::SetHudClosed() {
    isHudOpened = false;
    IfPresent::SetText(bottomCoverText, ReadyWords);
    if (bottomCover)
        Driver(bottomCover)->Clear();
    SetCoverY(CoverClosedY());
}

void CamouflageHud::PlayHudOpen() {
    if (isHudOpened)
        return;
    // The flag changes as the slide begins, not as it ends, so a second call during the slide
    // neither restarts it nor repeats the sound.
    isHudOpened = true;
    if (bottomCover) {
        // Starts from the fully closed place even if a closing slide was still on its way.
        SetCoverY(CoverClosedY());
        const Ref<RectTransform> rect = bottomCover->GetRect();
        const auto slide = MakeMotion<AnchoredPositionMotion>(
            {CoverOpenSeconds}, Vector2{rect->GetAnchoredPosition().x, CoverOpenY()}, rect);
        // The old slide is removed before the new one is added, so two motions never pull on the
        // cover together.
        Driver(bottomCover)->Clear();
        Driver(bottomCover)->Add(slide);
    }
    PlayGameSound("doorOpen");
}

// Mirrors PlayHudOpen, but takes 2 seconds and ends in a bounce. The words on the cover are left
// to the caller.
void CamouflageHud::PlayHudClose() {
    if (!isHudOpened)
        return;
    isHudOpened = false;
    if (bottomCover) {
        SetCoverY(CoverOpenY());
        const Ref<RectTransform> rect = bottomCover->GetRect();
        const auto slide = MakeMotion<AnchoredPositionMotion>(
            {CoverCloseSeconds, Bounce::easeOut},
            Vector2{rect->GetAnchoredPosition().x, CoverClosedY()}, rect);
        Driver(bottomCover)->Clear();
        Driver(bottomCover)->Add(slide);
    }
    PlayGameSound("doorClose");
}

void CamouflageHud::ClearContents() {
    clock->ClearContents();
    itemList->ClearContents();
    for (const Ref<SceneObject>& layer : {messagesTransform, titlesTransform}) {
        for (const Ref<SceneObject>& child : layer->GetChildren())
            Destroy(child);
    }
    // Leaves `isHudOpened` false, so the next PlayHudOpen is not turned away.
    SetHudClosed();
}

Ref<CamouflageItemsToFindMessage> CamouflageHud::ShowItemsToFindMessage(int value, float showTime,
                                                                        Action<> onComplete) {
    // The cover still says to get ready as it opens on the search: nothing is spotted yet.
    IfPresent::SetText(bottomCoverText, ReadyWords);
    const auto message =
        Instantiate<CamouflageItemsToFindMessage>(ItemsToFindMessageTemplate, messagesTransform);
    message->SetCurrentValue(value);
    message->showTime = showTime;
    message->animateOutDelay = ItemsToFindLeaveDelay;
    // `onComplete` runs when the message starts to leave, not when it has gone, so what follows
    // can overlap its exit.
    message->OnAnimateOutStart = std::move(onComplete);
    message->AnimateIn(0);
    return message;
}

void CamouflageHud::ShowDragonMessage(float showTime) {
    // The words change before the cover slides over, so it arrives already showing them. If the
    // HUD is closed already, the words still change but there is no slide or sound.
    IfPresent::SetText(bottomCoverText, DragonWords);
    PlayHudClose();
    const auto message =
        Instantiate<CamouflageStartFindDragonMessage>(FindDragonMessageTemplate, messagesTransform);
    message->showTime = showTime;
    message->animateOutDelay = DragonMessageLeaveDelay;
    message->AnimateIn(DragonMessageDelay);
}

// Destroys the message outright, with no exit animation, and does nothing when none is showing.
void CamouflageHud::DismissDragonMessage() {
    if (!messagesTransform)
        return;
    for (const Ref<CamouflageStartFindDragonMessage>& finding :
         messagesTransform->GetComponentsInChildren<CamouflageStartFindDragonMessage>())
        Destroy(finding->GetObject());
}

Ref<CamouflageDragonFoundMessage> CamouflageHud::ShowDragonFoundMessage(float showTime,
                                                                        Action<> onComplete) {
    IfPresent::SetText(bottomCoverText, DragonFoundWords);
    // Finding the eye early can leave the earlier message up, so it is removed before this one
    // takes the same layer.
    DismissDragonMessage();
    const auto message =
        Instantiate<CamouflageDragonFoundMessage>(DragonFoundMessageTemplate, messagesTransform);
    message->showTime = showTime;
    message->animateOutDelay = DragonMessageLeaveDelay;
    // Unlike the message for the items to find, this one calls back only once its exit is
    // complete.
    message->onAnimateOutComplete = std::move(onComplete);
    // Done before AnimateIn, so the entrance starts with the shifted place already set.
    KeepClearOfFoundEye(*message);
    message->AnimateIn(0);
    return message;
}

// Moves the message up or down by just enough to uncover the eye, and leaves x alone. The panel's
// bounds are compared directly with the eye's pixels, so both must be in screen units.
void CamouflageHud::KeepClearOfFoundEye(CamouflageDragonFoundMessage& message) {
    const std::optional<Rect> eye = FoundEyeOnScreen();
    const Ref<SceneObject> container = message.containerTransform;
    if (!eye || !container || !container->GetRect() || !container->GetParent())
        return;
    const Bounds panel = RectTransformExtensions::GetBounds(container->GetRect());
    const float gap = FoundEyeGap;
    // Any one of these being true means that the panel is at least the gap away on that side, and
    // it stays where it is.
    if (panel.Max().x + gap <= eye->x || panel.Min().x - gap >= eye->XMax() ||
        panel.Max().y + gap <= eye->y || panel.Min().y - gap >= eye->YMax())
        return;
    // Above the eye where there is room under the HUD's top row, and below it where not.
    const float up = eye->YMax() + gap - panel.Min().y;
    // With an eye from 500 to 560, a panel from 480 to 580 and a screen 1080 high, `up` is 96,
    // `down` is -96 and the room above is 864 - 580 = 284, so the panel rises to 576, 16 above the
    // eye. With eye and panel both 260 higher, only 24 is left above, and the panel goes down
    // instead.
    const float down = eye->y - gap - panel.Max().y;
    const float roomAbove = Screen::GetHeight() * BelowTopRow - panel.Max().y;
    const float pixels = up <= roomAbove ? up : down;
    // The shift is in pixels but the position is local, so it is divided by the parent's scale: 96
    // pixels at a scale of 1.5 is 64 units. A scale of zero or less cannot be converted.
    const float scale = container->GetParent()->GetWorldScale().y;
    if (scale <= 0)
        return;
    container->SetLocalPosition(container->GetLocalPosition() + Vector3{0, pixels / scale, 0});
    // The stored origin moves by the same amount, so it still agrees with the container's place.
    message.originPosition += Vector3{0, pixels / scale, 0};
}

// Builds the message without starting it, for callers that animate it themselves;
// ShowObjectivesInfoMessage is the one that also brings it in.
Ref<ObjectivesRangeInfoMessage> CamouflageHud::MakeObjectivesInfoMessage() {
    const auto message =
        Instantiate<ObjectivesRangeInfoMessage>(ObjectivesInfoMessageTemplate, messagesTransform);
    message->SetInfoText(SharedStrings::OBJECTIVES_INFO);
    const Ref<CamouflageGameManager> manager = CamouflageGameManager::Instance();
    // ObjectiveLabels throws for fewer than three rows, so such a level keeps the labels that the
    // template came with.
    if (manager && manager->levelData.resultRewards.size() >= 3)
        message->SetValueLabels(ObjectiveLabels(manager->levelData));
    // Cleared last, so that filling in the text and labels does not leave the message marked as
    // changed.
    message->hasChanged = false;
    return message;
}

Ref<ObjectivesRangeInfoMessage> CamouflageHud::ShowObjectivesInfoMessage(float startDelay) {
    const auto message = MakeObjectivesInfoMessage();
    message->AnimateIn(startDelay);
    return message;
}

Ref<TitleScreen> CamouflageHud::MakeTitleScreen() {
    return Instantiate<TitleScreen>(TitleScreenTemplate, titlesTransform);
}

Ref<TitleScreen> CamouflageHud::ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                                                Action<> onAnimateOutCompleted) {
    const auto title = MakeTitleScreen();
    // The two callbacks mark different moments, the start of the exit and the close, and both are
    // in place before the entrance begins.
    title->onAmimateOutStarted = std::move(onAnimateOutStarted);
    title->onClosed = std::move(onAnimateOutCompleted);
    title->AnimateIn(startDelay);
    return title;
}

void CamouflageHud::OnEventHintPress() {
    const Ref<CamouflageGameManager> manager = CamouflageGameManager::Instance();
    if (!manager)
        return;
    // The cast gives nothing in any other state, so a press outside active play is ignored.
    if (const auto state = manager->GetCurrentState().As<CamouflageGameActiveState>())
        state->ShowHint();
}

void CamouflageHud::OnOptionsMenuPress() {
    if (const Ref<CamouflageGameManager> manager = CamouflageGameManager::Instance())
        manager->ShowOptionsMenu();
}

}
