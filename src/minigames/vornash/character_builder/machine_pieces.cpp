/*
 * Runs the moving trimmings of the machine: the computer's wave and needle, the drop glow, the
 * cogs, the lamp, the fireworks, the rays and the canvas switcher. Apart from the switcher, they
 * advance in `OnFrame` by the frame's time, so disabling the component freezes them where they
 * are. The lamp is also led by its animator, whose event starts the next wait, and by taps, which
 * lead through shakes to the smash. The switcher has no frame work at all and acts on animation
 * events alone.
 */
#include "minigames/vornash/character_builder/machine_pieces.h"

#include "engine/animation/animator/animator.h"
#include "engine/object/enums.h"
#include "engine/render/spline_shape.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/character_builder/hud_messages.h"
#include "minigames/vornash/character_builder/sounds.h"

LUM_DESCRIBE(Vornash::How2Make::How2MakeComputer, Engine::Behaviour,
             Fields(spriteShapeController, arrowTransform, lineScrollSpeed, lineHeight, lineLength,
                    arrowMoveSpeed, arrowRange))
LUM_DESCRIBE(Vornash::How2Make::DadidazozMachineDropAreaHighlight, Engine::Behaviour,
             Fields(fillRenderer))
LUM_DESCRIBE(Vornash::How2Make::How2MakeCog, Engine::Behaviour,
             Fields(shadowTransform, foregroundTransform, spinSpeed, spinFactor, drag,
                    isInteractionEnabled, isPauseable, maxVelocity))

LUM_DESCRIBE(Vornash::How2Make::How2MakeLightBulb, Engine::Behaviour,
             Fields(SmashGlassEffectTemplate, currentAnimator, containerObject, brokenCaseObject,
                    brokenHighlightObject, isInteractionEnabled, isPauseable),
             Watched(hitCount, isSmashed, isPlaying),
             Methods(PlayShake, PlaySmash, OnAnimEventPlayComplete))
LUM_DESCRIBE(Vornash::How2Make::How2MakeFirework, Dudu::DisabledWhilePaused,
             Fields(moveSpeed, lifeTime, baseColors, baseSpriteRenderer, spinSpeed))
LUM_DESCRIBE(Vornash::How2Make::How2MakeStarburstSpinner, Engine::Behaviour, Fields(spinSpeed))
LUM_DESCRIBE(Vornash::How2Make::How2MakeUpdateCanvasSortingLayer, Engine::Behaviour,
             Fields(id, target, swapLayerName, swapSortingOrder),
             Watched(defaultLayerName, defaultSortingOrder),
             Methods(OnAnimEventSwapCanvasLayer, OnAnimEventDefaultCanvasLayer))

namespace Vornash::How2Make {

using namespace Dudu;

namespace {

/// Added to a cog's spin by a tap.
constexpr float CogTapSpin = 400;

/// Seconds between the bulb's flickers, and the kinds of flicker its animation has.
constexpr float FlickerWaitMin = 2;
constexpr float FlickerWaitMax = 4;
constexpr int FlickerTypes = 3;
/// The tap that smashes the bulb; those before shake it.
constexpr int SmashingHit = 3;
/// The shake of a tapped bulb: degrees, seconds, swings.
constexpr float BulbShakeAmount = 3;
constexpr float BulbShakeTime = 0.15f;
constexpr int BulbShakeCount = 2;
/// How the shards fly, in canvas units: off to the left and up, and falling fast.
constexpr float ShardSpeed = -150;
constexpr float ShardGravity = 4500;
constexpr float ShardDrag = 0.99f;
constexpr float ShardAngularDrag = 0.98f;
constexpr float ShardSpin = 4;
constexpr float ShardLife = 3;

}

// Puts both phases at zero and the factors at the neutral 1. The line's points keep their old
// heights until the next `OnFrame` writes them.
void How2MakeComputer::ResetToStart() {
    linePosition = 0;
    arrowPosition = 0;
    arrowSpeedFactor = scrollSpeedFactor = lineHeightFactor = lineLengthFactor = arrowRangeFactor =
        1;
}

// The factors multiply the set-up values rather than replace them, so livening the screen leaves
// the base speeds and sizes intact.
void How2MakeComputer::OnFrame() {
    if (!spriteShapeController || !arrowTransform)
        return;
    const float delta = Time::Delta();
    linePosition += lineScrollSpeed * scrollSpeedFactor * delta;
    Spline& line = spriteShapeController->EditSpline();
    // Each point takes the sine of a phase one step after its neighbour's. With the default length
    // 3, height 2 and a phase of 0, the first three points stand at 0, 0.28 and -0.56.
    float wave = linePosition;
    for (SplinePoint& point : line.points) {
        // Only the height is written. The points stay at their x, and the growing `linePosition`
        // makes the wave seem to travel through them.
        point.position.y = std::sin(wave) * lineHeight * lineHeightFactor;
        wave += lineLength * lineLengthFactor;
    }
    arrowPosition += arrowMoveSpeed * arrowSpeedFactor * delta;
    // Cosine starts the needle at the end of its swing: phase 0 gives the full 25 degrees by
    // default. At speed 3 a swing there and back takes about 2.1 seconds.
    arrowTransform->SetLocalEulerAngles(
        {0, 0, std::cos(arrowPosition) * arrowRange * arrowRangeFactor});
}

// Fades up to 0.4 once, then swings between 0.1 and 0.3, with 0.2 seconds for each way.
void DadidazozMachineDropAreaHighlight::OnCreate() {
    if (!fillRenderer)
        return;
    auto glow = MakeMotion<AlphaSpriteRendererMotion>({0.3f}, 0.4f, fillRenderer);
    auto dim = MakeMotion<AlphaSpriteRendererMotion>({0.2f}, 0.1f, fillRenderer);
    auto brighten = MakeMotion<AlphaSpriteRendererMotion>({0.2f}, 0.3f, fillRenderer);
    auto pulse = MakeSequence({dim, brighten});
    // The pulse repeats without end, so the sequence does not finish by itself; `Hide` has to
    // replace it.
    pulse->repeatTotal = -1;
    animationMotion = MakeSequence({glow, pulse});
}

void DadidazozMachineDropAreaHighlight::OnFrame() {
    if (animationMotion && !animationMotion->IsComplete())
        animationMotion->Update(Time::Delta());
}

// Puts a fade in place of the running animation, and `OnFrame` steps it to its end, where the
// object is destroyed. A pause therefore holds the fade as well.
void DadidazozMachineDropAreaHighlight::Hide() {
    if (isHiding)
        return;
    isHiding = true;
    // With nothing to fade, the object goes at once.
    if (!fillRenderer) {
        Destroy(GetObject());
        return;
    }
    auto fade = MakeMotion<AlphaSpriteRendererMotion>({1}, 0.0f, fillRenderer);
    fade->onComplete = {this, [this] { Destroy(GetObject()); }};
    animationMotion = fade;
}

void How2MakeCog::OnFrame() {
    // The tapped spin is used at its present strength and weakened for the next frame: 400 becomes
    // 380, then 361, with the default drag. `spinSpeed` is kept apart, so the cog settles back to
    // its own pace.
    const float spin = velocitySpeed;
    velocitySpeed = spin * drag;
    const float turn = (spinSpeed + spin) * spinFactor * Time::Delta();
    for (const Ref<SceneObject>& layer : {shadowTransform, foregroundTransform})
        if (layer)
            layer->SetLocalEulerAngles(layer->GetLocalEulerAngles() + Vector3(0, 0, turn));
}

void How2MakeCog::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    const float direction = spinFactor * spinSpeed < 0 ? -1.0f : 1.0f;
    // Taps add up but stay within `maxVelocity` either way: at the defaults, one that would bring
    // 1800 to 2200 stops at 2000.
    velocitySpeed = std::clamp(velocitySpeed + CogTapSpin * direction, -maxVelocity, maxVelocity);
}

// A cog with `isPauseable` off ignores both calls and keeps turning through a pause.
void How2MakeCog::Pause() {
    if (isPauseable)
        SetEnabled(false);
}

void How2MakeCog::Resume() {
    if (isPauseable)
        SetEnabled(true);
}

void How2MakeLightBulb::OnCreate() {
    waitTime = RandomUtil::GetRange(FlickerWaitMin, FlickerWaitMax);
    // The rest angle is recorded before a tap can turn the container; `PlayShake` returns to it.
    if (containerObject)
        containerOriginRotation = containerObject->GetLocalEulerAngles();
}

// Counts up to `waitTime`, then starts a flicker. `isPlaying` holds the count still until the
// animation's event reaches `OnAnimEventPlayComplete`.
void How2MakeLightBulb::OnFrame() {
    if (isPlaying)
        return;
    passedTime += Time::Delta();
    if (passedTime < waitTime)
        return;
    passedTime = waitTime;
    isPlaying = true;
    if (currentAnimator) {
        currentAnimator->SetInt("Flicker Type", RandomUtil::GetRange(1, FlickerTypes));
        currentAnimator->SetTrigger("Flicker");
    }
}

// The next wait is counted from the end of a flicker, not from its start, so the length of the
// animation does not shorten it.
void How2MakeLightBulb::OnAnimEventPlayComplete() {
    isPlaying = false;
    passedTime = 0;
    waitTime = RandomUtil::GetRange(FlickerWaitMin, FlickerWaitMax);
}

void How2MakeLightBulb::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled || isSmashed)
        return;
    ++hitCount;
    if (hitCount >= SmashingHit)
        PlaySmash();
    else
        PlayShake();
}

void How2MakeLightBulb::PlayShake() {
    const Ref<MotionManager> motions = GetOrAddComponent<MotionManager>();
    How2MakeSounds::Play("hit", SoundChance::GetRange(0.3f, 0.4f),
                         SoundChance::GetRange(0.9f, 1.1f));
    if (!containerObject)
        return;
    // A tap can come in the middle of a shake. Going back to the recorded angle first keeps the
    // tilt of an unfinished swing from building up.
    containerObject->SetLocalEulerAngles(containerOriginRotation);
    const MotionUtil::Sequence shake =
        MotionUtil::Shake(BulbShakeAmount, BulbShakeTime, BulbShakeCount, containerObject);
    // The old shake goes before the new one is added. The other way round, removing by target
    // could take the new one too.
    motions->Remove(MotionTarget(containerObject));
    motions->Add(shake);
}

void How2MakeLightBulb::PlaySmash() {
    // Either flag alone stops further taps, but `isSmashed` still does so if interaction is
    // switched on again later.
    isSmashed = true;
    isInteractionEnabled = false;
    How2MakeSounds::Play("smash", SoundChance::GetRange(0.9f, 1.0f),
                         SoundChance::GetRange(0.9f, 1.1f));
    if (containerObject) {
        // The whole glass and its shine give way to their broken forms, under the same names.
        const auto swap = [this](std::string_view name, const Ref<SceneObject>& broken) {
            // Looked up before the broken form takes the name, since afterwards the search could
            // find that one instead.
            const Ref<SceneObject> whole = containerObject->FindChild(name);
            // Hidden before it is destroyed, so the whole and the broken form are not seen
            // together even if the destruction takes effect later.
            if (whole)
                whole->SetActive(false);
            if (broken) {
                broken->SetName(std::string(name));
                broken->SetActive(true);
            }
            if (whole)
                Destroy(whole);
        };
        swap("case", brokenCaseObject);
        swap("highlight", brokenHighlightObject);
    }
    if (SmashGlassEffectTemplate)
        Instantiate(SmashGlassEffectTemplate, GetObject());
    // Comes after the swap, which has made the broken case and the shards in it active.
    ThrowShards();
}

// Throws only the direct children with "shard" in their name; the rest of the broken case stays
// where it is.
void How2MakeLightBulb::ThrowShards() {
    if (!brokenCaseObject)
        return;
    for (const Ref<SceneObject>& shard : brokenCaseObject->GetChildren()) {
        if (shard->GetName().find("shard") == std::string::npos)
            continue;
        const float speed = RandomUtil::GetRange(4.0f, 6.0f);
        const float rise = RandomUtil::GetRange(-7.0f, -5.0f);
        const auto body = shard->AddComponent<How2MakeCanvasRigidBody>();
        // The speed scales both axes, so `rise` alone sets the slope. Both factors of y are
        // negative, which makes it upward: speed 5 and rise -6 give (-750, 4500).
        body->velocity = {speed * ShardSpeed, speed * ShardSpeed * rise};
        body->drag = ShardDrag;
        body->angularDrag = ShardAngularDrag;
        body->gravity = ShardGravity;
        body->angularVelocity = ShardSpin * RandomUtil::GetRange(190.0f, 220.0f);
        body->aliveTime = ShardLife;
        // Each shard removes its own object when its body is done, and the body goes with it.
        body->onCompleted = {shard, [shard] { Destroy(shard); }};
    }
}

// The flicker count, the animator and the shake run separately, so each has to be stopped for the
// lamp to stand still.
void How2MakeLightBulb::Pause() {
    if (!isPauseable)
        return;
    SetEnabled(false);
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
    // Only looked up, not added: `PlayShake` makes the manager, so a lamp that was not tapped may
    // have none.
    if (const Ref<MotionManager> motions = GetComponent<MotionManager>())
        motions->Pause();
}

void How2MakeLightBulb::Resume() {
    if (!isPauseable)
        return;
    SetEnabled(true);
    // The speed goes to 1, not to a remembered value.
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
    if (const Ref<MotionManager> motions = GetComponent<MotionManager>())
        motions->Resume();
}

void How2MakeFirework::OnCreate() {
    // Without colours or a graphic, the firework keeps the look of its template.
    if (baseSpriteRenderer && !baseColors.empty())
        baseSpriteRenderer->SetColor(RandomUtil::GetValue(baseColors));
}

void How2MakeFirework::OnFrame() {
    const Ref<SceneObject> object = GetObject();
    const float delta = Time::Delta();
    // The right axis turns with the object, so the path bends: at 100 units and 4 radians a second
    // it is an arc with a radius of 25.
    object->SetPosition(object->GetPosition() + object->GetRight() * moveSpeed * delta);
    const Vector3 angles = object->GetLocalEulerAngles();
    // The angle is wrapped to half a turn either way, so 190 is stored as -170 and does not grow
    // with time.
    object->SetLocalEulerAngles(
        {angles.x, angles.y, Math::DeltaAngle(0, angles.z + spinSpeed * delta * Math::RadToDeg)});
    lifeTime -= delta;
    if (lifeTime <= 0)
        Destroy(object);
}

void How2MakeStarburstSpinner::OnFrame() {
    const Vector3 angles = GetObject()->GetLocalEulerAngles();
    GetObject()->SetLocalEulerAngles({angles.x, angles.y, angles.z + spinSpeed * Time::Delta()});
}

void How2MakeUpdateCanvasSortingLayer::OnCreate() {
    if (!target)
        throw std::invalid_argument(
            fmt::format("The canvas layer switcher '{}' has no canvas", id));
    // Checked here so that a bad name fails at creation, and `Apply` can use the parsed layer
    // without a test.
    if (!ParseEnum<SortingLayer>(swapLayerName))
        throw std::invalid_argument(fmt::format(
            "The canvas layer switcher '{}' names no sorting layer '{}'", id, swapLayerName));
    // Stored as a name, like the swap layer, so that `Apply` serves both directions.
    defaultLayerName = EnumName(target->GetSortingLayer());
    defaultSortingOrder = target->GetSortingOrder();
}

void How2MakeUpdateCanvasSortingLayer::OnAnimEventSwapCanvasLayer(const std::string& eventId) {
    if (eventId == id)
        Apply(swapLayerName, swapSortingOrder);
}

void How2MakeUpdateCanvasSortingLayer::OnAnimEventDefaultCanvasLayer(const std::string& eventId) {
    if (eventId == id)
        Apply(defaultLayerName, defaultSortingOrder);
}

void How2MakeUpdateCanvasSortingLayer::Apply(std::string_view layerName, int order) {
    if (!target)
        return;
    // Both names that come here parse: the swap name was checked in `OnCreate`, and the default
    // one came from the enum itself.
    target->SetSortingLayer(*ParseEnum<SortingLayer>(layerName));
    target->SetSortingOrder(order);
}

}
