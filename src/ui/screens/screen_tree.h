#pragma once

#include "engine/engine.h"

namespace Ui {

class vyxEventUI_Screen;

/// A node of the tree of open screens. The root has no screen. Screens react to the tree's calls by
/// opening and closing others, so no walk holds a node across such a call.
class UI {
public:
    UI() = default;
    UI(Ref<vyxEventUI_Screen> screen, UI* parent) : ScreenReference(screen), m_ParentUI(parent) {}

    void AddChildUI(Ref<vyxEventUI_Screen> a_screenToAdd, Ref<vyxEventUI_Screen> a_parentScreen);
    void RemoveUI(Ref<vyxEventUI_Screen> a_screenToRemove);
    /// Null when the screen has no node. No screen finds the root.
    UI* RecursiveGetUI(Ref<vyxEventUI_Screen> a_ScreenToFind);
    /// Whether a window other than that screen is opening, open, covered or closing.
    bool HasWindowBesides(Ref<vyxEventUI_Screen> a_screen) const;
    /// Gives each screen its depth in the tree.
    void UpdateSortOrder(int a_InitialOrder);
    /// The deepest screens start closing first.
    void CloseChildrenOf(Ref<vyxEventUI_Screen> a_targetParent);

    Ref<vyxEventUI_Screen> ScreenReference;
    std::vector<std::unique_ptr<UI>> Children;

private:
    UI& Adopt(std::unique_ptr<UI> child);
    std::unique_ptr<UI> Detach();
    bool IsUnder(const UI& ancestor) const;
    void ListDeepestFirst(std::vector<Ref<vyxEventUI_Screen>>& screens) const;
    void CloseChildUI() const;

    UI* m_ParentUI = nullptr;
};

}
