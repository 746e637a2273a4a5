/*
 * Keeps the tree of named objects: who lies under whom and in which order, which components each
 * one has, and whether it is switched on. Link and Unlink join an object to its parent and take it
 * off again, and Attach does the same joining for a component. The public calls change the tree
 * first and report to Lifecycle afterwards, so whatever a report sets off meets a finished tree.
 * Loops that may run game code go over copies of references, as that code may change the lists.
 */
#include "engine/scene/scene_object.h"

#include "engine/object/describe.h"
#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tree_shape.h"

LUM_DESCRIBE(Engine::SceneObject, Engine::Object,
             Watched(m_Name, m_Tag, m_Layer, m_ActiveSelf, m_IsActive, m_LocalPosition,
                     m_LocalRotation, m_LocalScale),
             Methods(SetActive, SetAsFirstSibling, SetAsLastSibling))

namespace Engine {

// Without a parent the object goes under the holder of the active scene, which makes it a root. It
// joins the tree dormant, with its name set, before RefreshTree looks at it.
Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& holder = parent ? *parent : Scenes::GetActive()->GetHolder();
    SceneObject& object = CreateDormant(std::move(name), &holder);
    Lifecycle::RefreshTree(object);
    Lifecycle::ReportChildrenChanged(holder);
    return &object;
}

// No parent makes the object a holder, the hidden top of a tree: GetParent does not show it,
// GetPath leaves its name out and world poses skip it. Nothing is reported to Lifecycle here, so
// that is left to the caller.
SceneObject& SceneObject::CreateDormant(std::string name, SceneObject* parent) {
    // The frame's walk asks ahead for one line of a moving object, which holds all that a move
    // touches only while the object is large enough for the pool to start it on a line.
    static_assert(sizeof(SceneObject) >= Pool::LinedBlock,
                  "a scene object no longer starts a line");
    static_assert(offsetof(SceneObject, m_Rect) + sizeof(m_Rect) <= Pool::Line,
                  "what a move touches no longer fits the object's first line");
    SceneObject& object = *new SceneObject;
    object.m_Name = std::move(name);
    object.m_IsHolder = parent == nullptr;
    if (parent)
        object.Link(*parent);
    return object;
}

// Stops at the root, since GetParent gives none below a holder. "Gun" under "Hand" under the root
// "Player" gives "Player/Hand/Gun".
std::string SceneObject::GetPath() const {
    return GetParent() ? m_Parent->GetPath() + "/" + m_Name : m_Name;
}

void SceneObject::SetLayer(int layer) {
    // Checked before the exchange, so a bad layer leaves the old one in place.
    if (layer < 0 || layer >= Layers::Count)
        throw std::out_of_range(fmt::format("There is no layer {}.", layer));
    if (std::exchange(m_Layer, layer) != layer)
        Lifecycle::ReportLayerChanged(*this);
}

void SceneObject::SetLayerWithChildren(int layer) {
    SetLayer(layer);
    for (const Ref<SceneObject>& child : GetChildren())
        child->SetLayerWithChildren(layer);
}

void SceneObject::SetActive(bool active) {
    // The exchange hands back the old value, so setting the same state twice ends here. An object
    // without a parent keeps the flag and nothing more.
    if (std::exchange(m_ActiveSelf, active) == active || !m_Parent)
        return;
    // Taken before the refresh, since its hooks may move the object elsewhere, and it is this
    // parent whose child has changed.
    SceneObject& parent = *m_Parent;
    Lifecycle::RefreshTree(*this);
    Lifecycle::ReportChildrenChanged(parent);
}

// Climbs to the holder, the one object whose m_Scene is set. A template's holder has none, and so
// its objects have none either.
Ref<Scene> SceneObject::GetScene() const {
    return m_Parent ? m_Parent->GetScene() : m_Scene;
}

Ref<SceneObject> SceneObject::GetParent() const {
    return m_Parent && !m_Parent->m_IsHolder ? m_Parent : nullptr;
}

Ref<SceneObject> SceneObject::GetRoot() const {
    return GetParent() ? m_Parent->GetRoot() : const_cast<SceneObject*>(this);
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    // IsUnder is true for the object itself too, so this refuses both itself and its descendants.
    // A loop in the tree would keep every walk up the parents from ending. Both checks come before
    // any change.
    if (parent && parent->IsUnder(this))
        throw std::logic_error(fmt::format("'{}' cannot become a child of itself.", m_Name));
    if (!GetScene() || (parent && !parent->GetScene()))
        throw std::logic_error(fmt::format("'{}' cannot move into or out of a template.", m_Name));
    MoveUnder(parent ? *parent : GetScene()->GetHolder(), keepWorldPose);
}

// Needs an object that has a parent, which SetParent makes sure of by asking for its scene. Moving
// to the parent it already has does nothing, and leaves its place among the siblings alone.
void SceneObject::MoveUnder(SceneObject& parent, bool keepWorldPose) {
    SceneObject& oldParent = *m_Parent;
    if (&parent == &oldParent)
        return;
    // Read before the unlinking, as the world pose and the size follow from the old parent.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetWorldScale();
    const Vector2 size = m_Rect ? m_Rect->GetSize() : Vector2();

    Unlink();
    Link(parent);
    // The cached world pose was worked out under the old parent, for this object and all below it.
    InvalidatePose();
    if (m_Rect)
        m_Rect->Refresh();
    if (keepWorldPose) {
        const Vector3 outer = parent.GetWorldScale();
        // A world scale of 6 under an outer scale of 2 needs a local scale of 3. Under an outer
        // scale of 0 no local scale can bring the old one back, so the axis keeps what it has.
        const auto divide = [&](int axis) {
            return outer[axis] != 0 ? scale[axis] / outer[axis] : m_LocalScale[axis];
        };
        SetLocalScale({divide(0), divide(1), divide(2)});
        SetPose(position, rotation);
        if (m_Rect)
            m_Rect->SetSize(size);
    }
    Lifecycle::ReportParentChanged(*this);
    Lifecycle::ReportChildrenChanged(oldParent);
    Lifecycle::ReportChildrenChanged(parent);
}

// The object must have no parent, or the old one would go on listing it. It becomes the last
// child.
void SceneObject::Link(SceneObject& parent) {
    m_Parent = &parent;
    parent.m_Children.push_back(this);
    TreeWatch::Report(*this);
    TreeShape::Change();
}

void SceneObject::Unlink() {
    if (!m_Parent)
        return;
    // Reported while the parent is still set, just as Link reports once it is.
    TreeWatch::Report(*this);
    TreeShape::Change();
    PoolVector<SceneObject*>& siblings = m_Parent->m_Children;
    // Erasing in place keeps the order of the other siblings. It relies on Link having listed the
    // object exactly once.
    siblings.erase(std::ranges::find(siblings, this));
    m_Parent = nullptr;
}

// Climbs through the holder as well, so a holder counts as an ancestor of all in its tree.
bool SceneObject::IsUnder(Ref<SceneObject> ancestor) const {
    return ancestor == this || (m_Parent && m_Parent->IsUnder(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::GetChildren() const {
    return {m_Children.begin(), m_Children.end()};
}

// For "Hand/Gun" the slash is at 4: "Hand" is compared here and "Gun" is looked for below the
// match. Siblings may share a name, so when the rest of the path is missing under one of them the
// next is tried.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : m_Children) {
        if (child->m_Name != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return child;
        if (const Ref<SceneObject> found = child->FindChild(path.substr(slash + 1)))
            return found;
    }
    return {};
}

// Goes depth first: a match deep under the first child is found before the second child itself.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : m_Children) {
        if (const Ref<SceneObject> found =
                child->m_Name == name ? child : child->FindDescendant(name))
            return found;
    }
    return {};
}

int SceneObject::GetSiblingIndex() const {
    if (!m_Parent)
        return 0;
    return int(std::ranges::find(m_Parent->m_Children, this) - m_Parent->m_Children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_Parent)
        return;
    PoolVector<SceneObject*>& siblings = m_Parent->m_Children;
    const int from = GetSiblingIndex();
    // With four siblings, -1 becomes 0 and 10 becomes 3. The list holds at least this object, so
    // the upper bound is never below 0.
    const int to = std::clamp(index, 0, int(siblings.size()) - 1);
    if (from == to)
        return;
    // The index counts in the finished list, so it needs no correction after the erase. Moving A
    // to 2 in A B C D leaves B C D, and the insert makes B C A D.
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, this);
    TreeWatch::Report(*this);
    Lifecycle::ReportChildrenChanged(*m_Parent);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::DestroyChildren() {
    for (const Ref<SceneObject>& child : GetChildren())
        Destroy(child);
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    // An object has one rectangle at most, so asking for another gives the one it has.
    if (m_Rect && &type == &RectTransform::StaticType())
        return m_Rect;
    // A new rectangle takes over the object's position before any hook can run, so that adding it
    // does not move the object.
    Component& component = Attach(type);
    if (&component == m_Rect)
        m_Rect->TakePositionFromObject();
    // The hooks run by the refresh may destroy the component, and a reference can tell that
    // afterwards where a plain one could not.
    const Ref<Component> added = &component;
    Lifecycle::Refresh(component);
    return added;
}

Component& SceneObject::Attach(const Type& type) {
    if (!type.IsA(Component::StaticType()))
        throw std::logic_error(fmt::format("{} is not a component.", type.GetName()));
    Component& component = *static_cast<Component*>(type.Create());
    // The owner and its state are filled in before the component is listed. One added to an object
    // that is already doomed is doomed with it.
    component.m_Object = this;
    component.m_Hooks = static_cast<uint8_t>(type.GetHooks());
    component.m_IsDoomed = m_IsDoomed;
    m_Components.push_back(&component);
    TreeWatch::Report(*this);
    TreeShape::Change();
    // Gathers over all components whether one listens for moves. InvalidatePose reports only for
    // objects with this flag.
    m_IsWatched |= component.Overrides(Hook::TransformChanged);
    if (&type == &RectTransform::StaticType())
        m_Rect = static_cast<RectTransform*>(&component);
    return component;
}

Ref<Component> SceneObject::GetComponentOfType(const Type& type) const {
    for (Component* component : m_Components) {
        if (component->GetType().IsA(type))
            return component;
    }
    return {};
}

Ref<RectTransform> SceneObject::GetRect() const {
    return m_Rect;
}

bool SceneObject::SendMessage(std::string_view method, const Argument& argument) {
    bool received = false;
    for (const Ref<Component>& component : GetComponents<Component>()) {
        // An earlier receiver may have destroyed this one, so each is checked when its turn comes.
        if (!component || component->IsDoomed())
            continue;
        if (const Method* found = component->GetType().FindMethod(method)) {
            // Set before the call: the result tells that a method was found, not that it ran to
            // its end.
            received = true;
            Guarded([&] { found->Call(*component, argument); });
        }
    }
    return received;
}

bool SceneObject::SendMessageUpwards(std::string_view method, const Argument& argument) {
    // Taken before the message goes out, since a receiver may move or destroy this object.
    const Ref<SceneObject> parent = GetParent();
    const bool received = SendMessage(method, argument);
    // The parent is asked first in the expression, so that a receiver down here does not cut the
    // climb short.
    return (parent && parent->SendMessageUpwards(method, argument)) || received;
}

bool SceneObject::BroadcastMessage(std::string_view method, const Argument& argument) {
    bool received = SendMessage(method, argument);
    // Read after the object's own message, so children made by it hear the message too. One that
    // is switched off is passed over with all below it.
    for (const Ref<SceneObject>& child : GetChildren()) {
        if (child && child->IsActiveSelf())
            received |= child->BroadcastMessage(method, argument);
    }
    return received;
}

void SceneObject::BeginDestruction() {
    Lifecycle::Doom(*this);
}

void SceneObject::FinishDestruction() {
    Lifecycle::TearDown(*this);
}

}
