/*
 * Turns level geometry into a Detour navigation mesh, split into a costly bake and a trace that
 * can be repeated. Baker draws the solids into a voxel grid, and FindFloors then reduces that grid
 * to floors eroded by the agent's radius and frees it, so solids must be added first.
 * NavFloors::Trace resets the floors to their baked areas, marks the current changes, and builds
 * regions, outlines and polygons for the mesh. Floors and baked areas are the lasting state,
 * written by Save and read back in the same order. A failed Recast or Detour step throws, while
 * ground that yields no polygons is an ordinary false.
 */
#include "engine/navigation/nav_baker.h"

#include "engine/base/packed_bytes.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <RecastAlloc.h>

namespace Engine {

namespace {

constexpr float FinestCell = 0.1f;
constexpr float CoarsestCell = 0.25f;
constexpr float UsualCellCount = 100'000;
// Caps the grid even when the settings ask for finer cells.
constexpr float MostCells = 4'000'000;
constexpr float CellHeight = 0.05f;
/// Patches of fewer square metres than this are dropped, unless they adjoin other ground.
constexpr float SmallestPatch = 0.5f;
// Counted in cells, so the real size follows the cell: 400 cells are 4 square metres at 0.1 m and
// 25 at 0.25 m.
constexpr int MergedRegionCells = 400;
constexpr float OutlineErrorInCells = 1.3f;
constexpr float LongestEdge = 12;
// This and the height error are in metres, unlike the outline error above.
constexpr float HeightSampleSpacing = 2;
constexpr float HeightError = 0.15f;
/// Above all other area numbers, because the higher one wins where two surfaces coincide.
constexpr unsigned char BlockedArea = RC_WALKABLE_AREA;

// `step` completes the sentence of the message, so it has to start with a verb, as in "make its
// grid".
void Require(bool succeeded, std::string_view step) {
    if (!succeeded)
        throw std::runtime_error(fmt::format("The navigation mesh could not {}", step));
}

// Compares the upward part of the unnormalised normal with the cosine of the steepest slope, which
// spares a division by the length. The winding matters: a triangle that faces down has a negative
// y and fails for slopes up to 90 degrees. One without area gives 0 > 0 and fails too.
bool IsFlatEnough(const Vector3* corners, const NavSettings& settings) {
    const Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
    return normal.y > normal.Length() * std::cos(settings.maxSlope * Math::DegToRad);
}

// Starts from the first corner rather than from an empty box, which would draw the origin into the
// bounds. The solid must have corners; AddSolids leaves out those without.
Bounds BoundsOf(const NavGeometry::Solid& solid) {
    Bounds bounds{solid.corners.front(), {}};
    for (const Vector3 corner : solid.corners)
        bounds.Encapsulate(corner);
    return bounds;
}

// The corners of the unit cube's middle slice, in order around the box, since the marking reads
// them as a polygon. Their heights go unused; callers pass the vertical range separately.
std::array<Vector3, 4> FootprintOf(const NavGeometry::Volume& volume) {
    return {
        volume.placement.MultiplyPoint({-0.5f, 0, -0.5f}),
        volume.placement.MultiplyPoint({-0.5f, 0, 0.5f}),
        volume.placement.MultiplyPoint({0.5f, 0, 0.5f}),
        volume.placement.MultiplyPoint({0.5f, 0, -0.5f}),
    };
}

/// Moves each side of a convex footprint out by `margin`.
template <class Corners>
std::vector<Vector3> Widen(const Corners& corners, float margin) {
    const size_t count = std::size(corners);
    Vector2 middle;
    for (const Vector3& corner : corners)
        middle += corner.XZ() / static_cast<float>(count);
    // The normal is turned away from the middle, so footprints of either winding grow instead of
    // shrinking.
    const auto outward = [&](size_t from, size_t to) {
        const Vector2 side = corners[to].XZ() - corners[from].XZ();
        Vector2 normal = Vector2(side.y, -side.x).Normalized();
        if (Vector2::Dot(normal, corners[from].XZ() - middle) < 0)
            normal = -normal;
        return normal;
    };
    std::vector<Vector3> widened;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 before = outward((i + count - 1) % count, i);
        const Vector2 after = outward(i, (i + 1) % count);
        // Dividing by 1 + cos of the angle between both normals moves each side by exactly
        // `margin`. At a right angle the dot is 0 and the corner shifts by (margin, margin); on a
        // straight side it is 1, and twice the normal is halved again. The lower limit of 0.1
        // keeps a needle-sharp corner from shooting out further than about 4.5 margins.
        const float bend = std::max(1 + Vector2::Dot(before, after), 0.1f);
        const Vector2 shift = (before + after) * (margin / bend);
        widened.push_back(corners[i] + Vector3(shift.x, 0, shift.y));
    }
    return widened;
}

}

/// Turns solids into columns of voxels, and the tops of those into floors and polygons.
class Baker {
public:
    Baker(const NavSettings& settings, const Bounds& ground, const std::vector<std::string>& areas);
    /// Floors found before, without the columns that they were found in.
    Baker(const NavSettings& settings, const std::vector<std::string>& areas, PackedReader& saved);

    void Save(PackedWriter& out) const;

    void AddSolids(const std::vector<NavGeometry::Solid>& solids);
    void FindFloors(const std::vector<NavGeometry::Volume>& volumes);
    void MarkChanges(const NavChanges& changes);
    /// A quick trace parts the floors in strips rather than by their distance from the edges.
    bool TracePolygons(bool isQuick);
    void Store(dtNavMesh& mesh);

private:
    unsigned char AreaNumber(bool isWalkable, const std::string& area) const;
    void Rasterize(const NavGeometry::Solid& solid, rcHeightfield& field);
    void RasterizeFilled(const NavGeometry::Solid& solid, const Bounds& bounds);
    void Mark(const NavGeometry::Volume& volume);
    void MarkPrism(const std::vector<Vector3>& footprint, float bottom, float top,
                   unsigned char area);

    // Settings and areas are held by reference, so both must outlive the baker.
    const NavSettings& m_Settings;
    const std::vector<std::string>& m_Areas;
    // These two serve the voxel stage only and stay 0 in a baker that was read back.
    int m_StepCells = 0;
    int m_HeadroomCells = 0;
    rcContext m_Context{false};
    /// The solids' columns, until the floors are found in them.
    std::unique_ptr<rcHeightfield, void (*)(rcHeightfield*)> m_Columns{rcAllocHeightfield(),
                                                                       rcFreeHeightField};
    // Made by FindFloors or read back, then kept for good. Tracing writes regions and distances
    // into it, and marking overwrites its areas.
    rcCompactHeightfield m_Floors;
    /// The areas of the floors before any change was marked.
    std::vector<unsigned char> m_BakedAreas;
    // Filled by TracePolygons and given up by Store, so they are held only between the two.
    std::unique_ptr<rcPolyMesh, void (*)(rcPolyMesh*)> m_Polygons{nullptr, rcFreePolyMesh};
    std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> m_Heights{nullptr,
                                                                             rcFreePolyMeshDetail};
};

Baker::Baker(const NavSettings& settings, const Bounds& ground,
             const std::vector<std::string>& areas)
    : m_Settings(settings), m_Areas(areas) {
    const float extent = ground.Size().x * ground.Size().z;
    float cell = settings.cellSize;
    // Without a size in the settings the cell follows the area: 50 by 50 m gives sqrt(2500 /
    // 100000) = 0.158 m, while 100 by 100 m would give 0.316 and is held at 0.25.
    if (cell <= 0)
        cell = std::clamp(std::sqrt(extent / UsualCellCount), FinestCell, CoarsestCell);
    // Applies to a chosen size as well: 1000 by 1000 m gets cells of at least 0.5 m.
    cell = std::max(cell, std::sqrt(extent / MostCells));

    const Vector3 low = ground.Min() - Vector3(cell, settings.stepHeight, cell);
    const Vector3 high = ground.Max() + Vector3(cell, settings.agentHeight * 2, cell);
    // Recast stores span heights in a limited number of bits, so very tall ground gets coarser
    // layers instead of heights that no longer fit.
    const float cellHeight = std::max(CellHeight, (high.y - low.y) / RC_SPAN_MAX_HEIGHT);
    m_StepCells = Math::RoundToInt(settings.stepHeight / cellHeight);
    // Recast needs at least 3 cells of headroom, and a compact span stores its free height in 8
    // bits, so more than 255 could not be met between neighbours.
    m_HeadroomCells = std::clamp(Math::CeilToInt(settings.agentHeight / cellHeight), 3, 255);

    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, cell, &width, &depth);
    Require(m_Columns && rcCreateHeightfield(&m_Context, *m_Columns, width, depth, &low.x, &high.x,
                                             cell, cellHeight),
            "make its grid");
}

// Restores only what marking and tracing need. Solids cannot be added to such a baker, as its grid
// is never created.
Baker::Baker(const NavSettings& settings, const std::vector<std::string>& areas,
             PackedReader& saved)
    : m_Settings(settings), m_Areas(areas) {
    rcCompactHeightfield& floors = m_Floors;
    // The order and types of these reads must match Save line by line.
    floors.width = saved.Get<int>();
    floors.height = saved.Get<int>();
    floors.spanCount = saved.Get<int>();
    floors.walkableHeight = saved.Get<int>();
    floors.walkableClimb = saved.Get<int>();
    floors.borderSize = saved.Get<int>();
    floors.maxDistance = saved.Get<unsigned short>();
    floors.maxRegions = saved.Get<unsigned short>();
    for (float* corner : {floors.bmin, floors.bmax}) {
        for (int axis = 0; axis < 3; ++axis)
            corner[axis] = saved.Get<float>();
    }
    floors.cs = saved.Get<float>();
    floors.ch = saved.Get<float>();
    const size_t cellCount = static_cast<size_t>(std::max(floors.width, 0)) * floors.height;
    // The margin around the ground can bring a grid slightly above MostCells, hence the doubled
    // limit. The sizes are checked before anything is allocated from them.
    if (floors.width <= 0 || floors.height <= 0 || floors.spanCount < 0 ||
        cellCount > MostCells * 2)
        throw PackedReader::Damaged();
    const size_t spanCount = floors.spanCount;
    // Uses Recast's allocator because the compact heightfield releases these arrays with Recast's
    // own free. At least one element is requested, so that floors without spans do not look like a
    // failed allocation.
    const auto allocate = [](auto*& into, size_t count) {
        into = static_cast<std::remove_reference_t<decltype(*into)>*>(
            rcAlloc(std::max<size_t>(count, 1) * sizeof(*into), RC_ALLOC_PERM));
        if (!into)
            throw std::bad_alloc();
    };
    allocate(floors.cells, cellCount);
    allocate(floors.spans, spanCount);
    allocate(floors.areas, spanCount);
    saved.GetListInto(floors.cells, cellCount);
    saved.GetListInto(floors.spans, spanCount);
    // Floors that have only been traced quickly have no distances.
    if (const std::vector<unsigned short> distances = saved.GetList<unsigned short>();
        !distances.empty()) {
        if (distances.size() != spanCount)
            throw PackedReader::Damaged();
        allocate(floors.dist, spanCount);
        std::ranges::copy(distances, floors.dist);
    }
    saved.GetListInto(floors.areas, spanCount);
    // Kept apart from the current areas, which may still carry the changes of the last trace.
    m_BakedAreas = saved.GetList<unsigned char>();
    if (m_BakedAreas.size() != spanCount)
        throw PackedReader::Damaged();
    // Recast walks the spans of a cell from index to index + count without checking, so a range
    // past the end would read outside the arrays.
    for (size_t cell = 0; cell < cellCount; ++cell) {
        if (floors.cells[cell].index + floors.cells[cell].count > spanCount)
            throw PackedReader::Damaged();
    }
}

void Baker::Save(PackedWriter& out) const {
    const rcCompactHeightfield& floors = m_Floors;
    out.Put(floors.width);
    out.Put(floors.height);
    out.Put(floors.spanCount);
    out.Put(floors.walkableHeight);
    out.Put(floors.walkableClimb);
    out.Put(floors.borderSize);
    out.Put(floors.maxDistance);
    out.Put(floors.maxRegions);
    for (const float* corner : {floors.bmin, floors.bmax}) {
        for (int axis = 0; axis < 3; ++axis)
            out.Put(corner[axis]);
    }
    out.Put(floors.cs);
    out.Put(floors.ch);
    const size_t cellCount = static_cast<size_t>(floors.width) * floors.height;
    const size_t spanCount = floors.spanCount;
    out.PutList(floors.cells, cellCount);
    out.PutList(floors.spans, spanCount);
    // The distances exist only once a distance field has been built; until then an empty list
    // stands for them, which the reading constructor accepts.
    out.PutList(floors.dist, floors.dist ? spanCount : 0);
    out.PutList(floors.areas, spanCount);
    out.PutList(m_BakedAreas);
}

// Numbers start at 1 because 0 is Recast's null area. The name has to be in the list already; the
// second entry gets number 2, and with it flag 1 << 1 in Store.
unsigned char Baker::AreaNumber(bool isWalkable, const std::string& area) const {
    if (!isWalkable)
        return BlockedArea;
    return static_cast<unsigned char>(std::ranges::find(m_Areas, area) - m_Areas.begin() + 1);
}

void Baker::AddSolids(const std::vector<NavGeometry::Solid>& solids) {
    std::vector<std::pair<const NavGeometry::Solid*, Bounds>> order;
    for (const NavGeometry::Solid& solid : solids) {
        if (!solid.corners.empty())
            order.emplace_back(&solid, BoundsOf(solid));
    }
    // From the bottom up: a column that is added inside a taller one would lend it its area.
    std::ranges::stable_sort(order, {}, [](const auto& entry) { return entry.second.Min().y; });
    for (const auto& [solid, bounds] : order) {
        if (solid->isConvex)
            RasterizeFilled(*solid, bounds);
        else
            Rasterize(*solid, *m_Columns);
    }
}

// Draws just the surface, three corners to a triangle. Steep triangles of a walkable solid become
// null area, whereas a blocked solid keeps BlockedArea on all of its triangles, whatever their
// slope.
void Baker::Rasterize(const NavGeometry::Solid& solid, rcHeightfield& field) {
    const unsigned char top = AreaNumber(solid.isWalkable, solid.area);
    std::vector<unsigned char> areas(solid.corners.size() / 3, top);
    for (size_t i = 0; solid.isWalkable && i < areas.size(); ++i) {
        if (!IsFlatEnough(&solid.corners[i * 3], m_Settings))
            areas[i] = RC_NULL_AREA;
    }
    // Where two spans merge with tops no more than a step apart, Recast keeps the higher area
    // number, which lets BlockedArea win.
    Require(rcRasterizeTriangles(&m_Context, &solid.corners.front().x, areas.data(),
                                 static_cast<int>(areas.size()), field, m_StepCells),
            "hold its solids");
}

// Fills a convex solid from its lowest to its highest surface in each column, so that no floor is
// found inside it. Drawn as triangles alone, it would be hollow.
void Baker::RasterizeFilled(const NavGeometry::Solid& solid, const Bounds& bounds) {
    const auto cellOf = [&](Vector3 point, int axis) {
        return Math::FloorToInt((point[axis] - m_Columns->bmin[axis]) / m_Columns->cs);
    };
    // The window of cells that the solid touches, clipped to the grid. A solid wholly beside or
    // below the grid leaves nothing to draw.
    const int left = std::max(cellOf(bounds.Min(), 0), 0);
    const int front = std::max(cellOf(bounds.Min(), 2), 0);
    const int width = std::min(cellOf(bounds.Max(), 0) + 1, m_Columns->width) - left;
    const int depth = std::min(cellOf(bounds.Max(), 2) + 1, m_Columns->height) - front;
    if (width <= 0 || depth <= 0 || bounds.Max().y < m_Columns->bmin[1])
        return;

    // The shell is drawn by itself, and each of its columns is then added from bottom to top.
    const Vector3 low(m_Columns->bmin[0] + left * m_Columns->cs, m_Columns->bmin[1],
                      m_Columns->bmin[2] + front * m_Columns->cs);
    // The shell shares the grid's bottom and cell sizes, so its span heights can be copied over
    // unchanged. It reaches up to the solid's own top, because Recast would otherwise clip the
    // solid at the grid's ceiling.
    const Vector3 high(low.x + width * m_Columns->cs, std::max(m_Columns->bmax[1], bounds.Max().y),
                       low.z + depth * m_Columns->cs);
    rcHeightfield shell;
    Require(rcCreateHeightfield(&m_Context, shell, width, depth, &low.x, &high.x, m_Columns->cs,
                                m_Columns->ch),
            "make its grid");
    Rasterize(solid, shell);

    const bool reachesBelowGrid = bounds.Min().y < low.y;
    for (int cell = 0; cell < width * depth; ++cell) {
        const rcSpan* bottom = shell.spans[cell];
        if (!bottom)
            continue;
        const rcSpan* top = bottom;
        while (top->next)
            top = top->next;
        // The underside of a solid that extends below the grid is not drawn, which leaves the top
        // as the only span. The column is then filled from 0 instead of becoming a thin plate with
        // room beneath it.
        const bool lostItsBottom = reachesBelowGrid && top == bottom;
        Require(rcAddSpan(&m_Context, *m_Columns, left + cell % width, front + cell / width,
                          lostItsBottom ? 0 : bottom->smin, top->smax, top->area, m_StepCells),
                "hold its solids");
    }
}

void Baker::Mark(const NavGeometry::Volume& volume) {
    const std::array<Vector3, 4> footprint = FootprintOf(volume);
    const Bounds bounds = Bounds::FromSize({}, Vector3::One).Transformed(volume.placement);
    // The range is padded by a cell height, so that ground flush with the top or bottom of the box
    // is still caught after rounding to voxels. Blocking volumes write the null area directly, as
    // BlockedArea has already been replaced by then. Spans that are null stay so: a walkable
    // volume renames ground but creates none.
    rcMarkConvexPolyArea(
        &m_Context, &footprint[0].x, 4, bounds.Min().y - m_Floors.ch, bounds.Max().y + m_Floors.ch,
        volume.isWalkable ? AreaNumber(true, volume.area) : RC_NULL_AREA, m_Floors);
}

void Baker::FindFloors(const std::vector<NavGeometry::Volume>& volumes) {
    // Lets agents step onto low ledges whose own surface is too steep. It acts on null spans only,
    // so blocked solids must still carry BlockedArea here; as null area, a low one would turn
    // walkable.
    rcFilterLowHangingWalkableObstacles(&m_Context, m_StepCells, *m_Columns);
    rcFilterWalkableLowHeightSpans(&m_Context, m_HeadroomCells, *m_Columns);
    Require(
        rcBuildCompactHeightfield(&m_Context, m_HeadroomCells, m_StepCells, *m_Columns, m_Floors),
        "find its floors");
    // Changes are marked on the floors, and the polygons traced from them again.
    m_Columns.reset();
    // Both filters have run, so blocked tops can now become unwalkable. This has to precede the
    // erosion, which keeps its distance from null areas.
    std::replace(m_Floors.areas, m_Floors.areas + m_Floors.spanCount, BlockedArea, RC_NULL_AREA);
    for (const NavGeometry::Volume& volume : volumes)
        Mark(volume);
    // At least one cell: a radius of 0.1 m on cells of 0.25 m would round to 0 and leave no
    // distance at all.
    const int clearance = std::max(Math::RoundToInt(m_Settings.agentRadius / m_Floors.cs), 1);
    Require(rcErodeWalkableArea(&m_Context, clearance, m_Floors), "keep clear of its walls");
    // Taken after the erosion, as the state that each trace starts from.
    m_BakedAreas.assign(m_Floors.areas, m_Floors.areas + m_Floors.spanCount);
}

void Baker::MarkPrism(const std::vector<Vector3>& footprint, float bottom, float top,
                      unsigned char area) {
    rcMarkConvexPolyArea(&m_Context, &footprint.front().x, static_cast<int>(footprint.size()),
                         bottom - m_Floors.ch, top + m_Floors.ch, area, m_Floors);
}

// Ground that is taken away keeps the walkers' radius clear of it, as walls do: the floors have
// already been eroded.
void Baker::MarkChanges(const NavChanges& changes) {
    // Changes do not add up from trace to trace; without this reset, the hole of a cut that has
    // moved on would remain.
    std::ranges::copy(m_BakedAreas, m_Floors.areas);
    const float margin = m_Settings.agentRadius;
    // Walkable boxes go first and blocking ones second, so ground under both ends up blocked,
    // whatever the order of the list. Walkable boxes are not widened, since they only change the
    // area of ground that is already there.
    for (const bool blocking : {false, true}) {
        for (const NavGeometry::Volume& box : changes.boxes) {
            if (box.isWalkable == blocking)
                continue;
            const Bounds bounds = Bounds::FromSize({}, Vector3::One).Transformed(box.placement);
            const std::array<Vector3, 4> footprint = FootprintOf(box);
            if (blocking)
                MarkPrism(Widen(footprint, margin), bounds.Min().y, bounds.Max().y, RC_NULL_AREA);
            else
                MarkPrism({footprint.begin(), footprint.end()}, bounds.Min().y, bounds.Max().y,
                          AreaNumber(true, box.area));
        }
    }
    // One corner means a circle around it and three or more a polygon; other counts mark nothing.
    for (const NavChanges::Cut& cut : changes.cuts) {
        if (cut.corners.size() == 1) {
            // Lowered by one cell height and made two taller, which gives the same padding at both
            // ends as MarkPrism.
            const Vector3 bottom = cut.corners.front() - Vector3::Up * m_Floors.ch;
            rcMarkCylinderArea(&m_Context, &bottom.x, cut.radius + margin,
                               cut.height + m_Floors.ch * 2, RC_NULL_AREA, m_Floors);
        } else if (cut.corners.size() >= 3) {
            const float bottom = std::ranges::min(cut.corners, {}, &Vector3::y).y;
            MarkPrism(Widen(cut.corners, margin), bottom, bottom + cut.height, RC_NULL_AREA);
        }
    }
}

bool Baker::TracePolygons(bool isQuick) {
    const float cell = m_Floors.cs;
    // From square metres to cells: 0.5 at a cell of 0.25 m is 8 cells.
    const int smallest = Math::CeilToInt(SmallestPatch / (cell * cell));
    rcContourSet outlines;
    // Strips need no distance field, which is what the quick way saves. The careful way has to
    // build it first, because its regions grow from it.
    const bool hasRegions =
        isQuick ? rcBuildRegionsMonotone(&m_Context, m_Floors, 0, smallest, MergedRegionCells)
                : rcBuildDistanceField(&m_Context, m_Floors) &&
                      rcBuildRegions(&m_Context, m_Floors, 0, smallest, MergedRegionCells);
    Require(hasRegions && rcBuildContours(&m_Context, m_Floors, OutlineErrorInCells,
                                          Math::CeilToInt(LongestEdge / cell), outlines),
            "trace its outlines");
    // Returns before any polygons are allocated; Store may only follow a true.
    if (outlines.nconts == 0)
        return false;
    m_Polygons.reset(rcAllocPolyMesh());
    m_Heights.reset(rcAllocPolyMeshDetail());
    Require(m_Polygons && m_Heights, "find the memory for its polygons");
    Require(rcBuildPolyMesh(&m_Context, outlines, DT_VERTS_PER_POLYGON, *m_Polygons) &&
                rcBuildPolyMeshDetail(&m_Context, *m_Polygons, m_Floors, HeightSampleSpacing,
                                      HeightError, *m_Heights),
            "make its polygons");
    return m_Polygons->npolys > 0;
}

// Needs the polygons and heights of a successful TracePolygons, and uses them up.
void Baker::Store(dtNavMesh& mesh) {
    rcPolyMesh& polygons = *m_Polygons;
    // Turns area numbers into bits for query filters: area 3 gets 1 << 2 = 4. The flags are 16
    // bits wide, so areas 1 to 16 have one. Area 0 does not occur, as null ground belongs to no
    // region.
    for (int i = 0; i < polygons.npolys; ++i)
        polygons.flags[i] = static_cast<unsigned short>(1 << (polygons.areas[i] - 1));

    dtNavMeshCreateParams description{};
    description.verts = polygons.verts;
    description.vertCount = polygons.nverts;
    description.polys = polygons.polys;
    description.polyAreas = polygons.areas;
    description.polyFlags = polygons.flags;
    description.polyCount = polygons.npolys;
    description.nvp = polygons.nvp;
    description.detailMeshes = m_Heights->meshes;
    description.detailVerts = m_Heights->verts;
    description.detailVertsCount = m_Heights->nverts;
    description.detailTris = m_Heights->tris;
    description.detailTriCount = m_Heights->ntris;
    description.walkableHeight = m_Settings.agentHeight;
    description.walkableRadius = m_Settings.agentRadius;
    description.walkableClimb = m_Settings.stepHeight;
    rcVcopy(description.bmin, polygons.bmin);
    rcVcopy(description.bmax, polygons.bmax);
    description.cs = polygons.cs;
    description.ch = polygons.ch;
    description.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // With DT_TILE_FREE_DATA the mesh takes ownership of `data` and frees it, so it is not freed
    // here.
    Require(dtCreateNavMeshData(&description, &data, &size) &&
                dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)),
            "hold so many polygons");
    // The mesh has its own copy, and the next trace makes them anew.
    m_Polygons.reset();
    m_Heights.reset();
}

// Takes the triangles at full precision, with the same slope test as the bake. Volumes, headroom
// and the agent's radius play no part here.
std::vector<GroundHeights::Triangle> FindGround(const NavGeometry& geometry,
                                                const NavSettings& settings) {
    std::vector<GroundHeights::Triangle> ground;
    for (const NavGeometry::Solid& solid : geometry.solids) {
        for (size_t i = 0; solid.isWalkable && i + 2 < solid.corners.size(); i += 3) {
            if (IsFlatEnough(&solid.corners[i], settings))
                ground.push_back({solid.corners[i], solid.corners[i + 1], solid.corners[i + 2]});
        }
    }
    return ground;
}

NavFloors::NavFloors(const NavGeometry& geometry, const NavSettings& settings, const Bounds& ground,
                     const std::vector<std::string>& areas)
    : m_Baker(std::make_unique<Baker>(settings, ground, areas)) {
    m_Baker->AddSolids(geometry.solids);
    m_Baker->FindFloors(geometry.volumes);
}

// The baker must be read before the flag, as Save writes them. Members are initialised in the
// order of their declaration, so m_Baker has to stay declared ahead of m_IsTraced.
NavFloors::NavFloors(const NavSettings& settings, const std::vector<std::string>& areas,
                     PackedReader& saved)
    : m_Baker(std::make_unique<Baker>(settings, areas, saved)), m_IsTraced(saved.Get<bool>()) {}

// Defined here because Baker is an incomplete type in the header, where unique_ptr could not
// delete it.
NavFloors::~NavFloors() = default;

void NavFloors::Save(PackedWriter& out) const {
    m_Baker->Save(out);
    out.Put(m_IsTraced);
}

bool NavFloors::Trace(const NavChanges& changes, dtNavMesh& mesh) {
    m_Baker->MarkChanges(changes);
    // The flag is still false for the first trace, which makes that one careful.
    if (!m_Baker->TracePolygons(m_IsTraced))
        return false;
    m_Baker->Store(mesh);
    // Set only after a mesh was stored, so a trace that found no ground or threw is followed by
    // another careful one.
    m_IsTraced = true;
    return true;
}

}
