#pragma once

#include "engine/navigation/nav_geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <filesystem>

namespace Engine {

class NavMesh;

/// Bakes the walkable ground of its scene from the solid colliders that have no body and belong to
/// no agent. It does so when it starts or is first asked, whichever comes first. Ground that the
/// build baked from the same colliders (in `build/generated/navigation/`) is read in place of
/// baking it again.
class NavSurface : public Component {
public:
    NavSurface();
    ~NavSurface() override;

    /// Bakes again, from the colliders as they are now. Agents find their ways anew.
    void Bake();
    /// Null when there is no ground.
    const NavMesh* GetMesh();
    /// What a bake now would be made from.
    NavGeometry GatherGeometry() const;
    const NavSettings& GetSettings() const { return m_Settings; }
    /// Makes those of `changes` that lie over its ground. Cuts that have moved but little are left
    /// where they were, unless `exactly`.
    void Reshape(const NavChanges& changes, bool exactly);

    /// The running surfaces.
    static std::vector<Ref<NavSurface>> GetAll();
    /// Differs whenever any walkable ground has come, changed or gone.
    static uint32_t GetRevision();

    /// Where the build's baked ground is read from; none when the build left none.
    static std::optional<std::filesystem::path> FindBakedFolder();
    /// From now on, ground is baked afresh and also written to `folder`, by its key, as the build
    /// does.
    static void KeepBakesIn(std::filesystem::path folder);
    /// The keys of what was written there.
    static const std::vector<std::string>& GetKeptKeys();

private:
    void OnEnable() override;
    void OnStart() override { GetMesh(); }
    void OnDisable() override;

    void Gather(SceneObject& object, NavGeometry::Solid marking, NavGeometry& geometry) const;

    NavSettings m_Settings;
    LayerMask m_Layers = LayerMask::All;
    bool m_ChildrenOnly = false;

    std::unique_ptr<NavMesh> m_Mesh;
    bool m_IsBaked = false;

    LUM_TYPE(NavSurface)
};

/// Says how the colliders on and below its object are baked.
class NavMarker : public Component {
public:
    enum class Use { Walkable, Obstacle, Ignored };

    Use GetUse() const { return m_Use; }
    void SetUse(Use use) { m_Use = use; }
    const std::string& GetArea() const { return m_Area; }
    void SetArea(std::string area) { m_Area = std::move(area); }

private:
    Use m_Use = Use::Walkable;
    std::string m_Area;

    LUM_TYPE(NavMarker)
};

/// An upright box that gives the ground inside it an area name, or takes it out.
class NavVolume : public Component {
public:
    NavGeometry::Volume Describe() const;

private:
    Vector3 m_Center;
    Vector3 m_Size{4, 4, 4};
    bool m_IsWalkable = true;
    std::string m_Area;

    LUM_TYPE(NavVolume)
};

}
