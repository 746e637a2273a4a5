#pragma once

#include "engine/render/spline_shape.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {

/// A piece of a side-on track's ground: a spline shape that draws it and bakes its collider, with
/// what the track loader needs to weld pieces into one and to turn a piece into a filled solid.
/// Spline points are in the piece's own space.
class GroundSurface : public Behaviour {
public:
    Ref<SplineShape> spriteShape;
    /// It becomes a closed, filled solid once the track stands.
    bool isFillRequired = true;

    /// Appends `source`'s line after this one's last point, so that it goes on from there; its
    /// first point, which lands on that last point, is not copied. `offset` receives minus its
    /// first point, which places the source's part so that it meets the join.
    void CombineWith(const GroundSurface& source, Vector3& offset, bool bakeCollider);
    /// Closes the line under a flat bottom `height` below its lowest point, in steps of
    /// `segmentLength`. Clamped, the last bottom point lies under the last point; else the steps
    /// run on to the first one past it.
    void AddFillVertices(float height, float segmentLength, bool bakeCollider,
                         bool isClampedToEnd = true);
    /// A sharp point: linear tangents, left up and right down, height 1, no corner.
    void InsertPointAt(int index, Vector3 position, int spriteIndex);
    void SetColliderQuality(int value);
    /// A polygon collider with the edge collider's material takes the outline, and the edge
    /// collider goes, so that the piece collides as one solid.
    void SetPolygonCollider(bool bakeCollider);
    /// In the world.
    Vector3 LastVertex() const;
    /// The object's position plus the first or last point, unturned and unscaled.
    Vector3 GetStartPosition() const;
    Vector3 GetEndPosition() const;

    // For the designer, when a piece is made or mended.
    /// The first point goes to the origin, and the object by as much the other way.
    void ResetOriginPositionToStart(bool bakeCollider);
    /// Turns the points by the object's rotation and clears it.
    void ResetRotation(bool bakeCollider);
    void ReversePoints(bool bakeCollider);
    /// Puts in front of the line a reversed copy of it, moved by `direction` x `offsetDistance`,
    /// with its tangents swapped: a band of the line's shape.
    void MirrorSegment(Vector3 direction, float offsetDistance);
    Spline CopySpline() const;
    void SetSortingOrderLayerName(const std::string& layerName, int order);
    void OffsetCollider(Vector2 offset);
    /// Pushes each point of the polygon collider away from its middle by `offsetDistance`.
    void InflatePolligonCollider(float offsetDistance);

private:
    void OnCreate() override;
    /// The spline shape, which a copy not yet started finds on its object.
    Ref<SplineShape> Shape() const;
    std::vector<SplinePoint>& Points();
    void Bake(bool bakeCollider);

    LUM_TYPE(GroundSurface)
};

/// The root of a track scene: where its ground begins and ends, and whether its neighbours'
/// ground may be welded to it.
class TrackPart : public Behaviour {
public:
    /// The same piece when the part has one.
    Ref<GroundSurface> startSurface;
    Ref<GroundSurface> endSurface;
    /// Where a first part puts the racer, and where a last part ends the track.
    Ref<SceneObject> startLocation;
    Ref<SceneObject> endLocation;
    /// Seconds: the part's share of a timed level's clock.
    float totalTime = 20;
    /// Along the ground, for a racer who starts at this part.
    float startSpeed = 5;
    bool canJoinStart = true;
    bool canJoinEnd = true;

    bool IsStartEndSurfaceEqual() const { return startSurface == endSurface; }

    LUM_TYPE(TrackPart)
};

/// Lays copies of track parts one after another, each beginning where the ground before it
/// ended, and welds a part's ground into its predecessor's where both allow it.
class TrackJoin {
public:
    struct Settings {
        int colliderQuality = 16;
        float fillHeight = 20;
        float fillSegmentLength = 4;
        bool isFillClampedToEnd = true;
    };

    TrackJoin(Vector3 startPosition, Settings settings);

    /// Copies `source`, whose root has a `TrackPart`, under `parent`, welds and places it, and
    /// activates it. Throws for a root without one.
    Ref<TrackPart> Append(Ref<SceneObject> source, Ref<SceneObject> parent);
    /// Fills every surface under `root` that asks for it and was not welded away.
    void FillSurfaces(Ref<SceneObject> root) const;

    /// Where the next part will begin.
    Vector3 GetNextPosition() const { return m_Position; }
    const std::vector<Ref<GroundSurface>>& GetConnectedSurfaces() const { return m_Connected; }

private:
    void MakeCurrent(Ref<GroundSurface> surface);

    Settings m_Settings;
    Vector3 m_Position;
    bool m_CanJoin = false;
    Ref<GroundSurface> m_Current;
    std::vector<Ref<GroundSurface>> m_Connected;
    std::vector<Ref<GroundSurface>> m_Destroyed;
};

}
