/*
 * Animates the pieces of the character menu: the cards with their lock, label and selection frame,
 * the start button and the sign. A card takes its status at once through its setters, or through
 * PlayUnlocked and PlayCompleted, which chain delays and motions and report back through
 * onComplete. During an unlock the card hands control to the lock, whose callbacks flash the
 * screen, then throw the label and fade the available layer in. Timed steps run on a MotionManager
 * held by the same object, so pausing it holds the chain, while the lock and the sign also stop
 * their animators.
 */
#include "minigames/vornash/character_builder/character_menu.h"

#include "engine//animation/animator/animator.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/effects/screen_flash.h"
#include "minigames/framework/layout/window_resize_manager.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/messages/result_parts.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/character_builder/game_manager.h"
#include "minigames/vornash/character_builder/hud.h"
#include "minigames/vornash/character_builder/machine_pieces.h"
#include "minigames/vornash/character_builder/template_manager.h"

LUM_DESCRIBE(Vornash::How2Make::How2MakeCharacterSelectedFrame, Engine::Behaviour)
LUM_DESCRIBE(Vornash::How2Make::How2MakeLockedIcon, Engine::Behaviour, Fields(currentAnimator),
             Methods(OnAnimEventLockBreakStarted, OnAnimEventHideCompleted))
LUM_DESCRIBE(Vornash::How2Make::How2MakeLockedInfoMessage, Engine::Behaviour,
             Fields(containerTransform))
LUM_DESCRIBE_ENUM(Vornash::How2Make::How2MakeCharacterMenuItem::StatusType, NONE, LOCKED, AVAILABLE,
                  COMPLETED)
LUM_DESCRIBE(Vornash::How2Make::How2MakeCharacterMenuItem, Engine::Behaviour,
             Fields(SelectedFrameTemplate, CompletedEffectTemplate, characterType, nameTransform,
                    boundsTransform, borderTransform, lockedObject, completedObject,
                    availableObject, lockedInfoMessage, lockedIcon, starResultContainer,
                    numTextField, isInteractionEnabled),
             Watched(statusType, isFocused, hasLockedShaken))
LUM_DESCRIBE(Vornash::How2Make::How2MakeCharacterStartButton, Vornash::VornashDefaultButton,
             Fields(canvasGroup, isAnimatedIn))
LUM_DESCRIBE(Vornash::How2Make::How2MakeCharacterSelectMenuSign, Engine::Behaviour,
             Fields(ImpactEffectTemplate, FireworkTemplate, scaleSpring, scaleFriction, spinSpring,
                    spinFriction, contentObject, isInteractionEnabled),
             Watched(hitCount), Methods(FireFirework))

namespace Vornash::How2Make {

using namespace Dudu;

namespace {

using Item = How2MakeCharacterMenuItem;
// How long a thrown label keeps falling before it is hidden.
constexpr float ItemLockRunSeconds = 3;
// The count at which the next tap spins the sign: six taps wobble it and raise the count to 6, and
// the seventh finds 6 and spins.
constexpr int SignSpinHits = 6;

/// A firework from the sign: how far from the face it starts, in world units, and how it flies.
constexpr float FireworkOffset = 2;
constexpr float FireworkScaleMin = 100;
constexpr float FireworkScaleMax = 150;
constexpr float FireworkSpeedMin = 20;
constexpr float FireworkSpeedMax = 30;
constexpr float FireworkSpinMax = 2;
constexpr float FireworkLifeTime = 2;

/// The completion burst is gone after this long.
constexpr float CompletedEffectSeconds = 1.5f;

// An empty object, or one without a rectangle, gives an empty reference, which callers must test.
Ref<RectTransform> RectOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<RectTransform>() : Ref<RectTransform>();
}

// Returns a centre and half-extents. Corners spanning (1, 1) to (5, 3) give the centre (3, 2) and
// extents (2, 1). An object without a rectangle gives a bounds of no size at its position, and an
// empty one sits at the origin.
Bounds WorldBoundsOf(const Ref<SceneObject>& object) {
    const Ref<RectTransform> rect = RectOf(object);
    if (!rect)
        return {object ? object->GetPosition() : Vector3(), {}};
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    // Both start from a real corner; starting from zero would stretch the bounds to the origin for
    // a card lying away from it.
    Vector3 low = corners[0], high = corners[0];
    for (const Vector3& corner : corners) {
        low = Vector3::Min(low, corner);
        high = Vector3::Max(high, corner);
    }
    return {(low + high) / 2, (high - low) / 2};
}

}

// The frame appears wider, taller and tilted, then settles to scale one and no rotation. The pose
// is set before the motions are made, since it is what they move away from.
void How2MakeCharacterSelectedFrame::OnCreate() {
    const Ref<SceneObject> object = GetObject();
    object->SetLocalScale({1.3f, 1.1f, 1});
    object->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(5, 10)});
    auto grow = MakeMotion<ScaleMotion>({0.8f, Elastic::easeOut}, 1.0f, object);
    auto turn = MakeMotion<RotationMotion>({0.4f}, Vector3::Zero, object, true);
    GetOrAddComponent<MotionManager>()->Add(MakeGroup({grow, turn}, MotionTarget(object)));
}

void How2MakeCharacterSelectedFrame::Pause() {
    GetOrAddComponent<MotionManager>()->Pause();
}

void How2MakeCharacterSelectedFrame::Resume() {
    GetOrAddComponent<MotionManager>()->Resume();
}

void How2MakeLockedIcon::PlayShake() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Shake");
}

// With an animator this only sets the trigger, and the two callbacks arrive later through the
// OnAnimEvent methods. Without one both run before this returns, in the same order, so the
// handlers must be in place before the call.
void How2MakeLockedIcon::PlayHide() {
    if (currentAnimator) {
        currentAnimator->SetTrigger("Hide");
        return;
    }
    // Without its animation the lock breaks and goes at once.
    onLockBreakStarted();
    GetObject()->SetActive(false);
    onHideCompleted();
}

// Holding the animator also holds the events that drive the unlock, so a card waiting for its lock
// to go does not move on during a pause.
void How2MakeLockedIcon::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void How2MakeLockedIcon::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

// Keeps the rest pose, which PlayShake goes back to before each shake.
void How2MakeLockedInfoMessage::OnCreate() {
    m_OriginRotation = GetObject()->GetLocalRotation();
}

Ref<MotionManager> How2MakeLockedInfoMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

// NONE leaves the present label as it is. Otherwise a label template must exist, and a missing
// template manager counts as a missing label and throws.
void How2MakeLockedInfoMessage::SetCharacter(How2MakeCharacterType type) {
    if (type == How2MakeCharacterType::NONE)
        return;
    const Ref<How2MakeTemplateManager> templates = How2MakeTemplateManager::Instance();
    const Ref<Template> label =
        templates ? templates->GetCharacterLabelTemplate(type) : Ref<Template>();
    if (!label)
        throw std::runtime_error(
            fmt::format("The character builder has no name label of {}", EnumName(type)));
    const Ref<SceneObject> container = containerTransform ? containerTransform : GetObject();
    // The old label is cleared only once the new one is known to exist, so the throw above leaves
    // the card's text in place.
    container->DestroyChildren();
    Instantiate(label, container);
}

void How2MakeLockedInfoMessage::PlayShake() {
    // A shake asked for while an earlier one has the label tilted would otherwise start from that
    // tilt.
    GetObject()->SetLocalRotation(m_OriginRotation);
    Motions()->Add(MotionUtil::Shake(3, 0.15f, 2, GetObject()));
}

// Hands the label over to physics: it leaves the card for the root canvas, gets a collider and a
// body, and is kicked upwards before gravity pulls it down. On the root canvas it no longer
// follows the card as the carousel scrolls.
void How2MakeLockedInfoMessage::Throw() {
    const Ref<SceneObject> object = GetObject();
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>())
        object->SetParent(canvas->GetRootCanvas()->GetObject(), true);
    object->SetAsLastSibling();
    const Ref<BoxCollider2D> box = GetOrAddComponent<BoxCollider2D>();
    // The collider takes the label's own size; without a rectangle it keeps the size it has.
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>())
        box->SetSize(rect->GetSize());
    const Ref<Body2D> body = GetOrAddComponent<Body2D>();
    body->SetMass(1);
    body->SetAngularDrag(2);
    body->SetDrag(0.2f);
    body->SetGravityScale(5);
    // The angle leans 15 to 20 degrees to either side of straight up, and adding 90 turns it into
    // a direction. An angle of 15 gives 105 degrees, up and a little left; -15 gives 75, up and a
    // little right.
    const float angle = RandomUtil::GetRangeDirection(15, 20);
    const float radians = (angle + 90) * Math::DegToRad;
    body->AddForce(Vector2(std::cos(radians), std::sin(radians)) *
                       RandomUtil::GetRange(15.0f, 30.0f),
                   ForceMode::Impulse);
    // The torque takes the sign of the lean, so the label turns towards the side it is thrown to.
    // Its strength is picked in degrees and converted to radians.
    body->AddTorque((angle < 0 ? -1.0f : 1.0f) * RandomUtil::GetRange(2.0f, 5.0f) * Math::DegToRad,
                    ForceMode::Impulse);
    IfPresent::PlayAudio(*this, "throw", 0.7f, SoundChance::GetRange(0.9f, 1.1f));
    // The delay runs on the label's own manager, so pausing the label also puts off its hiding.
    Motions()->Add(MakeDelay(ItemLockRunSeconds, {this, [this] { SetVisible(false); }}), false);
}

void How2MakeLockedInfoMessage::Pause() {
    Motions()->Pause();
}

void How2MakeLockedInfoMessage::Resume() {
    Motions()->Resume();
}

Ref<MotionManager> Item::Motions() {
    return GetOrAddComponent<MotionManager>();
}

Bounds Item::GetBounds() const {
    return WorldBoundsOf(boundsTransform ? boundsTransform : GetObject());
}

// The size comes from the bounds object but the place from the card itself, in its parent's space.
// The rectangle is given by its low corner, hence the half size taken off: a 400 by 600 card at
// (440, 0) starts at (240, -300). Without a rectangle the size is zero.
Rect Item::GetRect() const {
    const Ref<RectTransform> rect = RectOf(boundsTransform ? boundsTransform : GetObject());
    const Vector2 size = rect ? rect->GetSize() : Vector2();
    const Vector3 at = GetObject()->GetLocalPosition();
    return {Vector2(at.x, at.y) - size / 2, size};
}

// The number on the card is how many parts the level uses, not the level's id.
void Item::SetData(How2MakeLevelData level) {
    levelData = std::move(level);
    if (numTextField)
        numTextField->SetText(fmt::format("{}", levelData.partsUsed.size()));
}

void Item::SetIsSelected() {
    // Selecting a card twice must not add a second frame, since only one is remembered for
    // removal.
    if (isFocused)
        return;
    isFocused = true;
    if (nameTransform) {
        nameTransform->SetLocalScale(
            {RandomUtil::GetRange(1.4f, 1.45f), RandomUtil::GetRange(1.2f, 1.3f), 1});
        Motions()->Add(MakeMotion<ScaleMotion>({0.4f, Bounce::easeOut}, 1.0f, nameTransform));
    }
    if (SelectedFrameTemplate) {
        selectedFrameObject = Instantiate(SelectedFrameTemplate, GetObject());
        // The frame goes directly after the border among the card's children, so the children that
        // followed the border still come after the frame.
        if (borderTransform)
            selectedFrameObject->SetSiblingIndex(borderTransform->GetSiblingIndex() + 1);
    }
}

void Item::SetIsUnSelected() {
    if (!isFocused)
        return;
    isFocused = false;
    // The field is emptied as the frame is handed to Destroy, so the card keeps no reference to a
    // frame on its way out.
    if (selectedFrameObject)
        Destroy(std::exchange(selectedFrameObject, {}));
}

void Item::SetStarResult(int stars) {
    if (starResultContainer)
        starResultContainer->SetCurrentValue(stars);
}

void Item::SetStarsVisible(bool value) {
    if (starResultContainer)
        starResultContainer->SetVisible(value);
}

// Sets the three layers together, so that a setter cannot leave one on from an earlier status. A
// card may lack any of them. The animated changes avoid this call because they need the old layer
// to stay on for a while.
void Item::SetLayers(bool locked, bool available, bool completed) {
    if (lockedObject)
        lockedObject->SetActive(locked);
    if (availableObject)
        availableObject->SetActive(available);
    if (completedObject)
        completedObject->SetActive(completed);
}

void Item::SetAvailable() {
    SetLayers(false, true, false);
    SetStarsVisible(true);
    if (lockedInfoMessage)
        lockedInfoMessage->SetVisible(false);
    statusType = StatusType::AVAILABLE;
}

// The argument is the character whose level unlocks this card, not the card's own characterType.
// With NONE the label is shown with the text it already has.
void Item::SetIsLocked(How2MakeCharacterType unlockedByCharacter) {
    SetLayers(true, false, false);
    SetStarsVisible(false);
    if (lockedInfoMessage) {
        lockedInfoMessage->SetVisible(true);
        lockedInfoMessage->SetCharacter(unlockedByCharacter);
    }
    statusType = StatusType::LOCKED;
}

void Item::SetIsCompleted() {
    SetLayers(false, false, true);
    SetStarsVisible(true);
    if (lockedInfoMessage)
        lockedInfoMessage->SetVisible(false);
    statusType = StatusType::COMPLETED;
}

// Runs from the lock breaking to the card being available. Once the lock has gone, the label is
// thrown, 0.15 seconds pass, the status changes and the available layer fades in; onComplete
// follows that fade. The locked layer is switched off two seconds later still, after the caller
// has been told.
void Item::PlayUnlocked(Action<> onComplete) {
    IfPresent::PlayAudio(*this, "unlocked");
    const auto finish = [this, onComplete] {
        if (lockedInfoMessage)
            lockedInfoMessage->Throw();
        const Ref<CanvasGroup> fade = availableObject
                                          ? availableObject->GetOrAddComponent<CanvasGroup>()
                                          : Ref<CanvasGroup>();
        if (availableObject)
            availableObject->SetActive(true);
        // The layer is switched on and made clear in the same step, so it is not seen at full
        // strength before its fade.
        if (fade)
            fade->SetAlpha(0);
        SetStarsVisible(true);
        const auto wait = MakeDelay(0.15f);
        wait->onComplete = {
            this, [this, fade, onComplete] {
                // Until this point IsLocked still holds, although the lock is already gone from
                // the card.
                statusType = StatusType::AVAILABLE;
                // A card without an available layer waits half a second instead, so onComplete
                // still arrives.
                const MotionPtr show =
                    fade ? MotionPtr(MakeMotion<AlphaCanvasGroupMotion>({0.5f}, 1.0f, fade))
                         : MotionPtr(MakeDelay(0.5f));
                show->onComplete = {this, [this, onComplete] {
                                        onComplete();
                                        Motions()->Add(
                                            MakeDelay(2, {this,
                                                          [this] {
                                                              if (lockedObject)
                                                                  lockedObject->SetActive(false);
                                                          }}),
                                            false);
                                    }};
                Motions()->Add(show, false);
            }};
        Motions()->Add(wait, false);
    };
    // With no lock to break there is also no screen flash, and the chain starts from the label.
    if (!lockedIcon) {
        finish();
        return;
    }
    // Both handlers are set before PlayHide, which calls them at once when the lock has no
    // animator. Assigning them replaces those of an earlier run.
    lockedIcon->onLockBreakStarted = {this, [this] {
                                          if (const Ref<How2MakeCharacterMenu> menu =
                                                  GetComponentInParent<How2MakeCharacterMenu>())
                                              menu->PlayScreenFlash(0.1f, 0.05f);
                                      }};
    lockedIcon->onHideCompleted = {this, finish};
    lockedIcon->PlayHide();
}

// Hides the badge in a large, turned pose, waits 0.15 seconds, then spins and shrinks it into
// place over the layers already showing. Unlike SetIsCompleted it leaves those layers on until two
// seconds after onComplete.
void Item::PlayCompleted(Action<> onComplete) {
    IfPresent::PlayAudio(*this, "completed");
    if (completedObject) {
        // Posed while hidden, so the jump to the starting size and angle is not seen.
        completedObject->SetActive(false);
        completedObject->SetLocalScale({1.6f, 1.4f, 1});
        completedObject->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(180, 220)});
    }
    const auto wait = MakeDelay(0.15f);
    wait->onComplete = {
        this, [this, onComplete] {
            statusType = StatusType::COMPLETED;
            if (lockedInfoMessage)
                lockedInfoMessage->SetVisible(false);
            SetStarsVisible(true);
            const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
            // The burst is placed under the game's canvas rather than the card, and is skipped
            // when there is no game manager. It is timed by Destroy, not by the card's motions.
            if (CompletedEffectTemplate && manager)
                Destroy(Instantiate(CompletedEffectTemplate, manager->canvasTransform),
                        CompletedEffectSeconds);
            // This delay stands in for the badge motion when the card has no completed layer, so
            // onComplete is still called.
            MotionPtr badge = MakeDelay(0.55f);
            if (completedObject) {
                completedObject->SetActive(true);
                auto turn = MakeMotion<RotationMotion>({0.3f, Back::easeOut}, Vector3::Zero,
                                                       completedObject, true);
                auto grow = MakeMotion<ScaleMotion>({0.2f, Quadratic::easeOut, 0.25f}, 1.0f,
                                                    completedObject);
                badge = MakeGroup({turn, grow}, MotionTarget(completedObject));
            }
            badge->onComplete = {this, [this, onComplete] {
                                     onComplete();
                                     Motions()->Add(
                                         MakeDelay(2, {this,
                                                       [this] {
                                                           if (lockedObject)
                                                               lockedObject->SetActive(false);
                                                           if (availableObject)
                                                               availableObject->SetActive(false);
                                                       }}),
                                         false);
                                 }};
            Motions()->Add(badge, false);
        }};
    Motions()->Add(wait, false);
}

// The status is not checked, so a locked card reports its taps as well.
void Item::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        onClick();
}

void Item::Pause() {
    Motions()->Pause();
}

void Item::Resume() {
    Motions()->Resume();
}

Ref<MotionManager> How2MakeCharacterStartButton::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void How2MakeCharacterStartButton::SetVisible(bool value) {
    if (!canvasGroup)
        return;
    canvasGroup->SetAlpha(value ? 1 : 0);
    // Unseen, it lets taps through to the cards behind.
    canvasGroup->SetTakesPointer(value);
}

// Clearing isAnimatedIn matters as much as hiding the button: AnimateIn returns early while it is
// set.
void How2MakeCharacterStartButton::ResetToStart() {
    SetVisible(false);
    isAnimatedIn = false;
    VornashDefaultButton::ResetToStart();
}

// The flag is set at the call rather than when the motion ends, so a second call during the delay
// is ignored. An ignored call does not run its onComplete.
void How2MakeCharacterStartButton::AnimateIn(float startDelay, Action<> onComplete) {
    if (isAnimatedIn)
        return;
    isAnimatedIn = true;
    const Ref<SceneObject> object = GetObject();
    object->SetLocalScale({0.2f, 0.2f, 1});
    auto grow = MakeMotion<ScaleMotion>({0.3f, Elastic::easeOut}, 1.0f, object);
    // Drives scaleFactor from 0 to 1 in step with the growth; AnimateOut runs it back to 0.
    auto pulse = MakeMotion<NumberMotion>({0.3f});
    pulse->SetParameters(0, 1);
    pulse->onApply.Add(this, [this](float value) { scaleFactor = value; });
    const auto group = MakeGroup({grow, pulse}, MotionTarget(object));
    group->startDelay = startDelay;
    // The button shows and takes presses only after startDelay; until then it waits unseen at a
    // fifth of its size.
    group->onStart = {this, [this] {
                          SetVisible(true);
                          isInteractionEnabled = true;
                      }};
    group->onComplete = std::move(onComplete);
    Motions()->Add(group);
}

void How2MakeCharacterStartButton::AnimateOut(float startDelay, Action<> onComplete) {
    if (!isAnimatedIn)
        return;
    isAnimatedIn = false;
    // Presses stop at once, before the delay and the shrinking, so a button on its way out cannot
    // start a level.
    isInteractionEnabled = false;
    const Ref<SceneObject> object = GetObject();
    auto shrink = MakeMotion<ScaleMotion>({0.3f, Back::easeIn}, Vector3(0.2f, 0.2f, 1), object);
    auto pulse = MakeMotion<NumberMotion>({0.3f});
    pulse->SetParameters(1, 0);
    pulse->onApply.Add(this, [this](float value) { scaleFactor = value; });
    const auto group = MakeGroup({shrink, pulse}, MotionTarget(object));
    group->startDelay = startDelay;
    // The button is hidden before the caller is told, so onComplete may show it again without
    // being undone here.
    group->onComplete = {this, [this, onComplete] {
                             SetVisible(false);
                             onComplete();
                         }};
    Motions()->Add(group);
}

void How2MakeCharacterStartButton::Pause() {
    VornashDefaultButton::Pause();
    Motions()->Pause();
}

void How2MakeCharacterStartButton::Resume() {
    VornashDefaultButton::Resume();
    Motions()->Resume();
}

Ref<MotionManager> How2MakeCharacterSelectMenuSign::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void How2MakeCharacterSelectMenuSign::SetAnimationSpeed(float speed) {
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetSpeed(speed);
}

void How2MakeCharacterSelectMenuSign::OnFrame() {
    // Its animation holds while the menu is put away, so no firework goes off unseen.
    SetAnimationSpeed(isInteractionEnabled ? 1 : 0);
    // A damped spring, advanced one step a frame. With both factors at 0.8, a width of 1.3 is 0.3
    // too wide, so the velocity becomes -0.192 and the width 1.108. The next step adds to that
    // velocity and gives about 0.885, past 1, and this overshoot is the wobble.
    const Vector2 delta = Vector2(1, 1) - m_Scale;
    m_ScaleVelocity = (m_ScaleVelocity + delta * scaleSpring) * scaleFriction;
    m_Scale = m_Scale + m_ScaleVelocity;
    // The tilt follows the same spring, pulled towards zero.
    m_AngleVelocity = (m_AngleVelocity + Math::DeltaAngle(m_Angle, 0) * spinSpring) * spinFriction;
    m_Angle += m_AngleVelocity;
    const Ref<SceneObject> object = GetObject();
    // The spring has no depth part, so the object's own z scale is kept.
    object->SetLocalScale({m_Scale.x, m_Scale.y, object->GetLocalScale().z});
    object->SetLocalEulerAngles({0, 0, m_Angle});
}

// A tap is answered by a wobble or a spin, with an impact effect at the pointer in both cases.
// While interaction is off nothing happens, and the tap is not counted.
void How2MakeCharacterSelectMenuSign::OnPointerClick(const PointerEvent& pointer) {
    if (!isInteractionEnabled)
        return;
    if (ImpactEffectTemplate) {
        const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
        const Ref<Camera> camera = canvas ? canvas->GetViewCamera() : Camera::Main();
        if (camera) {
            // The depth passed is the camera's distance from the plane z = 0: a camera at z = -10
            // gives 10.
            const Vector3 at = camera->ScreenToWorldPoint(
                {pointer.position.x, pointer.position.y, -camera->GetObject()->GetPosition().z});
            Instantiate(ImpactEffectTemplate, GetObject()->GetParent())->SetPosition(at);
        }
    }
    if (hitCount >= SignSpinHits) {
        // Taps are shut out for the first second of the spin. OnFrame reads the same flag, so the
        // sign's animation and its fireworks hold for that second too.
        isInteractionEnabled = false;
        hitCount = 0;
        // The face angle keeps adding up, 0 to 360, then 360 to 720, so each spin is one full turn
        // the same way.
        const float from = m_FaceAngle;
        m_FaceAngle += 360;
        IfPresent::PlayAudio(*this, "spin out");
        // Taps come back before the spin has settled, so an earlier spin may still be running and
        // would set the face's angle against the new one.
        Motions()->Clear();
        auto spin = MakeMotion<NumberMotion>({4, Elastic::easeOut});
        spin->SetParameters(from, m_FaceAngle);
        // The spin turns the content inside the sign, while OnFrame tilts the sign itself, so
        // neither overwrites the other's angle.
        spin->onApply.Add(this, [this](float angle) {
            if (contentObject)
                contentObject->SetLocalEulerAngles({0, 0, angle});
        });
        Motions()->Add(spin, false);
        Motions()->Add(MakeDelay(1, {this, [this] { isInteractionEnabled = true; }}), false);
        return;
    }
    ++hitCount;
    IfPresent::PlayAudio(*this, fmt::format("bounce {}", SoundChance::GetRange(1, 2)),
                         SoundChance::GetRange(0.45f, 0.55f), SoundChance::GetRange(0.8f, 1.2f));
    IfPresent::PlayAudio(*this, fmt::format("impact {}", SoundChance::GetRange(1, 2)),
                         SoundChance::GetRange(0.9f, 1.1f), SoundChance::GetRange(0.8f, 1.2f));
    // Only the pose is knocked out of place; OnFrame springs it back over the next frames. The
    // velocities are left as they are, so quick taps build on the motion under way.
    m_Scale = {RandomUtil::GetRange(1.2f, 1.4f), RandomUtil::GetRange(1.1f, 1.15f)};
    m_Angle = RandomUtil::GetRangeDirection(10, 20);
}

// The firework becomes a sibling of the sign, so it does not wobble or turn with it once fired. A
// sign without a firework template throws.
void How2MakeCharacterSelectMenuSign::FireFirework() {
    if (!FireworkTemplate)
        throw std::runtime_error("The character menu's sign has no firework");
    const Ref<SceneObject> face = contentObject ? contentObject : GetObject();
    const auto firework = Instantiate<How2MakeFirework>(FireworkTemplate, GetObject()->GetParent());
    const Ref<SceneObject> object = firework->GetObject();
    // A whole number of quarter turns sends the firework squarely off one side of the face,
    // however the face is turned. A face at 10 degrees and one quarter turn give 100.
    const float quarterTurns = float(RandomUtil::GetRange(0, 4));
    object->SetRotation(Quaternion::Euler(0, 0, face->GetEulerAngles().z + quarterTurns * 90));
    // The rotation must be set first, since GetRight reads it to find the way out from the face.
    object->SetPosition(face->GetPosition() + object->GetRight() * FireworkOffset);
    const float scale = RandomUtil::GetRange(FireworkScaleMin, FireworkScaleMax);
    object->SetLocalScale({scale, scale, scale});
    firework->moveSpeed = RandomUtil::GetRange(FireworkSpeedMin, FireworkSpeedMax);
    firework->spinSpeed = RandomUtil::GetRangeDirection(0, FireworkSpinMax);
    firework->lifeTime = FireworkLifeTime;
    IfPresent::PlayAudio(*this, "firework fired", SoundChance::GetRange(0.2f, 0.35f),
                         SoundChance::GetRange(0.9f, 1.1f));
}

void How2MakeCharacterSelectMenuSign::Pause() {
    SetEnabled(false);
    // A disabled sign gets no OnFrame, which normally sets this speed, so the animation is stopped
    // here by hand.
    SetAnimationSpeed(0);
    Motions()->Pause();
}

// The animation speed is left to the next OnFrame, so a sign resumed while interaction is off
// keeps its animation held.
void How2MakeCharacterSelectMenuSign::Resume() {
    SetEnabled(true);
    Motions()->Resume();
}

}
