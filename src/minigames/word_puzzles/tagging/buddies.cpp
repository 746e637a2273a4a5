/*
 * Runs the slots that pop characters up around a centre and answers taps on them. The pool splits
 * the characters into one target and the others, and each slot copies those pictures when it is
 * initialised, so the target has to be chosen first. From then on a slot's frame update counts
 * down its wait, draws what to show and starts a routine that grows, holds and shrinks the
 * picture; a tap cuts that short and starts the shrink itself. Flags shared by the frame update,
 * the routines and the tap handler keep these from overlapping. Turning and pulsing move the slot
 * independently of its picture.
 */
#include "minigames/word_puzzles/tagging/buddies.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "minigames/word_puzzles/tagging/frenzy.h"
#include "minigames/word_puzzles/tagging/game_master.h"
#include "minigames/word_puzzles/tagging/hud.h"

LUM_DESCRIBE_RECORD(WordPuzzles::Tagging::ElementPool::Target,
                    Fields(TargetSprite, HappySprite, SadSprite, TargetName, DialogTargetTemplate))
LUM_DESCRIBE(WordPuzzles::Tagging::ElementPool, Engine::Behaviour, Fields(targets))
LUM_DESCRIBE_ENUM(WordPuzzles::Tagging::RotationDirection, CW, CCW)
LUM_DESCRIBE(WordPuzzles::Tagging::BuddieBase, Engine::Behaviour, Fields(buddieImage, flash),
             Watched(startRotation, rotationSpeed, move, maxRadius, minRadius, changeRadius,
                     newRadius, timer, timeToNextSprite, target, empty, frenzy, clicked, scaling,
                     buddieID))
LUM_DESCRIBE(WordPuzzles::Tagging::Buddie, WordPuzzles::Tagging::BuddieBase)
LUM_DESCRIBE(WordPuzzles::Tagging::SpecialBuddie, WordPuzzles::Tagging::BuddieBase)

namespace WordPuzzles::Tagging {
namespace {

/// Of five draws, those above this show the target.
constexpr int TargetDraws = 5;
// The draws run from 0 to 4, so 3 and 4 show the target: two pop-ups in five.
constexpr int TargetAbove = 2;
/// Draws of ten, and the frenzy's first wait.
constexpr int PopUpDraws = 10;
constexpr float FrenzyFirstWait[] = {0.5f, 1};
/// An untapped slot shrinks away in a quarter of a second; a tapped one at half the pop-up's pace.
constexpr float PlainHideSpeed = 4;
constexpr float TappedHideFactor = 0.5f;
/// The special slots sit this much further round than the ring, and turn and pulse at these
/// shares of its speeds.
constexpr int SpecialAngleOffset = 45;
// At a ring speed of 40 degrees a second, a special slot turns at 20.
constexpr float SpecialTurnShare = 0.5f;
constexpr float SpecialPulseShare = 1.5f;
constexpr float SpecialInnerDivisor = 2.8f;

/// How a stage draws pop-ups: the threshold of ten draws, and the waits in seconds.
struct StageTiming {
    // The draws run from 0 to 9, so a threshold of 6 fills the slot six times in ten and a
    // threshold of 3 three times in ten.
    int popUpBelow;
    // The pause before the next draw, counted from the end of a shrink or from a draw that left
    // the slot blank.
    float nextTime[2];
    // How long an untapped picture stands at full size before it shrinks.
    float newSprite[2];
};

/// Stages 0 to 3; the last row serves 4 and above, and any stage below 0.
constexpr StageTiming StageTimings[] = {
    {6, {2, 3}, {2, 3}},       {6, {1.5f, 3}, {1.5f, 2}},
    {5, {1, 2}, {1, 1.5f}},    {4, {0.5f, 1.5f}, {0.7f, 1.2f}},
    {3, {0.5f, 1}, {0.7f, 1}},
};

const StageTiming& CurrentTiming() {
    const int stage = GameMaster::Current()->State;
    const int last = int(std::size(StageTimings)) - 1;
    // With five rows the last index is 4, so stage 2 reads its own row while stages 7 and -1 both
    // read row 4.
    return StageTimings[stage < 0 || stage > last ? last : stage];
}

float DrawBetween(const float (&range)[2]) {
    return Random::Range(range[0], range[1]);
}

}

void ElementPool::OnCreate() {
    MakeCurrent(this);
    if (TargetLength() < FewestTargets || TargetLength() > MostTargets)
        Log::Error("[ElementPool] The game needs {} to {} characters, not {}", FewestTargets,
                   MostTargets, TargetLength());
}

void ElementPool::SelectTargetSprite() {
    // The upper bound is exclusive, so the result is a valid index as long as the roster is not
    // empty.
    GameMaster::Current()->targetID = Random::Range(0, TargetLength());
    UserSelectedTargetSprite();
}

void ElementPool::UserSelectedTargetSprite() {
    // The index is range-checked, so a target ID outside the roster throws here instead of reading
    // past the end.
    target = targets.at(GameMaster::Current()->targetID);
    otherSprites.clear();
    otherHappySprites.clear();
    otherSadSprites.clear();
    for (const Target& entry : targets) {
        // Characters are told apart by their pop-up sprite, so an entry that shares the target's
        // sprite is left out of the others as well.
        if (entry.TargetSprite == target.TargetSprite)
            continue;
        // The three lists grow together, so one index finds the same character in each. Slots rely
        // on this when they pick the sad picture for a wrong tap.
        otherSprites.push_back(entry.TargetSprite);
        otherHappySprites.push_back(entry.HappySprite);
        otherSadSprites.push_back(entry.SadSprite);
    }
}

// Ends both the pulse and the pop-up routine. The flags they had set stay as they were, which is
// why Init resets them itself.
void BuddieBase::Stop() {
    radius.Stop();
    revealBuddie.Stop();
}

void BuddieBase::Place(float radiusFromCentre, float angle) {
    const float radians = angle * Math::DegToRad;
    // Angle 0 lies to the right of the centre and 90 above it: a radius of 200 at 90 degrees puts
    // the slot at (0, 200) from the centre.
    me->SetAnchoredPosition(center +
                            Vector2(std::cos(radians), std::sin(radians)) * radiusFromCentre);
}

// These are copies, so a new target chosen in the pool reaches a slot only when the slot is
// initialised again.
void BuddieBase::TakeSprites() {
    const Ref<ElementPool> pool = ElementPool::Current();
    targetSprite = pool->TargetSprite();
    happyTargetSprite = pool->HappySprite();
    sadTargetSprite = pool->SadSprite();
    otherSprites = pool->OtherSprites();
    happySprites = pool->OtherHappySprites();
    sadSprites = pool->OtherSadSprites();
}

void BuddieBase::LayOut() {
    const Ref<GameMaster> master = GameMaster::Current();
    me->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {master->buddieSize, master->buddieSize});
    me->SetPivot({0.5f, 0.5f});
    const Ref<RectTransform> picture = buddieImage->GetRect();
    picture->SetSize({master->buddieImageSize, master->buddieImageSize});
}

void BuddieBase::DrawFirstWait() {
    const Ref<GameMaster> master = GameMaster::Current();
    // The target flag still tells what the slot showed before; Init leaves it alone for this
    // choice of range. Starting at 0 spreads the first pop-ups of the slots over time.
    timeToNextSprite =
        Random::Range(0.f, target ? master->appearanceRateTarget : master->appearanceRate);
}

void BuddieBase::NoSprite() {
    clicked = false;
    buddieImage->GetObject()->SetLocalScale({0, 0, 1});
    // An empty slot ignores taps, so its invisible picture cannot be hit.
    empty = true;
}

void BuddieBase::OnFrame() {
    // While the game is not on, the countdown, the turn and the pulse all hold still.
    if (!GameMaster::Current() || !GameMaster::Current()->GameOn)
        return;
    timer += Time::Delta();
    PlaceSprite();
    if (move) {
        GetObject()->RotateAround({center.x, center.y, 0}, rotationDirection,
                                  Time::Delta() * rotationSpeed);
    }
    if (changeRadius) {
        const Vector2 position = me->GetAnchoredPosition();
        // The direction is worked out anew after the turn above, so the pulse moves the slot along
        // its present spoke and both motions can run together.
        const Vector2 outward = (position - center).Normalized();
        me->SetAnchoredPosition(Vector2::MoveTowards(position, center + outward * newRadius,
                                                     Time::Delta() * changeRadiusSpeed));
    }
}

void BuddieBase::OnLateFrame() {
    // Turning about the centre also tilts the slot; undoing the tilt after the frame's movement
    // keeps the character upright while it circles.
    if (move && GameMaster::Current() && GameMaster::Current()->GameOn)
        GetObject()->SetLocalRotation(Quaternion::Identity);
}

void BuddieBase::PlaceSprite() {
    // The scaling flag stays up through growing, standing and shrinking, so no second pop-up
    // starts while one is showing, even though the timer runs on.
    if (timer < timeToNextSprite || scaling)
        return;
    if (!HasSprite()) {
        timeToNextSprite = NextTime();
        timer = 0;
        return;
    }
    revealBuddie = StartRoutine(ShowBuddie());
    // Has to come after HasSprite, which marks the slot empty; from here on it can be tapped.
    empty = false;
    if (Random::Range(0, TargetDraws) > TargetAbove || frenzy) {
        buddieID = GameMaster::Current()->targetID;
        buddieImage->SetSprite(targetSprite);
        target = true;
    } else {
        // The ID has two meanings: for the target it is an index into the whole roster, here it is
        // an index into the others. The target flag tells which one applies.
        buddieID = Random::Range(0, int(otherSprites.size()));
        buddieImage->SetSprite(otherSprites.at(buddieID));
        target = false;
    }
}

// Decides whether the slot fills, and also wipes it on the way: outside frenzy the old picture is
// cleared before the answer is known. In frenzy the answer is yes without a draw.
bool BuddieBase::HasSprite() {
    if (frenzy)
        return true;
    if (clicked) {
        if (!scaling)
            NoSprite();
        return false;
    }
    const int draw = Random::Range(0, PopUpDraws);
    NoSprite();
    return draw < CurrentTiming().popUpBelow;
}

float BuddieBase::NextTime() const {
    return DrawBetween(CurrentTiming().nextTime);
}

float BuddieBase::NewSprite() const {
    return DrawBetween(CurrentTiming().newSprite);
}

Routine BuddieBase::ShowBuddie() {
    scaling = true;
    const Ref<GameMaster> master = GameMaster::Current();
    for (float t = 0; t < 1;) {
        const float s = master->showAnim.Evaluate(Math::Clamp01(t));
        buddieImage->GetObject()->SetLocalScale({s, s, 1});
        // The growth takes 1 / animationSpeed seconds: half a second at a speed of 2.
        t += Time::Delta() * master->animationSpeed;
        co_await EndOfFrame();
    }
    // The loop ends without drawing its final step, so full size is set explicitly.
    buddieImage->GetObject()->SetLocalScale({1, 1, 1});
    co_await Seconds(NewSprite());
    revealBuddie.Stop();
    // The same handle now holds the shrink, so a tap or Stop reaches whichever phase is running.
    revealBuddie = StartRoutine(HideBuddie());
}

Routine BuddieBase::HideBuddie() {
    // Marked empty as the shrink begins, so a picture on its way out cannot be tapped again.
    empty = true;
    scaling = true;
    const Ref<GameMaster> master = GameMaster::Current();
    const Ref<SceneObject> picture = buddieImage->GetObject();
    if (clicked) {
        for (float t = 0; t < 1;) {
            const float s = master->hideAnim.Evaluate(Math::Clamp01(t));
            picture->SetLocalScale({s, s, 1});
            // At an animation speed of 2 the tapped shrink takes a full second, which leaves time
            // to see the happy or sad picture.
            t += Time::Delta() * master->animationSpeed * TappedHideFactor;
            co_await EndOfFrame();
        }
    } else {
        for (float t = 0; t < 1;) {
            const float s = 1 - Math::Clamp01(t);
            picture->SetLocalScale({s, s, 1});
            t += Time::Delta() * PlainHideSpeed;
            co_await EndOfFrame();
        }
    }
    picture->SetLocalScale({0, 0, 1});
    timeToNextSprite = NextTime();
    // The wait restarts only now, so the pause counts from the moment the picture has gone.
    // Clearing the scaling flag below is what lets PlaceSprite act again.
    timer = 0;
    clicked = false;
    scaling = false;
    if (flash->GetObject()->IsActiveSelf())
        flash->GetObject()->SetActive(false);
    if (const Ref<GUI> hud = GUI::Current())
        hud->ShowHead(hud->idleLillNubbin);
    co_await NextFrame();
}

void BuddieBase::OnPointerDown(const PointerEvent&) {
    if (empty)
        return;
    clicked = true;
    Nubbin::Current()->SetTarget(me);
    // The running routine must end here, or it would go on to start a shrink of its own beside the
    // one started below.
    revealBuddie.Stop();
    const Ref<GameMaster> master = GameMaster::Current();
    const Ref<GUI> hud = GUI::Current();
    if (target) {
        master->CheckAchievement(buddieID);
        buddieImage->SetSprite(happyTargetSprite);
        flash->GetObject()->SetActive(true);
        if (master->BackgroundAnimation)
            master->BackgroundAnimation->SetTrigger("Hit");
        hud->ShowHead(hud->happyLillNubbin);
        master->PlaySelectAudioFX(master->hitRightBuddie);
        const int bonus = master->GetComboAdd(me);
        // The tap itself is worth one point on top of the combo: a bonus of 0 scores 1, a bonus of
        // 3 scores 4.
        hud->ChangePoints(bonus + 1);
        // Hits during frenzy score but do not fill the meter.
        if (!frenzy)
            FrenzyMeter::Current()->ChangeFrenzyValue(1);
        target = false;
    } else {
        buddieImage->SetSprite(sadSprites.at(buddieID));
        if (master->BackgroundAnimation)
            master->BackgroundAnimation->SetTrigger("Penalty");
        hud->ShowHead(hud->sadLillNubbin);
        master->PlaySelectAudioFX(master->hitWrongBuddie);
        FrenzyMeter::Current()->ChangeFrenzyValue(-1);
    }
    revealBuddie = StartRoutine(HideBuddie());
}

void BuddieBase::Rotate(RotationDirection direction, float speed) {
    if (direction == RotationDirection::CCW)
        rotationDirection = {0, 0, 1};
    else if (direction == RotationDirection::CW)
        rotationDirection = {0, 0, -1};
    rotationSpeed = speed;
    move = true;
}

void BuddieBase::Chaos(float speed) {
    // The speed is a divisor in PulseRoutine, so zero or less is refused before anything changes
    // and a pulse already running goes on.
    if (speed <= 0) {
        Log::Error("[BuddieBase] A slot cannot pulse at a speed of {}", speed);
        return;
    }
    changeRadiusSpeed = speed;
    // Only one pulse may run, since two would overwrite each other's goal radius. NewRadius is
    // virtual, so a special slot starts its own kind.
    radius.Stop();
    radius = StartRoutine(NewRadius());
}

Routine BuddieBase::NewRadius() {
    return PulseRoutine(true);
}

Routine BuddieBase::PulseRoutine(bool reportsCentre) {
    // The time one crossing takes at the set speed: from 300 to 100 at 100 a second is 2 seconds.
    // The frame update does the moving; this routine only switches the goal when the slot is due
    // there.
    const float delay = (maxRadius - minRadius) / changeRadiusSpeed;
    changeRadius = true;
    newRadius = minRadius;
    co_await Seconds(delay);
    while (true) {
        // Reached each time the slot is due at its inner radius, once per full cycle.
        if (reportsCentre)
            GameMaster::Current()->BuddieAtCenter();
        newRadius = maxRadius;
        co_await Seconds(delay);
        newRadius = minRadius;
        if (!changeRadius)
            co_return;
        co_await Seconds(delay);
    }
}

void BuddieBase::Frenzy(bool on) {
    frenzy = on;
    // The timer is not reset, so a slot that has already waited 0.8 s against a new wait of 0.6 s
    // is due on the next frame. Leaving frenzy draws from the same short range.
    timeToNextSprite = DrawBetween(FrenzyFirstWait);
    scaling = false;
    if (!frenzy)
        clicked = false;
}

void Buddie::OnStart() {
    me = GetRect();
    center = {0, 0};
    GameMaster::Current()->AddBuddie(this);
}

// Needs OnStart to have run, as that fetches the slot's rectangle. It stops old routines before
// resetting the flags they write.
void Buddie::Init(Ref<RectTransform> playArea, int buddieId, int numBuddies) {
    Stop();
    canvas = playArea;
    TakeSprites();
    LayOut();
    // Whole-number division: with 8 slots the step is 45, so IDs 0 and 7 land at 45 and 360
    // degrees. The slot count must not be zero.
    startRotation = float((360 / numBuddies) * (buddieId + 1));
    // Read after LayOut, which sets the slot's size. In a play area 600 high, a slot of 100 gets
    // 300 - 50 = 250, so its edge just meets the border.
    maxRadius = canvas->GetHeight() / 2 - me->GetHeight() / 2;
    minRadius = me->GetHeight() + Nubbin::Current()->GetRect()->GetWidth();
    Place(maxRadius, startRotation);
    GetObject()->SetLocalRotation(Quaternion::Identity);
    move = changeRadius = scaling = false;
    empty = true;
    frenzy = false;
    timer = 0;
    DrawFirstWait();
    flash->GetObject()->SetActive(false);
    NoSprite();
}

void SpecialBuddie::OnStart() {
    me = GetRect();
    center = {0, 0};
    GameMaster::Current()->AddSpecialBuddie(this);
    Inactivate();
}

void SpecialBuddie::Inactivate() {
    GetObject()->SetActive(false);
}

void SpecialBuddie::Init(Ref<RectTransform> playArea, int buddieId, int numBuddies,
                         float rotatiospeed, RotationDirection direction, float pulseSpeed) {
    canvas = playArea;
    TakeSprites();
    LayOut();
    // With 4 slots, ID 0 lands at 90 + 45 = 135 degrees, halfway between two places of a ring of
    // four.
    startRotation = float((360 / numBuddies) * (buddieId + 1) + SpecialAngleOffset);
    maxRadius = canvas->GetWidth() / 2;
    // A play area 700 high gives an inner radius of 250.
    minRadius = canvas->GetHeight() / SpecialInnerDivisor;
    Place(maxRadius, startRotation);
    GetObject()->SetLocalRotation(Quaternion::Identity);
    GetObject()->SetActive(true);
    move = changeRadius = false;
    empty = true;
    frenzy = false;
    scaling = false;
    timer = 0;
    DrawFirstWait();
    NoSprite();
    Rotate(direction, rotatiospeed * SpecialTurnShare);
    // Comes after the radii are set, because the pulse works out its timing from them, and after
    // the reset above, which would switch the motion off again.
    Chaos(pulseSpeed * SpecialPulseShare);
    flash->GetObject()->SetActive(false);
}

Routine SpecialBuddie::NewRadius() {
    // Pulses like a ring slot but does not tell the game master when it reaches the inner radius.
    return PulseRoutine(false);
}

}
