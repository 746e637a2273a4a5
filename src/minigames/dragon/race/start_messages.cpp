/*
 * Runs the messages around the start of a race: the boost bar the player stops with a tap or key,
 * the countdown and the closing "go". Each message scales in or out through a motion manager on
 * its own object, with sounds and callbacks hung on the motion's start and end. The get-ready
 * message moves the bar's line each frame until `ApplyValue` locks it, then reports the value and
 * whether it was perfect. The countdown ignores `Advance` until its entrance has ended. Pausing
 * the get-ready message or the countdown stops both the component and its motion manager, so frame
 * updates and motions halt together.
 */
#include "minigames/dragon/race/start_messages.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/dragon/race/game_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(DragonRacing::DragonRacingStartBoostBar, Engine::Behaviour,
             Fields(barWidth, position, duration, positionSpeed, flashImage, line, lockedIn,
                    perfectFill, fill, powerCurve),
             Watched(currentValue))
LUM_DESCRIBE(DragonRacing::BoostBarShakeEffect, Engine::Behaviour)
LUM_DESCRIBE(DragonRacing::DragonRacingPerfectScrollingBar, Engine::Behaviour,
             Fields(contentTransform, scrollSpeed, contentWidth))
LUM_DESCRIBE(DragonRacing::DragonRacingGetReadyStartMessage, Engine::Behaviour,
             Fields(boostBar, container, infoLabel, prefectStartLabel, audioPlayer, speedFactor,
                    perfectBoostLimit, isInteractionEnabled),
             Watched(isPowerSelected, isPerfect))
LUM_DESCRIBE(DragonRacing::DragonRacingRaceCountDownMessage, Engine::Behaviour,
             Fields(timeTextField, audioPlayer, totalTime), Watched(nearestLastTime, isComplete))
LUM_DESCRIBE(DragonRacing::DragonRacingRaceGoMessage, Engine::Behaviour,
             Fields(onComplete, audioPlayer))

namespace DragonRacing {
namespace {

using namespace Dudu;

constexpr float TwoPi = 6.2831855f;
constexpr float EntranceScale = 2;
constexpr float EntranceSeconds = 0.4f;
constexpr float ExitScale = 0.7f;
constexpr float ExitSeconds = 0.2f;
constexpr float WhooshVolume = 0.3f;
constexpr float LockScale = 1.2f;
constexpr float LockSeconds = 0.2f;
// The flash holds at full strength this long before it fades.
constexpr float LockFlashDelay = 0.05f;
/// Shake of a perfect bar, in local units either way.
constexpr float ShakeLeast = 1;
constexpr float ShakeMost = 3;
/// The count runs three of its units a second.
constexpr float CountRate = 3;
constexpr float CountBounceScale = 1.3f;
constexpr float CountBounceSeconds = 0.2f;
constexpr float GoScale = 2;
constexpr float GoSeconds = 0.15f;

// Gives the object's motion manager, adding one on first use; the `Pause` methods look for this
// same component.
Ref<MotionManager> StartDriver(Ref<SceneObject> object) {
    return object->GetOrAddComponent<MotionManager>();
}

/// Scales from `EntranceScale` to 1 after the delay, with the whoosh at its start.
MotionPtr Entrance(Ref<SceneObject> object, float startDelay) {
    // Set right away, not when the motion starts, so the object stands at double size all through
    // the delay. The get-ready message hides its container for that time.
    object->SetLocalScale(Vector3::One * EntranceScale);
    return MakeMotion<ScaleMotion>({EntranceSeconds, Elastic::easeOut, startDelay}, Vector3::One,
                                   object);
}

// Shrinks only to 0.7 of full size, not to nothing; the messages destroy themselves when it ends.
MotionPtr Exit(Ref<SceneObject> object, float startDelay) {
    return MakeMotion<ScaleMotion>({ExitSeconds, Back::easeIn, startDelay},
                                   Vector3::One * ExitScale, object);
}

}

// The audio player is optional: a message without one runs silently.
void PlayMessageSound(const Ref<AudioPlayer>& player, std::string_view name, float volume) {
    if (player)
        player->PlayAudio(name, volume);
}

// Plays the message's sounds from the manager's audio object. Where there is no manager, or it has
// no such object, the player keeps the container it has.
void UseRaceAudio(const Ref<AudioPlayer>& player) {
    if (!player)
        return;
    if (const auto manager = DragonRacingGameManager::Instance(); manager && manager->audioObject)
        player->audioContainer = manager->audioObject;
}

void DragonRacingStartBoostBar::OnCreate() {
    // `position` only ever accumulates in `UpdatePosition`, so the curve is read far past its end.
    // Ping-pong runs it back and forth, which makes the line turn round instead of jumping to the
    // start.
    powerCurve.wrap = WrapMode::PingPong;
}

// Advances the line by one frame. `position` is divided by `duration` to read the curve: with a
// duration of 2, position 1 reads it at 0.5, and position 3 reads it at 1.5. A duration of zero or
// less holds the curve at its start instead of dividing by it.
void DragonRacingStartBoostBar::UpdatePosition(float speedFactor) {
    position += positionSpeed * Time::Delta() * speedFactor;
    currentValue = powerCurve.Evaluate(duration > 0 ? position / duration : 0);
    InvalidatePosition();
}

void DragonRacingStartBoostBar::InvalidatePosition() {
    if (!line)
        return;
    Vector3 local = line->GetLocalPosition();
    // Maps a value of 0 to 1 onto the bar about its middle: 0 gives -`barWidth`, 0.5 gives 0 and 1
    // gives +`barWidth`. The full travel is therefore twice `barWidth`. Values outside the range
    // stop at the ends.
    local.x = barWidth * (2 * Math::Clamp01(currentValue) - 1);
    line->SetLocalPosition(local);
}

// Leaves `position` alone, so the next `UpdatePosition` would overwrite this value. `ApplyValue`
// uses it only after the frame updates have stopped.
void DragonRacingStartBoostBar::SetCurrentValue(float value) {
    currentValue = value;
    InvalidatePosition();
}

void DragonRacingStartBoostBar::SetLineVisible(bool value) {
    IfPresent::SetActive(line, value);
}

// Swaps the moving line for the locked marker, then pops the bar from 1.2 back to 1 with a flash.
void DragonRacingStartBoostBar::SetLockedIn() {
    SetLineVisible(false);
    if (lockedIn && line) {
        // Hiding the line does not move it, so its position still tells where the player stopped.
        // Both positions are local, so the two objects need to share a parent space.
        lockedIn->SetLocalPosition(line->GetLocalPosition());
        lockedIn->SetActive(true);
    }
    GetObject()->SetLocalScale(Vector3::One * LockScale);
    const auto group =
        MakeGroup({MakeMotion<ScaleMotion>({LockSeconds}, Vector3::One, GetObject())});
    if (flashImage) {
        flashImage->GetObject()->SetActive(true);
        flashImage->SetAlpha(1);
        // Starts 0.05 seconds in and lasts 0.2, so the flash outlives the pop slightly; it then
        // switches itself off.
        const auto fade = MakeMotion<AlphaImageMotion>(
            {LockSeconds, Quadratic::easeOut, LockFlashDelay}, 0.0f, flashImage);
        const Ref<SceneObject> flash = flashImage->GetObject();
        fade->onComplete = {flash, [flash] { flash->SetActive(false); }};
        group->Add(fade);
    }
    // Prefers a motion manager above the bar. Under the get-ready message that is the one its
    // `Pause` disables, so the pop and flash freeze with it.
    Ref<MotionManager> driver = GetComponentInParent<MotionManager>();
    if (!driver)
        driver = StartDriver(GetObject());
    driver->Add(group);
}

void DragonRacingStartBoostBar::SetPerfect() {
    IfPresent::SetActive(fill, false);
    IfPresent::SetActive(perfectFill, true);
    // Reuses a shake already there, so a repeated call does not put two on the bar.
    GetOrAddComponent<BoostBarShakeEffect>();
}

// The place to shake around, taken when the effect is added; the bar should be at rest by then.
void BoostBarShakeEffect::OnCreate() {
    m_OriginPosition = GetObject()->GetLocalPosition();
}

void BoostBarShakeEffect::OnFrame() {
    // Each frame's offset is measured from the origin, not from the last position, so the bar
    // jitters without drifting away.
    GetObject()->SetLocalPosition(m_OriginPosition +
                                  Vector3(RandomUtil::GetRangeDirection(ShakeLeast, ShakeMost),
                                          RandomUtil::GetRangeDirection(ShakeLeast, ShakeMost), 0));
}

void DragonRacingPerfectScrollingBar::OnFrame() {
    if (!contentTransform)
        return;
    Vector3 local = contentTransform->GetLocalPosition();
    local.x -= scrollSpeed * Time::Delta();
    // Steps back one content width and keeps the overshoot: with a width of 200, -203 becomes -3.
    // The picture must repeat at that width for the step not to show. One step is made per frame,
    // so a frame should scroll less than a full width.
    if (local.x < -contentWidth)
        local.x += contentWidth;
    contentTransform->SetLocalPosition(local);
}

void DragonRacingGetReadyStartMessage::OnCreate() {
    UseRaceAudio(audioPlayer);
    if (boostBar)
        boostBar->SetLineVisible(false);
}

void DragonRacingGetReadyStartMessage::AnimateIn(float startDelay, Action<> onComplete) {
    // Hidden until the motion starts, as `Entrance` enlarges the message at once and it would
    // otherwise show at double size during the delay.
    IfPresent::SetActive(container, false);
    // A random start, so the line's course cannot be learned from one race to the next.
    boostBar->position = RandomUtil::GetRange(0.0f, TwoPi);
    boostBar->SetLineVisible(false);
    boostBar->InvalidatePosition();
    const auto motion = Entrance(GetObject(), startDelay);
    motion->onStart = {this, [this] {
                           IfPresent::SetActive(container, true);
                           Play("whooshIn", WhooshVolume);
                       }};
    motion->onComplete = {this, [this, onComplete] {
                              Play("activated", 1);
                              // A key can lock the bar while the message is still scaling in. The
                              // line must then stay hidden, or it would come back beside the
                              // locked marker.
                              if (!isPowerSelected)
                                  boostBar->SetLineVisible(true);
                              if (onComplete)
                                  onComplete();
                          }};
    StartDriver(GetObject())->Add(motion);
}

// The callback runs before the message is destroyed, so the caller can still use it there.
void DragonRacingGetReadyStartMessage::AnimateOut(float startDelay, Action<> onComplete) {
    const auto motion = Exit(GetObject(), startDelay);
    motion->onStart = {this, [this] { Play("whooshOut", WhooshVolume); }};
    motion->onComplete = {this, [this, onComplete] {
                              if (onComplete)
                                  onComplete();
                              Destroy(GetObject());
                          }};
    StartDriver(GetObject())->Add(motion);
}

// Moves the line until the power is chosen; after that neither the line nor the input below is
// looked at.
void DragonRacingGetReadyStartMessage::OnFrame() {
    if (isPowerSelected)
        return;
    // Any key, or a mouse button other than the one a tap uses, locks at once.
    const bool heldBesidesTap = (Input::IsAnyKeyHeld() && !Input::IsHeld(MouseButton::Primary)) ||
                                Input::IsHeld(MouseButton::Secondary) ||
                                Input::IsHeld(MouseButton::Middle);
    // The primary button is left to `OnPointerClick`. Since being held is enough here, a key
    // already down when the message appears locks the bar on its first frame.
    if (heldBesidesTap) {
        isInteractionEnabled = false;
        ApplyValue();
        return;
    }
    boostBar->UpdatePosition(speedFactor);
}

void DragonRacingGetReadyStartMessage::OnPointerClick(const PointerEvent&) {
    // Both checks are needed: `Resume` enables interaction again even after the power was chosen,
    // and `isPowerSelected` then keeps a click from applying it twice.
    if (!isInteractionEnabled || isPowerSelected)
        return;
    isInteractionEnabled = false;
    ApplyValue();
}

// Locks the bar and reports the result. `isPowerSelected` is set first, which ends the frame
// updates and shuts out further clicks.
void DragonRacingGetReadyStartMessage::ApplyValue() {
    isPowerSelected = true;
    IfPresent::SetActive(infoLabel, false);
    // Has to come before the value is raised to 1 below: that moves the line to the end of the
    // bar, and the marker would be placed there instead of where the player stopped.
    boostBar->SetLockedIn();
    // The limit itself is not perfect. With a limit of 0.9, 0.9 is reported as it is, while 0.91
    // is raised to 1 and reported as perfect.
    if (boostBar->currentValue > perfectBoostLimit) {
        boostBar->SetCurrentValue(1);
        boostBar->SetPerfect();
        IfPresent::SetActive(prefectStartLabel, true);
        isPerfect = true;
        Play("perfectLockedIn", 1);
        CallLater(0.5f, {this, [this] { Play("boostPerfect", 1); }});
    } else {
        Play("lockedIn", 1);
        CallLater(0.2f, {this, [this] { Play("boostApplied", 1); }});
    }
    if (onValueSelected)
        onValueSelected(boostBar->currentValue, isPerfect);
}

void DragonRacingGetReadyStartMessage::Play(std::string_view name, float volume) {
    PlayMessageSound(audioPlayer, name, volume);
}

void DragonRacingGetReadyStartMessage::Pause() {
    SetEnabled(false);
    isInteractionEnabled = false;
    // Looked up without adding one, as there is none until the first motion has been played.
    if (const auto driver = GetComponent<MotionManager>())
        driver->SetEnabled(false);
}

void DragonRacingGetReadyStartMessage::Resume() {
    SetEnabled(true);
    isInteractionEnabled = true;
    if (const auto driver = GetComponent<MotionManager>())
        driver->SetEnabled(true);
}

void DragonRacingRaceCountDownMessage::OnCreate() {
    UseRaceAudio(audioPlayer);
    // Shows the starting number before the count runs and remembers it, so the first `Advance`
    // does not bounce a number that has not changed.
    nearestLastTime = Math::RoundToInt(totalTime);
    if (timeTextField)
        timeTextField->SetText(fmt::format("{}", nearestLastTime));
}

void DragonRacingRaceCountDownMessage::AnimateIn(float startDelay, Action<> onAnimatedIn) {
    const auto motion = Entrance(GetObject(), startDelay);
    motion->onStart = {this, [this] { PlayMessageSound(audioPlayer, "whooshIn", WhooshVolume); }};
    motion->onComplete = {this, [this, onAnimatedIn] {
                              if (onAnimatedIn)
                                  onAnimatedIn();
                              // Opens the count, so time that passes during the entrance is not
                              // taken from it.
                              isActive = true;
                              PlayMessageSound(audioPlayer, "activated", 1);
                          }};
    StartDriver(GetObject())->Add(motion);
}

void DragonRacingRaceCountDownMessage::AnimateOut(float startDelay, Action<> onAnimatedOut) {
    const auto motion = Exit(GetObject(), startDelay);
    motion->onStart = {this, [this] { PlayMessageSound(audioPlayer, "whooshOut", WhooshVolume); }};
    motion->onComplete = {this, [this, onAnimatedOut] {
                              if (onAnimatedOut)
                                  onAnimatedOut();
                              Destroy(GetObject());
                          }};
    StartDriver(GetObject())->Add(motion);
}

// Moves the count on by real seconds, at `CountRate` units each. A total of 3 therefore runs out
// in one second, each number lasting a third of it.
void DragonRacingRaceCountDownMessage::Advance(float seconds) {
    if (!isActive || isComplete)
        return;
    // Capped at the total, which makes the remainder exactly zero at the end; the comparison with
    // 0 below depends on it.
    passedTime = std::min(passedTime + CountRate * seconds, totalTime);
    // Rounded up, so a number stays until it is fully used: 2.4 left shows 3, and 2 left shows 2.
    // A long frame may skip numbers, and 0 shows as the count ends.
    const int shown = int(std::ceil(totalTime - passedTime));
    if (shown != nearestLastTime) {
        nearestLastTime = shown;
        if (timeTextField)
            timeTextField->SetText(fmt::format("{}", shown));
        BounceTime();
    }
    if (totalTime - passedTime == 0) {
        // Set before the callback, so an `Advance` made from within it cannot complete the count
        // again.
        isComplete = true;
        if (onComplete)
            onComplete();
    }
}

void DragonRacingRaceCountDownMessage::BounceTime() {
    if (!timeTextField)
        return;
    const Ref<SceneObject> number = timeTextField->GetObject();
    number->SetLocalScale(Vector3::One * CountBounceScale);
    // Only the number is scaled, but the motion runs on the message's own manager, so `Pause`
    // stops it too.
    StartDriver(GetObject())
        ->Add(MakeMotion<ScaleMotion>({CountBounceSeconds}, Vector3::One, number));
}

void DragonRacingRaceCountDownMessage::Pause() {
    SetEnabled(false);
    if (const auto driver = GetComponent<MotionManager>())
        driver->SetEnabled(false);
}

void DragonRacingRaceCountDownMessage::Resume() {
    SetEnabled(true);
    if (const auto driver = GetComponent<MotionManager>())
        driver->SetEnabled(true);
}

// Grows to double size from whatever scale it has, then removes itself and raises `onComplete`.
// There is no separate entrance: the sound plays as the growth starts, after the delay.
void DragonRacingRaceGoMessage::AnimateOut(float startDelay) {
    const auto motion = MakeMotion<ScaleMotion>({GoSeconds, Quadratic::easeOut, startDelay},
                                                Vector3::One * GoScale, GetObject());
    motion->onStart = {this, [this] { PlayMessageSound(audioPlayer, "show", WhooshVolume); }};
    motion->onComplete = {this, [this] {
                              Destroy(GetObject());
                              onComplete();
                          }};
    StartDriver(GetObject())->Add(motion);
}

}
