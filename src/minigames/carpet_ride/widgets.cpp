/*
 * Drives the ride's on-screen readouts: the widgets write a value into their text and graphics and
 * animate through motions, usually handed to `Play`. A motion can carry an id, and by default a
 * new one takes the place of the one running under that id, so an effect can be restarted without
 * tracking it. Where OnCreate records the content's resting place, it must run before a slide or a
 * reset uses it. Resets drop the running motions before they write the resting values, since a
 * motion left alive would write over them. Short-lived labels are destroyed from the completion
 * callback of their last motion.
 */
#include "minigames/carpet_ride/widgets.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/random_util.h"

namespace Widgets = Tellmoor::MagicCarpetRide;

// The members are listed by name, so a rename in the header has to be made here too.
LUM_DESCRIBE(Widgets::MagicCarpetRideScoreInfo, Engine::Behaviour,
             Fields(canvasGroup, contentTransform, valueTextField), Watched(currentValue))
LUM_DESCRIBE(Widgets::MagicCarpetRideCountInfo, Engine::Behaviour,
             Fields(canvasGroup, contentCanvasGroup, overlayShape, valueTextField,
                    contentTransform),
             Watched(currentValue, isActivated))
LUM_DESCRIBE(Widgets::MagicCarpetRideScoreComboInfo, Widgets::MagicCarpetRideCountInfo)
LUM_DESCRIBE(Widgets::MagicCarpetGemStreakRecordMessage, Engine::Behaviour,
             Fields(canvasGroup, contentsTransform))
LUM_DESCRIBE(Widgets::MagicCarpetRideScoreStreakInfo, Widgets::MagicCarpetRideCountInfo,
             Fields(RecordMessageTemplate, messagesTransform))
LUM_DESCRIBE(Widgets::MagicCarpetRideWishStatusBar, Dudu::DisabledWhilePaused,
             Fields(fillTransform, fillGraphics, maxEffectObject, canvasGroup, contentTransform,
                    filledBarColorGradient, defaultBarColor, startOffset, barWidth),
             Watched(current, target, isFilledEffectVisible))
LUM_DESCRIBE(Widgets::MagicCarpetRideClock, Engine::Behaviour,
             Fields(canvasGroup, overlayGraphic, valueTextField, labelFormat),
             Watched(currentValue))
LUM_DESCRIBE(Widgets::MagicCarpetRideGemsRemainingInfo, Engine::Behaviour,
             Fields(valueTextField, overlayImage), Watched(currentValue))
LUM_DESCRIBE(Widgets::TimePenaltyLabel, Engine::Behaviour,
             Fields(defaultColor, pulseColor, valueTextField, iconSpriteRenderer))
LUM_DESCRIBE(Widgets::MagicCarpetRideTimePenaltyInfoLabel, Engine::Behaviour,
             Fields(valueTextField, targetValue))

namespace Tellmoor::MagicCarpetRide {

namespace {

namespace MotionId {
// Shared by entrances and exits, so that a widget told to leave drops an entrance still under way,
// and the reverse.
constexpr char transition[] = "transition";
constexpr char bounce[] = "bounce";
constexpr char alphaTo[] = "alphaTo";
constexpr char valueTo[] = "valueTo";
constexpr char pulse[] = "pulse";
constexpr char fillColor[] = "fillColor";
constexpr char colorPulse[] = "colorPulse";
// Effects that may overlap on one widget need ids of their own: the gems counter bounces as a
// whole under `bounce` while its text bounces under this one.
constexpr char valueBounce[] = "valueBounce";
}

/// Where a widget waits before it slides in, from its origin.
constexpr Vector2 SlideFrom{300, 0};

using namespace Dudu;

// With `replaces`, a motion running under `id` gives way to the new one; without it both run. The
// score's count and the overlay's flash pass false.
void Play(Ref<Component> widget, MotionPtr motion, std::string id = {}, bool replaces = true) {
    ComponentExtensions::AddMotionBehaviour(widget, std::move(motion), std::move(id), replaces);
}

// A turn about z alone, which keeps the widget flat on the screen. The range is in degrees.
Quaternion Tilt(float from, float to) {
    return Quaternion::Euler(0, 0, RandomUtil::GetRangeDirection(from, to));
}

/// The slide in from the right that the score, combo, streak and wish widgets share.
void SlideIn(Ref<Component> widget, Ref<RectTransform> content, Vector2 origin,
             Ref<CanvasGroup> fading, float startDelay) {
    // An earlier slide goes first, so that no older motion still writes to the position set below.
    ComponentExtensions::RemoveMotionBehavioursById(widget, MotionId::transition);
    fading->SetAlpha(0);
    content->SetAnchoredPosition(origin + SlideFrom);
    // Takes half a second once the delay is over. For an origin of (-40, 20) the content travels
    // from (260, 20) to (-40, 20), and the back easing carries it slightly past before it settles.
    const auto slide =
        MakeMotion<UIPositionMotion>({0.5f, Back::easeOut, startDelay}, origin, content);
    // The alpha comes back only when the slide starts. Otherwise the content would be seen waiting
    // beside its place during the delay.
    slide->onStart = {widget, [fading] { fading->SetAlpha(1); }};
    Play(widget, slide, MotionId::transition);
}

}

// Read before a slide moves the content. AnimateIn and ResetToStart both return to this point and
// not to the position of the moment, which may be halfway through a slide.
void MagicCarpetRideScoreInfo::OnCreate() {
    m_ContentOrigin = contentTransform->GetAnchoredPosition();
}

// The stored value moves with the text, so during a count `currentValue` is the number on show,
// not the one the count is heading for.
void MagicCarpetRideScoreInfo::SetCurrentValue(int value) {
    currentValue = value;
    valueTextField->SetText(StringUtil::ToNumber(float(value)));
}

void MagicCarpetRideScoreInfo::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void MagicCarpetRideScoreInfo::ResetToStart() {
    // A count still running would write its own number over the zero, and a bounce or slide would
    // move the text or content again.
    ComponentExtensions::RemoveMotionBehaviours(this);
    valueTextField->GetObject()->SetLocalScale(Vector3::One);
    valueTextField->GetObject()->SetLocalRotation({});
    contentTransform->SetAnchoredPosition(m_ContentOrigin);
    canvasGroup->SetAlpha(1);
    SetCurrentValue(0);
}

void MagicCarpetRideScoreInfo::AnimateIn(float startDelay) {
    SlideIn(this, contentTransform, m_ContentOrigin, canvasGroup, startDelay);
}

// The division is on whole numbers, so a gain below 200 gives 0 and takes the lower bound, while
// 200 or more gives at least 1 and takes the upper. A gain of 150 gives 0 and so 0.1 s; 450 gives
// 2 and so 0.3 s.
float MagicCarpetRideScoreInfo::CountDuration(int from, int to) {
    return Math::Clamp(float((to - from) / 200), 0.1f, 0.3f);
}

void MagicCarpetRideScoreInfo::AnimateValueTo(int targetValue, float startDelay) {
    // Start value and duration are both fixed at the call, not when the delay ends.
    const auto count = MakeMotion<NumberMotion>(
        {CountDuration(currentValue, targetValue), Linear::easeNone, startDelay},
        float(currentValue), float(targetValue));
    // Rounded down, so that on the way up the target shows only once the count has reached it:
    // 99.7 still shows as 99.
    count->onApply.Add(this, [this](float value) { SetCurrentValue(int(std::floor(value))); });
    // A count still running goes on beside the new one.
    Play(this, count, MotionId::valueTo, false);
}

// Throws the text at once into a wide, low, tilted shape and lets the two motions bring it back. A
// call during a bounce sets a fresh shape and replaces the old motions, so quick gains don't add
// up.
void MagicCarpetRideScoreInfo::PlayValueChangeBounce() {
    const Ref<SceneObject> text = valueTextField->GetObject();
    text->SetLocalScale({RandomUtil::GetRange(1.3f, 1.4f), RandomUtil::GetRange(0.85f, 0.9f), 1});
    text->SetLocalRotation(Tilt(5, 7));
    Play(this,
         MakeGroup({MakeMotion<ScaleMotion>({0.2f, Elastic::easeOut}, Vector3::One, text),
                    MakeMotion<RotationMotion>({0.2f}, Vector3(), text, true)},
                   this),
         MotionId::bounce);
}

void MagicCarpetRideCountInfo::OnCreate() {
    m_ContentOrigin = contentTransform->GetAnchoredPosition();
}

// `Format` belongs to the derived widget: 2 reads "x2" for the combo and "2" for the streak.
void MagicCarpetRideCountInfo::SetCurrentValue(int value) {
    currentValue = value;
    valueTextField->SetText(Format(value));
}

void MagicCarpetRideCountInfo::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void MagicCarpetRideCountInfo::ResetToStart() {
    ComponentExtensions::RemoveMotionBehaviours(this);
    valueTextField->GetObject()->SetLocalScale(Vector3::One);
    valueTextField->GetObject()->SetLocalRotation({});
    contentTransform->SetAnchoredPosition(m_ContentOrigin);
    // The outer group carries SetVisible and the inner one the earned state, so the widget can be
    // shown while its content is still dimmed.
    canvasGroup->SetAlpha(1);
    contentCanvasGroup->SetAlpha(DimmedAlpha);
    isActivated = false;
    // Virtual, because the empty states differ: the combo goes back to 1, the streak to 0.
    SetCurrentValue(ResetValue());
}

void MagicCarpetRideCountInfo::AnimateIn(float startDelay) {
    SlideIn(this, contentTransform, m_ContentOrigin, contentCanvasGroup, startDelay);
}

void MagicCarpetRideCountInfo::SetContentAlphaTo(float value, bool isAnimated, float startDelay,
                                                 float duration) {
    // Dropped in both cases: after an immediate change, a fade still running would overwrite the
    // alpha set here.
    ComponentExtensions::RemoveMotionBehavioursById(this, MotionId::alphaTo);
    if (!isAnimated) {
        contentCanvasGroup->SetAlpha(value);
        return;
    }
    Play(this,
         MakeMotion<AlphaCanvasGroupMotion>({duration, Quadratic::easeOut, startDelay}, value,
                                            contentCanvasGroup),
         MotionId::alphaTo);
}

void MagicCarpetRideCountInfo::PlayOverlayFadeOut(float startDelay) {
    if (!overlayShape)
        return;
    // Lit before the motion starts, so the overlay stays at full strength through `startDelay`.
    // The fade's target keeps the overlay's colour and lowers only its alpha.
    overlayShape->SetAlpha(1);
    Play(this,
         MakeMotion<ColorGraphicMotion>({0.5f, Quadratic::easeOut, startDelay}, overlayShape,
                                        overlayShape->GetColor().WithAlpha(0)),
         {}, false);
}

// Bounces the whole widget, not just its text. The scale starts back from double size at once,
// while the tilt holds for 0.1 s and is gone at 0.3 s, so the widget lands before it straightens.
void MagicCarpetRideCountInfo::PlayValueChangeBounce() {
    const Ref<SceneObject> self = GetObject();
    self->SetLocalScale({2, 2, 1});
    self->SetLocalRotation(Tilt(5, 7));
    Play(this,
         MakeGroup(
             {MakeMotion<ScaleMotion>({0.2f, Elastic::easeOut}, Vector3::One, self),
              MakeMotion<RotationMotion>({0.2f, Quadratic::easeOut, 0.1f}, Vector3(), self, true)},
             this),
         MotionId::bounce);
}

void MagicCarpetGemStreakRecordMessage::OnCreate() {
    m_ContentsOrigin = contentsTransform->GetAnchoredPosition();
}

void MagicCarpetGemStreakRecordMessage::AnimateIn(float startDelay, Action<> onComplete) {
    ComponentExtensions::RemoveMotionBehavioursById(this, MotionId::transition);
    canvasGroup->SetAlpha(0);
    const Ref<SceneObject> contents = contentsTransform->GetObject();
    contents->SetLocalScale({1.5f, 1, 1});
    contentsTransform->SetAnchoredPosition(m_ContentsOrigin + SlideFrom);
    // The width is back to normal after 0.2 s, halfway through the slide. The delay sits on the
    // group, so both parts wait for it together and the note stays transparent until then.
    const auto group = MakeGroup(
        {MakeMotion<UIPositionMotion>({0.4f, Back::easeOut}, m_ContentsOrigin, contentsTransform),
         MakeMotion<ScaleMotion>({0.2f}, Vector3::One, contents)},
        this);
    group->startDelay = startDelay;
    group->onStart = {this, [this] { canvasGroup->SetAlpha(1); }};
    group->onComplete = std::move(onComplete);
    Play(this, group, MotionId::transition);
}

void MagicCarpetGemStreakRecordMessage::AnimateOut(float startDelay, Action<> onComplete) {
    ComponentExtensions::RemoveMotionBehavioursById(this, MotionId::transition);
    // The fade waits 0.1 s and lasts 0.1 s, so it ends together with the slide.
    const auto group = MakeGroup(
        {MakeMotion<AlphaCanvasGroupMotion>({0.1f, Quadratic::easeOut, 0.1f}, 0, canvasGroup),
         MakeMotion<UIPositionMotion>({0.2f}, m_ContentsOrigin + Vector2(200, 0),
                                      contentsTransform)},
        this);
    group->startDelay = startDelay;
    group->onComplete = std::move(onComplete);
    Play(this, group, MotionId::transition);
}

void MagicCarpetRideScoreStreakInfo::ShowRecordMessage(float startDelay) {
    if (!RecordMessageTemplate)
        return;
    const auto message = Instantiate(RecordMessageTemplate, messagesTransform)
                             ->GetComponent<MagicCarpetGemStreakRecordMessage>();
    // Chains the note's whole life: entrance, two seconds at rest, exit, destruction. With a
    // `startDelay` of 1 it has arrived at 1.4 s, starts to leave at 3.4 s and is destroyed at
    // about 3.6 s.
    message->AnimateIn(startDelay, {message, [message] {
                                        message->AnimateOut(2, {message, [message] {
                                                                    Destroy(message->GetObject());
                                                                }});
                                    }});
}

void MagicCarpetRideWishStatusBar::OnCreate() {
    // The content transform is optional. Without it neither AnimateIn nor ResetToStart moves the
    // bar.
    m_ContentOrigin = contentTransform ? contentTransform->GetAnchoredPosition() : Vector2();
}

void MagicCarpetRideWishStatusBar::OnFrame() {
    if (current == target)
        return;
    // Closes a share of the gap each frame. At 0.02 s a frame the share is a tenth, so from 0
    // towards 1 the bar goes to 0.1, then 0.19. The clamp keeps a frame longer than 0.2 s from
    // overshooting.
    current = Math::Lerp(current, target, Math::Clamp01(Time::Delta() * 5));
    // The share alone would near the target without arriving. The snap makes the two equal, so the
    // early return above can end the work.
    if (std::abs(target - current) < 0.05f)
        current = target;
    PlaceFill();
}

// Shifts the fill instead of resizing it. With `startOffset` 0 and `barWidth` 190, an empty bar
// sits at x = -190, a quarter charge at -142.5 and a full one at 0.
void MagicCarpetRideWishStatusBar::PlaceFill() {
    const Vector2 at = fillTransform->GetAnchoredPosition();
    fillTransform->SetAnchoredPosition({startOffset - barWidth * (1 - current), at.y});
}

// Sets both values, so the bar jumps. Setting `target` alone lets OnFrame glide there.
void MagicCarpetRideWishStatusBar::SetProgress(float value) {
    current = target = value;
    PlaceFill();
}

void MagicCarpetRideWishStatusBar::SetFillColor(Color color) {
    // Kept because the fade back to the default colour starts from it.
    fillColor = color;
    for (const Ref<Graphic>& graphic : fillGraphics) {
        if (graphic)
            graphic->SetColor(color);
    }
}

void MagicCarpetRideWishStatusBar::SetFilledEffectVisible(bool visible) {
    // Without this, a repeated call would restart the colour cycle from its beginning.
    if (isFilledEffectVisible == visible)
        return;
    isFilledEffectVisible = visible;
    if (maxEffectObject)
        maxEffectObject->SetActive(visible);
    ComponentExtensions::RemoveMotionBehavioursById(this, MotionId::fillColor);
    if (visible) {
        const auto cycle = MakeMotion<NumberMotion>({2, Linear::easeNone}, 0, 1);
        // Repeats without end, so it runs until something removes it: the effect being switched
        // off, or a reset.
        cycle->repeatTotal = -1;
        cycle->onApply.Add(
            this, [this](float value) { SetFillColor(filledBarColorGradient.Evaluate(value)); });
        Play(this, cycle, MotionId::fillColor);
    } else {
        // Starts from whatever colour the cycle had reached, so the bar doesn't jump to the
        // default.
        const auto fade =
            MakeMotion<ColorMotion>({0.3f, Linear::easeNone}, fillColor, defaultBarColor);
        fade->onApply.Add(this, [this](Color color) { SetFillColor(color); });
        Play(this, fade, MotionId::fillColor);
    }
}

void MagicCarpetRideWishStatusBar::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
    // Inactive children are included, so that one switched on later comes up in the state set
    // here.
    for (const Ref<Renderer>& renderer :
         GetObject()->GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

void MagicCarpetRideWishStatusBar::ResetToStart() {
    ComponentExtensions::RemoveMotionBehaviours(this);
    current = target = 0;
    PlaceFill();
    SetFillColor(defaultBarColor);
    canvasGroup->SetAlpha(1);
    if (contentTransform)
        contentTransform->SetAnchoredPosition(m_ContentOrigin);
    if (maxEffectObject)
        maxEffectObject->SetActive(false);
    // Set directly, since SetFilledEffectVisible would start a fade just after the motions were
    // cleared.
    isFilledEffectVisible = false;
}

void MagicCarpetRideWishStatusBar::AnimateIn(float startDelay) {
    if (contentTransform)
        SlideIn(this, contentTransform, m_ContentOrigin, canvasGroup, startDelay);
}

void MagicCarpetRideClock::SetCurrentValue(int value) {
    currentValue = value;
    // The format is a field, unknown at compile time, hence `fmt::runtime`; a malformed one throws
    // here instead of failing the build.
    valueTextField->SetText(fmt::format(fmt::runtime(labelFormat), value));
}

void MagicCarpetRideClock::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void MagicCarpetRideClock::ResetToStart() {
    ComponentExtensions::RemoveMotionBehaviours(this);
    valueTextField->GetObject()->SetLocalScale(Vector3::One);
    if (overlayGraphic)
        overlayGraphic->SetAlpha(0);
    canvasGroup->SetAlpha(1);
    SetCurrentValue(0);
}

// Runs until StopPulse or a reset. The overlay, if there is one, blinks between full and half
// strength alongside the text.
void MagicCarpetRideClock::PlayPulse() {
    const Ref<SceneObject> text = valueTextField->GetObject();
    std::vector<MotionPtr> pulses{MotionUtil::ScalePulse(0.2f, 0.2f, -1, text)};
    if (overlayGraphic) {
        const auto flash = MakeSequence(
            {MakeMotion<AlphaGraphicMotion>({0.1f, Linear::easeNone}, 1, overlayGraphic),
             MakeMotion<AlphaGraphicMotion>({0.1f, Linear::easeNone}, 0.5f, overlayGraphic)});
        flash->repeatTotal = -1;
        pulses.push_back(flash);
    }
    Play(this, MakeGroup(pulses, this), MotionId::pulse);
}

void MagicCarpetRideClock::StopPulse() {
    ComponentExtensions::RemoveMotionBehavioursById(this, MotionId::pulse);
    // Ending the loop leaves scale and overlay wherever they were, so short motions bring them to
    // rest. They use the pulse's id, so a new PlayPulse takes over from them.
    std::vector<MotionPtr> settle{
        MakeMotion<ScaleMotion>({0.2f}, Vector3::One, valueTextField->GetObject())};
    if (overlayGraphic)
        settle.push_back(MakeMotion<AlphaGraphicMotion>({0.2f}, 0, overlayGraphic));
    Play(this, MakeGroup(settle, this), MotionId::pulse);
}

void MagicCarpetRideClock::PlayBounce(int repeatTotal) {
    const Ref<SceneObject> text = valueTextField->GetObject();
    // The scale at the call is the one the text returns to. From 1 it grows to 1.2, holds for 0.1
    // s and comes back, 0.3 s a round.
    const Vector3 rest = text->GetLocalScale();
    const auto bounce = MakeSequence(
        {MakeMotion<ScaleMotion>({0.1f, Elastic::easeOut}, rest + Vector3(0.2f, 0.2f, 0), text),
         MakeDelay(0.1f), MakeMotion<ScaleMotion>({0.1f, Quadratic::easeIn}, rest, text)},
        this);
    bounce->repeatTotal = repeatTotal;
    Play(this, bounce, MotionId::bounce);
}

void MagicCarpetRideGemsRemainingInfo::SetCurrentValue(int value) {
    currentValue = value;
    valueTextField->SetText(std::to_string(value));
}

void MagicCarpetRideGemsRemainingInfo::ResetToStart() {
    ComponentExtensions::RemoveMotionBehaviours(this);
    SetCurrentValue(0);
    if (overlayImage)
        overlayImage->SetColor(Color::White.WithAlpha(0));
    GetObject()->SetLocalScale(Vector3::One);
    GetObject()->SetLocalRotation({});
}

void MagicCarpetRideGemsRemainingInfo::PlayScaleBounce() {
    const Ref<SceneObject> self = GetObject();
    self->SetLocalScale({1.2f, 1.2f, 1});
    self->SetLocalRotation(Quaternion::Euler(0, 0, RandomUtil::GetRange(5.0f, 8.0f)));
    Play(this,
         MakeGroup({MakeMotion<ScaleMotion>({0.3f}, Vector3::One, self),
                    MakeMotion<RotationMotion>({0.3f}, Vector3(), self, true)},
                   this),
         MotionId::bounce);
}

void MagicCarpetRideGemsRemainingInfo::PlayValueChangeBounce() {
    const Ref<SceneObject> text = valueTextField->GetObject();
    text->SetLocalScale({RandomUtil::GetRange(1.3f, 1.4f), RandomUtil::GetRange(0.85f, 0.9f), 1});
    text->SetLocalRotation(Tilt(5, 7));
    std::vector<MotionPtr> motions{
        MakeMotion<ScaleMotion>({0.2f, Elastic::easeOut}, Vector3::One, text),
        MakeMotion<RotationMotion>({0.2f}, Vector3(), text, true)};
    // The flash starts at 0.8 and outlasts the text's bounce by 0.1 s.
    if (overlayImage) {
        overlayImage->SetColor(Color::White.WithAlpha(0.8f));
        motions.push_back(MakeMotion<AlphaImageMotion>({0.3f}, 0, overlayImage));
    }
    Play(this, MakeGroup(motions, this), MotionId::valueBounce);
}

void TimePenaltyLabel::SetCurrentValue(int value) {
    valueTextField->SetText(fmt::format("-{}s", value));
}

// The pulse and the fade both apply their colour through here, which keeps `currentColor` matched
// to what is on show.
void TimePenaltyLabel::SetTintColor(Color color) {
    currentColor = color;
    valueTextField->SetColor(color);
    if (iconSpriteRenderer)
        iconSpriteRenderer->SetColor(color);
}

void TimePenaltyLabel::AnimateIn() {
    ComponentExtensions::RemoveMotionBehavioursById(this, MotionId::transition);
    const Ref<SceneObject> self = GetObject();
    self->SetLocalRotation(Tilt(40, 60));
    self->SetLocalScale({RandomUtil::GetRange(1.5f, 1.8f), RandomUtil::GetRange(0.7f, 0.8f), 1});
    Play(this,
         MakeGroup({MakeMotion<ScaleMotion>({0.3f, Bounce::easeOut}, Vector3::One, self),
                    MakeMotion<RotationMotion>({0.3f}, Vector3(), self, true)},
                   this),
         MotionId::transition);
}

// A round takes 0.3 s and ends on `defaultColor`, so the label finishes in its usual colour
// however many rounds it plays.
void TimePenaltyLabel::PlayColorPulse(int repeatTotal) {
    ComponentExtensions::RemoveMotionBehavioursById(this, MotionId::colorPulse);
    const auto there = MakeMotion<ColorMotion>({0.15f}, defaultColor, pulseColor);
    const auto back = MakeMotion<ColorMotion>({0.15f}, pulseColor, defaultColor);
    for (const auto& step : {there, back})
        step->onApply.Add(this, [this](Color color) { SetTintColor(color); });
    const auto pulse = MakeSequence({there, back}, this);
    pulse->repeatTotal = repeatTotal;
    Play(this, pulse, MotionId::colorPulse);
}

void TimePenaltyLabel::ResetColor(bool isAnimated, float duration) {
    // A pulse left running would tint over the reset. The fade below starts from `currentColor`,
    // so it takes over smoothly from the middle of a pulse.
    ComponentExtensions::RemoveMotionBehavioursById(this, MotionId::colorPulse);
    if (!isAnimated) {
        SetTintColor(defaultColor);
        return;
    }
    const auto fade = MakeMotion<ColorMotion>({duration}, currentColor, defaultColor);
    fade->onApply.Add(this, [this](Color color) { SetTintColor(color); });
    Play(this, fade, MotionId::colorPulse);
}

void TimePenaltyLabel::AnimateOut() {
    ComponentExtensions::RemoveMotionBehavioursById(this, MotionId::transition);
    const auto shrink =
        MakeMotion<ScaleMotion>({0.2f, Back::easeOut}, Vector3(0.3f, 0.3f, 1), GetObject());
    // The label can't be used again after AnimateOut: its object goes when the shrink ends.
    shrink->onComplete = {this, [this] { Destroy(GetObject()); }};
    Play(this, shrink, MotionId::transition);
}

void MagicCarpetRideTimePenaltyInfoLabel::AnimateIn() {
    valueTextField->SetAlpha(0);
    const Ref<SceneObject> self = GetObject();
    const auto count = MakeMotion<NumberMotion>({0.5f, Linear::easeNone}, 0, float(targetValue));
    count->onApply.Add(this, [this](float value) {
        // Rounded up, so the text leaves "+0s" as soon as the count moves. With a target of 5,
        // halfway through the count 2.5 shows as "+3s".
        valueTextField->SetText(fmt::format("+{}s", int(std::ceil(value))));
    });
    // All four parts start together and their own delays make the timeline: visible by 0.2 s,
    // counted up by 0.5 s, fading from 2.5 s, rising from 2.7 s, both done at 3 s. The object is
    // then destroyed.
    const auto group = MakeGroup(
        {MakeMotion<AlphaGraphicMotion>({0.2f}, 1, valueTextField), count,
         MakeMotion<AlphaGraphicMotion>({0.5f, Quadratic::easeOut, 2.5f}, 0, valueTextField),
         MakeMotion<PositionMotion>({0.3f, Quadratic::easeOut, 2.7f},
                                    self->GetLocalPosition() + Vector3(0, 30, 0), self, true)},
        this);
    group->onComplete = {this, [this] { Destroy(GetObject()); }};
    // A motion manager found through the parents drives the group if there is one; otherwise the
    // label runs it itself.
    if (const Ref<MotionManager> manager = GetComponentInParent<MotionManager>())
        manager->Add(group);
    else
        Play(this, group);
}

}
