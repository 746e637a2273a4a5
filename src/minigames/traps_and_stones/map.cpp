/*
 * Runs the letter stones of a level's map, the word areas that group them and the scroll from one
 * area to the next. A stone has one state at a time, swapped through its state slot; the state's
 * Startup sets the flags and colours that go with it. While a stone is available, its state checks
 * the input each frame and reports a press to the stone, which tells its own listeners and then
 * the game manager. Tints run through the stone's motion manager, where a new one replaces the one
 * in progress.
 */
#include "minigames/traps_and_stones/map.h"

#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/paths/spline_followers.h"
#include "minigames/traps_and_stones/game_manager.h"

LUM_DESCRIBE(TrapsAndStones::MapLetterStoneState, Engine::Behaviour)
LUM_DESCRIBE(TrapsAndStones::MapLetterStoneAvailableState, TrapsAndStones::MapLetterStoneState)
LUM_DESCRIBE(TrapsAndStones::MapLetterStoneUsedState, TrapsAndStones::MapLetterStoneState)
LUM_DESCRIBE(TrapsAndStones::MapLetterStoneDisabledState, TrapsAndStones::MapLetterStoneState,
             Watched(isAnimated))
LUM_DESCRIBE(TrapsAndStones::MapLetterStoneBreakState, TrapsAndStones::MapLetterStoneState,
             Watched(passedTime, waitTime, isCompleted))
LUM_DESCRIBE(TrapsAndStones::MapLetterStoneResetState, TrapsAndStones::MapLetterStoneState)
LUM_DESCRIBE(TrapsAndStones::MapLetterStone, Engine::Behaviour,
             Fields(onPressed, highlightedBackgroundColor, highlightedInnerColor,
                    highlightedDetailColor, enabledBackgroundColor, enabledInnerColor,
                    enabledDetailColor, defaultBackgroundColor, defaultInnerColor, defaultFontColor,
                    defaultDetailColor, highlightFontColor, enabledFontColor, defaultSpriteShape,
                    selectedSpriteShape, backgroundSpriteShapeRenderer, innerSpriteShapeRenderer,
                    detailSpriteRenderers, connectedLetters, labelTextField, currentCollider),
             Watched(isInteractionEnabled, isAvailable, isUsed))
LUM_DESCRIBE(TrapsAndStones::MapWordArea, Engine::Behaviour,
             Fields(word, clueType, clueMessages, index, startLetters, startZoneTransform,
                    endZoneTransform))
LUM_DESCRIBE(TrapsAndStones::Map, Engine::Behaviour,
             Fields(contentTransform, wordAreas, positionOffset), Methods(RefreshContents))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsMapBackground, Engine::Behaviour, Fields(followPath))

namespace TrapsAndStones {
namespace {

constexpr float EnableSeconds = 0.3f;
constexpr float UseSeconds = 0.1f;
constexpr float DisableSeconds = 1;
constexpr float RayLength = 100;
constexpr float BreakWaitMin = 0.5f;
constexpr float BreakWaitMax = 1.0f;
constexpr float ScrollUnitsPerSecond = 10;
constexpr float LongestScroll = 2;

// Needs two passes, because world renderers and UI graphics are looked up as separate types.
void ShowRenderers(SceneObject& object, bool value) {
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>())
        renderer->SetEnabled(value);
    for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>())
        graphic->SetEnabled(value);
}

}

// The states use letterStone unchecked, so a subclass that overrides OnCreate must call this one,
// as the break state does.
void MapLetterStoneState::OnCreate() {
    letterStone = GetComponent<MapLetterStone>();
}

// Leaves isInteractionEnabled alone: a stone that is offered still ignores taps until its word
// area or a caller switches interaction on.
void MapLetterStoneAvailableState::Startup() {
    letterStone->isAvailable = true;
    MapLetterStone& stone = *letterStone;
    stone.TransitionTintTo(stone.enabledBackgroundColor, stone.enabledInnerColor,
                           stone.enabledFontColor, stone.enabledDetailColor, EnableSeconds);
}

void MapLetterStoneAvailableState::OnFrame() {
    if (IsPressed() && letterStone->isInteractionEnabled)
        letterStone->ReportPress();
}

// While there are touches the mouse is not asked, so a tap that also arrives as a mouse press is
// judged once. Only a touch that begins in this frame counts; a finger held down or sliding onto
// the stone does not press it.
bool MapLetterStoneAvailableState::IsPressed() const {
    const std::span<const Touch> touches = Input::GetTouches();
    if (!touches.empty()) {
        return std::ranges::any_of(touches, [this](const Touch& touch) {
            return touch.phase == TouchPhase::Began && letterStone->HitsScreenPoint(touch.position);
        });
    }
    return Input::WasPressed(MouseButton::Primary) &&
           letterStone->HitsScreenPoint(Input::GetMousePosition());
}

// The disabled state brings back the default colours, but neither this flag nor the sprite set
// here.
void MapLetterStoneUsedState::Startup() {
    MapLetterStone& stone = *letterStone;
    stone.isUsed = true;
    if (stone.backgroundSpriteShapeRenderer && stone.selectedSpriteShape)
        stone.backgroundSpriteShapeRenderer->SetSprite(stone.selectedSpriteShape);
    stone.TransitionTintTo(stone.highlightedBackgroundColor, stone.highlightedInnerColor,
                           stone.highlightFontColor, stone.highlightedDetailColor, UseSeconds);
}

void MapLetterStoneDisabledState::Startup() {
    MapLetterStone& stone = *letterStone;
    stone.isAvailable = false;
    // Relies on isAnimated having been filled in by the setup call in SetDisabledState before
    // Startup runs.
    if (isAnimated) {
        stone.TransitionTintTo(stone.defaultBackgroundColor, stone.defaultInnerColor,
                               stone.defaultFontColor, stone.defaultDetailColor, DisableSeconds);
    } else {
        stone.SetTintTo(stone.defaultBackgroundColor, stone.defaultInnerColor,
                        stone.defaultFontColor, stone.defaultDetailColor);
    }
}

void MapLetterStoneBreakState::OnCreate() {
    MapLetterStoneState::OnCreate();
    // Replaces the default wait with a random one between half a second and a second, so stones
    // that break together need not vanish in the same frame.
    waitTime = Random::Range(BreakWaitMin, BreakWaitMax);
}

// With a wait of 0.7 and frames of 0.25 seconds, the time reaches 0.25, 0.5 and 0.75, so the stone
// vanishes on the third frame.
void MapLetterStoneBreakState::OnFrame() {
    if (isCompleted)
        return;
    passedTime += Time::Delta();
    if (passedTime < waitTime)
        return;
    // Set before the callback, so that onComplete runs once even if this component still gets
    // frames afterwards.
    isCompleted = true;
    // Hides the stone but keeps its object and collider, which lets the reset state show it again.
    letterStone->SetRendersEnabled(false);
    onComplete();
}

void MapLetterStoneResetState::Startup() {
    letterStone->SetRendersEnabled(true);
}

void MapLetterStoneResetState::OnFrame() {
    // If another state has taken over before this frame, RemoveState would remove that one
    // instead.
    if (letterStone->IsCurrentState(this))
        letterStone->RemoveState();
}

void MapLetterStone::OnCreate() {
    m_DetailColor = defaultDetailColor;
    SetTintTo(defaultBackgroundColor, defaultInnerColor, defaultFontColor, defaultDetailColor);
}

void MapLetterStone::SetAvailableState() {
    m_State.Set<MapLetterStoneAvailableState>(*this);
}

void MapLetterStone::SetUsedState() {
    m_State.Set<MapLetterStoneUsedState>(*this);
}

void MapLetterStone::SetDisabledState(bool isAnimated) {
    m_State.Set<MapLetterStoneDisabledState>(
        *this, [isAnimated](MapLetterStoneDisabledState& state) { state.isAnimated = isAnimated; });
}

void MapLetterStone::SetBreakState(Action<> onComplete) {
    m_State.Set<MapLetterStoneBreakState>(
        *this, [&onComplete](MapLetterStoneBreakState& state) { state.onComplete = onComplete; });
}

void MapLetterStone::SetResetState(Action<>) {
    m_State.Set<MapLetterStoneResetState>(*this);
}

void MapLetterStone::SetRendersEnabled(bool value) {
    ShowRenderers(*GetObject(), value);
}

void MapLetterStone::SetColliderEnabled(bool value) {
    currentCollider->SetEnabled(value);
}

// The background, inner and label parts are optional, but the entries of detailSpriteRenderers
// must be set. The detail colour is also kept in a field, so that a later cross-fade knows where
// to start even when the stone has no detail renderers.
void MapLetterStone::WriteColors(Color background, Color inner, Color font, Color detail) {
    if (backgroundSpriteShapeRenderer)
        backgroundSpriteShapeRenderer->SetColor(background);
    if (innerSpriteShapeRenderer)
        innerSpriteShapeRenderer->SetColor(inner);
    m_DetailColor = detail;
    for (const Ref<SpriteRenderer>& renderer : detailSpriteRenderers)
        renderer->SetColor(detail);
    if (labelTextField)
        labelTextField->SetColor(font);
}

void MapLetterStone::SetTintTo(Color backgroundColor, Color innerColor, Color fontColor,
                               Color detailColor) {
    WriteColors(backgroundColor, innerColor, fontColor, detailColor);
    // A cross-fade left running would overwrite these colours on its next step.
    GetComponent<Dudu::MotionManager>()->Remove(Dudu::MotionTarget(Ref<MapLetterStone>(this)));
}

Color MapLetterStone::DetailColor() const {
    return m_DetailColor;
}

// Fades background, inner, detail and font together over one duration, each from its present
// colour. A part that is missing starts from a default Color, which does no harm because
// WriteColors skips that part.
void MapLetterStone::TransitionTintTo(Color backgroundColor, Color innerColor, Color fontColor,
                                      Color detailColor, float duration) {
    using namespace Dudu;
    const auto background = MakeMotion<ColorMotion>({duration});
    background->SetParameters(
        backgroundSpriteShapeRenderer ? backgroundSpriteShapeRenderer->GetColor() : Color(),
        backgroundColor);
    const auto inner = MakeMotion<ColorMotion>({duration});
    inner->SetParameters(innerSpriteShapeRenderer ? innerSpriteShapeRenderer->GetColor() : Color(),
                         innerColor);
    const auto detail = MakeMotion<ColorMotion>({duration});
    detail->SetParameters(DetailColor(), detailColor);
    const auto font = MakeMotion<ColorMotion>({duration});
    font->SetParameters(labelTextField ? labelTextField->GetColor() : Color(), fontColor);
    // Weakly: each motion holds this call, so a strong hold on the motions would keep all four.
    const auto apply = [this, background = std::weak_ptr(background), inner = std::weak_ptr(inner),
                        detail = std::weak_ptr(detail), font = std::weak_ptr(font)](Color) {
        const auto b = background.lock(), i = inner.lock(), d = detail.lock(), f = font.lock();
        if (b && i && d && f)
            WriteColors(b->currentValue, i->currentValue, f->currentValue, d->currentValue);
    };
    // Each motion's step writes all four colours. The earlier calls may mix new and old values,
    // but after the last of the four the stone shows one matching set.
    for (const auto& motion : {background, inner, detail, font})
        motion->onApply.Add(this, apply);
    // The group is filed under the stone itself, the same target that SetTintTo uses to remove it.
    const auto group =
        MakeGroup({background, inner, detail, font}, MotionTarget(Ref<MapLetterStone>(this)));
    GetComponent<MotionManager>()->Add(group, true, true);
}

// Takes a single char, so "Stone" gives "S", and the label must begin with a single-byte letter.
// Unlike the tinting, this needs labelTextField to be set.
std::string MapLetterStone::CurrentText() const {
    const std::string& text = labelTextField->GetText();
    if (text.empty())
        throw std::runtime_error(
            fmt::format("The letter stone {} has no letter", GetObject()->GetPath()));
    return text.substr(0, 1);
}

bool MapLetterStone::HitsScreenPoint(Vector2 screenPoint) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !currentCollider)
        return false;
    Ray ray = camera->ScreenPointToRay(screenPoint);
    // Goes through the hits along the ray rather than taking the nearest, so a collider lying in
    // front does not block the stone. It also means that two overlapping stones can both answer
    // the same tap.
    for (const auto& hit : Physics2D::Pierce(ray)) {
        if (hit.collider == currentCollider && hit.distance <= RayLength)
            return true;
    }
    return false;
}

// The stone's own listeners hear of the press before the manager does. The check lets a stone work
// without a game manager, as Instance() is then not asked for.
void MapLetterStone::ReportPress() {
    onPressed();
    if (VavavARevozsGameManager::IsAvailable())
        VavavARevozsGameManager::Instance()->onLetterSelected(Ref<MapLetterStone>(this));
}

// Halts the tint only; the states that read input or count time have their own Pause.
void MapLetterStone::Pause() {
    GetComponent<Dudu::MotionManager>()->Pause();
}

void MapLetterStone::Resume() {
    GetComponent<Dudu::MotionManager>()->Resume();
}

std::vector<Ref<MapLetterStone>> MapWordArea::AllLetters() const {
    return GetComponentsInChildren<MapLetterStone>();
}

// The stones are looked up on each call, so newly added ones are included. A stone that is
// inactive at that moment keeps its old setting.
void MapWordArea::SetInteractionEnabled(bool value) {
    for (const Ref<MapLetterStone>& stone : AllLetters())
        stone->isInteractionEnabled = value;
}

void MapWordArea::DisableStoneLetters() {
    for (const Ref<MapLetterStone>& stone : AllLetters())
        stone->SetDisabledState(false);
}

// Halfway between the two zone markers: ends at x 2 and 10 give 6.
Vector3 MapWordArea::CenterPosition() const {
    return (endZoneTransform->GetPosition() + startZoneTransform->GetPosition()) / 2;
}

// Slides the content so that the world point `target` comes to rest at positionOffset.x. With an
// offset of 0 and a target at x 30 inside the content, the content goes to -30. Starting from 0
// that is 30 units, or 3 seconds at factor 1, cut to the limit of 2; factor 2 takes 1.5 seconds.
void Map::MoveTo(Vector3 target, float speedFactor, Action<> onComplete) {
    using namespace Dudu;
    const float local = positionOffset.x - contentTransform->InverseTransformPoint(target).x;
    const float distance = std::abs(local - contentTransform->GetLocalPosition().x);
    // A factor of zero or less takes the longest time, which also avoids dividing by zero.
    const float seconds =
        speedFactor > 0 ? std::min(distance / ScrollUnitsPerSecond / speedFactor, LongestScroll)
                        : LongestScroll;
    const auto scroll = MakeMotion<PositionMotion>({seconds, Linear::easeNone},
                                                   Vector3{local, 0, 0}, contentTransform, true);
    scroll->onComplete = std::move(onComplete);
    const Ref<MotionManager> motions = GetComponent<MotionManager>();
    // Drops a scroll still under way, so that two motions do not pull the content to different
    // places.
    motions->Clear();
    motions->Add(scroll);
}

void Map::RefreshContents() {
    // Inactive areas are included, so an area's number does not depend on which areas are shown.
    // The first one found gets 0, which is what IsFirst tests.
    wordAreas = GetComponentsInChildren<MapWordArea>(Search::WithInactive);
    for (size_t i = 0; i < wordAreas.size(); ++i)
        wordAreas[i]->index = int(i);
}

// Stops the scroll alone; the stones pause their tints through their own motion managers.
void Map::Pause() {
    GetComponent<Dudu::MotionManager>()->Pause();
}

void Map::Resume() {
    GetComponent<Dudu::MotionManager>()->Resume();
}

}
