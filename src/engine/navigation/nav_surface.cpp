/*
 * Collects colliders and volumes from the scene, gets a navigation mesh for them and applies
 * changes to it while the game runs. GetMesh bakes on first demand; Bake looks for a mesh the
 * build stored under the geometry's key and bakes anew when there is none. Reshape passes on those
 * changes that touch this ground and differ enough from the ones applied. The running surfaces,
 * the revision and the kept keys are shared by the whole program.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/base/files.h"
#include "engine/content/content_folder.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/object/describe.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider.h"
#include "engine/scene/scenes.h"

LUM_DESCRIBE_RECORD(Engine::NavSettings,
                    Fields(agentRadius, agentHeight, stepHeight, maxSlope, cellSize))
LUM_DESCRIBE(Engine::NavSurface, Engine::Component, Fields(m_Settings, m_Layers, m_ChildrenOnly),
             Methods(Bake))
LUM_DESCRIBE_ENUM(Engine::NavMarker::Use, Walkable, Obstacle, Ignored)
LUM_DESCRIBE(Engine::NavMarker, Engine::Component, Fields(m_Use, m_Area))
LUM_DESCRIBE(Engine::NavVolume, Engine::Component, Fields(m_Center, m_Size, m_IsWalkable, m_Area))

namespace Engine {

namespace {

std::vector<Ref<NavSurface>> RunningSurfaces;
// Goes up when a surface comes, goes, bakes or is reshaped, so a different number tells that
// answers found earlier may be out of date.
uint32_t Revision = 0;
/// Where the build asked for what is baked to be kept, and the keys kept there.
std::optional<std::filesystem::path> KeptFolder;
std::vector<std::string> KeptKeys;

constexpr std::string_view BakedFolderName = "navigation";
constexpr std::string_view BakedExtension = ".nav";

/// Ground that the build baked from this geometry; null when it baked none.
std::unique_ptr<NavMesh> FindBaked(const std::string& key, const NavGeometry& geometry,
                                   const NavSettings& settings) {
    // Looked up once, at the first bake that needs it; a folder made later in the run is not
    // noticed.
    static const std::optional<std::filesystem::path> folder = NavSurface::FindBakedFolder();
    if (!folder)
        return nullptr;
    const std::optional<std::string> bytes =
        Files::ReadAll(*folder / (key + std::string(BakedExtension)));
    return bytes ? NavMesh::Decode(*bytes, geometry, settings) : nullptr;
}

/// How far a cut may move before the ground follows it, in metres.
constexpr float CutTolerance = 0.1f;
/// Changes this far outside the ground may still reach onto it, through the walkers' radius.
constexpr float ChangeMargin = 1;

bool IsNear(const NavChanges::Cut& applied, const NavChanges::Cut& now) {
    if (applied.corners.size() != now.corners.size() || applied.radius != now.radius ||
        applied.height != now.height)
        return false;
    for (size_t i = 0; i < now.corners.size(); ++i) {
        // Measured from the cut last applied, not from the last frame, so slow drift adds up: at
        // 0.04 a frame the distances are 0.04, 0.08 and 0.12, and the third passes 0.1.
        if (Vector3::Distance(applied.corners[i], now.corners[i]) > CutTolerance)
            return false;
    }
    return true;
}

bool IsOver(const Bounds& ground, const NavChanges::Cut& cut) {
    Bounds reach{cut.corners.front(), {}};
    for (const Vector3 corner : cut.corners)
        reach.Encapsulate(corner);
    reach.Encapsulate(reach.Max() + Vector3::Up * cut.height);
    // Doubled to cover both sides: a radius of 0.5 gives (0.5 + 1) * 2 = 3, or 1.5 each way.
    reach.Expand((cut.radius + ChangeMargin) * 2);
    return reach.Intersects(ground);
}

bool IsOver(const Bounds& ground, const NavGeometry::Volume& box) {
    Bounds reach = Bounds::FromSize({}, Vector3::One).Transformed(box.placement);
    reach.Expand(ChangeMargin * 2);
    return reach.Intersects(ground);
}

}

NavSurface::NavSurface() = default;

NavSurface::~NavSurface() = default;

std::vector<Ref<NavSurface>> NavSurface::GetAll() {
    return RunningSurfaces;
}

uint32_t NavSurface::GetRevision() {
    return Revision;
}

void NavSurface::OnEnable() {
    RunningSurfaces.push_back(this);
    ++Revision;
}

void NavSurface::OnDisable() {
    std::erase(RunningSurfaces, this);
    ++Revision;
}

const NavMesh* NavSurface::GetMesh() {
    if (!m_IsBaked)
        Bake();
    return m_Mesh.get();
}

std::optional<std::filesystem::path> NavSurface::FindBakedFolder() {
    return ContentFolder::FindBuildFolder(BakedFolderName);
}

void NavSurface::KeepBakesIn(std::filesystem::path folder) {
    KeptFolder = std::move(folder);
}

const std::vector<std::string>& NavSurface::GetKeptKeys() {
    return KeptKeys;
}

NavGeometry NavSurface::GatherGeometry() const {
    NavGeometry geometry;
    Gather(m_ChildrenOnly ? *GetObject() : GetObject()->GetScene()->GetHolder(), {}, geometry);
    return geometry;
}

void NavSurface::Bake() {
    // Set before the work, so a bake that fails or finds no ground is not tried again by each
    // GetMesh; it takes another call of Bake.
    m_IsBaked = true;
    const NavGeometry geometry = GatherGeometry();
    try {
        const std::string key = NavMesh::KeyOf(geometry, m_Settings);
        // While bakes are being kept, stored ones are not read, so that the mesh is baked anew and
        // written.
        m_Mesh = KeptFolder ? nullptr : FindBaked(key, geometry, m_Settings);
        if (!m_Mesh) {
            m_Mesh = NavMesh::Bake(geometry, m_Settings);
            if (m_Mesh && KeptFolder) {
                Files::WriteAtomically(*KeptFolder / (key + std::string(BakedExtension)),
                                       m_Mesh->Encode());
                KeptKeys.push_back(key);
            }
        }
        ++Revision;
    } catch (const std::runtime_error& error) {
        Log::Error("{}: {}.", GetObject()->GetPath(), error.what());
    }
}

void NavSurface::Reshape(const NavChanges& changes, bool exactly) {
    GetMesh();
    NavMesh* mesh = m_Mesh.get();
    if (!mesh)
        return;
    const Bounds& ground = mesh->GetBounds();
    const NavChanges& applied = mesh->GetChanges();
    NavChanges over;
    for (const NavGeometry::Volume& box : changes.boxes) {
        if (IsOver(ground, box))
            over.boxes.push_back(box);
    }
    for (const NavChanges::Cut& cut : changes.cuts) {
        // The test for corners must come first, as IsOver reads the front one.
        if (!cut.corners.empty() && IsOver(ground, cut))
            over.cuts.push_back(cut);
    }
    if (over == applied)
        return;
    // Boxes have to match exactly here; the slack is for cuts, so that one that trembles does not
    // have the ground traced every frame.
    if (!exactly && over.boxes == applied.boxes && over.cuts.size() == applied.cuts.size() &&
        std::ranges::equal(over.cuts, applied.cuts, IsNear))
        return;
    try {
        mesh->Reshape(over);
        ++Revision;
    } catch (const std::runtime_error& error) {
        Log::Error("{}: {}.", GetObject()->GetPath(), error.what());
    }
}

void NavSurface::Gather(SceneObject& object, NavGeometry::Solid marking,
                        NavGeometry& geometry) const {
    // Returning here leaves out the whole branch below the object, so a collider on a child of an
    // agent or body is not baked either.
    if (!object.IsActive() || object.IsDoomed() || object.GetComponent<NavAgent>() ||
        object.GetComponent<Body3D>())
        return;
    if (const Ref<NavMarker> marker = object.GetComponent<NavMarker>();
        marker && marker->IsEnabled()) {
        if (marker->GetUse() == NavMarker::Use::Ignored)
            return;
        // `marking` is a copy, so it passes to children but not to siblings. A nearer marker
        // replaces both parts: with an empty area it clears the name inherited.
        marking.isWalkable = marker->GetUse() == NavMarker::Use::Walkable;
        marking.area = marker->GetArea();
    }

    for (const Ref<Collider>& collider : object.GetComponents<Collider>(Search::SkipDoomed)) {
        // The layer is tested object by object, so a child in a chosen layer counts even if its
        // parent does not.
        if (collider->IsEnabled() && !collider->IsTrigger() && m_Layers.Contains(object.GetLayer()))
            geometry.solids.push_back({collider->ListTriangles(), collider->IsConvex(),
                                       marking.isWalkable, marking.area});
    }
    for (const Ref<NavVolume>& volume : object.GetComponents<NavVolume>(Search::SkipDoomed)) {
        if (volume->IsEnabled())
            geometry.volumes.push_back(volume->Describe());
    }
    for (SceneObject* child : object.ChildrenInPlace())
        Gather(*child, marking, geometry);
}

NavGeometry::Volume NavVolume::Describe() const {
    // Read from right to left: the cube of side 1 is sized, moved to the centre, then carried into
    // the world by the object.
    return {GetObject()->GetWorldMatrix() * Matrix4::TRS(m_Center, {}, m_Size), m_IsWalkable,
            m_Area};
}

}
