/*
 * Turns solids and volumes into walkable ground and answers where one can stand, how to get from
 * place to place and how far a step slides. A mesh keeps two pictures of the ground: the triangles
 * in `heights`, and Detour polygons traced from `floors`. A question is put to the polygons first,
 * and the point they give is then settled onto the triangles. Bake and Decode both hand their
 * polygons to Data::Use, which must run before any question. Reshape traces new polygons from the
 * same floors, so its changes replace the earlier ones.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/base/bytes.h"
#include "engine/base/digest.h"
#include "engine/base/packed_bytes.h"
#include "engine/navigation/nav_baker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

namespace Engine {

namespace {

/// Changes whenever the layout of an encoded mesh, or the way a mesh is baked, does.
constexpr std::string_view EncodedMagic = "LUMNAV01";
#ifndef LUMTREE_NAV_BAKING_CODE
#error "The build names the code that bakes ground (cmake/areas.cmake)"
#endif
// Encode writes this behind the magic and Decode compares it, but KeyOf leaves it out: bytes
// encoded by other code keep their key and are turned down when read.
constexpr std::string_view BakingCode = LUMTREE_NAV_BAKING_CODE;

constexpr Vector3 FootingReach(1, 4, 1);
/// How far the baked polygons may lie above or below the true ground.
constexpr float HeightTolerance = 0.5f;
constexpr int MaxSearchNodes = 16384;
// A longer corridor is cut off at its far end, so its last polygon is not the goal's and the path
// counts as partial.
constexpr int MaxPathPolygons = 2048;
constexpr int MaxSlidePolygons = 16;

struct Spot {
    dtPolyRef polygon = 0;
    Vector3 point;
};

/// Adds the areas that `parts` name and `areas` lacks; the unnamed area comes first.
template <class Parts>
void AddAreas(const Parts& parts, std::vector<std::string>& areas) {
    for (const auto& part : parts) {
        if (std::ranges::find(areas, part.area) == areas.end())
            areas.push_back(part.area);
    }
    // The unnamed area is not counted. With it, 15 names make 16 entries, one for each bit of
    // Detour's 16-bit polygon flags; a 16th name gives 17 - 1 = 16 and throws.
    if (areas.size() - 1 > NavMesh::MaxNamedAreas)
        throw std::runtime_error(
            fmt::format("A navigation mesh holds at most {} named areas", NavMesh::MaxNamedAreas));
}

// An area's place in this list is its number in the polygons, so Decode has to build the list in
// the same order as Bake did: unnamed, then solids, then volumes.
std::vector<std::string> ListAreas(const NavGeometry& geometry) {
    std::vector<std::string> areas = {""};
    AddAreas(geometry.solids, areas);
    AddAreas(geometry.volumes, areas);
    return areas;
}

/// A mesh without polygons, for ground that changes have taken away whole.
std::unique_ptr<dtNavMesh> MakeEmptyMesh(const Bounds& ground) {
    auto mesh = std::make_unique<dtNavMesh>();
    dtNavMeshParams description{};
    const Vector3 corner = ground.Min();
    rcVcopy(description.orig, &corner.x);
    description.tileWidth = std::max(ground.Size().x, 1.0f);
    description.tileHeight = std::max(ground.Size().z, 1.0f);
    description.maxTiles = 1;
    description.maxPolys = 1;
    if (dtStatusFailed(mesh->init(&description)))
        throw std::bad_alloc();
    return mesh;
}

}

// Lives on the heap behind NavMesh, which keeps the addresses that `query` and `floors` hold
// valid. Members are destroyed from the last to the first, so `floors` goes before the settings it
// refers to.
struct NavMesh::Data {
    Data(std::vector<GroundHeights::Triangle> ground, std::vector<std::string> areas)
        : heights(std::move(ground)), areas(std::move(areas)) {}

    void Use(std::unique_ptr<dtNavMesh> mesh) {
        // The query holds a bare pointer to the mesh, so it is moved to the new one before the
        // assignment below destroys the old.
        if (dtStatusFailed(query.init(mesh.get(), MaxSearchNodes)))
            throw std::bad_alloc();
        polygons = std::move(mesh);
    }

    std::optional<Spot> Locate(Vector3 point, Vector3 reach, const dtQueryFilter& filter) const {
        Spot spot;
        query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
        return spot.polygon ? std::optional(spot) : std::nullopt;
    }

    std::optional<Spot> Stand(Vector3 point) const {
        const std::optional<Spot> spot = Locate(point, FootingReach, anyArea);
        // A box reaches further at its corners than at its sides: a spot 0.9 off along both x and
        // z lies 1.27 away and is refused, though the box holds it.
        const bool isNear = spot && (spot->point - point).XZ().Length() <= FootingReach.x &&
                            std::abs(spot->point.y - point.y) <= FootingReach.y;
        return isNear ? spot : std::nullopt;
    }

    std::optional<Spot> Snap(Vector3 point, float reach) const {
        const std::optional<Spot> spot =
            Locate(point, Vector3(reach, std::max(reach, FootingReach.y), reach), anyArea);
        return spot && (spot->point - point).XZ().Length() <= reach ? spot : std::nullopt;
    }

    Vector3 Settle(Vector3 point) const { return heights.Settle(point, HeightTolerance); }

    std::optional<NavPath> FindPath(const Spot& start, const Spot& goal) const;

    GroundHeights heights;
    std::vector<std::string> areas;
    /// The floors keep a reference to these, which must not depend on the caller's.
    NavSettings settings;
    std::unique_ptr<NavFloors> floors;
    NavChanges changes;
    std::unique_ptr<dtNavMesh> polygons;
    // Its searches write to a node pool even though they are const, so one mesh must not be asked
    // from two threads at once.
    dtNavMeshQuery query;
    dtQueryFilter anyArea;
};

std::unique_ptr<NavMesh> NavMesh::Bake(const NavGeometry& geometry, const NavSettings& settings) {
    std::vector<GroundHeights::Triangle> ground = FindGround(geometry, settings);
    if (ground.empty())
        return nullptr;
    auto data = std::make_unique<Data>(std::move(ground), ListAreas(geometry));
    data->settings = settings;
    data->floors = std::make_unique<NavFloors>(geometry, data->settings, data->heights.GetBounds(),
                                               data->areas);
    auto polygons = std::make_unique<dtNavMesh>();
    if (!data->floors->Trace({}, *polygons))
        return nullptr;
    data->Use(std::move(polygons));
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(data)));
}

// Writes every field of the settings, solids and volumes in a fixed order and hashes the lot. A
// field added to those structs that affects the bake has to be added here, or grounds that differ
// in it share a key.
std::string NavMesh::KeyOf(const NavGeometry& geometry, const NavSettings& settings) {
    PackedWriter out;
    out.PutText(EncodedMagic);
    out.Put(settings.agentRadius);
    out.Put(settings.agentHeight);
    out.Put(settings.stepHeight);
    out.Put(settings.maxSlope);
    out.Put(settings.cellSize);
    out.Put(static_cast<uint32_t>(geometry.solids.size()));
    for (const NavGeometry::Solid& solid : geometry.solids) {
        out.PutList(solid.corners);
        out.Put(solid.isConvex);
        out.Put(solid.isWalkable);
        out.PutText(solid.area);
    }
    out.Put(static_cast<uint32_t>(geometry.volumes.size()));
    for (const NavGeometry::Volume& volume : geometry.volumes) {
        out.Put(volume.placement);
        out.Put(volume.isWalkable);
        out.PutText(volume.area);
    }
    return Hex::Encode(ViewAsBytes(QuickDigest(out.Take())));
}

std::string_view NavMesh::GetBakingCode() {
    return BakingCode;
}

std::string NavMesh::Encode() const {
    if (m_Data->changes != NavChanges{})
        throw std::logic_error("A navigation mesh is encoded as it was baked, before any change");
    // The mesh holds a single tile. Detour's non-const getTile is private, hence the const view.
    const dtMeshTile* tile = std::as_const(*m_Data->polygons).getTile(0);
    PackedWriter out;
    m_Data->floors->Save(out);
    out.PutList(tile->data, tile->dataSize);
    const std::string body = out.Take();
    return std::string(EncodedMagic) + std::string(BakingCode) + QuickDigest(body) + body;
}

std::unique_ptr<NavMesh> NavMesh::Decode(std::string_view bytes, const NavGeometry& geometry,
                                         const NavSettings& settings) {
    const size_t codeEnd = EncodedMagic.size() + BakingCode.size();
    const size_t headSize = codeEnd + QuickDigest({}).size();
    // Length comes first, because substr throws when it starts past the end.
    if (bytes.size() < headSize || !bytes.starts_with(EncodedMagic) ||
        bytes.substr(EncodedMagic.size(), BakingCode.size()) != BakingCode)
        return nullptr;
    const std::string_view body = bytes.substr(headSize);
    if (bytes.substr(codeEnd, headSize - codeEnd) != QuickDigest(body))
        return nullptr;
    // The ground triangles are not in the bytes, so the caller must pass the geometry the mesh was
    // baked from.
    std::vector<GroundHeights::Triangle> ground = FindGround(geometry, settings);
    if (ground.empty())
        return nullptr;
    auto data = std::make_unique<Data>(std::move(ground), ListAreas(geometry));
    data->settings = settings;
    try {
        PackedReader in(body);
        data->floors = std::make_unique<NavFloors>(data->settings, data->areas, in);
        const std::vector<unsigned char> tile = in.GetList<unsigned char>();
        if (!in.IsAtEnd() || tile.empty())
            return nullptr;
        // With DT_TILE_FREE_DATA the mesh releases the tile by dtFree, so the memory must come
        // from dtAlloc and not from the vector.
        auto* copy =
            static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
        if (!copy)
            throw std::bad_alloc();
        std::ranges::copy(tile, copy);
        auto polygons = std::make_unique<dtNavMesh>();
        if (dtStatusFailed(
                polygons->init(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
            dtFree(copy);
            return nullptr;
        }
        data->Use(std::move(polygons));
    } catch (const PackedReader::Damaged&) {
        return nullptr;
    }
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
        // The third entry has index 2, so its flag is 1 << 2 = 4, and polygons without that bit
        // are passed over.
        filter.setIncludeFlags(static_cast<unsigned short>(1 << (found - m_Data->areas.begin())));
    }
    const Bounds& ground = m_Data->heights.GetBounds();
    // No ground lies farther off than this, so an endless radius is cut down: 30 from the centre
    // with extents of length 20 gives 50, and a box reaching 50.5.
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
    return start && goal ? m_Data->FindPath(*start, *goal) : std::nullopt;
}

std::optional<NavPath> NavMesh::FindPath(Vector3 from, Vector3 to, float reach) const {
    const std::optional<Spot> start = m_Data->Snap(from, reach);
    const std::optional<Spot> goal = m_Data->Snap(to, reach);
    return start && goal ? m_Data->FindPath(*start, *goal) : std::nullopt;
}

std::optional<NavPath> NavMesh::Data::FindPath(const Spot& start, const Spot& goal) const {
    std::array<dtPolyRef, MaxPathPolygons> found;
    int polygonCount = 0;
    // Finds the corridor of polygons from start to goal; findStraightPath then pulls the way taut
    // inside it. The status is not read, as a partial corridor is still of use.
    query.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &anyArea,
                   found.data(), &polygonCount, MaxPathPolygons);
    if (polygonCount == 0)
        return std::nullopt;

    NavPath path;
    const dtPolyRef last = found[polygonCount - 1];
    path.reachesGoal = last == goal.polygon;
    // The goal's own point lies outside a corridor that falls short, so the way then ends at the
    // nearest point of the last polygon.
    Vector3 end = goal.point;
    if (!path.reachesGoal)
        query.closestPointOnPoly(last, &goal.point.x, &end.x, nullptr);

    // Room for a corner in each polygon plus both ends, 5 for 3 polygons. Detour writes plain
    // floats, three to a corner, so Vector3 must stay unpadded.
    path.corners.resize(polygonCount + 2);
    int cornerCount = 0;
    query.findStraightPath(&start.point.x, &end.x, found.data(), polygonCount,
                           &path.corners.front().x, nullptr, nullptr, &cornerCount,
                           static_cast<int>(path.corners.size()));
    if (cornerCount == 0)
        return std::nullopt;
    path.corners.resize(cornerCount);
    for (Vector3& corner : path.corners)
        corner = Settle(corner);
    return path;
}

Vector3 NavMesh::Slide(Vector3 from, Vector3 to) const {
    const std::optional<Spot> start = m_Data->Stand(from);
    if (!start)
        return from;
    std::array<dtPolyRef, MaxSlidePolygons> visited;
    int visitedCount = 0;
    Vector3 reached;
    // Detour stops at the edges of the ground and does not correct the height of the point
    // reached, so it is laid on the last polygon visited.
    m_Data->query.moveAlongSurface(start->polygon, &start->point.x, &to.x, &m_Data->anyArea,
                                   &reached.x, visited.data(), &visitedCount, MaxSlidePolygons);
    if (visitedCount == 0)
        return from;
    Vector3 onGround;
    m_Data->query.closestPointOnPoly(visited[visitedCount - 1], &reached.x, &onGround.x, nullptr);
    return m_Data->Settle(onGround);
}

void NavMesh::Reshape(const NavChanges& changes) {
    AddAreas(changes.boxes, m_Data->areas);
    auto polygons = std::make_unique<dtNavMesh>();
    if (!m_Data->floors->Trace(changes, *polygons))
        polygons = MakeEmptyMesh(GetBounds());
    m_Data->Use(std::move(polygons));
    // Recorded last, so that GetChanges matches the polygons in use even when a step above throws.
    m_Data->changes = changes;
}

const NavChanges& NavMesh::GetChanges() const {
    return m_Data->changes;
}

const Bounds& NavMesh::GetBounds() const {
    return m_Data->heights.GetBounds();
}

}
