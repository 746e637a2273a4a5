/*
 * Runs the playing scene of a hidden-object search: objects to tap, covers that hide some of them,
 * a dragon whose eye opens in different places, and the hint that slides the view to an object.
 * Components poll taps in OnFrame and test them with a ray against their own collider; a hit
 * raises an event that the container or the dragon listens to. The container's RandomizeItems
 * picks who takes part and fills activeSceneObjects, which the item counts and the hint both read.
 * The dragon needs Setup before Startup, and its moves are driven by events from the eye's
 * animation.
 */
#include "minigames/dragon/hidden_objects/scene_objects.h"
#include "minigames/dragon/base/skarnel_base.h"

#include "engine/animation/animator/animator.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/dragon/hidden_objects/messages.h"
#include "minigames/dragon/hidden_objects/scene_view.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Camouflage::HiddenObjectSceneObject, Engine::Behaviour,
             Fields(onClicked, onRemoved, id, isInteractionEnabled, currentCollider),
             Watched(isAnimatingOut, m_IsDisabled))
LUM_DESCRIBE(Camouflage::HiddenObjectSceneInteractable, Engine::Behaviour,
             Fields(type, hiddenItems, isInteractionEnabled, duration, targetTransform,
                    notificationAllowedClickTime, currentCollider),
             Watched(currentNumClicks, hasBeenOpened))
LUM_DESCRIBE(Camouflage::DragonEyeInteractable, Engine::Behaviour,
             Fields(onRevealCompleted, onHideCompleted, onClicked, currentAnimator, currentCollider,
                    blinkDelayMinTime, blinkDelayMaxTime, closeDelayMinTime, closeDelayMaxTime,
                    isInteractionEnabled),
             Watched(isBlinking, isOpen, isReady),
             Methods(OnAnimEventEyeOpenComplete, OnAnimEventEyeCloseComplete,
                     OnAnimEventEyeRevealComplete, OnAnimEventEyeHideComplete))
LUM_DESCRIBE(Camouflage::DragonEyePupil, Engine::Behaviour,
             Fields(moveDirection, moveRange, moveSpeed, minWaitTime, maxWaitTime, isActive))
LUM_DESCRIBE(Camouflage::HiddenDragonObject, Engine::Behaviour,
             Fields(moveWaitMinTime, moveWaitMaxTime, isMovingEnabled),
             Watched(currentEye, isActive, movePassedTime, moveWaitTime))
LUM_DESCRIBE(Camouflage::HiddenObjectSceneContainer, Engine::Behaviour, Fields(boundsCollider),
             Watched(activeSceneObjects))
LUM_DESCRIBE(Camouflage::CamouflageHintItemFinder, Engine::Behaviour)

namespace Camouflage {
namespace {

using namespace Dudu;

// How far into the scene a tap reaches; a collider beyond this distance from the camera is not
// hit.
constexpr float PickRayLength = 500;
constexpr float ObjectFadeOutSeconds = 0.3f;
constexpr float ShakeGrowth = 0.3f;
constexpr float ShakeHalfSeconds = 0.175f;
constexpr int ShakeRepeats = 1;
constexpr float DoorShakeDegrees = 5;
constexpr float DoorShakeStep = 0.1f;
constexpr float DoorShakeSettle = 0.2f;
constexpr int DoorShakeTimes = 3;
// The tap that opens a cover is counted too, so the note comes with the third tap: 1 opens, 2 does
// nothing, 3 exceeds the limit.
constexpr int ClicksBeforeNotice = 2;
constexpr float DoorVolume = 0.7f;
constexpr int LeastObjects = 10;
// Above this difficulty no draw takes place and every object takes part; exactly 0.95 still draws.
constexpr float EveryoneFrom = 0.95f;
// In scene units per second for the hint's slide, until the one-second cap applies.
constexpr float SlideSpeed = 20;
constexpr float CentredWithin = 0.00001f;
constexpr float PupilArrived = 0.001f;

// Sounds go through the running mini-game's manager. When the current game is not of that type the
// cast gives null and the call is silent.
void PlaySound(std::string_view name, float volume = 1, float pitch = 1) {
    if (const Ref<Skarnel::SkarnelMiniGameBaseManager> manager =
            Minigames::MiniGameBase::Instance().As<Skarnel::SkarnelMiniGameBaseManager>())
        manager->PlayAudio(std::string(name), volume, pitch);
}

// A missing view counts as not dragging, so a scene without a scrollable view still takes taps.
bool IsViewDragging(const Ref<SceneScrollableView>& view) {
    return view && view->IsDragging();
}

Ref<SceneScrollableView> FindView() {
    return FindComponent<SceneScrollableView>();
}

Ref<MotionManager> ObjectDriver(Ref<SceneObject> object) {
    return object->GetOrAddComponent<MotionManager>();
}

}

bool HitsCollider(Vector2 screenPoint, const Ref<BoxCollider>& collider) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !collider)
        return false;
    // Goes through all the hits along the ray, not just the nearest, so a collider standing in
    // front of this one does not block the tap. Overlapping objects can therefore both answer the
    // same tap.
    for (const RayHit& hit :
         Physics3D::RaycastAll(camera->ScreenPointToRay(screenPoint), PickRayLength)) {
        if (hit.collider == collider)
            return true;
    }
    return false;
}

namespace {

/// The fingers in `phase` this frame; with no finger down, the mouse button if `mouseMoved`.
std::vector<Vector2> TapsIn(TouchPhase phase, bool mouseMoved) {
    std::vector<Vector2> taps;
    const std::span<const Touch> touches = Input::GetTouches();
    // Entries flagged isMouse are a click reported as a touch. They don't count as fingers, and
    // the loop below skips them too, so one click doesn't yield two taps.
    const bool fingers =
        std::ranges::any_of(touches, [](const Touch& touch) { return !touch.isMouse; });
    // One finger in any phase is enough to ignore the mouse. With one finger held still and
    // another lifting, the result for Ended is the single point of the lifting finger.
    if (fingers) {
        for (const Touch& touch : touches) {
            if (!touch.isMouse && touch.phase == phase)
                taps.push_back(touch.position);
        }
    } else if (mouseMoved) {
        taps.push_back(Input::GetMousePosition());
    }
    return taps;
}

}

std::vector<Vector2> TapsEndedThisFrame() {
    return TapsIn(TouchPhase::Ended, Input::WasReleased(MouseButton::Primary));
}

std::vector<Vector2> TapsBegunThisFrame() {
    return TapsIn(TouchPhase::Began, Input::WasPressed(MouseButton::Primary));
}

void HiddenObjectSceneObject::OnCreate() {
    if (!currentCollider)
        currentCollider = GetComponent<BoxCollider>();
    scrollableView = FindView();
}

void HiddenObjectSceneObject::SetDisabled(bool value) {
    m_IsDisabled = value;
    // Deactivating the whole object also hides it. Enabling one that sits behind a closed cover
    // shows it at once, which is why RandomizeItems goes over the covers afterwards.
    GetObject()->SetActive(!value);
}

void HiddenObjectSceneObject::OnFrame() {
    // The end of a drag also lifts a finger; without this check, letting go over an object would
    // find it.
    if (IsViewDragging(scrollableView))
        return;
    for (const Vector2 tap : TapsEndedThisFrame()) {
        if (HitsCollider(tap, currentCollider)) {
            Click();
            // One hit is enough: two fingers lifting over the object in the same frame must not
            // report it twice.
            return;
        }
    }
}

void HiddenObjectSceneObject::Click() {
    if (!isInteractionEnabled)
        return;
    PlaySound("itemPressed", SoundChance::GetRange(0.9f, 1.2f), SoundChance::GetRange(0.9f, 1.45f));
    onClicked();
}

// Fades every sprite of the object and its children together over 0.3 seconds. A second call
// during the fade returns at once, and its onGone is dropped.
void HiddenObjectSceneObject::AnimateOut(Action<> onGone) {
    if (isAnimatingOut)
        return;
    isAnimatingOut = true;
    std::vector<MotionPtr> fades;
    for (const Ref<SpriteRenderer>& sprite : GetObject()->GetComponentsInChildren<SpriteRenderer>())
        fades.push_back(MakeMotion<AlphaSpriteRendererMotion>({ObjectFadeOutSeconds}, 0.f, sprite));
    const auto fade = MakeGroup(fades, GetObject());
    // The order matters: onGone and the onRemoved listeners run while the object still exists, and
    // destroying it comes last. The container uses onGone to take it out of activeSceneObjects.
    fade->onComplete = {this, [this, onGone] {
                            onGone();
                            onRemoved();
                            Destroy(GetObject());
                        }};
    ObjectDriver(GetObject())->Add(fade, false);
}

void HiddenObjectSceneObject::PlayShake() {
    const auto pulse =
        MotionUtil::ScalePulse(ShakeGrowth, ShakeHalfSeconds * 2, ShakeRepeats, GetObject());
    ObjectDriver(GetObject())->Add(pulse);
}

// The set-up runs once, however often the component is enabled. Running it again would call
// SetItemsActive(false), which closes an opened cover and hides what it had revealed.
void HiddenObjectSceneInteractable::OnEnable() {
    if (m_HasStarted)
        return;
    m_HasStarted = true;
    if (!currentCollider)
        currentCollider = GetComponent<BoxCollider>();
    SetItemsActive(false);
    scrollableView = FindView();
}

void HiddenObjectSceneInteractable::SetItemsActive(bool value) {
    // The flag and the items change together, so hasBeenOpened tells whether the items are
    // showing. Passing the current flag back in reapplies the state without changing it.
    hasBeenOpened = value;
    for (const Ref<SceneObject>& item : hiddenItems) {
        if (!item)
            continue;
        const Ref<HiddenObjectSceneObject> object = item->GetComponent<HiddenObjectSceneObject>();
        // An object left out of this game must stay hidden even when its cover opens. Items that
        // carry no HiddenObjectSceneObject are left as they are.
        if (object && !object->IsDisabled())
            item->SetActive(value);
    }
}

void HiddenObjectSceneInteractable::OnFrame() {
    // The time runs from the first counted tap, not from the latest one. With the default of 2
    // seconds, taps at 0, 1.5 and 2.5 seconds don't add up to three, because the count is cleared
    // shortly after 2. It stands before the drag check so that it also runs while the view is
    // dragged.
    if (hasBeenOpened && currentNumClicks > 0) {
        notificationCurrentClickTime += Time::Delta();
        if (notificationCurrentClickTime > notificationAllowedClickTime) {
            currentNumClicks = 0;
            notificationCurrentClickTime = 0;
        }
    }
    if (IsViewDragging(scrollableView))
        return;
    for (const Vector2 tap : TapsEndedThisFrame()) {
        if (HitsCollider(tap, currentCollider))
            OnClicked();
    }
}

// Handles both uses of a tap: the first opens the cover, and later ones are counted towards the
// "Already opened" note and a shake. The count goes up before the opened check, so the opening tap
// is included.
void HiddenObjectSceneInteractable::OnClicked() {
    if (!isInteractionEnabled)
        return;
    if (++currentNumClicks > ClicksBeforeNotice) {
        if (const Ref<CamouflageMessageContainer> notes =
                FindComponent<CamouflageMessageContainer>())
            notes->AddMessage("Already opened", 0);
        const Ref<SceneObject> self = GetObject();
        const Vector3 start = self->GetLocalEulerAngles();
        // Swings 5 degrees one way and then 5 the other, 0.1 seconds each. Three rounds take 0.6
        // seconds, and the return to the starting angle takes 0.2 more.
        const auto shake = MakeSequence(
            {MakeMotion<RotationMotion>({DoorShakeStep}, start + Vector3{0, 0, -DoorShakeDegrees},
                                        self, true),
             MakeMotion<RotationMotion>({DoorShakeStep}, start + Vector3{0, 0, DoorShakeDegrees},
                                        self, true)},
            self);
        // repeatTotal counts the plays after the first, hence one less than the number of rounds.
        shake->repeatTotal = DoorShakeTimes - 1;
        ObjectDriver(self)->Add(MakeSequence(
            {shake, MakeMotion<RotationMotion>({DoorShakeSettle}, start, self, true)}, self));
        currentNumClicks = 0;
        notificationCurrentClickTime = 0;
    }
    if (hasBeenOpened)
        return;
    PlaySound("hutDoor", DoorVolume);
    // The items appear as the cover begins to move, not when it has finished, so they come into
    // view behind it. This also sets hasBeenOpened, so a further tap can't start the opening
    // again.
    SetItemsActive(true);
    const Ref<SceneObject> self = GetObject();
    if (type == HiddenObjectSceneInteractionType::OBJECT_FADE) {
        std::vector<MotionPtr> fades;
        for (const Ref<SpriteRenderer>& sprite : self->GetComponentsInChildren<SpriteRenderer>()) {
            sprite->SetAlpha(1);
            fades.push_back(MakeMotion<AlphaSpriteRendererMotion>({duration}, 0.f, sprite));
        }
        ObjectDriver(self)->Add(MakeGroup(fades, self), false);
    } else if (targetTransform) {
        // The motion works in the parent's space, while the target's position is read in world
        // space, so it is converted first. Without a parent the two are the same.
        const Ref<SceneObject> parent = self->GetParent();
        const Vector3 open = parent ? parent->InverseTransformPoint(targetTransform->GetPosition())
                                    : targetTransform->GetPosition();
        ObjectDriver(self)->Add(
            MakeGroup({MakeMotion<PositionMotion>({duration}, open, self, true),
                       MakeMotion<RotationMotion>({duration}, targetTransform->GetLocalRotation(),
                                                  self, true)},
                      self),
            false);
    }
}

void DragonEyeInteractable::OnCreate() {
    blinkDelayTime = Random::Range(blinkDelayMinTime, blinkDelayMaxTime);
    closeDelayTime = Random::Range(closeDelayMinTime, closeDelayMaxTime);
    blinkPassedTime = closedPassedTime = 0;
}

// Blinking is a cycle of two timers, and the animation events set isOpen once the lid has arrived.
// While the lid closes (isBlinking and isOpen) or opens (neither), no timer runs, so the waits
// measure a lid at rest. With isReady false, during a reveal or hide, the cycle stands still.
void DragonEyeInteractable::OnFrame() {
    if (isReady) {
        if (isBlinking && !isOpen) {
            closedPassedTime += Time::Delta();
            if (closedPassedTime >= closeDelayTime) {
                isBlinking = false;
                if (currentAnimator)
                    currentAnimator->SetTrigger("Open Eyelid");
                // Each wait is drawn afresh as the other phase ends: by default 3 to 8 seconds
                // open and up to 0.2 seconds closed.
                blinkDelayTime = Random::Range(blinkDelayMinTime, blinkDelayMaxTime);
                blinkPassedTime = 0;
            }
        } else if (!isBlinking && isOpen) {
            blinkPassedTime += Time::Delta();
            if (blinkPassedTime >= blinkDelayTime) {
                isBlinking = true;
                closeDelayTime = Random::Range(closeDelayMinTime, closeDelayMaxTime);
                closedPassedTime = 0;
                if (currentAnimator)
                    currentAnimator->SetTrigger("Close Eyelid");
            }
        }
    }
    // The eye answers as a press begins and does not ask whether the view is being dragged, unlike
    // the objects and covers, which wait for the release.
    for (const Vector2 tap : TapsBegunThisFrame()) {
        if (HitsCollider(tap, currentCollider))
            Click();
    }
}

void DragonEyeInteractable::Click() {
    if (isInteractionEnabled)
        onClicked();
}

void DragonEyeInteractable::PlayEyeShow() {
    // Stops the blink cycle so that no eyelid trigger cuts into the reveal. It starts again once
    // the animation reports the reveal complete.
    isBlinking = isReady = false;
    if (currentAnimator)
        currentAnimator->SetTrigger("Reveal");
}

void DragonEyeInteractable::PlayEyeHide() {
    isBlinking = isReady = false;
    if (currentAnimator)
        currentAnimator->SetTrigger("Hide");
}

void DragonEyeInteractable::OnAnimEventEyeRevealComplete() {
    // The eye counts as open and ready before the listeners hear of it, so the dragon's handler
    // sees the finished state.
    isOpen = isReady = true;
    onRevealCompleted();
}

void DragonEyeInteractable::OnAnimEventEyeHideComplete() {
    isOpen = false;
    onHideCompleted();
}

// Stopping the frame updates would not hold the animation, so its speed is set to zero as well.
// Otherwise a reveal or hide could finish during the pause and move the dragon on.
void DragonEyeInteractable::Pause() {
    SetEnabled(false);
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void DragonEyeInteractable::Resume() {
    SetEnabled(true);
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void DragonEyePupil::OnCreate() {
    originPosition = targetPosition = GetObject()->GetLocalPosition();
    passedTime = 0;
    waitTime = Random::Range(minWaitTime, maxWaitTime);
}

void DragonEyePupil::OnFrame() {
    if (!isActive)
        return;
    const Ref<SceneObject> self = GetObject();
    if (isMoving) {
        const Vector3 at = self->GetLocalPosition();
        // Covers a share of the remaining distance each frame: at 60 frames a second and speed 15
        // that is a quarter. The clamp keeps a long frame from carrying the pupil past its target.
        const Vector3 next =
            at + (targetPosition - at) * std::clamp(Time::Delta() * moveSpeed, 0.f, 1.f);
        // Closing in by a share slows down near the end without quite arriving, so within 0.001
        // the pupil snaps to the target and the next wait begins.
        if ((next - targetPosition).Length() <= PupilArrived) {
            self->SetLocalPosition(targetPosition);
            isMoving = false;
            passedTime = 0;
            waitTime = Random::Range(minWaitTime, maxWaitTime);
        } else {
            self->SetLocalPosition(next);
        }
        return;
    }
    passedTime += Time::Delta();
    if (passedTime > waitTime) {
        const float reach = Random::Range(0.f, moveRange) * (Random::Value() < 0.5f ? -1.f : 1.f);
        // Measured from the origin, not from where the pupil is now, so repeated glances don't
        // drift away: each target stays within moveRange along moveDirection, on either side.
        targetPosition = originPosition + moveDirection * reach;
        isMoving = true;
    }
}

// Draws the eyes that take part and can be called again for a new game: old click handlers are
// removed first, so they don't pile up. Nothing opens until Startup.
void HiddenDragonObject::Setup(float scale) {
    difficultyScale = scale;
    moveWaitTime = Random::Range(moveWaitMinTime, moveWaitMaxTime);
    const std::vector<Ref<DragonEyeInteractable>> eyes =
        GetObject()->GetComponentsInChildren<DragonEyeInteractable>(Search::WithInactive);
    for (const Ref<DragonEyeInteractable>& eye : eyes) {
        eye->onClicked.RemoveAllOf(this);
        eye->SetVisible(false);
    }
    selectedEyes.clear();
    currentEye = nullptr;
    if (eyes.empty())
        return;
    // Rounds up and keeps at least one: with 8 eyes, a scale of 0.3 gives 2.4 and so 3 eyes, and a
    // scale of 0 still gives 1.
    const int count = std::clamp(int(std::ceil(scale * float(eyes.size()))), 1, int(eyes.size()));
    // Each eye takes part once, so that one tap finds the dragon once.
    std::vector<Ref<DragonEyeInteractable>> pool = eyes;
    for (int i = 0; i < count; ++i) {
        const int at = RandomUtil::GetValue(int(pool.size()) - 1);
        const Ref<DragonEyeInteractable> eye = pool[at];
        pool.erase(pool.begin() + at);
        eye->SetVisible(true);
        eye->onClicked.Add(this, [this, eye] { OnEyeClicked(eye); });
        selectedEyes.push_back(eye);
    }
}

void HiddenDragonObject::OnEyeClicked(Ref<DragonEyeInteractable> eye) {
    // currentEye is set when its reveal begins and kept until the next eye is chosen, so a tap
    // also counts while the eye is opening, blinking or hiding. The other visible places do
    // nothing.
    if (eye == currentEye)
        onFound();
}

void HiddenDragonObject::Startup() {
    ShowNextEye();
    isActive = true;
}

// Picks an eye other than the current one at random and starts its reveal. The cycle then runs
// through OnEyeRevealed, the wait in OnFrame, and OnEyeHidden, which comes back here.
void HiddenDragonObject::ShowNextEye() {
    std::vector<Ref<DragonEyeInteractable>> others;
    for (const Ref<DragonEyeInteractable>& eye : selectedEyes) {
        if (eye != currentEye)
            others.push_back(eye);
    }
    // With a single eye of its own, the dragon opens that one again.
    if (others.empty())
        others = selectedEyes;
    if (others.empty())
        return;
    currentEye = others[RandomUtil::GetValue(int(others.size()) - 1)];
    currentEye->onRevealCompleted.Add(this, &HiddenDragonObject::OnEyeRevealed);
    currentEye->PlayEyeShow();
}

void HiddenDragonObject::OnEyeRevealed() {
    // The handler is added again for each reveal; left in place, it would run twice the next time
    // this eye is chosen.
    currentEye->onRevealCompleted.Remove(this, &HiddenDragonObject::OnEyeRevealed);
    // The wait starts over once the eye is fully revealed, so the time the reveal took does not
    // shorten the stay.
    movePassedTime = 0;
    moveWaitTime = Random::Range(moveWaitMinTime, moveWaitMaxTime);
    isMovingEnabled = true;
}

void HiddenDragonObject::OnFrame() {
    if (!isActive || !isMovingEnabled || !currentEye)
        return;
    movePassedTime += Time::Delta();
    if (movePassedTime < moveWaitTime)
        return;
    // Turned off until the next reveal completes; otherwise each following frame would add the
    // handler and trigger the hide again.
    isMovingEnabled = false;
    currentEye->onHideCompleted.Add(this, &HiddenDragonObject::OnEyeHidden);
    currentEye->PlayEyeHide();
}

void HiddenDragonObject::OnEyeHidden() {
    currentEye->onHideCompleted.Remove(this, &HiddenDragonObject::OnEyeHidden);
    ShowNextEye();
}

void HiddenObjectSceneContainer::OnCreate() {
    // Includes inactive objects, since one hidden now may take part later or sit behind a closed
    // cover.
    for (const Ref<HiddenObjectSceneObject>& object :
         GetObject()->GetComponentsInChildren<HiddenObjectSceneObject>(Search::WithInactive))
        object->onClicked.Add(this, [this, object] { SetItemFound(object); });
}

Vector3 HiddenObjectSceneContainer::SceneExtents() const {
    return boundsCollider ? boundsCollider->GetSize() * 0.5f : Vector3{};
}

// Chooses the objects of a game, rebuilds activeSceneObjects and then restores what the covers
// hide. The list includes objects behind closed covers, so they are counted among those to find.
void HiddenObjectSceneContainer::RandomizeItems(float difficultyScale) {
    const std::vector<Ref<HiddenObjectSceneObject>> all =
        GetObject()->GetComponentsInChildren<HiddenObjectSceneObject>(Search::WithInactive);
    const int count = int(all.size());
    if (difficultyScale > EveryoneFrom) {
        for (const Ref<HiddenObjectSceneObject>& object : all)
            object->SetDisabled(false);
    } else {
        for (const Ref<HiddenObjectSceneObject>& object : all)
            object->SetDisabled(true);
        // With 30 objects, a difficulty of 0.5 gives 15, and 0.2 gives 6, raised to 10. With 6
        // objects the lower limit drops to 6, which keeps it from exceeding the upper one.
        const int n =
            std::clamp(int(difficultyScale * float(count)), std::min(LeastObjects, count), count);
        for (int i = 0; i < n; ++i) {
            Ref<HiddenObjectSceneObject> pick;
            // Draws again until it meets an object not yet chosen. This ends because n is at most
            // count, so one is still disabled at each round.
            do {
                pick = all[RandomUtil::GetRange(0, count - 1)];
            } while (!pick->IsDisabled());
            pick->SetDisabled(false);
        }
    }
    activeSceneObjects.clear();
    for (const Ref<HiddenObjectSceneObject>& object : all) {
        if (!object->IsDisabled())
            activeSceneObjects.push_back(object);
    }
    // An object behind a door or foliage that is still closed stays out of sight, and out of
    // reach, until it opens.
    for (const Ref<HiddenObjectSceneInteractable>& cover :
         GetObject()->GetComponentsInChildren<HiddenObjectSceneInteractable>(Search::WithInactive))
        cover->SetItemsActive(cover->hasBeenOpened);
}

// One row for each kind, in the order the kinds first appear: ids 4, 7, 4 give 4 with quantity 2,
// then 7 with quantity 1.
std::vector<CamouflageHiddenSceneItemData> HiddenObjectSceneContainer::GetValues() const {
    std::vector<CamouflageHiddenSceneItemData> values;
    for (const Ref<HiddenObjectSceneObject>& object : activeSceneObjects) {
        const auto row = std::ranges::find(values, object->id, &CamouflageHiddenSceneItemData::id);
        if (row == values.end())
            values.push_back({object->id, 1});
        else
            ++row->qty;
    }
    return values;
}

void HiddenObjectSceneContainer::SetItemFound(Ref<HiddenObjectSceneObject> sceneObject) {
    // The game lowers its count for the kind and the HUD scrolls to it.
    onItemClicked(sceneObject);
    // Stops further taps from reporting the object again during its fade. It stays in
    // activeSceneObjects until the fade ends and RemoveItem runs.
    sceneObject->SetInteractionEnabled(false);
    sceneObject->AnimateOut({this, [this, sceneObject] { RemoveItem(sceneObject); }});
}

void HiddenObjectSceneContainer::RemoveItem(Ref<HiddenObjectSceneObject> sceneObject) {
    std::erase(activeSceneObjects, sceneObject);
    onItemRemoved(sceneObject);
}

void HiddenObjectSceneContainer::SetInteractionEnabled(bool value) {
    const Ref<SceneObject> self = GetObject();
    // Inactive ones are included so that an object behind a closed cover already has the right
    // setting when it is revealed.
    for (const auto& object :
         self->GetComponentsInChildren<HiddenObjectSceneObject>(Search::WithInactive))
        object->SetInteractionEnabled(value);
    for (const auto& cover :
         self->GetComponentsInChildren<HiddenObjectSceneInteractable>(Search::WithInactive))
        cover->SetInteractionEnabled(value);
    for (const auto& eye :
         self->GetComponentsInChildren<DragonEyeInteractable>(Search::WithInactive))
        eye->SetInteractionEnabled(value);
}

// Needs container, scrollableView and onComplete set beforehand. With nothing to show, it finishes
// at once, and onComplete runs inside this call.
void CamouflageHintItemFinder::Startup() {
    if (!container || !scrollableView || container->activeSceneObjects.empty()) {
        Finish(false);
        return;
    }
    const Vector3 p = scrollableView->contentTransform->GetPosition();
    Ref<HiddenObjectSceneObject> nearest;
    float best = Math::Infinity;
    for (const Ref<HiddenObjectSceneObject>& object : container->activeSceneObjects) {
        // The content's position plus the object's place in it gives its offset from the centre.
        // With the content at x = -3, an object at 4 is 1 away and one at 0 is 3 away, so the
        // first is nearer.
        const float distance = (p + object->GetObject()->GetLocalPosition()).Length();
        if (distance < best) {
            best = distance;
            nearest = object;
        }
    }
    targetSceneObject = nearest;
    scrollableView->SetTargetPosition(-nearest->GetObject()->GetLocalPosition());
    // Read back from the view, so the slide aims at the target the view holds.
    const Vector3 goal = scrollableView->targetPosition;
    // Already there: shakes the object straight away, without a slide of nearly no length.
    if ((p - goal).Length() <= CentredWithin) {
        Finish(true);
        return;
    }
    // The player's scrolling and any leftover speed would pull against the slide. Shutdown gives
    // the input back.
    scrollableView->SetInteractionEnabled(false);
    scrollableView->ClearVelocity();
    // The time follows the distance, up to a second: 5 units take 0.25 seconds, and 20 or more
    // take 1. The motion belongs to this component, and OnFrame moves it forward.
    m_Slide = MakeMotion<PositionMotion>(
        {std::min((p - goal).Length() / SlideSpeed, 1.f), Linear::easeNone}, goal,
        scrollableView->contentTransform, false);
    m_Slide->onComplete = {this, [this] { Finish(true); }};
}

void CamouflageHintItemFinder::OnFrame() {
    if (m_Slide && !m_IsOver)
        m_Slide->Update(Time::Delta());
}

// The common end for an arrival, a press and an empty search; the flag lets the first of them
// through and ignores the rest.
void CamouflageHintItemFinder::Finish(bool shakes) {
    if (m_IsOver)
        return;
    m_IsOver = true;
    // The target may have been found and removed during the slide, so it is shaken only while it
    // is still listed.
    if (shakes && targetSceneObject && container &&
        std::ranges::find(container->activeSceneObjects, targetSceneObject) !=
            container->activeSceneObjects.end())
        targetSceneObject->PlayShake();
    Shutdown();
    // Removes this component, not the object it sits on; each hint uses a finder of its own.
    Destroy(Ref<CamouflageHintItemFinder>(this));
}

void CamouflageHintItemFinder::Shutdown() {
    if (scrollableView)
        scrollableView->SetInteractionEnabled(true);
    // Takes the callback out before running it, so a second Shutdown, even one made from inside
    // the callback, does not run it again.
    std::exchange(onComplete, {})();
}

void CamouflageHintItemFinder::OnPointerDown(const PointerEvent&) {
    // A press cuts the hint short: no shake, but the view's input returns and onComplete still
    // runs.
    Finish(false);
}

}
