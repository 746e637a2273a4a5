#pragma once

#include "minigames/dragon/fruit/grid_cell.h"

namespace Engine {
class Animator;
class LineRenderer;
}

namespace Dudu {
class AudioChannel;
class AudioPlayer;
}

namespace FindingFruit {

/// One crackling line of lightning from a point to another, waving as it scrolls.
class LightningLineEffect : public Behaviour, public Dudu::IPauseable {
public:
    Ref<LineRenderer> lineRenderer;
    int pointsCount = 12;
    float pointsDensityDistance = 3;
    float offsetDistance = 4;
    float xOffset = 0.1f;
    float yOffset = 0.1f;
    float zOffset = 0;
    float waveHeight = 1;
    float position = 0;
    float scrollSpeed = 2;
    std::vector<Vector3> originPoints;
    /// In the line's own space.
    Vector3 startPoint;
    Vector3 endPoint;
    Vector3 scaleFactor = Vector3::One;
    float widthMultiplier = 1;

    void Invalidate();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Lay();

    Vector3 m_Up;
    Vector3 m_Side;
    Vector3 m_Forward;
    bool m_IsLaid = false;

    LUM_TYPE(LightningLineEffect)
};

/// A rainbow bomb's charge: sparks on every fruit it takes, lightning from the bomb to each and
/// between near ones, and the fruit shaking, for `duration`.
class LightningChargeEffect : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> LightningLineTemplate;
    Ref<Template> LightningChargeTemplate;
    Action<> onComplete;
    Ref<FindingFruitGridCell> centerCell;
    std::vector<Ref<FindingFruitGridCell>> connectedCells;
    Ref<Dudu::AudioPlayer> audioPlayer;
    Ref<Dudu::AudioChannel> chargingAudioChannel;
    float maxConnectDistance = 3;
    float passedTime = 0;
    float duration = 0.3f;

    void Startup();
    void Shutdown();
    void AddLineEffect(Vector3 startPosition, Vector3 endPosition);
    void AddLinkConnection(const Ref<FindingFruitGridCell>& startCell,
                           const Ref<FindingFruitGridCell>& endCell);
    bool HasLinkConnection(const Ref<FindingFruitGridCell>& a,
                           const Ref<FindingFruitGridCell>& b) const;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    std::map<Ref<FindingFruitGridCell>, std::vector<Ref<FindingFruitGridCell>>> m_Links;
    bool m_IsOver = false;

    LUM_TYPE(LightningChargeEffect)
};

/// A star's rocket, flying from the star to beyond the board's edge.
class StarProjectile : public Behaviour, public Dudu::IPauseable {
public:
    /// In the board's contents' space.
    Vector3 startPosition;
    Vector3 endPosition;
    float passedTime = 0;
    float duration = 0.6f;

    void SetPoints(Vector3 start, Vector3 end);
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    LUM_TYPE(StarProjectile)
};

/// A piece of a collected fruit: it flies off, then shrinks away.
class FindingFruitSlice : public Behaviour, public Dudu::IPauseable {
public:
    float passedTime = 0;
    float lifeTime = 0.3f;

    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(FindingFruitSlice)
};

/// Where a fruit was collected: its pieces burst apart when its animation ends.
class FindingFruitContentCollectedAnimation : public Behaviour, public Dudu::IPauseable {
public:
    std::vector<Ref<SceneObject>> partObjects;
    Ref<Animator> animator;

    /// The end of the animation, called by its clip.
    void OnAnimationEnd();
    void Pause() override;
    void Resume() override;

    LUM_TYPE(FindingFruitContentCollectedAnimation)
};

}
