/*
 * Runs the journey panel: it builds a map chosen by word count, highlights and ticks its markers,
 * walks a character along marker paths and slides the panel in and out. The info object fronts the
 * rest, handing marker calls to the map and walks to the character location, which adds a movement
 * component for each walk. SetContent has to come before the marker and walk calls, since these
 * use the map without testing for one. Slides go through the object's MotionManager, while walks
 * advance in their own OnFrame, so the two are paused separately.
 */
#include "minigames/traps_and_stones/journey_progress.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/traps_and_stones/game_manager.h"

LUM_DESCRIBE(TrapsAndStones::VavavARevozsJourneyProgressMapMarker, Engine::Behaviour,
             Fields(contentTransform, highlightObject, tickObject, pathSline))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsJourneyProgressMap, Engine::Behaviour, Fields(markers),
             Methods(RefreshContents))
LUM_DESCRIBE(TrapsAndStones::FollowPathMovement, Engine::Behaviour,
             Watched(distance, totalDistance, isComplete))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsJourneyProgressCharacterLocation, Engine::Behaviour,
             Fields(moveSpeed, canvasGroup))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsJourneyProgressInfo, Engine::Behaviour,
             Fields(containerTransform, contentTransform, characterLocation))

namespace TrapsAndStones {
namespace {

using namespace Dudu;

// Used by both AnimateOut and SetAnimatedOut, so the panel is hidden at the same spot whether it
// slid there or was placed.
constexpr float PanelOffset = 200;
constexpr float PanelSeconds = 0.5f;

}

// The old marker is switched off before the new one is switched on, so choosing the same index
// again still ends with it highlighted.
void VavavARevozsJourneyProgressMap::SetMarkerHighlighted(int index) {
    if (currentMarker)
        currentMarker->SetHighlighted(false);
    currentMarker = markers.at(index);
    currentMarker->SetHighlighted(true);
}

// Also forgets the marker, so a later SetCurrentMarkerCompleted does nothing; the tick has to be
// set first.
void VavavARevozsJourneyProgressMap::MarkerUnHighlighted() {
    if (!currentMarker)
        return;
    currentMarker->SetHighlighted(false);
    currentMarker = {};
}

void VavavARevozsJourneyProgressMap::SetCurrentMarkerCompleted() {
    // With no current marker there is no word to mark.
    if (currentMarker)
        currentMarker->SetTickVisible(true);
}

void VavavARevozsJourneyProgressMap::RefreshContents() {
    // Inactive markers are included because callers pick markers by index, and leaving some out
    // would shift the rest.
    markers = GetComponentsInChildren<VavavARevozsJourneyProgressMapMarker>(Search::WithInactive);
}

void FollowPathMovement::OnFrame() {
    if (isComplete)
        return;
    if (!m_HasStarted) {
        m_HasStarted = true;
        // Measured on the first frame, because FollowPath assigns the spline only after the
        // component has been added.
        totalDistance = pathSpline->GetTotalDistance();
    }
    // The clamp makes the last step land exactly on the end: with a length of 5 and steps of 2,
    // distance goes 2, 4, 5. A path of zero length skips the positioning and completes on this
    // first frame.
    distance = std::min(distance + moveSpeed * Time::Delta(), totalDistance);
    if (totalDistance > 0)
        GetObject()->SetPosition(pathSpline->GetPointAtDistance(distance));
    if (distance < totalDistance)
        return;
    isComplete = true;
    // The callback is taken out of the component before Destroy and called last, so it may start
    // another walk and nothing here reads a member afterwards.
    const Action<> callback = std::exchange(onComplete, {});
    Destroy(this);
    callback();
}

// Changes only the alpha, so a walk in progress carries on while the character is hidden.
void VavavARevozsJourneyProgressCharacterLocation::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

// A new walk does not end an earlier one, and both would set the same object's position, so start
// the next from onComplete.
void VavavARevozsJourneyProgressCharacterLocation::FollowPath(Ref<Paths::BezierSpline> pathSpline,
                                                              float speedFactor,
                                                              Action<> onComplete) {
    const Ref<FollowPathMovement> walk = AddComponent<FollowPathMovement>();
    walk->pathSpline = pathSpline;
    walk->onComplete = std::move(onComplete);
    walk->moveSpeed = moveSpeed * speedFactor;
}

void VavavARevozsJourneyProgressCharacterLocation::Pause() {
    for (const Ref<FollowPathMovement>& walk : GetComponents<FollowPathMovement>())
        walk->SetEnabled(false);
}

void VavavARevozsJourneyProgressCharacterLocation::Resume() {
    for (const Ref<FollowPathMovement>& walk : GetComponents<FollowPathMovement>())
        walk->SetEnabled(true);
}

void VavavARevozsJourneyProgressInfo::OnCreate() {
    // Taken before any slide moves the container; every slide target is worked out from it, so
    // repeated slides do not drift.
    containerOriginPosition = containerTransform->GetAnchoredPosition();
}

void VavavARevozsJourneyProgressInfo::ResetToStart() {
    if (map)
        DestroyNow(map->GetObject());
    map = {};
    characterLocation->SetVisible(false);
}

Ref<VavavARevozsJourneyProgressMap> VavavARevozsJourneyProgressInfo::SetContent(int wordCount) {
    if (map)
        DestroyNow(map->GetObject());
    const Ref<Template> picture =
        VavavARevozsTemplateManager::Instance()->GetJourneyProgressMapTemplate(wordCount);
    if (!picture)
        throw std::runtime_error(fmt::format("There is no journey map for {} words", wordCount));
    map = Instantiate<VavavARevozsJourneyProgressMap>(picture, contentTransform);
    map->GetObject()->SetAsFirstSibling();
    return map;
}

void VavavARevozsJourneyProgressInfo::SetMapMarkerHighlighted(int index) {
    map->SetMarkerHighlighted(index);
}

void VavavARevozsJourneyProgressInfo::SetMapMarkerUnHighlighted() {
    map->MarkerUnHighlighted();
}

void VavavARevozsJourneyProgressInfo::SetCurrentMapMarkerCompleted() {
    map->SetCurrentMarkerCompleted();
}

void VavavARevozsJourneyProgressInfo::SetCharacterVisible(bool value) {
    characterLocation->SetVisible(value);
}

// The index only selects whose path to walk; the highlighted marker stays as it was.
void VavavARevozsJourneyProgressInfo::MoveCharacterAlongPath(int index, Action<> onComplete) {
    characterLocation->FollowPath(map->GetMarker(index)->pathSline, 1, std::move(onComplete));
}

void VavavARevozsJourneyProgressInfo::AnimateIn(float startDelay, Action<> onComplete) {
    const auto slide = MakeMotion<AnchoredPositionMotion>(
        {.duration = PanelSeconds, .ease = Back::easeOut, .startDelay = startDelay},
        containerOriginPosition, containerTransform);
    slide->onComplete = std::move(onComplete);
    GetComponent<MotionManager>()->Add(slide);
}

void VavavARevozsJourneyProgressInfo::AnimateOut(float startDelay, Action<> onComplete) {
    const auto slide = MakeMotion<AnchoredPositionMotion>(
        {.duration = PanelSeconds, .ease = Back::easeIn, .startDelay = startDelay},
        containerOriginPosition + Vector2{0, PanelOffset}, containerTransform);
    slide->SetEaseParams(1, 0);
    slide->onComplete = std::move(onComplete);
    GetComponent<MotionManager>()->Add(slide);
}

// Places the panel out at once, which gives a following AnimateIn a distance to cover.
void VavavARevozsJourneyProgressInfo::SetAnimatedOut() {
    containerTransform->SetAnchoredPosition(containerOriginPosition + Vector2{0, PanelOffset});
}

void VavavARevozsJourneyProgressInfo::Pause() {
    GetComponent<MotionManager>()->Pause();
}

void VavavARevozsJourneyProgressInfo::Resume() {
    GetComponent<MotionManager>()->Resume();
}

}
