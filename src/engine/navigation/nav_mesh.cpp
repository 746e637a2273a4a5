#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/nav_baker.h"

#include <DetourNavMeshQuery.h>

namespace Engine {

namespace {

constexpr Vector3 FootingReach(1, 4, 1);
/// How far the baked polygons may lie above or below the true ground.
constexpr float HeightTolerance = 0.5f;
constexpr int MaxSearchNodes = 16384;
constexpr int MaxPathPolygons = 2048;
constexpr int MaxSlidePolygons = 16;

struct Spot {
    dtPolyRef polygon = 0;
    Vector3 point;
};

/// The unnamed area comes first.
std::vector<std::string> ListAreas(const NavGeometry& geometry) {
    std::vector<std::string> areas = {""};
    const auto addAreasOf = [&](const auto& parts) {
        for (const auto& part : parts) {
            if (std::ranges::find(areas, part.area) == areas.end())
                areas.push_back(part.area);
        }
    };
    addAreasOf(geometry.solids);
    addAreasOf(geometry.volumes);
    if (areas.size() - 1 > NavMesh::MaxNamedAreas)
        throw std::runtime_error(
            fmt::format("A navigation mesh holds at most {} named areas", NavMesh::MaxNamedAreas));
    return areas;
}

}

struct NavMesh::Data {
    Data(std::vector<GroundHeights::Triangle> ground, std::vector<std::string> areas)
        : heights(std::move(ground)), areas(std::move(areas)) {}

    std::optional<Spot> Locate(Vector3 point, Vector3 reach, const dtQueryFilter& filter) const {
        Spot spot;
        query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
        return spot.polygon ? std::optional(spot) : std::nullopt;
    }

    std::optional<Spot> Stand(Vector3 point) const {
        const std::optional<Spot> spot = Locate(point, FootingReach, anyArea);
        const bool isNear = spot && (spot->point - point).XZ().Length() <= FootingReach.x &&
                            std::abs(spot->point.y - point.y) <= FootingReach.y;
        return isNear ? spot : std::nullopt;
    }

    Vector3 Settle(Vector3 point) const { return heights.Settle(point, HeightTolerance); }

    GroundHeights heights;
    std::vector<std::string> areas;
    dtNavMesh polygons;
    dtNavMeshQuery query;
    dtQueryFilter anyArea;
};

std::unique_ptr<NavMesh> NavMesh::Bake(const NavGeometry& geometry, const NavSettings& settings) {
    std::vector<GroundHeights::Triangle> ground = FindGround(geometry, settings);
    if (ground.empty())
        return nullptr;
    auto data = std::make_unique<Data>(std::move(ground), ListAreas(geometry));
    if (!BakePolygons(geometry, settings, data->heights.GetBounds(), data->areas, data->polygons))
        return nullptr;
    if (dtStatusFailed(data->query.init(&data->polygons, MaxSearchNodes)))
        throw std::bad_alloc();
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(data)));
}

NavMesh::NavMesh(std::unique_ptr<Data> data) : m_Data(std::move(data)) {}

NavMesh::~NavMesh() = default;

std::optional<Vector3> NavMesh::FindNearest(Vector3 point, float radius,
                                            std::string_view area) const {
    dtQueryFilter filter;
    if (!area.empty()) {
        const auto found = std::ranges::find(m_Data->areas, area);
        if (found == m_Data->areas.end())
            return std::nullopt;
        filter.setIncludeFlags(static_cast<unsigned short>(1 << (found - m_Data->areas.begin())));
    }
    const Bounds& ground = m_Data->heights.GetBounds();
    const float farthest = Vector3::Distance(point, ground.center) + ground.extents.Length();
    const Vector3 reach = Vector3::One * (std::min(radius, farthest) + HeightTolerance);
    const std::optional<Spot> spot = m_Data->Locate(point, reach, filter);
    if (!spot)
        return std::nullopt;
    const Vector3 nearest = m_Data->Settle(spot->point);
    return Vector3::Distance(nearest, point) <= radius ? std::optional(nearest) : std::nullopt;
}

std::optional<Vector3> NavMesh::FindFooting(Vector3 point) const {
    const std::optional<Spot> spot = m_Data->Stand(point);
    return spot ? std::optional(m_Data->Settle(spot->point)) : std::nullopt;
}

std::optional<NavPath> NavMesh::FindPath(Vector3 from, Vector3 to) const {
    const std::optional<Spot> start = m_Data->Stand(from);
    const std::optional<Spot> goal = m_Data->Stand(to);
    if (!start || !goal)
        return std::nullopt;

    const dtNavMeshQuery& query = m_Data->query;
    std::array<dtPolyRef, MaxPathPolygons> polygons;
    int polygonCount = 0;
    query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &m_Data->anyArea,
                   polygons.data(), &polygonCount, MaxPathPolygons);
    if (polygonCount == 0)
        return std::nullopt;

    NavPath path;
    const dtPolyRef last = polygons[polygonCount - 1];
    path.reachesGoal = last == goal->polygon;
    Vector3 end = goal->point;
    if (!path.reachesGoal)
        query.closestPointOnPoly(last, &goal->point.x, &end.x, nullptr);

    path.corners.resize(polygonCount + 2);
    int cornerCount = 0;
    query.findStraightPath(&start->point.x, &end.x, polygons.data(), polygonCount,
                           &path.corners.front().x, nullptr, nullptr, &cornerCount,
                           static_cast<int>(path.corners.size()));
    if (cornerCount == 0)
        return std::nullopt;
    path.corners.resize(cornerCount);
    for (Vector3& corner : path.corners)
        corner = m_Data->Settle(corner);
    return path;
}

Vector3 NavMesh::Slide(Vector3 from, Vector3 to) const {
    const std::optional<Spot> start = m_Data->Stand(from);
    if (!start)
        return from;
    std::array<dtPolyRef, MaxSlidePolygons> visited;
    int visitedCount = 0;
    Vector3 reached;
    m_Data->query.moveAlongSurface(start->polygon, &start->point.x, &to.x, &m_Data->anyArea,
                                   &reached.x, visited.data(), &visitedCount, MaxSlidePolygons);
    if (visitedCount == 0)
        return from;
    Vector3 onGround;
    m_Data->query.closestPointOnPoly(visited[visitedCount - 1], &reached.x, &onGround.x, nullptr);
    return m_Data->Settle(onGround);
}

}
