/*
 * Runs the HUD's tool controls: what a click does, which of two buttons or tools is in view, and
 * the pulses that draw the eye to them. A click first passes the `isInteractionEnabled` check and
 * then raises an event or flips the mode; the work behind it belongs to the event's listeners.
 * Motions go to the manager found by `MotionsOf`, and those that a later call must stop carry the
 * control itself as their target. `ResetToStart` stops a control's motions before it puts
 * positions and modes back.
 */
#include "minigames/fennick/hud.h"

#include "engine/ui/graphics/image.h"
#include "minigames/fennick/blueprint_message.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/hud_slides.h"
#include "minigames/fennick/level_button.h"
#include "minigames/fennick/professor.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/menus/level_buttons.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Fennick::SuperColliderPlayButton, Engine::Widget,
             Fields(onPressed, containerTransform, highlightCanvasGroup, isInteractionEnabled))
LUM_DESCRIBE(Fennick::SuperColliderStopButton, Engine::Widget,
             Fields(onPressed, containerTransform, isInteractionEnabled))
LUM_DESCRIBE(Fennick::SuperColliderPlayOptionMenu, Engine::Behaviour,
             Fields(playButton, stopButton, containerTransform, hitAreaTransform),
             Watched(playMode, isAnimatedIn))
LUM_DESCRIBE(Fennick::SuperColliderDrawingModeOptionItem, Engine::Behaviour,
             Fields(containerTransform, highlightImage))
LUM_DESCRIBE(Fennick::SuperColliderDrawingModeMenu, Engine::Widget,
             Fields(onChanged, drawOptionObject, eraseOptionObject, drawingItem, eraseItem,
                    containerTransform, hitAreaTransform, isInteractionEnabled),
             Watched(drawMode))
LUM_DESCRIBE(Fennick::SuperColliderClearDrawingButton, Engine::Widget,
             Fields(onPressed, containerTransform, hitAreaTransform, highlightImage,
                    isInteractionEnabled))

namespace Fennick {

using namespace Dudu;
using namespace HudSlides;

namespace {

constexpr float ControlsButtonAway = 300;
// Used twice: for the slide of the whole menu, and for the swap of play and stop inside it.
constexpr float MenuAway = 400;
// Parks the unused tool inside the mode switch; the switch as a whole leaves by
// `ControlsButtonAway`.
constexpr float SwitchAway = 275;

// Pulses the image three times and then fades it to nothing in half a second. A control without an
// image skips this.
void Highlight(Component& owner, Ref<Image> image, float high) {
    if (!image)
        return;
    const Ref<SceneObject> object = image->GetObject();
    // The fade follows the pulses once; inside the repeated pulse it would run after each one.
    const auto sequence =
        MakeSequence({MotionUtil::FadePulse(0.05f, high, 0.4f, 3, Ref<Graphic>(image)),
                      MakeMotion<AlphaImageMotion>({0.5f}, 0.0f, image)},
                     MotionTarget(image));
    // The image's object is active only for the length of the sequence, so a faded-out highlight
    // is not left switched on.
    sequence->onStart = {object, [object] { object->SetActive(true); }};
    sequence->onComplete = {object, [object] { object->SetActive(false); }};
    MotionsOf(owner)->Add(sequence);
}

// Three swells of the container; `pulseTime` sets their pace.
void Bounce(Component& owner, Ref<RectTransform> container, float pulseTime) {
    if (container)
        MotionsOf(owner)->Add(MotionUtil::ScalePulse(0.2f, pulseTime, 3, container->GetObject()));
}

// Shared by the play, stop and clear buttons, which leave along the vertical axis. `whooshes`
// keeps its default, so these slides are silent.
constexpr HudSlide ButtonSlide{
    {0, -ControlsButtonAway}, {0.4f, Quadratic::easeOut}, {0.4f, Back::easeOut}};

constexpr HudSlide MenuSlide{
    {MenuAway, 0}, {0.6f, Quadratic::easeIn}, {0.5f, Quadratic::easeOut}, true};

constexpr HudSlide SwitchSlide{
    {-ControlsButtonAway, 0}, {0.4f, Quadratic::easeIn}, {0.4f, Quadratic::easeOut}, true};

}

SuperColliderPlayButton::SuperColliderPlayButton() : SlidingHudControl(ButtonSlide) {}

void SuperColliderPlayButton::ResetToStart() {
    isInteractionEnabled = true;
    ReturnToPlace();
}

// The sequence targets the button and not the canvas group, because `PlayHighlightReset` looks for
// it by that target. With a negative count the closing fade and `onComplete` are not reached, so
// the reset is what ends the glow and switches its object off.
void SuperColliderPlayButton::PlayHighlight(int repeatTotal) {
    if (!highlightCanvasGroup)
        return;
    const Ref<SceneObject> object = highlightCanvasGroup->GetObject();
    // Set before the object becomes active, so that the glow does not appear at the strength an
    // earlier run left behind.
    highlightCanvasGroup->SetAlpha(0.05f);
    // A negative count pulses until the highlight is reset. The highlight and the bounce run side
    // by side, so neither replaces the other.
    const auto sequence =
        MakeSequence({MotionUtil::FadePulse(0.5f, 0.05f, 0.4f, repeatTotal, highlightCanvasGroup),
                      MakeMotion<AlphaCanvasGroupMotion>({0.5f}, 0.0f, highlightCanvasGroup)},
                     MotionTarget(Ref<SuperColliderPlayButton>(this)));
    sequence->onStart = {object, [object] { object->SetActive(true); }};
    sequence->onComplete = {object, [object] { object->SetActive(false); }};
    MotionsOf(*this)->Add(sequence, false);
}

// The highlight and the bounce carry the same target, so a removal by it concerns both. The glow
// then fades from whatever alpha it had reached, and its object goes inactive only once that fade
// is done.
void SuperColliderPlayButton::PlayHighlightReset() {
    MotionsOf(*this)->Remove(MotionTarget(Ref<SuperColliderPlayButton>(this)));
    if (!highlightCanvasGroup)
        return;
    const Ref<SceneObject> object = highlightCanvasGroup->GetObject();
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>({0.3f}, 0.0f, highlightCanvasGroup);
    fade->onComplete = {object, [object] { object->SetActive(false); }};
    MotionsOf(*this)->Add(fade);
}

void SuperColliderPlayButton::PlayBounce(int repeatTotal) {
    if (!containerTransform)
        return;
    auto pulse = MotionUtil::ScalePulse(0.2f, 0.4f, repeatTotal, containerTransform->GetObject());
    // The pulse is built for the container's object; retargeting it to the button lets
    // `PlayBounceReset` find it.
    pulse->targetObject = MotionTarget(Ref<SuperColliderPlayButton>(this));
    MotionsOf(*this)->Add(pulse, false);
}

// A pulse can be cut off at any size, so the container eases back to full scale in 0.3 seconds
// instead of jumping.
void SuperColliderPlayButton::PlayBounceReset() {
    MotionsOf(*this)->Remove(MotionTarget(Ref<SuperColliderPlayButton>(this)));
    if (containerTransform)
        MotionsOf(*this)->Add(
            MakeMotion<ScaleMotion>({0.3f}, Vector3::One, containerTransform->GetObject()));
}

void SuperColliderPlayButton::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    PlayFrom(*this, "pressed", 0.7f);
    onPressed();
}

SuperColliderStopButton::SuperColliderStopButton() : SlidingHudControl(ButtonSlide) {}

void SuperColliderStopButton::ResetToStart() {
    isInteractionEnabled = true;
    ReturnToPlace();
    // Putting the control back in its place concerns its position; a pulse stopped halfway would
    // still leave the container at the wrong size.
    if (containerTransform)
        containerTransform->GetObject()->SetLocalScale(Vector3::One);
    // The motion was stopped above, so the handle is dropped too and a later `StopScalePulse` has
    // nothing to do.
    m_Pulse = {};
}

void SuperColliderStopButton::PlayScalePulse() {
    if (!containerTransform)
        return;
    // The count of -1 makes the pulse endless; `m_Pulse` is kept so that exactly this motion can
    // be taken out again.
    auto pulse = MotionUtil::ScalePulse(0.1f, 0.3f, -1, containerTransform->GetObject());
    pulse->targetObject = MotionTarget(Ref<SuperColliderStopButton>(this));
    m_Pulse = pulse;
    MotionsOf(*this)->Add(pulse);
}

// May be called at any time: with no pulse running it returns before touching the scale.
void SuperColliderStopButton::StopScalePulse() {
    if (!m_Pulse)
        return;
    MotionsOf(*this)->Remove(m_Pulse);
    m_Pulse = {};
    if (containerTransform)
        containerTransform->GetObject()->SetLocalScale(Vector3::One);
}

void SuperColliderStopButton::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    PlayFrom(*this, "pressed", 1);
    onPressed();
}

SuperColliderPlayOptionMenu::SuperColliderPlayOptionMenu() : SlidingHudControl(MenuSlide) {}

void SuperColliderPlayOptionMenu::ResetToStart() {
    isAnimatedIn = true;
    ReturnToPlace();
    ComponentExtensions::StopAllDelayCallbacks(Ref<SuperColliderPlayOptionMenu>(this));
    if (playButton)
        playButton->ResetToStart();
    if (stopButton)
        stopButton->ResetToStart();
    // `SetMode` ignores the mode it is already in. Starting from the opposite mode forces it to
    // place both buttons, whatever the mode was before the reset.
    playMode = PlayOptionMode::PLAYING;
    SetMode(PlayOptionMode::EDIT, false);
    SetVisible(true);
}

// Moves the buttons' own rectangles, whereas a button's own slide moves its `containerTransform`.
// `playMode` changes at once, even when the swap is animated or a button is not set.
void SuperColliderPlayOptionMenu::SetMode(PlayOptionMode value, bool isAnimated) {
    if (value == playMode)
        return;
    playMode = value;
    const Ref<MotionManager> motions = MotionsOf(*this);
    // Drops a swap still under way; otherwise two groups would pull the same buttons in opposite
    // directions.
    motions->Remove(MotionTarget(Ref<SuperColliderPlayOptionMenu>(this)));
    if (!playButton || !stopButton)
        return;
    const Ref<RectTransform> shown =
        value == PlayOptionMode::PLAYING ? stopButton->GetRect() : playButton->GetRect();
    const Ref<RectTransform> hidden =
        value == PlayOptionMode::PLAYING ? playButton->GetRect() : stopButton->GetRect();
    if (!isAnimated) {
        PlaceAt(shown, {});
        PlaceAt(hidden, {MenuAway, 0});
        return;
    }
    // The old button leaves from 0 to 0.5 seconds and the new one comes in from 0.3 to 0.8, so the
    // two overlap for 0.2 seconds.
    auto group =
        MakeGroup({Slide(*this, shown, {}, {0.5f, Quadratic::easeIn, 0.3f}, "whooshOut"),
                   Slide(*this, hidden, {MenuAway, 0}, {0.5f, Quadratic::easeOut}, "whooshIn")},
                  MotionTarget(Ref<SuperColliderPlayOptionMenu>(this)));
    group->useUnscaledTime = true;
    motions->Add(group);
}

// Sets the button out of view as well, so a mode swap made meanwhile does not bring in one with a
// different setting.
void SuperColliderPlayOptionMenu::SetInteractionEnabled(bool value) {
    if (playButton)
        playButton->isInteractionEnabled = value;
    if (stopButton)
        stopButton->isInteractionEnabled = value;
}

void SuperColliderPlayOptionMenu::SetAnimatedOut() {
    // Without this the next `AnimateIn` would take the menu to be in already and leave it out of
    // view.
    isAnimatedIn = false;
    SlidingHudControl::SetAnimatedOut();
}

void SuperColliderPlayOptionMenu::AnimateIn(float startDelay) {
    if (isAnimatedIn)
        return;
    // Set as the slide begins and not as it ends, so an `AnimateOut` during the slide in is still
    // accepted.
    isAnimatedIn = true;
    SlidingHudControl::AnimateIn(startDelay);
}

void SuperColliderPlayOptionMenu::AnimateOut(float startDelay) {
    if (!isAnimatedIn)
        return;
    isAnimatedIn = false;
    SlidingHudControl::AnimateOut(startDelay);
}

void SuperColliderDrawingModeOptionItem::PlayHighlight() {
    Highlight(*this, highlightImage, 0.3f);
}

void SuperColliderDrawingModeOptionItem::PlayBounce() {
    Bounce(*this, containerTransform, 0.25f);
}

// The option items are not sliding controls, so they pass the pause on to their motions
// themselves.
void SuperColliderDrawingModeOptionItem::Pause() {
    MotionsOf(*this)->Pause();
}

void SuperColliderDrawingModeOptionItem::Resume() {
    MotionsOf(*this)->Resume();
}

SuperColliderDrawingModeMenu::SuperColliderDrawingModeMenu() : SlidingHudControl(SwitchSlide) {}

void SuperColliderDrawingModeMenu::ResetToStart() {
    isInteractionEnabled = true;
    ReturnToPlace();
    ComponentExtensions::StopAllDelayCallbacks(Ref<SuperColliderDrawingModeMenu>(this));
    // `onChanged` is raised here only if the mode really goes back to `CREATE`. A switch already
    // in that mode just has its two tools put in place, with no event.
    if (drawMode != DrawPathMode::CREATE) {
        drawMode = DrawPathMode::ERASE;
        SetMode(DrawPathMode::CREATE, false);
    } else {
        PlaceAt(drawOptionObject, {});
        PlaceAt(eraseOptionObject, {-SwitchAway, 0});
    }
    SetVisible(true);
}

// `drawMode` holds the new value from the start, but in an animated change listeners hear of it
// only at the end: the old tool takes 0.2 seconds to leave, the new one waits 0.1 and moves for
// 0.2, so `onChanged` comes after about 0.3 seconds. Without animation it is raised before the
// method returns.
void SuperColliderDrawingModeMenu::SetMode(DrawPathMode value, bool isAnimated) {
    if (value == drawMode)
        return;
    drawMode = value;
    const Ref<MotionManager> motions = MotionsOf(*this);
    motions->Remove(MotionTarget(Ref<SuperColliderDrawingModeMenu>(this)));
    const Ref<RectTransform> shown =
        value == DrawPathMode::ERASE ? eraseOptionObject : drawOptionObject;
    const Ref<RectTransform> hidden =
        value == DrawPathMode::ERASE ? drawOptionObject : eraseOptionObject;
    if (!isAnimated) {
        PlaceAt(shown, {});
        PlaceAt(hidden, {-SwitchAway, 0});
        onChanged();
        return;
    }
    auto group =
        MakeGroup({Slide(*this, shown, {}, {0.2f, Quadratic::easeIn, 0.1f}, "whooshIn"),
                   Slide(*this, hidden, {-SwitchAway, 0}, {0.2f, Quadratic::easeOut}, "whooshOut")},
                  MotionTarget(Ref<SuperColliderDrawingModeMenu>(this)));
    group->onComplete = {this, [this] { onChanged(); }};
    motions->Add(group);
}

void SuperColliderDrawingModeMenu::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    // Reads the mode already chosen, not the one in view, so a second click during the swap turns
    // it back.
    SetMode(drawMode == DrawPathMode::CREATE ? DrawPathMode::ERASE : DrawPathMode::CREATE, true);
}

SuperColliderClearDrawingButton::SuperColliderClearDrawingButton()
    : SlidingHudControl(ButtonSlide) {}

void SuperColliderClearDrawingButton::ResetToStart() {
    isInteractionEnabled = true;
    ReturnToPlace();
    // A click or a bounce cut off by the reset can leave the container smaller or larger than it
    // should be.
    if (containerTransform)
        containerTransform->GetObject()->SetLocalScale(Vector3::One);
    ComponentExtensions::StopAllDelayCallbacks(Ref<SuperColliderClearDrawingButton>(this));
    SetVisible(true);
}

void SuperColliderClearDrawingButton::PlayHighlight() {
    Highlight(*this, highlightImage, 0.3f);
}

void SuperColliderClearDrawingButton::PlayBounce() {
    Bounce(*this, containerTransform, 0.25f);
}

void SuperColliderClearDrawingButton::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled || !containerTransform)
        return;
    const Ref<SceneObject> container = containerTransform->GetObject();
    // The container is squeezed to 0.6 at once and held there for the 0.1 second delay; the spring
    // back to full size then lasts 0.7 seconds.
    MotionsOf(*this)->Add(
        MakeMotion<ScaleMotion>({0.7f, Elastic::easeOut, 0.1f}, Vector3::One, container));
    PlayFrom(*this, "pressed", 1);
    container->SetLocalScale({0.6f, 0.6f, 1});
    onPressed();
}

}
