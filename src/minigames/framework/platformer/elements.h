#pragma once

#include "engine/engine.h"

namespace Dudu::Platformer {

using namespace Lumtree;

/// Makes new objects from a list of interchangeable templates, never the same one twice in a row;
/// a list of one gives that one every time. It keeps nothing that it makes: the caller owns it,
/// and moves it from where it is made, far from play, into place.
class ElementDrawer {
public:
    static constexpr Vector3 SpawnPoint{500, 500, 500};

    ElementDrawer() = default;
    ElementDrawer(std::vector<Ref<Template>> elements, Ref<SceneObject> parent);

    /// None, with an error, from an empty list.
    Ref<SceneObject> Draw();

private:
    RandomGenerator m_Random;
    std::vector<Ref<Template>> m_Elements;
    Ref<SceneObject> m_Parent;
    /// Past the end of the list, so that the first draw is free.
    int m_PreviousIndex = 0;
};

/// A level's pieces by kind, for a game's element pool: single items, each made from its one
/// template, and kinds drawn from lists without repeats. Kinds are the game's own numbers.
class ElementCatalogue {
public:
    void SetItem(int item, Ref<Template> element) { m_Items[item] = std::move(element); }
    void SetKind(int kind, std::vector<Ref<Template>> elements, Ref<SceneObject> parent);
    template <class Item>
    void SetItems(std::initializer_list<std::pair<Item, Ref<Template>>> items) {
        for (const auto& [item, element] : items)
            SetItem(int(item), element);
    }
    /// The kinds drawn from the lists, made under `parent`.
    template <class Kind>
    void SetKinds(std::initializer_list<std::pair<Kind, const std::vector<Ref<Template>>*>> kinds,
                  const Ref<SceneObject>& parent) {
        for (const auto& [kind, elements] : kinds)
            SetKind(int(kind), *elements, parent);
    }
    /// A new object of the item's template under `parent`, where the template places it; none,
    /// with an error, for an item that has no template.
    Ref<SceneObject> GetItem(int item, const Ref<SceneObject>& parent) const;
    /// A new object of the kind, far from play; none, with an error, for a kind without a list.
    Ref<SceneObject> GetRandomElement(int kind);

private:
    std::map<int, Ref<Template>> m_Items;
    std::map<int, ElementDrawer> m_Kinds;
};

/// How wide a level's element is and where along its block it stands, so that the builders can
/// lay one beside the other.
class ElementData : public Behaviour {
public:
    float GetSize() const { return m_Size; }
    float GetXmin() const { return m_Xmin; }
    float GetX() const { return m_X; }
    float GetXmax() const { return m_Xmax; }
    bool IsLastObstacleBlock() const { return m_LastObstacleBlock; }
    bool IsExit() const { return m_IsExit; }

    /// Its middle along the block; its edges follow from its size.
    void SetX(float x);
    /// Marks it as part of the level's last block when the two numbers agree.
    void SetBlock(int blockNumber, int levelLength);
    void Last() { m_LastObstacleBlock = true; }
    void SetExit() { m_IsExit = true; }

private:
    float m_Size = 1;
    float m_Xmin = 0;
    float m_X = 0;
    float m_Xmax = 0;
    bool m_LastObstacleBlock = false;
    bool m_IsExit = false;

    LUM_TYPE(ElementData)
};

}
