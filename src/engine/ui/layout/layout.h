#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/layout/size_wish.h"

#include <optional>

namespace Engine {

/// A component that has a say in layout: it wishes for a size, or sets sizes and places. Any
/// change to it has its layout worked out again before the frame is drawn. A subclass that
/// overrides one of the hooks below calls the base's.
///
/// Axis 0 is the width and axis 1 the height. All widths are settled before any height is asked
/// for.
class LayoutPart : public Behaviour {
public:
    /// Of several wishes on one object, the later stage builds on the earlier.
    enum class WishStage { Content, Children, Override };

    virtual WishStage GetWishStage() const { return WishStage::Content; }
    virtual void AmendWish(int axis, std::optional<SizeWish>& wish) const {}
    virtual void FitSelf(int axis) {}
    virtual void PlaceChildren(int axis) {}

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    void OnFieldsChanged() override { MarkLayoutDirty(); }
    void OnRectChanged() override { MarkLayoutDirty(); }

    void MarkLayoutDirty() const;
    /// Gives the object a rectangle if it has none.
    RectTransform& RequireRect();

    template <class T>
    void SetAndLayOut(T& field, const std::type_identity_t<T>& value) {
        field = value;
        MarkLayoutDirty();
    }

    LUM_TYPE(LayoutPart)
};

/// Runs the layout groups and size fitters. What did not change is left alone.
namespace Layout {

/// Lays out an object and everything below it inside the call, so that sizes can be read at once.
void Rebuild(Ref<SceneObject> object);
/// Lays out whatever has changed. The frame loop does so after the late hooks.
void Update();
void MarkDirty(const SceneObject& object);

/// None when nothing on the object has a wish. A height holds for the present width.
std::optional<SizeWish> GetWish(const SceneObject& object, int axis);
/// The wished-for size, or else the present one.
Vector2 GetPreferredSize(Ref<SceneObject> object);

}

/// The first running component of a class on an object; cheap enough for the engine's own walks.
template <class T>
T* FindRunning(const SceneObject& object) {
    for (Component* component : object.ComponentsInPlace()) {
        if (component->IsRunning() && component->GetType().IsA(T::StaticType()))
            return static_cast<T*>(component);
    }
    return nullptr;
}

}
