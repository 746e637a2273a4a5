#include "engine/scene/tree_watch.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/tree_shape.h"

namespace Engine {

namespace {

/// By watcher; the first, which belongs to nobody, takes the reports of unwatched objects.
std::vector<uint8_t> stale = {1};
std::vector<TreeWatch::Watcher> closed;
uint64_t shapeStamp = 1;

}

TreeWatch::Watcher TreeWatch::Open() {
    if (closed.empty()) {
        stale.push_back(1);
        return Watcher(stale.size() - 1);
    }
    const Watcher watcher = closed.back();
    closed.pop_back();
    stale[watcher] = 1;
    return watcher;
}

// Objects may still carry the number, and would only turn its next owner stale once too often.
void TreeWatch::Close(Watcher watcher) {
    if (watcher != 0)
        closed.push_back(watcher);
}

void TreeWatch::MarkFresh(Watcher watcher) {
    stale[watcher] = 0;
}

bool TreeWatch::IsStale(Watcher watcher) {
    return stale[watcher] != 0;
}

void TreeWatch::Watch(const SceneObject& object, Watcher watcher) {
    object.m_Watcher = watcher;
}

TreeWatch::Watcher TreeWatch::GetWatcher(const SceneObject& object) {
    return object.m_Watcher;
}

// A walk that reads an object reads the list of its parent's children, so a change that takes
// the object into or out of that list tells the parent's watcher too.
void TreeWatch::Report(const SceneObject& object) {
    stale[object.m_Watcher] = 1;
    if (object.m_Parent)
        stale[object.m_Parent->m_Watcher] = 1;
}

uint64_t TreeShape::GetStamp() {
    return shapeStamp;
}

void TreeShape::Change() {
    ++shapeStamp;
}

}
