/*
 * Runs the menu where a player picks the red or blue ball and dresses it with eyes, mouths and
 * other features. The saved player data is the shared state: a press loads it, changes it and
 * saves it, and the option grid is then either rebuilt from it or updated in place. Tabs choose
 * the feature shown, previews choose the ball, and option buttons put on an item and count its
 * use, which clears its new mark. Movement goes through a MotionManager on each animated
 * component, while small endless pulses and spins run in OnFrame. The panel's resting place is
 * recorded in OnCreate and must be known before either entrance or exit is played.
 */
#include "minigames/fennick/ball_customisation.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "minigames/fennick/balls.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/scene_environment.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/menus/panel_groups.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Fennick::SuperColliderBallCustomisationNewMessage, Engine::Behaviour,
             Fields(backgroundTransform, spinPosition, spinSpeed))
LUM_DESCRIBE(Fennick::SuperColliderBallCustomisationSelection, Engine::Behaviour,
             Fields(scalePosition, scaleSpeed, scaleMin, scaleMax, spinPosition, spinSpeed,
                    containerTransform, currentTransform))
LUM_DESCRIBE(Fennick::SuperColliderBallCustomisationCharacterMessage, Engine::Behaviour,
             Fields(canvasGroup, containerTransform, position, pulseSpeed, scaleMin, scaleMax,
                    currentTransform),
             Watched(isBouncing, isVisible))
LUM_DESCRIBE(Fennick::SuperColliderBallCustomisationCharacterPreview, Engine::Behaviour,
             Fields(ballType, ballCharacter, characterContainerTransform, selectionObject,
                    pickMeMessage, overlayImage))
LUM_DESCRIBE(Fennick::SuperColliderBallCustomisationMenuButton, Dudu::DefaultButton,
             Fields(featureType, shadowObject, currentCanvas, overlayImage, newMessage,
                    containerTransform, contentTransform),
             Watched(isSelected))
LUM_DESCRIBE(Fennick::SuperColliderBallCustomisationOptionButton, Dudu::DefaultButton,
             Fields(featureType, id, lockedObject, availableObject, selectedObject,
                    containerTransform, canvasGroup, contentTransforms, newMessage),
             Watched(isSelected))
LUM_DESCRIBE(Fennick::SuperColliderBallCustomisationMenu, Engine::Behaviour,
             Fields(OptionTemplate, redBallCharacterPreview, blueBallCharacterPreview, doneButton,
                    canvasGroup, backgroundImage, panelTransform, gridLayoutGroup,
                    optionContentsTransform),
             Watched(menuItems, optionItems, selectedFeatureItem, selectedCharacterPreview),
             Methods(OnEventEyesOptionPress, OnEventMouthsOptionPress, OnEventOtherOptionPress,
                     OnEventRedCharacterPress, OnEventBlueCharacterPress, OnEventClosePress))

namespace Fennick {
namespace {

using namespace Dudu;
namespace Extensions = Dudu::ComponentExtensions;

// How strongly the ball that is not selected is dimmed; the selected one has its overlay faded to
// 0.
constexpr float OverlayAlpha = 0.3f;
constexpr Vector3 RingHiddenScale{0.1f, 0.1f, 1};
// Added to the menu's own height, so that the panel travels well clear of the bottom edge.
constexpr float PanelExtraDrop = 200;
constexpr float BackdropAlpha = 0.8f;
constexpr float WhooshVolume = 0.3f;
constexpr float PickMeDelay = 0.5f;
constexpr float PickMeOutDelay = 0.5f;
/// The grid starts popping in this long after the menu's own entrance.
constexpr float OptionsAfterMenu = 0.3f;
// Seconds between one button's start and the next: the first starts at once, the fifth after 0.2.
constexpr float OptionStagger = 0.05f;

// Holds all that differs between a selected and an unselected tab. ApplyLook sets each of these
// values on every change, so neither look leaves traces of the other; a new difference belongs
// here and in both constants below.
struct TabLook {
    int sortingOrder;
    bool shadow;
    float containerX;
    float contentX;
    float overlayAlpha;
};
// The higher sorting order draws the selected tab over its neighbours, without a shadow and
// shifted by its offsets.
constexpr TabLook SelectedTab{60, false, 0, -10, 0};
constexpr TabLook UnselectedTab{10, true, -20, 5, 0.4f};

// Sets y to 0 as well, so it suits only rectangles that are anchored at that height.
void SetAnchoredX(const Ref<RectTransform>& rect, float x) {
    if (rect)
        rect->SetAnchoredPosition({x, 0});
}

/// Degrees, either way.
float RandomTilt(float from, float to) {
    return RandomUtil::GetDirection(Random::Range(from, to));
}

void Dress(Character& ball, const SuperColliderPlayerCharacterSettingsData& settings) {
    ball.SetEyesFeature(settings.eyes);
    ball.SetMouthFeature(settings.mouth);
    ball.SetOtherFeature(settings.other);
    // The layer comes after the features, so that it also covers any children they bring along.
    ball.SetChildrenToLayer(LayerName::UI);
}

}

void SuperColliderBallCustomisationNewMessage::OnFrame() {
    // In degrees, at spinSpeed degrees a second.
    spinPosition += spinSpeed * Time::Delta();
    if (backgroundTransform)
        backgroundTransform->SetLocalEulerAngles({0, 0, spinPosition});
}

// Without transforms set, the object itself is animated. OnFrame uses containerTransform unchecked
// and relies on this fallback.
void SuperColliderBallCustomisationSelection::OnCreate() {
    if (!currentTransform)
        currentTransform = GetObject();
    if (!containerTransform)
        containerTransform = currentTransform;
}

void SuperColliderBallCustomisationSelection::OnFrame() {
    scalePosition += scaleSpeed * Time::Delta();
    spinPosition += spinSpeed * Time::Delta();
    // The absolute cosine swings between 1 and 0, so the scale starts at scaleMax and dips to
    // scaleMin. From 1 to 1.2, a position of 0 gives 1.2, a third of pi gives 1.1 and half of pi
    // gives 1.
    const float scale = scaleMin + std::abs(std::cos(scalePosition)) * (scaleMax - scaleMin);
    containerTransform->SetLocalScale({scale, scale, 1});
    containerTransform->SetLocalEulerAngles({0, 0, spinPosition});
}

Ref<MotionManager> SuperColliderBallCustomisationCharacterMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void SuperColliderBallCustomisationCharacterMessage::OnCreate() {
    // Takes the flag from the scene, because SetVisible returns early when the flag already
    // matches and would otherwise leave the bubble in the wrong state.
    isVisible = Bubble()->IsActiveSelf();
}

Ref<SceneObject> SuperColliderBallCustomisationCharacterMessage::Bubble() const {
    return currentTransform ? currentTransform : GetObject();
}

// Pulses the container, whereas AnimateIn and AnimateOut scale the bubble. As long as these are
// two objects, the scales multiply instead of overwriting one another.
void SuperColliderBallCustomisationCharacterMessage::OnFrame() {
    if (!isBouncing || !containerTransform)
        return;
    position += pulseSpeed * Time::Delta();
    const float scale = scaleMin + std::abs(std::cos(position)) * (scaleMax - scaleMin);
    containerTransform->SetLocalScale({scale, scale, 1});
}

void SuperColliderBallCustomisationCharacterMessage::SetVisible(bool value) {
    if (value == isVisible)
        return;
    isVisible = value;
    Bubble()->SetActive(value);
}

// Springs the bubble up from a fifth of its size while it turns upright. It does not activate the
// bubble, so SetVisible(true) has to come first. Until the group starts, the bubble is
// transparent, and the pulse begins together with it.
void SuperColliderBallCustomisationCharacterMessage::AnimateIn(float startDelay) {
    const Ref<SceneObject> bubble = Bubble();
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    bubble->SetLocalScale({0.2f, 0.2f, 1});
    bubble->SetLocalEulerAngles({0, 0, RandomTilt(20, 30)});
    auto turn =
        MakeMotion<RotationMotion>({0.25f, Back::easeOut, 0.05f}, Vector3::Zero, bubble, true);
    auto grow = MakeMotion<ScaleMotion>({0.8f, Elastic::easeOut, startDelay}, 1.0f, bubble);
    const auto group = MakeGroup({turn, grow}, MotionTarget(Ref<Behaviour>(this)));
    group->startDelay = startDelay;
    group->onStart = {this, [this] {
                          if (canvasGroup)
                              canvasGroup->SetAlpha(1);
                          isBouncing = true;
                      }};
    Motions()->Add(group);
}

// The bubble goes on pulsing while it shrinks and is deactivated only at the end. It is left at a
// fifth of its size, which is also where AnimateIn starts from.
void SuperColliderBallCustomisationCharacterMessage::AnimateOut(float startDelay) {
    auto shrink = MakeMotion<ScaleMotion>({0.3f, Back::easeIn, startDelay}, 0.2f, Bubble());
    shrink->onComplete = {this, [this] {
                              isBouncing = false;
                              SetVisible(false);
                          }};
    Motions()->Add(shrink);
}

// Two things move here: the pulse in OnFrame, stopped by disabling the component, and the motions,
// which have their own manager and must be paused as well.
void SuperColliderBallCustomisationCharacterMessage::Pause() {
    SetEnabled(false);
    Motions()->Pause();
}

void SuperColliderBallCustomisationCharacterMessage::Resume() {
    SetEnabled(true);
    Motions()->Resume();
}

Ref<MotionManager> SuperColliderBallCustomisationCharacterPreview::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void SuperColliderBallCustomisationCharacterPreview::OnCreate() {
    if (overlayImage)
        overlayImage->SetAlpha(OverlayAlpha);
    // The ring starts inactive and small, the same state that SetSelected(false) leaves behind, so
    // the first selection can grow it from there.
    if (selectionObject) {
        selectionObject->SetActive(false);
        selectionObject->SetLocalScale(RingHiddenScale);
    }
    if (ballCharacter)
        ballCharacter->SetChildrenToLayer(LayerName::UI);
}

void SuperColliderBallCustomisationCharacterPreview::SetSelected(bool value, bool isAnimated) {
    const Ref<SceneObject> ring = selectionObject;
    // Drops a group still running on the ring. Otherwise a quick change from unselected to
    // selected could let the old group finish later and hide the ring that was just shown.
    if (ring)
        Motions()->Remove(MotionTarget(ring));
    const float overlay = value ? 0 : OverlayAlpha;
    const Vector3 ringScale = value ? Vector3::One : RingHiddenScale;
    // Goes straight to the end state, as the menu does in OnStart when it shows the saved choice
    // before anything has moved.
    if (!isAnimated) {
        if (overlayImage)
            overlayImage->SetAlpha(overlay);
        IfPresent::SetActive(ring, value);
        if (ring)
            ring->SetLocalScale(ringScale);
        return;
    }
    std::vector<MotionPtr> motions;
    if (overlayImage)
        motions.push_back(MakeMotion<AlphaImageMotion>({0.3f}, overlay, overlayImage));
    if (ring)
        motions.push_back(MakeMotion<ScaleMotion>(
            {0.3f, value ? IEase(Back::easeOut) : IEase(Back::easeIn)}, ringScale, ring));
    // The ring is the group's target, which is how the Remove above finds it on the next change.
    const auto group = MakeGroup(motions, MotionTarget(ring));
    // The ring has to be active while it moves: it is switched on before growing, but switched off
    // only once it has shrunk.
    if (value)
        group->onStart = {this, [ring] { IfPresent::SetActive(ring, true); }};
    else
        group->onComplete = {this, [ring] { IfPresent::SetActive(ring, false); }};
    Motions()->Add(group);
}

void SuperColliderBallCustomisationCharacterPreview::PlayBounceCharacter() {
    if (!characterContainerTransform)
        return;
    // Back to full size first, so that quick presses which cut into a running bounce do not build
    // up a wrong scale.
    characterContainerTransform->SetLocalScale(Vector3::One);
    Motions()->Add(MotionUtil::ScaleBounce(Random::Range(0.10f, 0.15f), 0.15f, 0.05f,
                                           characterContainerTransform));
}

// Passes the pause on to the message, which has motions and a pulse of its own.
void SuperColliderBallCustomisationCharacterPreview::Pause() {
    Motions()->Pause();
    if (pickMeMessage)
        pickMeMessage->Pause();
}

void SuperColliderBallCustomisationCharacterPreview::Resume() {
    Motions()->Resume();
    if (pickMeMessage)
        pickMeMessage->Resume();
}

void SuperColliderBallCustomisationMenuButton::OnCreate() {
    DefaultButton::OnCreate();
    // The look is applied directly, because SetSelected(false) does nothing when the flag is
    // already false and the tab would keep whatever look it was laid out with.
    ApplyLook(false);
    isSelected = false;
    SetNewMessageVisible(false);
}

void SuperColliderBallCustomisationMenuButton::SetSelected(bool value) {
    // Relies on the look and the flag agreeing, which OnCreate sets up.
    if (value == isSelected)
        return;
    isSelected = value;
    ApplyLook(value);
}

void SuperColliderBallCustomisationMenuButton::ApplyLook(bool selected) {
    const TabLook& look = selected ? SelectedTab : UnselectedTab;
    if (currentCanvas)
        currentCanvas->SetSortingOrder(look.sortingOrder);
    IfPresent::SetActive(shadowObject, look.shadow);
    SetAnchoredX(containerTransform, look.containerX);
    SetAnchoredX(contentTransform, look.contentX);
    if (overlayImage)
        overlayImage->SetColor(Color::Black.WithAlpha(look.overlayAlpha));
}

void SuperColliderBallCustomisationMenuButton::SetNewMessageVisible(bool value) {
    if (newMessage)
        newMessage->SetVisible(value);
}

Ref<MotionManager> SuperColliderBallCustomisationOptionButton::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void SuperColliderBallCustomisationOptionButton::OnCreate() {
    DefaultButton::OnCreate();
    IfPresent::SetActive(selectedObject, false);
    IfPresent::SetActive(lockedObject, false);
    HideNewMessage();
}

void SuperColliderBallCustomisationOptionButton::SetContent(CharacterFeatureType type,
                                                            const std::string& optionId) {
    // Stored before the early return, because the menu finds buttons by feature and id even when
    // no graphic could be placed.
    featureType = type;
    id = optionId;
    if (!SuperCollierTemplateManager::IsAvailable())
        return;
    const Ref<Template> graphic =
        SuperCollierTemplateManager::Instance()->GetCharacterFeatureOptionTemplate(type, optionId);
    // Each content transform gets its own copy of the graphic, so the item can appear in more than
    // one place on the button.
    for (const Ref<SceneObject>& content : contentTransforms) {
        if (content)
            Instantiate(graphic, content);
    }
}

// The three setters below come through here, each showing one look and hiding the other two, so no
// caller has to know which look came before.
void SuperColliderBallCustomisationOptionButton::ShowLooks(bool locked, bool available,
                                                           bool selected) {
    IfPresent::SetActive(lockedObject, locked);
    IfPresent::SetActive(availableObject, available);
    IfPresent::SetActive(selectedObject, selected);
}

void SuperColliderBallCustomisationOptionButton::SetIsAvailable() {
    isSelected = false;
    ShowLooks(false, true, false);
}

void SuperColliderBallCustomisationOptionButton::SetIsSelected() {
    isSelected = true;
    ShowLooks(false, false, true);
}

void SuperColliderBallCustomisationOptionButton::SetIsLocked() {
    ShowLooks(true, false, false);
}

void SuperColliderBallCustomisationOptionButton::ShowNewMessage() {
    if (newMessage)
        newMessage->SetVisible(true);
}

void SuperColliderBallCustomisationOptionButton::HideNewMessage() {
    if (newMessage)
        newMessage->SetVisible(false);
}

// Drops the button in from 1.4 times its size and a tilt of 5 to 10 degrees. It is transparent
// until its delay has passed, so buttons later in the stagger do not stand there oversized while
// they wait.
void SuperColliderBallCustomisationOptionButton::AnimateIn(float startDelay) {
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    const Ref<SceneObject> container = containerTransform ? containerTransform : GetObject();
    container->SetLocalEulerAngles({0, 0, RandomTilt(5, 10)});
    container->SetLocalScale({1.4f, 1.4f, 1});
    auto grow = MakeMotion<ScaleMotion>({0.3f, Bounce::easeOut}, 1.0f, container);
    auto turn = MakeMotion<RotationMotion>({0.3f}, Vector3::Zero, container, true);
    const auto group = MakeGroup({grow, turn}, MotionTarget(container));
    group->startDelay = startDelay;
    group->onStart = {this, [this] {
                          if (canvasGroup)
                              canvasGroup->SetAlpha(1);
                      }};
    Motions()->Add(group);
}

void SuperColliderBallCustomisationOptionButton::Pause() {
    Motions()->Pause();
}

void SuperColliderBallCustomisationOptionButton::Resume() {
    Motions()->Resume();
}

Ref<MotionManager> SuperColliderBallCustomisationMenu::Motions() {
    return GetOrAddComponent<MotionManager>();
}

// The game manager and its data must exist before the menu is used, as the reference is taken
// straight from them.
const SuperColliderDataAsset& SuperColliderBallCustomisationMenu::GameData() const {
    return *SuperColliderGameManager::Instance()->gameData;
}

Ref<SuperColliderBallCustomisationCharacterPreview>
SuperColliderBallCustomisationMenu::PreviewOf(CharacterBallType type) const {
    // Every type other than BLUE gives the red preview.
    return type == CharacterBallType::BLUE ? blueBallCharacterPreview : redBallCharacterPreview;
}

// An option is new when the player owns it but has a used count of 0. SetCharacterFeature adds a
// use, so wearing an item once is enough to take its mark away.
bool SuperColliderBallCustomisationMenu::HasNewOption(const SuperColliderPlayerData& player,
                                                      CharacterFeatureType type) const {
    for (const SuperColliderCharacterCustomisationData& option :
         GameData().characterCustomisationOptions) {
        if (option.featureType == type && player.HasCustomisationOption(option.id) &&
            player.GetCustomisationUsedCount(option.id) == 0)
            return true;
    }
    return false;
}

void SuperColliderBallCustomisationMenu::OnCreate() {
    // Recorded before AnimateIn shifts the panel. Both the entrance and the exit measure from this
    // point, so reading it later would take an offset position for the resting one.
    if (panelTransform)
        panelOriginPosition = panelTransform->GetAnchoredPosition();
    menuItems = GetComponentsInChildren<SuperColliderBallCustomisationMenuButton>();
    const SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    for (const CharacterBallType type : {CharacterBallType::RED, CharacterBallType::BLUE}) {
        const Ref<SuperColliderBallCustomisationCharacterPreview> preview = PreviewOf(type);
        if (preview && preview->ballCharacter)
            Dress(*preview->ballCharacter, player.GetCharacterCustomisationSettings(type));
    }
}

// Restores the saved ball and tab without animation or saving, then builds the grid. The tabs'
// marks are set here because each tab hides its own in OnCreate.
void SuperColliderBallCustomisationMenu::OnStart() {
    const SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    selectedCharacterPreview = PreviewOf(player.selectedCharacterType);
    if (selectedCharacterPreview)
        selectedCharacterPreview->SetSelected(true, false);
    for (const Ref<SuperColliderBallCustomisationMenuButton>& tab : menuItems) {
        if (tab->featureType == player.selectedFeatureType) {
            selectedFeatureItem = tab;
            tab->SetSelected(true);
        }
        tab->SetNewMessageVisible(HasNewOption(player, tab->featureType));
    }
    RefreshCustomisationOptions();
}

// Rebuilds the grid from the saved player, so callers must save a changed feature or ball before
// calling this. The layout is switched on again because PopInOptions turns it off.
void SuperColliderBallCustomisationMenu::RefreshCustomisationOptions() {
    if (gridLayoutGroup)
        gridLayoutGroup->SetEnabled(true);
    if (optionContentsTransform) {
        // Hidden at once, so that the grid lays out only the new buttons in this frame.
        for (const Ref<SceneObject>& child : optionContentsTransform->GetObject()->GetChildren()) {
            child->SetActive(false);
            Destroy(child);
        }
    }
    // Forgets the old buttons, which are on their way out, before new ones are added in the order
    // of the game's data.
    optionItems.clear();
    const SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    const CharacterFeatureType shown = player.selectedFeatureType;
    const std::string& worn =
        player.GetCharacterCustomisationSettings(player.selectedCharacterType).GetFeature(shown);
    for (const SuperColliderCharacterCustomisationData& option :
         GameData().characterCustomisationOptions) {
        if (option.featureType != shown)
            continue;
        const auto button = Instantiate<SuperColliderBallCustomisationOptionButton>(
            OptionTemplate,
            optionContentsTransform ? optionContentsTransform->GetObject() : GetObject());
        button->SetContent(option.featureType, option.id);
        // Only owned options get a click handler, so pressing a locked one changes nothing.
        if (player.HasCustomisationOption(option.id)) {
            if (option.id == worn)
                button->SetIsSelected();
            else
                button->SetIsAvailable();
            if (player.GetCustomisationUsedCount(option.id) == 0)
                button->ShowNewMessage();
            else
                button->HideNewMessage();
            // The feature and id are copied into the handler, which runs long after this loop's
            // option has gone.
            button->onClicked.Add(this, [this, type = option.featureType, id = option.id] {
                SetCharacterFeature(type, id);
            });
        } else {
            button->SetIsLocked();
        }
        optionItems.push_back(button);
    }
}

// Lays the new buttons out at once and pops them in after the delay. The two steps in between and
// after work on optionItems as it stands when they run, so the grid must have been refreshed
// beforehand.
void SuperColliderBallCustomisationMenu::AnimateInCustomisationOptions(float startDelay) {
    if (optionContentsTransform)
        Layout::Rebuild(optionContentsTransform->GetObject());
    StartRoutine(HideOptionsAtFrameEnd());
    Extensions::DelayCallback(this, startDelay,
                              {this, &SuperColliderBallCustomisationMenu::PopInOptions});
}

// Covers the wait before PopInOptions. Without it the buttons would stand in full view, vanish
// when their own entrance sets them transparent, and then pop in.
Routine SuperColliderBallCustomisationMenu::HideOptionsAtFrameEnd() {
    co_await EndOfFrame();
    for (const Ref<SuperColliderBallCustomisationOptionButton>& option : optionItems) {
        if (option && option->canvasGroup)
            option->canvasGroup->SetAlpha(0);
    }
}

void SuperColliderBallCustomisationMenu::PopInOptions() {
    // The grid is switched off so that it cannot move the buttons while they are scaled, turned
    // and reordered.
    if (gridLayoutGroup)
        gridLayoutGroup->SetEnabled(false);
    for (size_t i = 0; i < optionItems.size(); ++i) {
        if (!optionItems[i])
            continue;
        optionItems[i]->AnimateIn(float(i) * OptionStagger);
        // Brought to the front in turn, so a button that lands later lies over the earlier ones
        // while it is still oversized.
        optionItems[i]->SetToFront();
    }
}

void SuperColliderBallCustomisationMenu::SetVisible(bool value) {
    // The renderers are switched besides the canvas group's alpha. Inactive ones are included, so
    // that a part activated later comes up in the right state.
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

// Puts everything in its starting pose at once but keeps it hidden until the delay has passed and
// the group starts. A menu 1080 high starts 1280 below its place. With a start delay of 0.5, the
// options begin to pop in at 0.8 and the pick-me message is considered at 1.0.
void SuperColliderBallCustomisationMenu::AnimateIn(float startDelay, Action<> onComplete) {
    SetVisible(false);
    const float below = GetRect()->GetHeight() + PanelExtraDrop;
    if (panelTransform)
        panelTransform->SetAnchoredPosition(panelOriginPosition - Vector2{0, below});
    if (backgroundImage)
        backgroundImage->SetAlpha(0);
    AnimateInCustomisationOptions(startDelay + OptionsAfterMenu);
    std::vector<MotionPtr> motions;
    if (panelTransform)
        motions.push_back(MakeMotion<UIPositionMotion>({0.7f, Back::easeOut}, panelOriginPosition,
                                                       panelTransform));
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaImageMotion>({0.6f, Quadratic::easeOut, 0.2f},
                                                       BackdropAlpha, backgroundImage));
    Motions()->Add(PanelEntranceGroup(
        *this, motions, startDelay,
        {this,
         [this] {
             SetVisible(true);
             IfPresent::PlayAudio(*this, "whooshIn", WhooshVolume);
             Extensions::DelayCallback(
                 this, PickMeDelay, {this, &SuperColliderBallCustomisationMenu::ShowPickMeMessage});
             if (onAnimateInStarted)
                 onAnimateInStarted();
         }},
        std::move(onComplete)));
}

// Shows the hint on the blue ball unless it has already been answered. The saved flag is set when
// blue is pressed, not here, so a player who leaves without pressing it meets the hint again.
void SuperColliderBallCustomisationMenu::ShowPickMeMessage() {
    if (SuperColliderUtils::GetPlayer().HasMessageShown(
            PlayerMessageNames::SELECT_BALL_CUSTOMISE_MESSAGE))
        return;
    if (!blueBallCharacterPreview || !blueBallCharacterPreview->pickMeMessage)
        return;
    // Activated before AnimateIn, which only animates a bubble that is already active.
    blueBallCharacterPreview->pickMeMessage->SetVisible(true);
    blueBallCharacterPreview->pickMeMessage->AnimateIn(0);
}

void SuperColliderBallCustomisationMenu::AnimateOut(float startDelay, Action<> onComplete) {
    // Input stops at once, even when the exit itself is delayed, so that no option or ball can be
    // pressed on the way out.
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
        canvasGroup->SetTakesPointer(false);
    }
    // Cancels a pending option entrance or pick-me message, which could otherwise start while the
    // panel is leaving.
    Extensions::StopAllDelayCallbacks(this);
    const float below = GetRect()->GetHeight() + PanelExtraDrop;
    std::vector<MotionPtr> motions;
    if (panelTransform)
        motions.push_back(MakeMotion<UIPositionMotion>(
            {0.5f, Back::easeIn}, panelOriginPosition - Vector2{0, below}, panelTransform));
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaImageMotion>({0.4f}, 0.0f, backgroundImage));
    Motions()->Add(PanelExitGroup(*this, motions, startDelay,
                                  {this,
                                   [this] {
                                       IfPresent::PlayAudio(*this, "whooshOut", WhooshVolume);
                                       if (onAnimateOutStarted)
                                           onAnimateOutStarted();
                                   }},
                                  std::move(onComplete), onClosed));
}

void SuperColliderBallCustomisationMenu::UnselectFeature() {
    if (selectedFeatureItem)
        selectedFeatureItem->SetSelected(false);
    selectedFeatureItem = {};
}

// Moves the selection to another tab and pops in its options. The order matters:
// RefreshCustomisationOptions reads the feature from the saved player, so saving after it would
// rebuild the old tab's grid.
void SuperColliderBallCustomisationMenu::SetSelectedFeature(CharacterFeatureType featureType) {
    UnselectFeature();
    for (const Ref<SuperColliderBallCustomisationMenuButton>& tab : menuItems) {
        if (tab->featureType == featureType) {
            selectedFeatureItem = tab;
            tab->SetSelected(true);
        }
    }
    SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    player.selectedFeatureType = featureType;
    SuperColliderUtils::SavePlayer(player);
    RefreshCustomisationOptions();
    AnimateInCustomisationOptions(0);
}

void SuperColliderBallCustomisationMenu::UnSelectCharacter() {
    if (selectedCharacterPreview)
        selectedCharacterPreview->SetSelected(false, true);
    selectedCharacterPreview = {};
}

// Makes this the ball that later option presses will dress. The grid is rebuilt because the other
// ball may wear a different item, but the options are shown without the pop-in that a change of
// tab plays.
void SuperColliderBallCustomisationMenu::SetSelectedCharacter(CharacterBallType ballType) {
    UnSelectCharacter();
    SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    player.selectedCharacterType = ballType;
    SuperColliderUtils::SavePlayer(player);
    selectedCharacterPreview = PreviewOf(ballType);
    if (selectedCharacterPreview)
        selectedCharacterPreview->SetSelected(true, true);
    RefreshCustomisationOptions();
}

void SuperColliderBallCustomisationMenu::OnEventBlueCharacterPress() {
    const Ref<SuperColliderBallCustomisationCharacterPreview> blue = blueBallCharacterPreview;
    // Handled once: the reference is cleared below, so later presses go straight to the selection.
    if (blue && blue->pickMeMessage) {
        SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
        player.SetMessageShown(PlayerMessageNames::SELECT_BALL_CUSTOMISE_MESSAGE);
        // Saved before SetSelectedCharacter loads its own copy of the player. Saving this older
        // copy afterwards would undo the new selection.
        SuperColliderUtils::SavePlayer(player);
        blue->pickMeMessage->AnimateOut(PickMeOutDelay);
        blue->pickMeMessage = {};
    }
    SetSelectedCharacter(CharacterBallType::BLUE);
}

// Puts an item on the selected ball and updates the grid in place, without a rebuild, so the
// buttons keep their positions and any running motions.
void SuperColliderBallCustomisationMenu::SetCharacterFeature(CharacterFeatureType featureType,
                                                             const std::string& id) {
    SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    // A reference into the local player, so the change made through it below is part of what
    // SavePlayer stores at the end.
    SuperColliderPlayerCharacterSettingsData& settings =
        player.GetCharacterCustomisationSettings(player.selectedCharacterType);
    const std::string worn = settings.GetFeature(featureType);
    for (const Ref<SuperColliderBallCustomisationOptionButton>& option : optionItems) {
        if (!option || option->featureType != featureType)
            continue;
        // The worn item is released before the new one is marked. When the player presses the item
        // already worn, both tests match the same button and it ends up selected.
        if (option->id == worn)
            option->SetIsAvailable();
        if (option->id == id) {
            option->SetIsSelected();
            option->HideNewMessage();
        }
    }
    settings.SetFeature(featureType, id);
    if (selectedCharacterPreview) {
        if (const Ref<Character> ball = selectedCharacterPreview->ballCharacter) {
            ball->SetFeature(featureType, id);
            // Applied again after each change, because a new feature's graphics may not be on the
            // UI layer yet.
            ball->SetChildrenToLayer(LayerName::UI);
        }
        selectedCharacterPreview->PlayBounceCharacter();
    }
    // Counted before the tabs are checked, since HasNewOption looks at this local copy. If this
    // was the last unused item of its feature, the tab's mark goes away with the same press.
    player.AddCustomisationUsedCount(id, 1);
    for (const Ref<SuperColliderBallCustomisationMenuButton>& tab : menuItems) {
        if (tab->featureType == featureType)
            tab->SetNewMessageVisible(HasNewOption(player, featureType));
    }
    // Saved once at the end, so that the new feature and its used count are stored together.
    SuperColliderUtils::SavePlayer(player);
}

void SuperColliderBallCustomisationMenu::Pause() {
    SetEnabled(false);
    Motions()->Pause();
}

void SuperColliderBallCustomisationMenu::Resume() {
    SetEnabled(true);
    Motions()->Resume();
}

}
