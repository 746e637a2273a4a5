#pragma once

#include "engine/navigation/nav_geometry.h"
#include "engine/scene/component.h"

namespace Engine {

/// Takes its object's footprint out of the walkable ground while it is enabled, so that the ways
/// found by others go round it. It follows its object; changes reach the ground at the start of the
/// next frame, or at once by `Navigation::ApplyChanges`.
class NavCut : public Component {
public:
    enum class Shape { Circle, Box };

    /// From the object's position, in world axes; the middle of the cut.
    Vector3 GetCenter() const { return m_Center; }
    void SetCenter(Vector3 center) { m_Center = center; }
    /// Has the next change of the ground follow the cut however little it has moved.
    void UpdateNow() { m_UpdateNow = true; }

    /// Where the cut lies now.
    NavChanges::Cut Describe() const;

    /// The enabled cuts, in the order they were enabled.
    static const std::vector<NavCut*>& GetAll();
    /// Whether any cut is to be followed exactly; clears the wish.
    static bool TakeUpdateNow();

private:
    void OnEnable() override;
    void OnDisable() override;

    Shape m_Shape = Shape::Circle;
    Vector3 m_Center;
    float m_Radius = 0.5f;
    /// For a box, across, high and along the object's heading; for a circle only the height counts.
    Vector3 m_Size{1, 2, 1};
    bool m_UpdateNow = false;

    LUM_TYPE(NavCut)
};

/// An upright box that blocks the ground inside it, or gives it an area name, while it is enabled.
/// It changes the ground when `Apply` is called, and otherwise at the start of the next frame.
class NavBox : public Component {
public:
    bool IsWalkable() const { return m_IsWalkable; }
    void SetWalkable(bool walkable) { m_IsWalkable = walkable; }
    const std::string& GetArea() const { return m_Area; }
    void SetArea(std::string area) { m_Area = std::move(area); }
    /// Puts the box at `bounds`, in world space, instead of about its object.
    void SetWorldBounds(const Bounds& bounds) { m_WorldBounds = bounds; }

    /// Makes every change of the walkable ground now.
    void Apply();

    NavGeometry::Volume Describe() const;

    static const std::vector<NavBox*>& GetAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector3 m_Center;
    Vector3 m_Size{1, 2, 1};
    bool m_IsWalkable = false;
    std::string m_Area;
    std::optional<Bounds> m_WorldBounds;

    LUM_TYPE(NavBox)
};

}
