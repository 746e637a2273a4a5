/*
 * Gives the hooks empty bodies and turns each change to a component's state into a call to
 * Lifecycle, which compares the flags with the running state and calls the hooks that are due.
 */
#include "engine/scene/component.h"

#include "engine/object/describe.h"
#include "engine/scene/lifecycle.h"

LUM_DESCRIBE(Engine::Component, Engine::Object, Fields(m_Enabled), Methods(SetEnabled))

namespace Engine {

// Empty here, so that the table of every class below points at one copy of each.
void Component::OnCreate() {}
void Component::OnEnable() {}
void Component::OnStart() {}
void Component::OnPhysicsStep() {}
void Component::OnFrame() {}
void Component::OnLateFrame() {}
void Component::OnDisable() {}
void Component::OnDestroy() {}
void Component::OnAppPause(bool) {}
void Component::OnAppFocus(bool) {}
void Component::OnAppQuit() {}
void Component::OnFieldsChanged() {}
void Component::OnTransformChanged() {}
void Component::OnParentChanged() {}
void Component::OnChildrenChanged() {}
void Component::OnRectChanged() {}
void Component::EndRoutines() {}

Ref<RectTransform> Component::GetRect() const {
    return m_Object->GetRect();
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    Lifecycle::Refresh(*this);
}

void Component::NotifyFieldsChanged() {
    // A write by name goes past SetEnabled, so the mismatch is settled first. A component that
    // this stops gets OnDisable and no OnFieldsChanged.
    if (m_Enabled != m_IsRunning)
        Lifecycle::Refresh(*this);
    if (m_IsRunning)
        Guarded([this] { OnFieldsChanged(); });
}

void Component::BeginDestruction() {
    // Marked first, so that Refresh neither creates nor starts a component that is on its way out.
    m_IsDoomed = true;
    Lifecycle::Refresh(*this);
}

void Component::FinishDestruction() {
    Lifecycle::TearDown(*this);
}

}
