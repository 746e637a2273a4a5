/*
 * Declares the parts of a level's picture map: markers joined by paths, a traveller that walks
 * along such a path, and a panel in front of both. The panel refers to the map and the traveller,
 * and its interface works with marker indices and word counts, so a caller can drive the picture
 * without handling markers. The panel and the traveller can be paused; the map, its markers and
 * the walk component do not offer that themselves.
 */
#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/traps_and_stones/game_data.h"

namespace Engine {
// Naming the type is enough here, because the header uses it only inside Ref.
class CanvasGroup;
}

namespace Dudu::Paths {
class BezierSpline;
}

namespace TrapsAndStones {

/// One word's stop on the picture map.
class VavavARevozsJourneyProgressMapMarker : public Behaviour {
public:
    Ref<SceneObject> contentTransform;
    Ref<SceneObject> highlightObject;
    Ref<SceneObject> tickObject;
    /// From this marker to the next.
    Ref<Dudu::Paths::BezierSpline> pathSline;

    // Switches the whole highlight object on or off. The reference is not checked, so it must be
    // set before the first call; the same goes for the tick below.
    void SetHighlighted(bool value) { highlightObject->SetActive(value); }
    void SetTickVisible(bool value) { tickObject->SetActive(value); }

    LUM_TYPE(VavavARevozsJourneyProgressMapMarker)
};

/// The picture map of a level, one marker a word.
class VavavARevozsJourneyProgressMap : public Behaviour {
public:
    Ref<VavavARevozsJourneyProgressMapMarker> currentMarker;
    std::vector<Ref<VavavARevozsJourneyProgressMapMarker>> markers;

    void SetMarkerHighlighted(int index);
    void MarkerUnHighlighted();
    void SetCurrentMarkerCompleted();
    // at() checks the range: with 5 markers, indices 0 to 4 work and others throw
    // std::out_of_range. A negative index becomes a huge unsigned one and throws too.
    Ref<VavavARevozsJourneyProgressMapMarker> GetMarker(int index) const {
        return markers.at(index);
    }
    void RefreshContents();

    LUM_TYPE(VavavARevozsJourneyProgressMap)
};

/// One walk of the little traveller along a path.
class FollowPathMovement : public Behaviour {
public:
    Action<> onComplete;
    float moveSpeed = 0;
    float distance = 0;
    float totalDistance = 0;
    bool isComplete = false;
    Ref<Dudu::Paths::BezierSpline> pathSpline;

private:
    void OnFrame() override;
    bool m_HasStarted = false;

    LUM_TYPE(FollowPathMovement)
};

/// The little traveller of the picture map.
class VavavARevozsJourneyProgressCharacterLocation : public Behaviour, public Dudu::IPauseable {
public:
    float moveSpeed = 10;
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value);
    void FollowPath(Ref<Dudu::Paths::BezierSpline> pathSpline, float speedFactor,
                    Action<> onComplete);
    void Pause() override;
    void Resume() override;

    LUM_TYPE(VavavARevozsJourneyProgressCharacterLocation)
};

/// The level's picture map at the top of the screen.
class VavavARevozsJourneyProgressInfo : public Behaviour, public Dudu::IPauseable {
public:
    Ref<RectTransform> containerTransform;
    Ref<SceneObject> contentTransform;
    Ref<VavavARevozsJourneyProgressCharacterLocation> characterLocation;
    Ref<VavavARevozsJourneyProgressMap> map;

    void ResetToStart();
    Ref<VavavARevozsJourneyProgressMap> SetContent(int wordCount);
    void SetMapMarkerHighlighted(int index);
    void SetMapMarkerUnHighlighted();
    void SetCurrentMapMarkerCompleted();
    void SetCharacterVisible(bool value);
    void MoveCharacterAlongPath(int index, Action<> onComplete);
    // A caller that need not know when the animation ends leaves out onComplete, which then
    // arrives as an empty Action.
    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void SetAnimatedOut();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    Vector2 containerOriginPosition;

    LUM_TYPE(VavavARevozsJourneyProgressInfo)
};

}
