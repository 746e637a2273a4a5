/*
 * Makes level pieces from templates and records where they stand. The catalogue builds single
 * items directly and leaves each kind to its own drawer, which remembers its last pick. A missing
 * entry is logged and gives null, so callers must check the result. ElementData holds a piece's
 * width, edges and block marks.
 */
#include "minigames/framework/platformer/elements.h"

LUM_DESCRIBE(Dudu::Platformer::ElementData, Engine::Behaviour, Fields(m_Size),
             Watched(m_Xmin, m_X, m_Xmax, m_LastObstacleBlock, m_IsExit))

namespace Dudu::Platformer {

// The size is read from the member, which is declared before m_PreviousIndex and so filled first;
// the parameter has been moved from by then. Three templates give 4, an index outside the list.
ElementDrawer::ElementDrawer(std::vector<Ref<Template>> elements, Ref<SceneObject> parent)
    : m_Elements(std::move(elements)), m_Parent(std::move(parent)),
      m_PreviousIndex(int(m_Elements.size()) + 1) {}

Ref<SceneObject> ElementDrawer::Draw() {
    const int count = int(m_Elements.size());
    if (count == 0) {
        Log::Error("A level's element drawer has no templates to draw from");
        return nullptr;
    }
    int index = m_Random.Next(count);
    // Draws again until the index differs. With a single template that would never end, hence the
    // check on the count.
    while (count > 1 && index == m_PreviousIndex)
        index = m_Random.Next(count);
    m_PreviousIndex = index;
    const Ref<SceneObject> made = Instantiate(m_Elements[index], m_Parent);
    made->SetLocalPosition(SpawnPoint);
    return made;
}

void ElementCatalogue::SetKind(int kind, std::vector<Ref<Template>> elements,
                               Ref<SceneObject> parent) {
    m_Kinds.insert_or_assign(kind, ElementDrawer(std::move(elements), std::move(parent)));
}

Ref<SceneObject> ElementCatalogue::GetItem(int item, const Ref<SceneObject>& parent) const {
    const auto found = m_Items.find(item);
    if (found == m_Items.end() || !found->second) {
        Log::Error("ElementPool:GetItem   No Item");
        return nullptr;
    }
    return Instantiate(found->second, parent);
}

Ref<SceneObject> ElementCatalogue::GetRandomElement(int kind) {
    const auto found = m_Kinds.find(kind);
    if (found == m_Kinds.end()) {
        Log::Error("ElementPool:GetRandomElement   No Element");
        return nullptr;
    }
    return found->second.Draw();
}

void ElementData::SetX(float x) {
    m_X = x;
    // A size of 4 at x 10 gives edges at 8 and 12.
    m_Xmin = x - m_Size / 2;
    m_Xmax = x + m_Size / 2;
}

void ElementData::SetBlock(int blockNumber, int levelLength) {
    if (blockNumber == levelLength)
        m_LastObstacleBlock = true;
}

}
