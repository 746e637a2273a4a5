#include "engine/navigation/nav_surface.h"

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

std::vector<Ref<NavSurface>> Running;
uint32_t Revision = 0;

}

NavSurface::NavSurface() = default;

NavSurface::~NavSurface() = default;

std::vector<Ref<NavSurface>> NavSurface::GetAll() {
    return Running;
}

uint32_t NavSurface::GetRevision() {
    return Revision;
}

void NavSurface::OnEnable() {
    Running.push_back(this);
    ++Revision;
}

void NavSurface::OnDisable() {
    std::erase(Running, this);
    ++Revision;
}

const NavMesh* NavSurface::GetMesh() {
    if (!m_IsBaked)
        Bake();
    return m_Mesh.get();
}

void NavSurface::Bake() {
    m_IsBaked = true;
    NavGeometry geometry;
    Gather(m_ChildrenOnly ? *GetObject() : GetObject()->GetScene()->GetHolder(), {}, geometry);
    try {
        m_Mesh = NavMesh::Bake(geometry, m_Settings);
        ++Revision;
    } catch (const std::runtime_error& error) {
        Log::Error("{}: {}.", GetObject()->GetPath(), error.what());
    }
}

void NavSurface::Gather(SceneObject& object, NavGeometry::Solid marking,
                        NavGeometry& geometry) const {
    if (!object.IsActive() || object.IsDoomed() || object.GetComponent<NavAgent>() ||
        object.GetComponent<Body3D>())
        return;
    if (const Ref<NavMarker> marker = object.GetComponent<NavMarker>();
        marker && marker->IsEnabled()) {
        if (marker->GetUse() == NavMarker::Use::Ignored)
            return;
        marking.isWalkable = marker->GetUse() == NavMarker::Use::Walkable;
        marking.area = marker->GetArea();
    }

    for (const Ref<Collider>& collider : object.GetComponents<Collider>(Search::SkipDoomed)) {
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
    return {GetObject()->GetWorldMatrix() * Matrix4::TRS(m_Center, {}, m_Size), m_IsWalkable,
            m_Area};
}

}
