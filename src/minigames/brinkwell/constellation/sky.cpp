/*
 * Checks the player's star connections against the required ones, plays the stars' effects and
 * thins out the background sky. A changed connection runs from AddConnection or RemoveConnection
 * into the star's Validate and on into its constellation's Validate. That one asks the game
 * manager whether the constellation is in the session, and once all its stars are complete it
 * locks the lines, freezes the stars, reveals the figure and tells the manager. Pulses and
 * twinkles run by their own frame updates, while ThinOut hides a random share of stars for both
 * kinds of background.
 */
#include "minigames/brinkwell/constellation/sky.h"

#include "engine/physics2d/collider2d.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text/text.h"
#include "minigames/brinkwell/constellation/connections.h"
#include "minigames/brinkwell/constellation/game_manager.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationPulse, Engine::Behaviour,
             Fields(rings, stars), Watched(isStopped))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationTwinkle, Engine::Behaviour,
             Fields(twinkleColor, defaultColor, baseColor, minTime, maxTime, spriteRenderer),
             Watched(passedTime, isWaiting, waitTime))
LUM_DESCRIBE_ENUM(Brinkwell::ConstellationNavigation::ConstellationNavigationStarObject::SizeType,
                  SMALL, MEDIUM, LARGE)
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationStarObject,
             Engine::Behaviour,
             Fields(id, sizeType, currentRenderer, requiredConnections, constellation,
                    isInteractionEnabled),
             Watched(currentConnections, isComplete))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationConstellationFigure,
             Engine::Behaviour, Fields(labelTextField, labelBackgroundRenderer, figureRenderer),
             Watched(isAnimatedIn))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationConstellation,
             Engine::Behaviour,
             Fields(id, figure, constellationStarsContainerObject, otherStarsContainerObject),
             Watched(stars, isComplete))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigatonExtraStarContainer,
             Engine::Behaviour)

namespace Brinkwell::ConstellationNavigation {
namespace {

// The time for one direction; a whole twinkle goes out and back and takes 0.6 s.
constexpr float TwinkleSeconds = 0.3f;
constexpr float FigureFadeSeconds = 1;
// The picture's size for each size type.
constexpr std::array<float, 3> SizeScales = {0.2f, 0.3f, 0.4f};
// Background stars: how many are resized, and to which sizes.
constexpr float RescaleChance = 0.65f;
// Applies only to stars already picked by RescaleChance: 0.65 * 0.25, about 16% of the shown
// stars, become tiny, about 49% become small and 35% keep their size.
constexpr float TinyChance = 0.25f;
constexpr float TinyMin = 0.125f;
constexpr float TinyMax = 0.15f;
constexpr float SmallMin = 0.2f;
constexpr float SmallMax = 0.3f;

// Can give null, so callers test the result before using it.
Ref<ConstellationNavigationGameManager> GameManager() {
    return ConstellationNavigationGameManager::Instance();
}

/// Whether `object` and every ancestor up to `top` are switched on, whether or not `top` itself
/// stands in an active tree: the loaded sky is kept inactive.
bool IsShownUnder(Ref<SceneObject> object, const Ref<SceneObject>& top) {
    // The walk ends before `top` is tested. If `top` is not an ancestor, it goes on to the root
    // and tests everything on the way.
    for (; object && object != top; object = object->GetParent()) {
        if (!object->IsActiveSelf())
            return false;
    }
    return true;
}

}

void ConstellationNavigationPulse::Startup() {
    isStopped = false;
    rings->Play();
    stars->Play();
}

// Stops new particles only. The object stays until OnFrame sees that the last ones have faded, so
// a pulse does not vanish in mid-ring.
void ConstellationNavigationPulse::Shutdown() {
    rings->Stop();
    stars->Stop();
    isStopped = true;
}

void ConstellationNavigationPulse::SetTime(float time) {
    rings->Simulate(time);
    stars->Simulate(time);
}

// Reads one system for both, as the two are started, paused and moved in time together.
float ConstellationNavigationPulse::GetTime() const {
    return stars->GetTime();
}

void ConstellationNavigationPulse::Pause() {
    rings->Pause();
    stars->Pause();
}

void ConstellationNavigationPulse::Resume() {
    rings->Play();
    stars->Play();
}

void ConstellationNavigationPulse::OnFrame() {
    if (!isStopped)
        return;
    // Resume plays both systems even after Shutdown, so a stopped pulse that was paused and
    // resumed must be stopped again here, or it would never run empty.
    for (const Ref<Particles>& system : {rings, stars}) {
        if (system->IsEmitting())
            system->Stop();
    }
    // Both systems must be empty, since destroying the object takes the two of them with it.
    if (rings->GetCount() == 0 && stars->GetCount() == 0)
        Destroy(GetObject());
}

void ConstellationNavigationTwinkle::OnCreate() {
    // A random first wait keeps the stars from twinkling in step.
    waitTime = Dudu::RandomUtil::GetRange(minTime, maxTime);
    motionManager = GetOrAddComponent<Dudu::MotionManager>();
    // A renderer that was assigned beforehand is kept; the search only fills a gap.
    if (!spriteRenderer)
        spriteRenderer = GetComponentInChildren<SpriteRenderer>(Search::WithInactive);
}

void ConstellationNavigationTwinkle::OnFrame() {
    if (!isWaiting)
        return;
    passedTime += Time::Delta();
    if (passedTime > waitTime)
        PlayAnimation();
}

void ConstellationNavigationTwinkle::PlayAnimation() {
    // Stops the wait in OnFrame, so no second twinkle can start before Restart runs at the end of
    // this one.
    isWaiting = false;
    const auto dim = Dudu::MakeMotion<Dudu::ColorMotion>({.duration = TwinkleSeconds}, defaultColor,
                                                         twinkleColor);
    const auto back = Dudu::MakeMotion<Dudu::ColorMotion>({.duration = TwinkleSeconds},
                                                          twinkleColor, defaultColor);
    for (const auto& step : {dim, back})
        step->onApply.Add(this, &ConstellationNavigationTwinkle::Tint);
    const auto sequence = Dudu::MakeSequence({dim, back});
    // Set on the sequence and not on a step, so the next wait begins only after the colour has
    // come back.
    sequence->onComplete = {this, &ConstellationNavigationTwinkle::Restart};
    motionManager->Add(sequence);
}

// Sets the resting colour directly, because a twinkle cut off halfway would leave the star at a
// colour in between. A fresh random wait follows.
void ConstellationNavigationTwinkle::StopAnimation() {
    Restart();
    Tint(defaultColor);
    motionManager->Clear();
}

void ConstellationNavigationTwinkle::Restart() {
    isWaiting = true;
    passedTime = 0;
    waitTime = Dudu::RandomUtil::GetRange(minTime, maxTime);
}

// Multiplies by baseColor, so a star coloured through SetColor keeps its tint while it twinkles.
void ConstellationNavigationTwinkle::Tint(Color color) {
    if (spriteRenderer)
        spriteRenderer->SetColor(color * baseColor);
}

void ConstellationNavigationStarObject::OnCreate() {
    // Stays null for a star that stands under no constellation, which is why Validate tests it.
    constellation =
        GetComponentInParent<ConstellationNavigationConstellation>(Search::WithInactive);
    if (const Ref<CircleCollider2D> collider = GetComponent<CircleCollider2D>())
        collider->SetRadius(ColliderRadius);
    if (!currentRenderer)
        currentRenderer = GetComponentInChildren<SpriteRenderer>(Search::WithInactive);
}

// Records the link on this star alone; the other star keeps its own list and needs its own call. A
// star already in the list is not added twice: with B required once, a list of B and B would match
// 2 against 1 and never count as complete.
void ConstellationNavigationStarObject::AddConnection(
    const Ref<ConstellationNavigationStarObject>& star) {
    if (!HasConnection(star))
        currentConnections.push_back(star);
    StopTwinkleAnimation();
    Validate();
}

void ConstellationNavigationStarObject::RemoveConnection(
    const Ref<ConstellationNavigationStarObject>& star) {
    // Erasing a star that is not in the list changes nothing, but the check below still runs.
    std::erase(currentConnections, star);
    StopTwinkleAnimation();
    Validate();
}

bool ConstellationNavigationStarObject::HasConnection(
    const Ref<ConstellationNavigationStarObject>& star) const {
    return std::ranges::find(currentConnections, star) != currentConnections.end();
}

// A star is complete when its links are exactly the required ones. With A and B required and A, B
// and C linked, 2 match the 2 required but not the 3 present, so the extra line keeps it
// incomplete. A star with nothing required and nothing linked is complete.
void ConstellationNavigationStarObject::Validate() {
    const auto matched = std::ranges::count_if(
        currentConnections, [this](const Ref<ConstellationNavigationStarObject>& star) {
            return std::ranges::find(requiredConnections, star) != requiredConnections.end();
        });
    isComplete =
        matched == std::ssize(requiredConnections) && matched == std::ssize(currentConnections);
    // Comes after isComplete is set, because the constellation reads that flag from its stars.
    if (constellation)
        constellation->Validate();
}

Ref<ConstellationNavigationTwinkle> ConstellationNavigationStarObject::GetTwinkle() const {
    return GetComponentInChildren<ConstellationNavigationTwinkle>(Search::WithInactive);
}

// The twinkle must learn the colour too, or its next Tint would paint over it with the old one.
void ConstellationNavigationStarObject::SetColor(Color color) {
    if (currentRenderer)
        currentRenderer->SetColor(color);
    if (const Ref<ConstellationNavigationTwinkle> twinkle = GetTwinkle())
        twinkle->baseColor = color;
}

void ConstellationNavigationStarObject::SetVisible(bool value) {
    GetObject()->SetActive(value);
}

void ConstellationNavigationStarObject::SetScale(float value) {
    if (currentRenderer)
        currentRenderer->GetObject()->SetLocalScale(Vector3::One * value);
}

// Moves the picture onto the star as well as sizing it. The at() call throws on a size type beyond
// the table instead of reading past its end.
void ConstellationNavigationStarObject::RefreshScale() {
    if (!currentRenderer)
        return;
    currentRenderer->GetObject()->SetPosition(GetObject()->GetPosition());
    SetScale(SizeScales.at(int(sizeType)));
}

// Changes what is required, not what the player has drawn, and does it on both stars, as a link
// required on one side only could not be met consistently. It does not run Validate, so isComplete
// keeps its value until the next check. A null entry is simply dropped.
void ConstellationNavigationStarObject::RemoveLastConnection() {
    if (requiredConnections.empty())
        return;
    const Ref<ConstellationNavigationStarObject> last = requiredConnections.back();
    requiredConnections.pop_back();
    if (last)
        std::erase(last->requiredConnections, Ref<ConstellationNavigationStarObject>(this));
}

// A running pulse is left alone. One that has been stopped may still be fading; it removes itself
// while a new one takes its place here.
void ConstellationNavigationStarObject::PlayPulsingEffect(float offsetTime) {
    if (pulseSystem && !pulseSystem->isStopped)
        return;
    const Ref<ConstellationNavigationGameManager> manager = GameManager();
    if (!manager || !manager->StarPulseTemplate)
        return;
    pulseSystem =
        Instantiate<ConstellationNavigationPulse>(manager->StarPulseTemplate, GetObject());
    // The offset is applied before Startup, so the pulse begins partway through instead of jumping
    // there later.
    if (offsetTime != 0)
        pulseSystem->SetTime(offsetTime);
    pulseSystem->Startup();
}

void ConstellationNavigationStarObject::StopPulsingEffect() {
    if (pulseSystem)
        pulseSystem->Shutdown();
}

void ConstellationNavigationStarObject::StopTwinkleAnimation() {
    if (const Ref<ConstellationNavigationTwinkle> twinkle = GetTwinkle())
        twinkle->StopAnimation();
}

// Like the other twinkle calls, this does nothing for a star without a twinkle.
void ConstellationNavigationStarObject::PauseTwinkleAnimation() {
    if (const Ref<ConstellationNavigationTwinkle> twinkle = GetTwinkle())
        twinkle->Pause();
}

void ConstellationNavigationStarObject::ResumeTwinkleAnimation() {
    if (const Ref<ConstellationNavigationTwinkle> twinkle = GetTwinkle())
        twinkle->Resume();
}

// Runs once for each figure, so repeated checks of a finished constellation do not restart the
// fade. The picture takes 1 s, then the label and its background take another, 2 s in all.
void ConstellationNavigationConstellationFigure::AnimateIn() {
    if (isAnimatedIn)
        return;
    isAnimatedIn = true;
    const Color clear{1, 1, 1, 0};
    // All three start fully clear, because the motions are given only their end value of 1.
    labelTextField->SetColor(clear);
    labelBackgroundRenderer->SetColor(clear);
    figureRenderer->SetColor(clear);
    labelTextField->GetObject()->SetActive(false);
    const auto figureIn = Dudu::MakeMotion<Dudu::AlphaSpriteRendererMotion>(
        {.duration = FigureFadeSeconds}, 1.0f, figureRenderer);
    // The label waits for the picture by being started from its completion.
    figureIn->onComplete = {this, &ConstellationNavigationConstellationFigure::ShowLabel};
    GetOrAddComponent<Dudu::MotionManager>()->Add(figureIn);
}

void ConstellationNavigationConstellationFigure::ShowLabel() {
    labelTextField->GetObject()->SetActive(true);
    const Ref<Dudu::MotionManager> motions = GetOrAddComponent<Dudu::MotionManager>();
    motions->Add(Dudu::MakeMotion<Dudu::TextAlphaMotion>({.duration = FigureFadeSeconds}, 1.0f,
                                                         labelTextField));
    motions->Add(Dudu::MakeMotion<Dudu::AlphaSpriteRendererMotion>({.duration = FigureFadeSeconds},
                                                                   1.0f, labelBackgroundRenderer));
}

// Looks for a motion manager without adding one: before AnimateIn or ShowLabel has run there may
// be none, and then there is nothing to pause.
void ConstellationNavigationConstellationFigure::Pause() {
    if (const Ref<Dudu::MotionManager> motions = GetComponent<Dudu::MotionManager>())
        motions->Pause();
}

void ConstellationNavigationConstellationFigure::Resume() {
    if (const Ref<Dudu::MotionManager> motions = GetComponent<Dudu::MotionManager>())
        motions->Resume();
}

void ConstellationNavigationConstellation::OnCreate() {
    // Takes in inactive stars too. Without a container the list stays empty.
    if (constellationStarsContainerObject)
        stars =
            constellationStarsContainerObject
                ->GetComponentsInChildren<ConstellationNavigationStarObject>(Search::WithInactive);
}

// Reached from each of its stars after a change. Constellations outside the session stop at the
// first test, so linking their stars completes nothing.
void ConstellationNavigationConstellation::Validate() {
    const Ref<ConstellationNavigationGameManager> manager = GameManager();
    if (!manager || !manager->sessionData.HasConstellation(id))
        return;
    // An empty list of stars passes this test as complete.
    const bool complete =
        std::ranges::none_of(stars, [](const Ref<ConstellationNavigationStarObject>& star) {
            return !star->isComplete;
        });
    // The same id can stand in the scene more than once, so every copy gets the result, including
    // a return to incomplete.
    const std::vector<Ref<ConstellationNavigationConstellation>> copies =
        manager->environmentScene ? manager->environmentScene->GetConstellations(id)
                                  : std::vector<Ref<ConstellationNavigationConstellation>>{};
    for (const Ref<ConstellationNavigationConstellation>& copy : copies) {
        copy->isComplete = complete;
        if (complete)
            manager->environmentScene->LockConnectionsForConstellation(copy);
    }
    // Set here as well, since this constellation is not in the list when there is no environment
    // scene.
    isComplete = complete;
    if (!complete)
        return;
    // From here on the finished stars take no more interaction, so the player cannot break the
    // pattern again. Only this copy's stars are changed.
    for (const Ref<ConstellationNavigationStarObject>& star : stars) {
        star->isComplete = true;
        star->isInteractionEnabled = false;
        star->StopPulsingEffect();
    }
    if (figure) {
        figure->SetVisible(true);
        figure->AnimateIn();
    }
    // Comes last, so listeners find the flags, the lines and the figure already updated. It is
    // called on each run that finds the constellation complete.
    manager->onConstellationCompleted(id);
}

void ConstellationNavigationConstellation::ShowOtherStars(float showFactor) {
    // Must come before ThinOut, which counts only the stars that are switched on. Left active, the
    // constellation's own stars would be counted and partly hidden in place of background ones.
    if (constellationStarsContainerObject)
        constellationStarsContainerObject->SetActive(false);
    if (otherStarsContainerObject)
        otherStarsContainerObject->SetActive(true);
    for (const Ref<ConstellationNavigationStarObject>& star :
         SkyMath::ThinOut(GetObject(), showFactor)) {
        if (!Dudu::RandomUtil::GetChance(RescaleChance))
            continue;
        // The second draw decides between the tiny and the small range, and a third picks the size
        // within it.
        star->SetScale(Dudu::RandomUtil::GetChance(TinyChance)
                           ? Dudu::RandomUtil::GetRange(TinyMin, TinyMax)
                           : Dudu::RandomUtil::GetRange(SmallMin, SmallMax));
    }
}

// Thins the stars without resizing those that remain, unlike ShowOtherStars.
void ConstellationNavigatonExtraStarContainer::RandomiseStars(float showFactor) {
    SkyMath::ThinOut(GetObject(), showFactor);
}

// In the default rounding mode halves go to the even number: a factor of 0.75 hides 2 of 10 stars
// (2.5) but 4 of 14 (3.5).
int SkyMath::HiddenCount(float showFactor, int count) {
    return int(std::nearbyint(double(1 - showFactor) * count));
}

// Returns the stars left showing, in shuffled order. Hidden stars are not counted by a later call,
// so repeated calls add up: 100 stars at 0.5 become 50, then 25.
std::vector<Ref<ConstellationNavigationStarObject>> SkyMath::ThinOut(const Ref<SceneObject>& parent,
                                                                     float showFactor) {
    std::vector<Ref<ConstellationNavigationStarObject>> shown;
    for (const Ref<ConstellationNavigationStarObject>& star :
         parent->GetComponentsInChildren<ConstellationNavigationStarObject>(Search::WithInactive)) {
        if (IsShownUnder(star->GetObject(), parent))
            shown.push_back(star);
    }
    // After the shuffle, hiding the first few amounts to a random choice without repeats.
    Dudu::RandomUtil::Shuffle(shown);
    // The clamp covers factors outside 0 to 1: 1.5 with 10 stars gives -5 and hides none, while
    // -0.5 gives 15 and hides all 10.
    const int hidden = std::clamp(HiddenCount(showFactor, int(shown.size())), 0, int(shown.size()));
    for (int index = 0; index < hidden; ++index)
        shown[index]->SetVisible(false);
    shown.erase(shown.begin(), shown.begin() + hidden);
    return shown;
}

}
