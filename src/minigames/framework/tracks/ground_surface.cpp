/*
 * Edits the spline lines that make up a track's ground and joins track parts into one run.
 * TrackJoin copies parts one by one, appends a part's line to the current surface where both sides
 * allow it, and carries the end of the ground forward as the next part's place. Once the last part
 * is laid, FillSurfaces closes the remaining lines into solids and gives them polygon colliders.
 * Point edits go straight into the shape's spline, and the collider follows only when a bake is
 * asked for.
 */
#include "minigames/framework/tracks/ground_surface.h"

#include "engine/physics2d/collider2d.h"

LUM_DESCRIBE(Dudu::GroundSurface, Engine::Behaviour, Fields(spriteShape, isFillRequired),
             Methods(ResetOriginPositionToStart, ResetRotation, ReversePoints, OffsetCollider,
                     InflatePolligonCollider))
LUM_DESCRIBE(Dudu::TrackPart, Engine::Behaviour,
             Fields(startSurface, endSurface, startLocation, endLocation, totalTime, startSpeed,
                    canJoinStart, canJoinEnd))

namespace Dudu {

namespace {

constexpr Vector3 Up{0, 1, 0};
constexpr Vector3 Down{0, -1, 0};
/// A bottom point nearer than this to the end goes to the end.
constexpr float EndSnap = 0.1f;

/// A sharp point, which the filled bottom is made of. The engine rounds a linear point that is
/// no corner, so these are corners.
void MakeSharp(SplinePoint& point) {
    point.tangentMode = TangentMode::Linear;
    point.leftTangent = Up;
    point.rightTangent = Down;
    point.isCorner = true;
}

}

void GroundSurface::OnCreate() {
    spriteShape = Shape();
}

Ref<SplineShape> GroundSurface::Shape() const {
    // Copies can be welded before their create hook has filled spriteShape, hence the search on
    // the object.
    const Ref<SplineShape> shape = spriteShape ? spriteShape : GetComponent<SplineShape>();
    if (!shape)
        throw std::runtime_error(
            fmt::format("The ground surface {} has no spline shape", GetObject()->GetPath()));
    return shape;
}

std::vector<SplinePoint>& GroundSurface::Points() {
    return Shape()->EditSpline().points;
}

void GroundSurface::Bake(bool bakeCollider) {
    if (bakeCollider)
        Shape()->BakeCollider();
}

void GroundSurface::CombineWith(const GroundSurface& source, Vector3& offset, bool bakeCollider) {
    // A copy, so that the loop stays valid even if a surface is combined with itself and push_back
    // moves the points.
    const std::vector<SplinePoint> added = source.Shape()->GetSpline().points;
    offset = added.empty() ? Vector3() : -added.front().position;
    std::vector<SplinePoint>& points = Points();
    const Vector3 last = points.empty() ? Vector3() : points.back().position;
    for (size_t index = 1; index < added.size(); ++index) {
        SplinePoint point = added[index];
        // If this line ends at (10, 2) and the source runs (3, 1), (5, 1), (8, 4), the offset is
        // (-3, -1) and the new points are (12, 2) and (15, 5). Both lines are taken in their own
        // spaces, so a difference in turn or scale is not made up for.
        point.position = last + (added[index].position - added.front().position);
        points.push_back(point);
    }
    Bake(bakeCollider);
}

// Expects an open line that runs from left to right, and should run once per line: a second call
// would count the bottom points as part of the line.
void GroundSurface::AddFillVertices(float height, float segmentLength, bool bakeCollider,
                                    bool isClampedToEnd) {
    std::vector<SplinePoint>& points = Points();
    if (points.empty() || segmentLength <= 0)
        return;
    Shape()->SetClosed(true);
    float lowest = points.front().position.y;
    for (const SplinePoint& point : points)
        lowest = std::min(lowest, point.position.y);
    // The ends are read and sharpened before the loop, because the insertions at the front make
    // points.front() a bottom point.
    const float first = points.front().position.x;
    const float last = points.back().position.x;
    MakeSharp(points.front());
    MakeSharp(points.back());
    points.back().spriteIndex = 1;
    // For a line from 0 to 10 in segments of 4 this gives 3 steps, at 0, 4, 8 and 12. Clamped, the
    // last one is pulled back to 10. A line ending at 8.05 stops at the third point, moved from 8
    // to 8.05, which avoids a sliver.
    const int steps = int(std::ceil((last - first) / segmentLength));
    for (int step = 0; step <= steps; ++step) {
        float x = first + float(step) * segmentLength;
        const bool isEnd = isClampedToEnd && last - x < EndSnap;
        if (isEnd)
            x = last;
        // Inserting at the front leaves the bottom running from right to left ahead of the first
        // point, so the closed outline goes along the top and back underneath without crossing
        // itself.
        InsertPointAt(0, {x, lowest - height, 0}, 1);
        if (isEnd)
            break;
    }
    Bake(bakeCollider);
}

// An index outside the line is clamped, so a large one appends. MakeSharp marks the point as a
// corner.
void GroundSurface::InsertPointAt(int index, Vector3 position, int spriteIndex) {
    std::vector<SplinePoint>& points = Points();
    SplinePoint point{.position = position, .spriteIndex = spriteIndex, .height = 1};
    MakeSharp(point);
    points.insert(points.begin() + std::clamp(index, 0, int(points.size())), point);
}

void GroundSurface::SetColliderQuality(int value) {
    Shape()->SetDetail(value);
}

void GroundSurface::SetPolygonCollider(bool bakeCollider) {
    Ref<PolygonCollider2D> polygon = GetComponent<PolygonCollider2D>();
    if (!polygon)
        polygon = GetObject()->AddComponent<PolygonCollider2D>();
    // The material has to be taken over before the edge collider is destroyed, and both happen
    // before the bake.
    if (const Ref<EdgeCollider2D> edge = GetComponent<EdgeCollider2D>()) {
        polygon->SetMaterial(edge->GetMaterial());
        DestroyNow(edge);
    }
    Bake(bakeCollider);
}

Vector3 GroundSurface::LastVertex() const {
    const auto& points = Shape()->GetSpline().points;
    // Goes through the object's full transform, unlike the two methods below; a line with no
    // points gives the object's own position.
    return GetObject()->TransformPoint(points.empty() ? Vector3() : points.back().position);
}

Vector3 GroundSurface::GetStartPosition() const {
    const auto& points = Shape()->GetSpline().points;
    return GetObject()->GetPosition() + (points.empty() ? Vector3() : points.front().position);
}

Vector3 GroundSurface::GetEndPosition() const {
    const auto& points = Shape()->GetSpline().points;
    return GetObject()->GetPosition() + (points.empty() ? Vector3() : points.back().position);
}

void GroundSurface::ResetOriginPositionToStart(bool bakeCollider) {
    std::vector<SplinePoint>& points = Points();
    if (points.empty())
        return;
    // Taken by value, since the loop turns the first point itself into zero. With the object at
    // (5, 0) and the first point at (2, 1), the object moves to (7, 1) and the line stays where it
    // was in the world.
    const Vector3 start = points.front().position;
    for (SplinePoint& point : points)
        point.position -= start;
    GetObject()->SetPosition(GetObject()->TransformPoint(start));
    Bake(bakeCollider);
}

void GroundSurface::ResetRotation(bool bakeCollider) {
    const Quaternion rotation = GetObject()->GetLocalRotation();
    for (SplinePoint& point : Points()) {
        point.position = rotation * point.position;
        point.leftTangent = rotation * point.leftTangent;
        point.rightTangent = rotation * point.rightTangent;
    }
    GetObject()->SetLocalRotation(Quaternion::Identity);
    Bake(bakeCollider);
}

void GroundSurface::ReversePoints(bool bakeCollider) {
    std::vector<SplinePoint>& points = Points();
    std::ranges::reverse(points);
    // Walked backwards, a point's tangents must point the other way; a left of (-1, 0) and a right
    // of (1, 0) trade places.
    for (SplinePoint& point : points) {
        point.leftTangent = -point.leftTangent;
        point.rightTangent = -point.rightTangent;
    }
    Bake(bakeCollider);
}

void GroundSurface::MirrorSegment(Vector3 direction, float offsetDistance) {
    std::vector<SplinePoint>& points = Points();
    // Inserting would invalidate a loop over the line itself. Each copy goes to the very front, so
    // A, B becomes B', A', A, B. Nothing is baked here.
    const std::vector<SplinePoint> copy = points;
    for (const SplinePoint& original : copy) {
        SplinePoint point = original;
        point.position += direction * offsetDistance;
        std::swap(point.leftTangent, point.rightTangent);
        points.insert(points.begin(), point);
    }
}

Spline GroundSurface::CopySpline() const {
    return Shape()->GetSpline();
}

void GroundSurface::SetSortingOrderLayerName(const std::string& layerName, int order) {
    Shape()->SetSortingLayer(layerName);
    Shape()->SetSortingOrder(order);
}

void GroundSurface::OffsetCollider(Vector2 offset) {
    const Ref<PolygonCollider2D> polygon = GetComponent<PolygonCollider2D>();
    if (!polygon) {
        Log::Error("Mising polygon collider : {}", GetObject()->GetName());
        return;
    }
    polygon->SetOffset(offset);
}

void GroundSurface::InflatePolligonCollider(float offsetDistance) {
    const Ref<PolygonCollider2D> polygon = GetComponent<PolygonCollider2D>();
    if (!polygon)
        return;
    PolygonCollider2D::Paths paths = polygon->GetPaths();
    // The middle is that of the bounding box, found in a first pass because moving points would
    // shift it. Around (2, 1), an offset of 0.5 takes (4, 1) to (4.5, 1).
    Vector2 least{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 most = -least;
    for (const auto& path : paths)
        for (const Vector2 point : path) {
            least = Vector2::Min(least, point);
            most = Vector2::Max(most, point);
        }
    const Vector2 middle = (least + most) / 2;
    for (auto& path : paths)
        for (Vector2& point : path)
            point += (point - middle).Normalized() * offsetDistance;
    polygon->SetPaths(std::move(paths));
}

TrackJoin::TrackJoin(Vector3 startPosition, Settings settings)
    : m_Settings(settings), m_Position(startPosition) {}

void TrackJoin::MakeCurrent(Ref<GroundSurface> surface) {
    // A part without an end surface clears the current one, so the next part cannot be welded.
    m_Current = surface;
    if (!surface)
        return;
    surface->SetColliderQuality(m_Settings.colliderQuality);
    m_Connected.push_back(surface);
}

Ref<TrackPart> TrackJoin::Append(Ref<SceneObject> source, Ref<SceneObject> parent) {
    const Ref<SceneObject> copy = Instantiate(source, parent);
    copy->SetName(source->GetName());
    const Ref<TrackPart> part = copy->GetComponent<TrackPart>();
    if (!part)
        throw std::runtime_error(
            fmt::format("The track part {} has no TrackPart", source->GetName()));
    Vector3 offset;
    // m_CanJoin still holds the previous part's canJoinEnd here; it starts out false, so the first
    // part is not welded.
    if (part->canJoinStart && m_CanJoin && m_Current && part->startSurface) {
        m_Current->CombineWith(*part->startSurface, offset, true);
        m_Destroyed.push_back(part->startSurface);
        Destroy(part->startSurface->GetObject());
        // With a single surface the welded line goes on growing in the predecessor, which stays
        // current.
        if (!part->IsStartEndSurfaceEqual())
            MakeCurrent(part->endSurface);
    } else {
        MakeCurrent(part->endSurface);
    }
    // After a weld the offset puts the start surface's first point on the join: for a join at (10,
    // 2) and a first point of (3, 1) the copy goes to (7, 1). The move must precede LastVertex, as
    // the current surface may belong to this copy.
    copy->SetPosition(m_Position + offset);
    if (m_Current)
        m_Position = m_Current->LastVertex();
    m_CanJoin = part->canJoinEnd;
    copy->SetActive(true);
    return part;
}

// Call it after the last Append, because a weld would add points beyond the bottom already made.
void TrackJoin::FillSurfaces(Ref<SceneObject> root) const {
    for (const Ref<GroundSurface>& surface :
         root->GetComponentsInChildren<GroundSurface>(Search::WithInactive)) {
        if (!surface->isFillRequired ||
            std::ranges::find(m_Destroyed, surface) != m_Destroyed.end())
            continue;
        surface->AddFillVertices(m_Settings.fillHeight, m_Settings.fillSegmentLength, true,
                                 m_Settings.isFillClampedToEnd);
        surface->SetPolygonCollider(true);
    }
}

}
