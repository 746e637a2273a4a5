/*
 * Shows the race's pop-up messages and moves them on and off the screen. OnCreate keeps a panel's
 * designed place or fills in its texts, so it has to run before the entrance, which hides or
 * displaces the panel and then hands motions to a motion manager on the message's own object.
 * Callbacks on those motions drive the rest: sounds, the lap message's own exit, notice to the
 * owner and the object's destruction. The track name and help panels are also shifted sideways
 * each late frame to leave room for other panels, and the lap message may wait for the runner-up
 * to learn its time.
 */
#include "minigames/dragon/race/race_messages.h"

#include "engine/render/particles.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "minigames/dragon/race/game_manager.h"
#include "minigames/dragon/race/start_messages.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/transform_extensions.h"

LUM_DESCRIBE(DragonRacing::DragonRacingTrackNameMessage, Engine::Behaviour,
             Fields(labelTextField, containerTransform, canvasGroup))
LUM_DESCRIBE(DragonRacing::DragonRacingIntroMessage, Engine::Behaviour,
             Fields(bestLapTimeTextField, bestRaceTimeTextField, contentContainer, canvasGroup))
LUM_DESCRIBE(DragonRacing::DragonRacingHelpMessage, Engine::Behaviour,
             Fields(contentTransform, labelTextField, canvasGroup, audioPlayer,
                    isInteractionEnabled))
LUM_DESCRIBE(DragonRacing::DragonRacingLapCompleteMessage, Engine::Behaviour,
             Fields(onComplete, container, timeTextField, audioPlayer, behindColor, aheadColor),
             Watched(lapNum))
LUM_DESCRIBE(DragonRacing::DragonRacingFinalLapMessage, Engine::Behaviour,
             Fields(onComplete, container, audioPlayer))
LUM_DESCRIBE(DragonRacing::DragonRacingRaceCompleteMessage, Engine::Behaviour)
LUM_DESCRIBE(DragonRacing::DragonRacingDemoCompleteMessage, Engine::Behaviour,
             Fields(nextButtonObject, canvasGroup, isInteractionEnabled), Methods(Next))

namespace DragonRacing {
namespace {

using namespace Dudu;

// Measured in the panel's own units, from its resting place down to where the entrance starts.
constexpr float TrackNameDrop = 200;
constexpr float HelpDrop = 300;
/// How far a message that moves aside keeps from the screen's edge and from what it makes room for.
constexpr float Clearance = 40;
// Taken off the container's local position, before the rise and again for the sink.
constexpr float LapCompleteDrop = 250;
constexpr float DemoButtonDrop = 300;
// Added to each axis of the designed scale, so a message of scale 1 swells to 1.1 before it
// settles.
constexpr float FinalLapBounce = 0.1f;
// An absolute scale, not a share of the designed one.
constexpr float FinalLapEndScale = 0.4f;

// The motion manager is added on first use and then shared by the object's entrance and exit.
Ref<MotionManager> Driver(Ref<SceneObject> object) {
    return object->GetOrAddComponent<MotionManager>();
}

// y grows upwards, so a lower place has the smaller y.
Vector2 Below(Vector2 origin, float distance) {
    return {origin.x, origin.y - distance};
}

}

// Call this before the panel is moved or narrowed: every later placement is worked out afresh from
// these two values, which is how the panel regains its full width once a side is hidden.
void ClearOfSides::Design(const Ref<RectTransform>& panel) {
    m_DesignedWidth = panel->GetWidth();
    m_DesignedX = panel->GetAnchoredPosition().x;
}

// Takes the place of any earlier list of sides. The layout is rebuilt first because the placement
// reads rectangles that may not have been laid out yet. An empty list puts the panel back in its
// designed place, after which Follow leaves it alone.
void ClearOfSides::KeepClearOf(std::vector<Ref<RectTransform>> sides,
                               const Ref<SceneObject>& message, const Ref<RectTransform>& panel,
                               Vector2& origin) {
    m_Sides = std::move(sides);
    Layout::Rebuild(message);
    StandClear(panel, message->GetRect(), origin);
}

void ClearOfSides::Follow(const Ref<SceneObject>& message, const Ref<RectTransform>& panel,
                          Vector2& origin) const {
    if (HasSides())
        StandClear(panel, message->GetRect(), origin);
}

// Finds the free span between the sides, then slides the panel into it and narrows it if it still
// does not fit. Example in panel units from a centred anchor: a panel 400 wide at x 0 with pivot
// 0.5 spans -200 to 200. A left side ending at -150 sets the left limit to -110, so the panel
// slides by 90 and keeps its width.
void ClearOfSides::StandClear(const Ref<RectTransform>& panel, const Ref<RectTransform>& screenRect,
                              Vector2& origin) const {
    const Rect content = Dudu::TransformExtensions::WorldRect(panel);
    const Rect screen = Dudu::TransformExtensions::WorldRect(screenRect);
    const float width = panel->GetWidth();
    // Without a width there is no scale to convert by, and the division below would fail; panel
    // and origin stay as they are.
    if (content.width <= 0 || width <= 0)
        return;
    constexpr float Unbounded = std::numeric_limits<float>::infinity();
    // Infinity marks a direction in which no side stands.
    float leftEdge = -Unbounded, rightEdge = Unbounded;
    for (const Ref<RectTransform>& side : m_Sides) {
        // A hidden or vanished side takes up no room, so the panel may return over it.
        if (!side || !side->GetObject()->IsActive())
            continue;
        const Rect box = Dudu::TransformExtensions::WorldRect(side);
        // The half of the screen that holds a side's centre decides which limit it sets; a centre
        // exactly in the middle counts as right. Of several sides on one half, the one reaching
        // furthest inwards wins.
        if (box.Center().x < screen.Center().x)
            leftEdge = std::max(leftEdge, box.x + box.width);
        else
            rightEdge = std::min(rightEdge, box.x);
    }
    // In the panel's own units, from the point of the screen that it is anchored to.
    const float perUnit = content.width / width;
    // The anchor is a fraction of the message's width: 0.5 on a screen from 0 to 1000 gives 500.
    const float anchor = screen.x + screen.width * panel->GetAnchorMin().x;
    // With a panel 400 units wide that covers 200 in the world, perUnit is 0.5, and an edge 100 to
    // the right of the anchor lies at 200 units.
    const auto units = [&](float x) { return (x - anchor) / perUnit; };
    const float pivot = panel->GetPivot().x;
    const float designedLeft = m_DesignedX - pivot * m_DesignedWidth;
    const float designedRight = designedLeft + m_DesignedWidth;
    // The stricter of two limits: the left side's inner edge or the screen's own edge, each with
    // the clearance added.
    const float left = std::max(std::isfinite(leftEdge) ? units(leftEdge) + Clearance : -Unbounded,
                                units(screen.x) + Clearance);
    const float right =
        std::min(std::isfinite(rightEdge) ? units(rightEdge) - Clearance : Unbounded,
                 units(screen.x + screen.width) - Clearance);
    float newWidth = m_DesignedWidth, newX = m_DesignedX;
    // Tests the designed span rather than the current one, so a panel that has already moved aside
    // is still found crowded on the next frame and does not jump back. The screen's edge alone
    // never counts as crowding.
    const bool isCrowded =
        (std::isfinite(leftEdge) && designedLeft < units(leftEdge) + Clearance) ||
        (std::isfinite(rightEdge) && designedRight > units(rightEdge) - Clearance);
    if (isCrowded) {
        // Slides away from what crowds it as far as the other side lets it, then narrows.
        float shift = std::min(0.0f, right - designedRight);
        // Applied second, so the left limit wins when both sides press. With limits -110 and 160
        // and a designed span of -200 to 200, the shift goes from -40 to 90, the panel starts at
        // -110, is cut to a width of 270 and, with pivot 0.5, ends at x 25.
        shift = std::max(shift, left - designedLeft);
        const float from = std::max(left, designedLeft + shift);
        newWidth = std::max(0.0f, std::min(right, designedRight + shift) - from);
        newX = from + pivot * newWidth;
    }
    // Entrances and exits take their resting place from this origin, so it is updated even when
    // the panel itself needs no change. Its y stays as designed.
    origin.x = newX;
    // An entrance under way may have moved the panel back to where it stood before.
    if (newWidth == width && newX == panel->GetAnchoredPosition().x)
        return;
    panel->SetWidth(newWidth);
    // Only x is set; y keeps its current value so that a rise or drop under way goes on
    // undisturbed.
    panel->SetAnchoredPosition({newX, panel->GetAnchoredPosition().y});
}

void DragonRacingTrackNameMessage::OnCreate() {
    m_ContainerOrigin = containerTransform->GetAnchoredPosition();
    m_Clearance.Design(containerTransform);
}

void DragonRacingTrackNameMessage::SetLabelText(const std::string& text) {
    labelTextField->SetText(text);
}

void DragonRacingTrackNameMessage::KeepClearOf(std::vector<Ref<RectTransform>> sides) {
    m_Clearance.KeepClearOf(std::move(sides), GetObject(), containerTransform, m_ContainerOrigin);
}

// Repeated each late frame because the sides may move, appear or hide while the message is up.
void DragonRacingTrackNameMessage::OnLateFrame() {
    m_Clearance.Follow(GetObject(), containerTransform, m_ContainerOrigin);
}

// Rises into place while fading in; the fade takes 0.5 seconds and the rise 1. The target is the
// origin at the time of the call, so sides known beforehand should be given to KeepClearOf first.
void DragonRacingTrackNameMessage::AnimateIn(float startDelay, Action<> onComplete) {
    canvasGroup->SetAlpha(0);
    containerTransform->SetAnchoredPosition(Below(m_ContainerOrigin, TrackNameDrop));
    const auto group =
        MakeGroup({MakeMotion<AlphaCanvasGroupMotion>({0.5f, Quadratic::easeOut, startDelay}, 1.0f,
                                                      canvasGroup),
                   MakeMotion<AnchoredPositionMotion>({1, Back::easeOut, startDelay},
                                                      m_ContainerOrigin, containerTransform)});
    group->onComplete = std::move(onComplete);
    Driver(GetObject())->Add(group, false);
}

void DragonRacingTrackNameMessage::AnimateOut(float startDelay, Action<> onComplete) {
    // The onComplete of a call turned away here is not run.
    if (isAnimateOutStarted)
        return;
    const auto group = MakeGroup(
        {MakeMotion<AlphaCanvasGroupMotion>({0.2f, Quadratic::easeOut, 0.2f}, 0.0f, canvasGroup)});
    // Only an exit under way shuts out another: one still waiting out its delay, as the stay
    // after the entrance does, is overtaken by an exit asked for at once.
    group->startDelay = startDelay;
    group->onStart = {this, [this] { isAnimateOutStarted = true; }};
    group->onComplete = {this, [this, onComplete] {
                             Destroy(GetObject());
                             if (onComplete)
                                 onComplete();
                         }};
    // The exit runs beside an entrance that has not ended.
    Driver(GetObject())->Add(group, false);
}

void DragonRacingIntroMessage::OnCreate() {
    const auto manager = DragonRacingGameManager::Instance();
    // The best times need both a running race and a player record; without either, the message
    // appears with its content hidden.
    if (!manager || !DragonRacingUtils::HasPlayer()) {
        IfPresent::SetActive(contentContainer, false);
        return;
    }
    const DragonRacingPlayerData record = DragonRacingUtils::GetPlayer();
    const DragonRacingLevelData& level = manager->levelData;
    // Checked before the lookup below, since a level not yet flown at this difficulty has no stats
    // to read.
    if (!record.HasLevelStats(0, level.id, level.difficulty)) {
        IfPresent::SetActive(contentContainer, false);
        return;
    }
    const auto& stats = record.GetLevelStats(0, level.id, level.difficulty);
    if (stats.bestLapTime > 0)
        bestLapTimeTextField->SetText(DragonRacingUtils::GetTime(stats.bestLapTime));
    // A time of 0 means that no race has been finished, so the line is hidden instead of showing
    // zero.
    if (stats.bestFinishTime > 0)
        bestRaceTimeTextField->SetText(DragonRacingUtils::GetTime(stats.bestFinishTime));
    else
        bestRaceTimeTextField->GetObject()->SetActive(false);
}

void DragonRacingIntroMessage::AnimateIn(float startDelay) {
    // Read before the content is hidden, so that content switched off by OnCreate is not switched
    // on again when the fade starts.
    const bool hasContent = contentContainer && contentContainer->IsActiveSelf();
    IfPresent::SetActive(contentContainer, false);
    canvasGroup->SetAlpha(0);
    const auto fade =
        MakeMotion<AlphaCanvasGroupMotion>({1, Quadratic::easeOut, startDelay}, 1.0f, canvasGroup);
    fade->onStart = {this,
                     [this, hasContent] { IfPresent::SetActive(contentContainer, hasContent); }};
    fade->onComplete = {this, [this] {
                            if (onAnimateInComplete)
                                onAnimateInComplete();
                        }};
    Driver(GetObject())->Add(fade);
}

void DragonRacingIntroMessage::AnimateOut(float startDelay) {
    if (isAnimatingOut)
        return;
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>({0.3f, Quadratic::easeOut, startDelay},
                                                         0.0f, canvasGroup);
    // Set when the fade starts, not when it is asked for, so an exit still waiting out its delay
    // does not block another one.
    fade->onStart = {this, [this] { isAnimatingOut = true; }};
    fade->onComplete = {this, [this] {
                            Destroy(GetObject());
                            if (onAnimateOutComplete)
                                onAnimateOutComplete();
                        }};
    Driver(GetObject())->Add(fade);
}

void DragonRacingHelpMessage::OnCreate() {
    m_ContentOrigin = contentTransform->GetAnchoredPosition();
    m_Clearance.Design(contentTransform);
}

void DragonRacingHelpMessage::SetLabelText(const std::string& text) {
    labelTextField->SetText(text);
}

void DragonRacingHelpMessage::KeepClearOf(std::vector<Ref<RectTransform>> sides) {
    m_Clearance.KeepClearOf(std::move(sides), GetObject(), contentTransform, m_ContentOrigin);
}

void DragonRacingHelpMessage::OnLateFrame() {
    m_Clearance.Follow(GetObject(), contentTransform, m_ContentOrigin);
}

void DragonRacingHelpMessage::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    contentTransform->SetAnchoredPosition(Below(m_ContentOrigin, HelpDrop));
    const auto group =
        MakeGroup({MakeMotion<AlphaCanvasGroupMotion>({0.15f, Quadratic::easeOut, startDelay}, 1.0f,
                                                      canvasGroup),
                   MakeMotion<AnchoredPositionMotion>({0.15f, Back::easeOut, startDelay},
                                                      m_ContentOrigin, contentTransform)},
                  GetObject());
    group->onStart = {this, [this] { PlayMessageSound(audioPlayer, "show", 0.4f); }};
    Driver(GetObject())->Add(group);
}

void DragonRacingHelpMessage::AnimateOut(float startDelay) {
    if (isAnimatingOut)
        return;
    // Set at once, unlike in the track name and intro messages: a second call is ignored even
    // while the first waits out its delay.
    isAnimatingOut = true;
    // Drop and fade end together: the drop runs 0.3 seconds from the delay, the fade 0.2 seconds
    // from 0.1 later.
    const auto group = MakeGroup(
        {MakeMotion<AlphaCanvasGroupMotion>({0.2f, Quadratic::easeOut, startDelay + 0.1f}, 0.0f,
                                            canvasGroup),
         MakeMotion<AnchoredPositionMotion>({0.3f, Back::easeIn, startDelay},
                                            Below(m_ContentOrigin, HelpDrop), contentTransform)},
        GetObject());
    group->onStart = {this, [this] {
                          isInteractionEnabled = false;
                          canvasGroup->SetInteractable(false);
                          canvasGroup->SetTakesPointer(false);
                      }};
    group->onComplete = {this, [this] { Destroy(GetObject()); }};
    Driver(GetObject())->Add(group);
}

void DragonRacingHelpMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        AnimateOut(0);
}

// Prepares the gap to show beside the lap. A racer behind the leader gets it at once; a leading
// player has no gap yet and must wait for the second racer to complete a lap.
void DragonRacingLapCompleteMessage::OnCreate() {
    UseRaceAudio(audioPlayer);
    const auto manager = DragonRacingGameManager::Instance();
    const Ref<LocalPlayer> local = manager ? manager->LocalPlayer() : nullptr;
    if (!local)
        return;
    // Copied because the racer's own number moves on. While onLapCompleted is being raised it is
    // still the lap just completed.
    lapNum = local->lapNum;
    if (local->IsFirstPlace()) {
        SetTimeVisible(false);
        timeTextField->GetObject()->SetActive(false);
        manager->onPlayerLapCompleted.Add(this,
                                          &DragonRacingLapCompleteMessage::OnPlayerLapCompleted);
        m_IsListening = true;
        return;
    }
    // Race times add up the completed laps, so the difference is how far the player trails the
    // first place: 65 seconds against 62.5 shows a plus and 2.5.
    const float gap = local->RaceTime() - manager->GetRaceTime(lapNum, 1);
    timeTextField->SetText("+" + DragonRacingUtils::GetTime(gap));
    timeTextField->SetColor(behindColor);
}

// Fills in the player's lead once the second place completes a lap. Other racers, and the player's
// own laps, are passed over.
void DragonRacingLapCompleteMessage::OnPlayerLapCompleted(Ref<Player> player) {
    if (!m_IsListening || player->IsLocal() || player->positionNum != 2)
        return;
    const auto manager = DragonRacingGameManager::Instance();
    // Stops listening after the first match, so that later laps cannot overwrite the time; the
    // flag also tells OnDestroy that nothing is left to remove.
    manager->onPlayerLapCompleted.Remove(this,
                                         &DragonRacingLapCompleteMessage::OnPlayerLapCompleted);
    m_IsListening = false;
    const Ref<LocalPlayer> local = manager->LocalPlayer();
    // The runner-up arrives later, so its time is the larger one and the difference is positive:
    // 64 against 62.5 shows a minus and 1.5.
    timeTextField->SetText("-" +
                           DragonRacingUtils::GetTime(player->RaceTime() - local->RaceTime()));
    timeTextField->SetColor(aheadColor);
    // OnCreate switched off both the object and the text component, so both have to come back on.
    timeTextField->GetObject()->SetActive(true);
    SetTimeVisible(true);
}

void DragonRacingLapCompleteMessage::SetTimeVisible(bool value) {
    timeTextField->SetEnabled(value);
}

void DragonRacingLapCompleteMessage::AnimateIn(float startDelay) {
    IfPresent::SetActive(container, false);
    // Read before the container is lowered, as this is the place it rises back to.
    const Vector3 origin = container->GetLocalPosition();
    container->SetLocalPosition(origin - Vector3(0, LapCompleteDrop, 0));
    const auto rise =
        MakeMotion<PositionMotion>({0.5f, Quadratic::easeOut, startDelay}, origin, container, true);
    rise->onStart = {this, [this] {
                         IfPresent::SetActive(container, true);
                         PlayMessageSound(audioPlayer, "show", 1);
                     }};
    rise->onComplete = {this, [this] { AnimateOut(1); }};
    Driver(GetObject())->Add(rise);
}

void DragonRacingLapCompleteMessage::AnimateOut(float startDelay) {
    // Measured from where the container stands now, which after a full rise is its designed place.
    const Vector3 down = container->GetLocalPosition() - Vector3(0, LapCompleteDrop, 0);
    const auto sink =
        MakeMotion<PositionMotion>({0.2f, Quadratic::easeOut, startDelay}, down, container, true);
    // Listeners are told before the object is destroyed, so they can still read the message.
    sink->onComplete = {this, [this] {
                            onComplete();
                            Destroy(GetObject());
                        }};
    Driver(GetObject())->Add(sink);
}

// A leading player's message can end before the second racer comes in; its handler must not stay
// behind on the manager. The manager may itself be gone by now.
void DragonRacingLapCompleteMessage::OnDestroy() {
    if (m_IsListening)
        if (const auto manager = DragonRacingGameManager::Instance())
            manager->onPlayerLapCompleted.Remove(
                this, &DragonRacingLapCompleteMessage::OnPlayerLapCompleted);
}

void DragonRacingFinalLapMessage::OnCreate() {
    UseRaceAudio(audioPlayer);
}

// Plays entrance and exit as one sequence, so no separate call is needed to end the message.
void DragonRacingFinalLapMessage::AnimateIn(float startDelay) {
    IfPresent::SetActive(container, false);
    // Kept before any motion runs, because the steps below change the scale and must return to it.
    const Vector3 scale = container->GetLocalScale();
    const auto shrink =
        MakeMotion<ScaleMotion>({0.2f, Back::easeIn}, Vector3::One * FinalLapEndScale, container);
    // Stops new particles as the shrinking begins, so that none are emitted from a message on its
    // way out.
    shrink->onStart = {this, [this] {
                           for (const auto& particles :
                                container->GetComponentsInChildren<Particles>())
                               particles->SetEmissionEnabled(false);
                       }};
    // The steps add up to 1.6 seconds after the delay: 0.3, 0.5, 0.1, 0.5 and 0.2. With a designed
    // scale of 1 the container goes to 1, to 1.1, back to 1 and then down to 0.4.
    const auto sequence = MakeSequence(
        {MakeMotion<ScaleMotion>({0.3f}, Vector3::One, container),
         MakeMotion<ScaleMotion>({0.5f, Elastic::easeOut}, scale + Vector3::One * FinalLapBounce,
                                 container),
         MakeDelay(0.1f), MakeMotion<ScaleMotion>({0.5f, Quadratic::easeIn}, scale, container),
         shrink});
    sequence->startDelay = startDelay;
    sequence->onStart = {this, [this] {
                             IfPresent::SetActive(container, true);
                             PlayMessageSound(audioPlayer, "show", 1);
                         }};
    sequence->onComplete = {this, [this] {
                                onComplete();
                                Destroy(GetObject());
                            }};
    Driver(GetObject())->Add(sequence);
}

void DragonRacingRaceCompleteMessage::AnimateOut(float startDelay, Action<> onComplete) {
    // The easing first draws back a little, then the message bursts to twice its size and is
    // removed.
    const auto pop =
        MakeMotion<ScaleMotion>({0.15f, Back::easeIn, startDelay}, Vector3::One * 2, GetObject());
    pop->onComplete = {this, [this, onComplete] {
                           Destroy(GetObject());
                           if (onComplete)
                               onComplete();
                       }};
    Driver(GetObject())->Add(pop);
}

void DragonRacingDemoCompleteMessage::OnCreate() {
    m_NextOrigin = nextButtonObject->GetAnchoredPosition();
}

// The whole message stays invisible until the group starts, while only the button moves: it grows
// from 0.3 to full size in 0.3 seconds and rises for 0.6.
void DragonRacingDemoCompleteMessage::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    const Ref<SceneObject> button = nextButtonObject->GetObject();
    button->SetLocalScale({0.3f, 0.3f, 1});
    nextButtonObject->SetAnchoredPosition(Below(m_NextOrigin, DemoButtonDrop));
    const auto group = MakeGroup(
        {MakeMotion<ScaleMotion>({0.3f, Quadratic::easeOut, startDelay}, Vector3::One, button),
         MakeMotion<AnchoredPositionMotion>({0.6f, Back::easeOut, startDelay}, m_NextOrigin,
                                            nextButtonObject)},
        GetObject());
    group->onStart = {this, [this] { canvasGroup->SetAlpha(1); }};
    Driver(GetObject())->Add(group);
}

// Input is shut off before the motion is added, so a click during the delay or the drop does
// nothing. Only the button leaves; the message object is not destroyed here.
void DragonRacingDemoCompleteMessage::AnimateOut(float startDelay) {
    isInteractionEnabled = false;
    canvasGroup->SetInteractable(false);
    canvasGroup->SetTakesPointer(false);
    Driver(GetObject())
        ->Add(MakeMotion<AnchoredPositionMotion>({0.6f, Back::easeOut, startDelay},
                                                 Below(m_NextOrigin, DemoButtonDrop),
                                                 nextButtonObject));
}

void DragonRacingDemoCompleteMessage::OnPointerClick(const PointerEvent&) {
    Next();
}

// Clicks on the message and direct calls both come through here, so the check lets the message be
// closed only once.
void DragonRacingDemoCompleteMessage::Next() {
    if (!isInteractionEnabled)
        return;
    // Runs before the exit starts, not after it has ended.
    if (onClosed)
        onClosed();
    AnimateOut(0);
}

// Looks the motion manager up without adding one: before the first motion there is nothing to hold
// still.
void DragonRacingDemoCompleteMessage::Pause() {
    if (const auto driver = GetComponent<MotionManager>())
        driver->SetEnabled(false);
}

void DragonRacingDemoCompleteMessage::Resume() {
    if (const auto driver = GetComponent<MotionManager>())
        driver->SetEnabled(true);
}

}
