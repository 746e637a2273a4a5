#pragma once

#include "engine/object/type.h"

namespace Engine {

class Component;

/// What a search finds. Searches go depth first, in sibling order. A disabled component on an
/// active object is found, and so is a doomed one unless it is skipped.
enum class Search { Active = 0, WithInactive = 1, SkipDoomed = 2 };

constexpr Search operator|(Search a, Search b) {
    return Search(int(a) | int(b));
}

/// A search for components of one class, base class or interface.
struct ComponentQuery {
    enum class Reach { Object, Children, Parents, AllScenes };

    bool (*matches)(const Object& component);
    Reach reach;
    Search search;

    template <class T>
    static ComponentQuery For(Reach reach, Search search) {
        return {&IsOfType<T>, reach, search};
    }

    ObjectId First(const class SceneObject* start) const;
    std::vector<ObjectId> All(const SceneObject* start) const;

    template <class T>
    std::vector<Ref<T>> AllAs(const SceneObject* start) const {
        std::vector<Ref<T>> found;
        for (ObjectId id : All(start))
            found.push_back(Ref<T>::FromId(id));
        return found;
    }

private:
    template <class T>
    static bool IsOfType(const Object& component) {
        if constexpr (requires { requires std::is_same_v<typename T::Self, T>; })
            return component.GetType().IsA(T::StaticType());
        else
            return dynamic_cast<const T*>(&component) != nullptr;
    }
};

/// The component searches, shared by scene objects and components. They begin at the object
/// itself, active or not.
template <class Owner>
class ComponentSearches {
public:
    template <class T>
    Ref<T> GetComponent(Search search = Search::Active) const {
        return First<T>(Reach::Object, search);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        return First<T>(Reach::Children, search);
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::Active) const {
        return First<T>(Reach::Parents, search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents(Search search = Search::Active) const {
        return All<T>(Reach::Object, search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        return All<T>(Reach::Children, search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Search search = Search::Active) const {
        return All<T>(Reach::Parents, search);
    }

private:
    using Reach = ComponentQuery::Reach;

    const SceneObject* Start() const { return static_cast<const Owner*>(this)->GetSearchStart(); }
    template <class T>
    Ref<T> First(Reach reach, Search search) const {
        return Ref<T>::FromId(ComponentQuery::For<T>(reach, search).First(Start()));
    }
    template <class T>
    std::vector<Ref<T>> All(Reach reach, Search search) const {
        return ComponentQuery::For<T>(reach, search).template AllAs<T>(Start());
    }
};

/// Across the loaded scenes and the kept objects.
template <class T>
Ref<T> FindComponent(Search search = Search::Active) {
    return Ref<T>::FromId(
        ComponentQuery::For<T>(ComponentQuery::Reach::AllScenes, search).First(nullptr));
}

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
    return ComponentQuery::For<T>(ComponentQuery::Reach::AllScenes, search)
        .template AllAs<T>(nullptr);
}

/// By name, or by a slash path that may begin at any depth; with a leading slash, at a root.
Ref<SceneObject> FindObject(std::string_view path, Search search = Search::Active);
Ref<SceneObject> FindObjectWithTag(std::string_view tag, Search search = Search::Active);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag,
                                                 Search search = Search::Active);

}
