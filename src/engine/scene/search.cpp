/*
 * Walks the object tree depth first and reports what matches a component query, a path or a tag.
 * VisitScenes hands each scene's hidden holder to VisitDescendants, and VisitComponents can also
 * look at one object, its children or its parents. A visitor's true is passed back up through
 * every level and ends the walk, so searches for one result return true on a match, while those
 * that gather a list keep returning false.
 */
#include "engine/scene/search.h"

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

bool Has(Search search, Search flag) {
    return (int(search) & int(flag)) != 0;
}

bool Admits(Search search, const Object& object) {
    return !object.IsDoomed() || !Has(search, Search::SkipDoomed);
}

/// The visitors below return true to end the search.
template <class Visitor>
bool VisitDescendants(const SceneObject& parent, Search search, const Visitor& visit) {
    for (SceneObject* child : parent.ChildrenInPlace()) {
        // A child that is switched off or not admitted takes its whole subtree out of the search,
        // so its own switch is all that needs testing. `parent` itself is neither visited nor
        // tested.
        if (!(child->IsActiveSelf() || Has(search, Search::WithInactive)) ||
            !Admits(search, *child))
            continue;
        if (visit(*child) || VisitDescendants(*child, search, visit))
            return true;
    }
    return false;
}

template <class Visitor>
bool VisitScenes(Search search, const Visitor& visit) {
    for (const Ref<Scene>& scene : Scenes::GetLoadedAndKept()) {
        if (VisitDescendants(scene->GetHolder(), search, visit))
            return true;
    }
    return false;
}

template <class Visitor>
void VisitComponents(const ComponentQuery& query, const SceneObject* start, const Visitor& visit) {
    const auto visitObject = [&](const SceneObject& object) {
        return std::ranges::any_of(object.ComponentsInPlace(), [&](const Component* component) {
            return Admits(query.search, *component) && query.matches(*component) &&
                   visit(*component);
        });
    };
    // Only this reach leaves `start` unread, so only here may it be null.
    if (query.reach == ComponentQuery::Reach::AllScenes) {
        VisitScenes(query.search, visitObject);
        return;
    }
    if (visitObject(*start))
        return;
    if (query.reach == ComponentQuery::Reach::Children)
        VisitDescendants(*start, query.search, visitObject);
    if (query.reach != ComponentQuery::Reach::Parents)
        return;
    // An inactive parent is passed over, but the climb goes on above it.
    for (Ref<SceneObject> parent = start->GetParent(); parent; parent = parent->GetParent()) {
        if ((parent->IsActive() || Has(query.search, Search::WithInactive)) && visitObject(*parent))
            return;
    }
}

}

ObjectId ComponentQuery::First(const SceneObject* start) const {
    ObjectId found;
    VisitComponents(*this, start, [&](const Component& component) {
        found = component.GetObjectId();
        return true;
    });
    return found;
}

std::vector<ObjectId> ComponentQuery::All(const SceneObject* start) const {
    std::vector<ObjectId> found;
    VisitComponents(*this, start, [&](const Component& component) {
        found.push_back(component.GetObjectId());
        return false;
    });
    return found;
}

Ref<SceneObject> FindObject(std::string_view path, Search search) {
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot ? 1 : 0);
    const size_t slash = path.find('/');
    Ref<SceneObject> found;
    VisitScenes(search, [&](SceneObject& object) {
        // `/a/b` has been cut to `a/b`: `a` is compared here and must be a root, and `b` is left
        // for FindChild. Without a slash, `slash` is npos and the whole path is the name.
        if (object.GetName() != path.substr(0, slash) || (fromRoot && object.GetParent()))
            return false;
        const Ref<SceneObject> end =
            slash == std::string_view::npos ? &object : object.FindChild(path.substr(slash + 1));
        // FindChild is given no search flags, so its result is tested here. If that fails, the
        // walk goes on to the next object with the first name.
        if (end && (end->IsActive() || Has(search, Search::WithInactive)) && Admits(search, *end))
            found = end;
        return bool(found);
    });
    return found;
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag, Search search) {
    Ref<SceneObject> found;
    VisitScenes(search, [&](SceneObject& object) {
        if (object.GetTag() == tag)
            found = &object;
        return bool(found);
    });
    return found;
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag, Search search) {
    std::vector<Ref<SceneObject>> found;
    VisitScenes(search, [&](SceneObject& object) {
        if (object.GetTag() == tag)
            found.push_back(&object);
        return false;
    });
    return found;
}

}
