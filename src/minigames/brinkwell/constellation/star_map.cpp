/*
 * Lays out the sheet of constellations to find, and moves it, its button and its enlarged pictures
 * on and off the screen. SetData builds the entries from templates found by constellation id, then
 * AnimateIn and AnimateOut run the slides. Tapping an entry lends its picture to a new preview,
 * which tells the entry when it closes so that the picture can return. Resting positions are read
 * in OnCreate, or in SetContent for a preview, and have to be read before anything moves.
 */
#include "minigames/brinkwell/constellation/star_map.h"

#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/brinkwell/base/hud_motion.h"
#include "minigames/brinkwell/constellation/hud.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationStarConstellationPreview,
             Engine::Behaviour,
             Fields(containerTransform, backgroundImage, scaleFactor, isInteractionEnabled))
LUM_DESCRIBE_ENUM(
    Brinkwell::ConstellationNavigation::ConstellationNavigationStarMapConstellation::AlignType,
    LEFT, RIGHT)
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationStarMapConstellation,
             Engine::Behaviour,
             Fields(ConstellationPreviewTemplate, starReferenceObject, starFigureObject,
                    contentObject, labelLeftObject, labelRightObject, isInteractionEnabled,
                    labelLeftTextField, labelRightTextField))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationStarMap, Engine::Behaviour,
             Fields(ConstellationEmptyTemplate, backgroundImage, panelTransform, contentTransform,
                    testInfoTextField, hemisphereTextField, seasonTextField, canvasGroup,
                    isInteractionEnabled),
             Methods(OnEventBackPress))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationStarMapButton,
             Dudu::DefaultButton, Fields(contentTransform))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationStarMapTimer,
             Brinkwell::BrinkwellCooldownRing)
LUM_DESCRIBE_RECORD(Brinkwell::ConstellationNavigation::StarMapTemplateItem, Fields(id, Template))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationTemplateManager,
             Engine::Behaviour, Fields(starMapConstellationTemplates))

namespace Brinkwell::ConstellationNavigation {
namespace {

using namespace Dudu;

constexpr float PreviewTilt = 4;
constexpr float PreviewBackgroundAlpha = 0.8f;
constexpr float MapBackgroundAlpha = 0.8f;
constexpr float MapStartWidth = 0.8f;
constexpr float MapEndWidth = 0.75f;
constexpr char FigureLabelName[] = "label";

float ScreenHeight() {
    return Screen::GetSize().y;
}

}

// Has to run before AnimateIn, which moves imageObject, and AnimateOut, which sends it back to
// originPosition. The container goes to the picture's place before the picture becomes its child;
// the other way round, moving the container would carry the picture along.
void ConstellationNavigationStarConstellationPreview::SetContent(const Ref<SceneObject>& picture) {
    imageObject = picture;
    containerTransform->SetPosition(picture->GetPosition());
    originPosition = picture->GetPosition();
    picture->SetParent(containerTransform, true);
}

void ConstellationNavigationStarConstellationPreview::AnimateIn() {
    backgroundImage->SetAlpha(0);
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>()->GetRootCanvas();
    const Vector2 screen = Screen::GetSize();
    const Ref<Camera> camera = canvas->GetViewCamera();
    // The middle of the screen in the canvas's space: a canvas with a camera needs a world point
    // at its plane distance, while without one pixels serve as they are, so a 1920 by 1080 screen
    // gives (960, 540).
    Vector3 target =
        camera
            ? camera->ScreenToWorldPoint({screen.x / 2, screen.y / 2, canvas->GetPlaneDistance()})
            : Vector3(screen.x / 2, screen.y / 2, 0);
    target.z = imageObject->GetPosition().z;
    const auto group = MakeGroup(
        {MakeMotion<RotationMotion>({.duration = 0.4f}, Quaternion::Euler(0, 0, PreviewTilt),
                                    containerTransform, true),
         MakeMotion<ScaleMotion>({.duration = 0.8f, .ease = Back::easeOut},
                                 Vector3::One * scaleFactor, containerTransform),
         MakeMotion<PositionMotion>({.duration = 0.4f}, target, imageObject),
         MakeMotion<AlphaImageMotion>({.duration = 0.8f}, PreviewBackgroundAlpha,
                                      backgroundImage)});
    MotionsOf(*this)->Add(group);
    Whoosh(*this, "whooshIn");
}

// Goes back to size 1, no tilt, the old position and a clear background. Turning
// isInteractionEnabled off makes OnPointerClick ignore further taps, so the closing is not started
// twice. The group still takes the pointer, to keep taps during the closing from reaching what
// lies beneath.
void ConstellationNavigationStarConstellationPreview::AnimateOut() {
    isInteractionEnabled = false;
    const Ref<CanvasGroup> group = GetOrAddComponent<CanvasGroup>();
    group->SetInteractable(false);
    group->SetTakesPointer(true);
    const auto motion = MakeGroup(
        {MakeMotion<ScaleMotion>({.duration = 0.3f}, Vector3::One, containerTransform),
         MakeMotion<PositionMotion>({.duration = 0.3f}, originPosition, imageObject),
         MakeMotion<RotationMotion>({.duration = 0.2f}, Quaternion(), containerTransform, true),
         MakeMotion<AlphaImageMotion>({.duration = 0.5f}, 0.0f, backgroundImage)});
    motion->onComplete = {this, &ConstellationNavigationStarConstellationPreview::Close};
    MotionsOf(*this)->Add(motion);
    Whoosh(*this, "whooshOut");
}

// The callback comes before Destroy because the picture still hangs under containerTransform;
// OnPreviewClosed moves it back to its entry first, and it would otherwise go with the preview.
void ConstellationNavigationStarConstellationPreview::Close() {
    if (onClose)
        onClose();
    Destroy(GetObject());
}

void ConstellationNavigationStarConstellationPreview::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        AnimateOut();
}

void ConstellationNavigationStarConstellationPreview::Pause() {
    SetEnabled(false);
    MotionsOf(*this)->Pause();
}

void ConstellationNavigationStarConstellationPreview::Resume() {
    SetEnabled(true);
    MotionsOf(*this)->Resume();
}

void ConstellationNavigationStarMapConstellation::SetAlignmentType(AlignType value) {
    labelLeftObject->SetActive(value == AlignType::LEFT);
    labelRightObject->SetActive(value == AlignType::RIGHT);
}

void ConstellationNavigationStarMapConstellation::SetIsCompleted(bool value) {
    starFigureObject->SetActive(value);
    starReferenceObject->SetActive(!value);
}

Ref<SceneObject> ConstellationNavigationStarMapConstellation::FigureLabel() const {
    return starFigureObject->FindChild(FigureLabelName);
}

// Lends contentObject itself to the preview, not a copy, so the entry is without its picture until
// OnPreviewClosed. SetContent goes before AnimateIn, which works on the picture. The figure's
// name, if it has one, is hidden while the picture is enlarged.
void ConstellationNavigationStarMapConstellation::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    const Ref<ConstellationNavigationHud> hud = FindComponent<ConstellationNavigationHud>();
    const auto preview = Instantiate<ConstellationNavigationStarConstellationPreview>(
        ConstellationPreviewTemplate, hud->contentsTransform);
    preview->SetContent(contentObject);
    preview->AnimateIn();
    if (const Ref<SceneObject> label = FigureLabel())
        label->SetActive(false);
    preview->onClose = {this, &ConstellationNavigationStarMapConstellation::OnPreviewClosed};
}

void ConstellationNavigationStarMapConstellation::OnPreviewClosed() {
    contentObject->SetParent(GetObject(), true);
    if (const Ref<SceneObject> label = FigureLabel())
        label->SetActive(true);
    contentObject->SetAsFirstSibling();
}

std::string ConstellationNavigationStarMap::TestNumber(int playNum) {
    return fmt::format("#{:06}", playNum + GameConstants::TEST_NUM_OFFSET);
}

void ConstellationNavigationStarMap::OnCreate() {
    panelOriginPosition = panelTransform->GetAnchoredPosition();
}

void ConstellationNavigationStarMap::SetData(
    int playNum, Hemisphere hemisphere, Season season,
    const std::vector<ConstellationNavigationConstellationSessionData>& constellations) {
    testInfoTextField->SetText(TestNumber(playNum));
    hemisphereTextField->SetText(
        Strings::ToUpper(ConstellationNavigationUtils::GetHemisphereName(hemisphere)));
    seasonTextField->SetText(Strings::ToUpper(ConstellationNavigationUtils::GetSeasonName(season)));
    contentTransform->DestroyChildren();
    const Ref<ConstellationNavigationTemplateManager> templates =
        ConstellationNavigationTemplateManager::Instance();
    for (int index = 0; index < int(constellations.size()); ++index) {
        const auto entry = Instantiate<ConstellationNavigationStarMapConstellation>(
            templates->GetStarMapConstellationTemplate(constellations[index].id), contentTransform);
        using Align = ConstellationNavigationStarMapConstellation::AlignType;
        entry->SetAlignmentType(index % 2 == 0 ? Align::LEFT : Align::RIGHT);
        entry->SetIsCompleted(constellations[index].isComplete);
    }
    // Fills the rest of the sheet with empty entries. If the maximum were 5, three constellations
    // would leave two to fill; with as many constellations as the maximum, or more, the loop does
    // nothing.
    for (int index = int(constellations.size()); index < GameConstants::CONSTELLATION_MAX_NUM;
         ++index)
        Instantiate(ConstellationEmptyTemplate, contentTransform);
}

// Sets the starting state at once, so that it holds during startDelay: map and background are
// transparent, and the panel waits a screen height below its place. The widening ends at 0.45 s
// (0.15 delay plus 0.3), before the 0.6 s slide is over. No motion here raises canvasGroup's
// alpha; the group is handed to SlideInStart.
void ConstellationNavigationStarMap::AnimateIn(float startDelay, Action<> onComplete) {
    canvasGroup->SetAlpha(0);
    backgroundImage->SetAlpha(0);
    panelTransform->SetAnchoredPosition(panelOriginPosition - Vector2(0, ScreenHeight()));
    panelTransform->GetObject()->SetLocalScale({MapStartWidth, 1, 1});
    const auto group = MakeGroup(
        {MakeMotion<ScaleMotion>({.duration = 0.3f, .startDelay = 0.15f}, Vector3::One,
                                 panelTransform->GetObject()),
         Slide(panelTransform, panelOriginPosition, 0.6f, 0, Back::easeOut),
         MakeMotion<AlphaImageMotion>({.duration = 0.5f}, MapBackgroundAlpha, backgroundImage)});
    group->startDelay = startDelay;
    group->onStart = SlideInStart(*this, canvasGroup, onAnimateInStarted);
    group->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(group);
}

// The flag is tested here and not in AnimateOut, so a repeated back press does nothing once the
// map is leaving, while a direct call of AnimateOut goes ahead.
void ConstellationNavigationStarMap::OnEventBackPress() {
    if (isInteractionEnabled)
        AnimateOut();
}

// The panel drops a screen height and is switched off after its 0.35 s, while the background goes
// on fading until 0.5 s. When the group ends, the caller's onComplete, which may be empty, runs
// before the map destroys itself.
void ConstellationNavigationStarMap::AnimateOut(Action<> onComplete) {
    isInteractionEnabled = false;
    canvasGroup->SetInteractable(false);
    canvasGroup->SetTakesPointer(false);
    const Ref<SceneObject> panel = panelTransform->GetObject();
    const auto drop = Slide(panelTransform, panelOriginPosition - Vector2(0, ScreenHeight()), 0.35f,
                            0, Back::easeIn);
    drop->onComplete = {panel, [panel] { panel->SetActive(false); }};
    const auto group =
        MakeGroup({MakeMotion<ScaleMotion>({.duration = 0.2f}, Vector3(MapEndWidth, 1, 1), panel),
                   drop, MakeMotion<AlphaImageMotion>({.duration = 0.5f}, 0.0f, backgroundImage)});
    group->onStart = SlideOutStart(*this, onAnimateOutStarted);
    group->onComplete = {this, [this, onComplete] {
                             if (onComplete)
                                 onComplete();
                             Destroy(GetObject());
                         }};
    // Drops motions still running from AnimateIn, which would pull the panel and the background
    // the other way. It has to come before Add, or the new group would be cleared as well.
    MotionsOf(*this)->Clear();
    MotionsOf(*this)->Add(group);
}

void ConstellationNavigationStarMap::Pause() {
    SetEnabled(false);
    MotionsOf(*this)->Pause();
}

void ConstellationNavigationStarMap::Resume() {
    SetEnabled(true);
    MotionsOf(*this)->Resume();
}

void ConstellationNavigationStarMapButton::OnCreate() {
    contentOriginPosition = contentTransform->GetAnchoredPosition();
}

// Slides from wherever the content stands, so there is movement to see only if the content was
// moved away before, as by SetAnimatedOut or AnimateOut.
void ConstellationNavigationStarMapButton::AnimateIn(float startDelay, Action<> onComplete) {
    const auto slide = Slide(contentTransform, contentOriginPosition, 0.5f, startDelay);
    slide->onStart = {this, [this] { Whoosh(*this, "whooshIn"); }};
    slide->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(slide);
}

// The target is SlideDistance below the resting place: with a resting y of 40, it is -260.
// Measuring from contentOriginPosition keeps repeated calls from pushing the button further down.
void ConstellationNavigationStarMapButton::AnimateOut(float startDelay, Action<> onComplete) {
    const auto slide = Slide(contentTransform, contentOriginPosition - Vector2(0, SlideDistance),
                             0.5f, startDelay);
    slide->onStart = {this, [this] { Whoosh(*this, "whooshOut"); }};
    slide->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(slide);
}

// Jumps to the resting place without a motion. A slide still under way is removed first, since it
// would go on writing the position and override the jump.
void ConstellationNavigationStarMapButton::SetAnimatedIn() {
    MotionsOf(*this)->Remove<UIPositionMotion>();
    contentTransform->SetAnchoredPosition(contentOriginPosition);
}

void ConstellationNavigationStarMapButton::SetAnimatedOut() {
    MotionsOf(*this)->Remove<UIPositionMotion>();
    contentTransform->SetAnchoredPosition(contentOriginPosition - Vector2(0, SlideDistance));
}

void ConstellationNavigationStarMapButton::Pause() {
    MotionsOf(*this)->Pause();
}

void ConstellationNavigationStarMapButton::Resume() {
    MotionsOf(*this)->Resume();
}

void ConstellationNavigationTemplateManager::OnDestroy() {
    ForgetInstance(this);
}

// The first item with the id is used, so a later duplicate has no effect. Throwing stops SetData
// at the id that lacks a template.
Ref<Template>
ConstellationNavigationTemplateManager::GetStarMapConstellationTemplate(int id) const {
    const auto found =
        std::ranges::find(starMapConstellationTemplates, id, &StarMapTemplateItem::id);
    if (found == starMapConstellationTemplates.end())
        throw std::runtime_error(fmt::format("The star map has no entry for constellation {}", id));
    return found->Template;
}

}
