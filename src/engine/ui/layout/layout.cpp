/*
 * Queues changed objects and lays them out in rounds. `MarkDirty` fills the queue; `Update` takes
 * it, climbs from each object to its layout root and arranges that tree for widths, then for
 * heights. Resizing during a pass can queue objects again, so `ArrangeRoot` drops the marks that
 * its own pass has dealt with and leaves the others for the next round. `Rebuild` arranges a tree
 * directly, without consulting the queue.
 */
#include "engine/ui/layout/layout.h"

#include "engine/object/describe.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_group.h"

LUM_DESCRIBE(Engine::LayoutPart, Engine::Behaviour)
LUM_DESCRIBE_ENUM(Engine::Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft,
                  Bottom, BottomRight)

namespace Engine {

namespace {

/// A layout can resize one further down, which is then settled in the next round.
constexpr int MostRounds = 16;

std::vector<Ref<SceneObject>> dirtyObjects;

void ForParts(const SceneObject& object, auto visit) {
    // A visit can add a component through `RequireRect`, so the list is indexed and its size read
    // afresh at each step.
    for (size_t i = 0; i < object.ComponentsInPlace().size(); ++i) {
        Component* component = object.ComponentsInPlace()[i];
        if (component->IsRunning() && component->GetType().IsA(LayoutPart::StaticType()))
            visit(static_cast<LayoutPart&>(*component));
    }
}

bool HasGroup(Ref<SceneObject> object) {
    return object && FindRunning<LayoutGroup>(*object);
}

/// The top of the unbroken chain of groups above an object.
Ref<SceneObject> FindLayoutRoot(Ref<SceneObject> object) {
    // For a text in a row in a column in a plain panel, this climbs to the column. The result need
    // not have a group itself.
    while (HasGroup(object->GetParent()))
        object = object->GetParent();
    return object;
}

enum class Reach { Groups, Everything };

void Arrange(const SceneObject& object, int axis, Reach reach) {
    // The object takes its own size first, since its group then divides that size among the
    // children. The children follow last, once they have been given theirs.
    ForParts(object, [axis](LayoutPart& part) { part.FitSelf(axis); });
    ForParts(object, [axis](LayoutPart& part) { part.PlaceChildren(axis); });
    if (reach == Reach::Groups && !FindRunning<LayoutGroup>(object))
        return;
    for (int i = 0; i < object.GetChildCount(); ++i) {
        if (const SceneObject& child = *object.ChildrenInPlace()[i]; child.IsActive())
            Arrange(child, axis, reach);
    }
}

void ArrangeRoot(Ref<SceneObject> root) {
    // Marks before this index came from other roots in the same round and must survive the
    // clean-up below.
    const size_t earlier = dirtyObjects.size();
    Arrange(*root, 0, Reach::Groups);
    Arrange(*root, 1, Reach::Groups);
    // What this pass has resized, it has also laid out.
    const auto isSettled = [&](Ref<SceneObject> object) { return FindLayoutRoot(object) == root; };
    dirtyObjects.erase(
        std::remove_if(dirtyObjects.begin() + earlier, dirtyObjects.end(), isSettled),
        dirtyObjects.end());
}

}

void LayoutPart::MarkLayoutDirty() const {
    Layout::MarkDirty(*GetObject());
}

RectTransform& LayoutPart::RequireRect() {
    return GetRect() ? *GetRect() : *AddComponent<RectTransform>();
}

void Layout::MarkDirty(const SceneObject& object) {
    // This catches only a repeat of the latest mark; other duplicates are merged by root in
    // `Update`.
    if (!object.IsActive() || (!dirtyObjects.empty() && dirtyObjects.back() == &object))
        return;
    if (FindRunning<LayoutGroup>(object) || FindRunning<SizeFitter>(object) ||
        HasGroup(object.GetParent()))
        dirtyObjects.push_back(Ref<SceneObject>::FromId(object.GetObjectId()));
}

void Layout::Rebuild(Ref<SceneObject> object) {
    Arrange(*object, 0, Reach::Everything);
    Arrange(*object, 1, Reach::Everything);
}

void Layout::Update() {
    for (int round = 0; round < MostRounds && !dirtyObjects.empty(); ++round) {
        std::unordered_set<Ref<SceneObject>> done;
        // Taking the whole queue lets marks made during this round gather in an empty one for the
        // next. If the rounds run out, what is left waits for the next call.
        for (const Ref<SceneObject>& object : std::exchange(dirtyObjects, {})) {
            // The object may have been destroyed or switched off since it was marked.
            if (!object || !object->IsActive())
                continue;
            if (const Ref<SceneObject> root = FindLayoutRoot(object); done.insert(root).second)
                ArrangeRoot(root);
        }
    }
}

std::optional<SizeWish> Layout::GetWish(const SceneObject& object, int axis) {
    using enum LayoutPart::WishStage;
    std::optional<SizeWish> wish;
    // Going stage by stage makes the result independent of the order of components from different
    // stages: a group replaces the wish of the content, and a layout element amends whatever
    // stands by then.
    for (const auto stage : {Content, Children, Override}) {
        ForParts(object, [&](const LayoutPart& part) {
            if (part.GetWishStage() == stage)
                part.AmendWish(axis, wish);
        });
    }
    return wish;
}

Vector2 Layout::GetPreferredSize(Ref<SceneObject> object) {
    Vector2 size = object->GetRect() ? object->GetRect()->GetSize() : Vector2();
    for (int axis = 0; axis < 2; ++axis) {
        if (const auto wish = GetWish(*object, axis))
            size[axis] = wish->preferred;
    }
    return size;
}

}
