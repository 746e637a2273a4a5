/*
 * Keeps lists of the running cuts and boxes, and describes each as the plain shapes that the baker
 * marks on its floors. Components join their list when enabled and leave it when disabled.
 */
#include "engine/navigation/nav_cut.h"

#include "engine/navigation/navigation.h"
#include "engine/object/describe.h"

LUM_DESCRIBE_ENUM(Engine::NavCut::Shape, Circle, Box)
LUM_DESCRIBE(Engine::NavCut, Engine::Component, Fields(m_Shape, m_Center, m_Radius, m_Size),
             Methods(UpdateNow))
LUM_DESCRIBE(Engine::NavBox, Engine::Component, Fields(m_Center, m_Size, m_IsWalkable, m_Area),
             Methods(Apply))

namespace Engine {

namespace {

std::vector<NavCut*> RunningCuts;
std::vector<NavBox*> RunningBoxes;

}

void NavCut::OnEnable() {
    RunningCuts.push_back(this);
}

void NavCut::OnDisable() {
    std::erase(RunningCuts, this);
}

const std::vector<NavCut*>& NavCut::GetAll() {
    return RunningCuts;
}

// Clears the request of every running cut, not just the first, so one call answers them all.
bool NavCut::TakeUpdateNow() {
    bool any = false;
    for (NavCut* cut : RunningCuts)
        any |= std::exchange(cut->m_UpdateNow, false);
    return any;
}

NavChanges::Cut NavCut::Describe() const {
    const SceneObject& object = *GetObject();
    const Vector3 middle = object.GetPosition() + m_Center;
    const Vector3 bottom = middle - Vector3::Up * (m_Size.y / 2);
    if (m_Shape == Shape::Circle)
        return {{bottom}, m_Radius, m_Size.y};

    // Only the heading counts, so a tilted object still cuts an upright box. Looking straight up
    // or down leaves no heading.
    Vector3 ahead = object.GetForward().WithY(0).Normalized();
    if (ahead == Vector3::Zero)
        ahead = Vector3::Forward;
    const Vector3 across = Vector3(ahead.z, 0, -ahead.x) * (m_Size.x / 2);
    const Vector3 along = ahead * (m_Size.z / 2);
    // Corners run around the box: facing (0, 0, 1) with size (2, 1, 4), they are (-1, -2), (-1,
    // 2), (1, 2) and (1, -2) in x and z.
    return {{bottom - across - along, bottom - across + along, bottom + across + along,
             bottom + across - along},
            0,
            m_Size.y};
}

void NavBox::OnEnable() {
    RunningBoxes.push_back(this);
}

void NavBox::OnDisable() {
    std::erase(RunningBoxes, this);
}

const std::vector<NavBox*>& NavBox::GetAll() {
    return RunningBoxes;
}

void NavBox::Apply() {
    Navigation::ApplyChanges();
}

NavGeometry::Volume NavBox::Describe() const {
    // World bounds, when set, replace the object's placement.
    const Matrix4 placement =
        m_WorldBounds ? Matrix4::TRS(m_WorldBounds->center, {}, m_WorldBounds->Size())
                      : GetObject()->GetWorldMatrix() * Matrix4::TRS(m_Center, {}, m_Size);
    return {placement, m_IsWalkable, m_Area};
}

}
