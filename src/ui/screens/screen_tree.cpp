/*
 * Keeps the open screens as a tree, in which depth gives the drawing order and a parent hears when
 * its children come and go. AddChildUI and RemoveUI are meant for the root, since a null screen
 * stands for the node they are called on. Both finish changing the tree before they notify a
 * screen, because the screen may open or close others in reply. After such a call nodes are looked
 * up again or reached only through screen references.
 */
#include "ui/screens/screen_tree.h"

#include "ui/screens/event_ui_screen.h"

namespace Ui {

namespace {

constexpr int FrontSortOrder = 50;

}

void UI::AddChildUI(Ref<vyxEventUI_Screen> a_screenToAdd, Ref<vyxEventUI_Screen> a_parentScreen) {
    // A parent that is closed, or is the screen itself, counts as none, and the search below then
    // yields the root.
    if (a_parentScreen && (!a_parentScreen->IsOpen() || a_parentScreen == a_screenToAdd))
        a_parentScreen = {};
    UI* parent = RecursiveGetUI(a_parentScreen);
    if (!parent)
        parent = &Adopt(std::make_unique<UI>(a_parentScreen, this));

    // An open screen stays under its first parent, which thus still hears when it closes. It moves
    // only to a new parent screen, and never beneath itself.
    UI* node = RecursiveGetUI(a_screenToAdd);
    Ref<vyxEventUI_Screen> formerParent;
    if (!node) {
        parent->Adopt(std::make_unique<UI>(a_screenToAdd, parent));
    } else if (parent->IsUnder(*node)) {
        // With B under A, adding A beneath B would make a loop. A stays where it is, and clearing
        // the parent keeps B from being told of a new child.
        a_parentScreen = {};
    } else if (a_parentScreen && node->m_ParentUI != parent) {
        formerParent = node->m_ParentUI->ScreenReference;
        parent->Adopt(node->Detach());
    }

    // The former parent is told only now, when the node already hangs in its new place. It is null
    // if the node came from directly under the root.
    if (formerParent)
        formerParent->ChildScreenClosed();
    if (a_parentScreen)
        a_parentScreen->ChildScreenOpened(a_screenToAdd);
    UpdateSortOrder(0);

    // The notifications may have removed or moved the node, so the earlier pointer is not used
    // again.
    node = RecursiveGetUI(a_screenToAdd);
    if (!node || node->Children.empty())
        return;
    switch (a_screenToAdd->GetOnOpenedWithChildren()) {
    case OnOpenWithChildren::MOVE_TO_FRONT:
        // Lasts until the next UpdateSortOrder, which gives the screen its depth again unless it
        // uses a custom order.
        return a_screenToAdd->SetSortOrder(FrontSortOrder);
    case OnOpenWithChildren::CLOSE_CHILDREN:
        return node->CloseChildUI();
    }
    Log::Warning("[Event UI] {} has been called open but has unsuppported OnOpenWithChildren "
                 "setting!",
                 a_screenToAdd->GetName());
}

void UI::RemoveUI(Ref<vyxEventUI_Screen> a_screenToRemove) {
    UI* found = RecursiveGetUI(a_screenToRemove);
    // A null screen finds the root, which has no parent and is never removed.
    if (!found || !found->m_ParentUI)
        return;
    UI& parent = *found->m_ParentUI;
    const Ref<vyxEventUI_Screen> parentScreen = parent.ScreenReference;
    // Out of the tree first, so that a child which closes at once cannot show it again.
    const std::unique_ptr<UI> node = found->Detach();
    if (a_screenToRemove->GetRemoveChildrenOnClose()) {
        node->CloseChildUI();
    } else {
        // The children move up a level: with A over B over C, removing B leaves C under A.
        for (std::unique_ptr<UI>& child : node->Children)
            parent.Adopt(std::move(child));
    }
    if (parentScreen)
        parentScreen->ChildScreenClosed();
}

UI* UI::RecursiveGetUI(Ref<vyxEventUI_Screen> a_ScreenToFind) {
    if (ScreenReference == a_ScreenToFind)
        return this;
    for (auto child = Children.rbegin(); child != Children.rend(); ++child) {
        if (UI* found = (*child)->RecursiveGetUI(a_ScreenToFind))
            return found;
    }
    return nullptr;
}

bool UI::HasWindowBesides(Ref<vyxEventUI_Screen> a_screen) const {
    return std::ranges::any_of(Children, [&](const std::unique_ptr<UI>& child) {
        // One whose canvas went with the objects of its scene is up no longer.
        const Ref<vyxEventUI_Screen>& screen = child->ScreenReference;
        // The excluded screen is skipped alone; windows beneath it still count.
        return (screen && screen != a_screen && screen->IsWindow() &&
                screen->GetUIScreenCanvas()) ||
               child->HasWindowBesides(a_screen);
    });
}

void UI::UpdateSortOrder(int a_InitialOrder) {
    if (ScreenReference.As<vyxEventUI_ScreenObject>() && !ScreenReference->GetUseCustomSortOrder())
        ScreenReference->SetSortOrder(a_InitialOrder);
    // A screen that keeps its own order still counts as a level for those below it.
    for (const std::unique_ptr<UI>& child : Children)
        child->UpdateSortOrder(a_InitialOrder + 1);
}

void UI::CloseChildrenOf(Ref<vyxEventUI_Screen> a_targetParent) {
    if (const UI* node = RecursiveGetUI(a_targetParent))
        node->CloseChildUI();
}

// Lists the screens before closing the first, since a close can change the tree during the walk.
void UI::CloseChildUI() const {
    std::vector<Ref<vyxEventUI_Screen>> screens;
    ListDeepestFirst(screens);
    for (const Ref<vyxEventUI_Screen>& screen : screens)
        screen->CloseScreen();
}

// Children come before their parent, the newest branch first. If the root holds A and D, and A
// holds B and C, the list is D, C, B, A.
void UI::ListDeepestFirst(std::vector<Ref<vyxEventUI_Screen>>& screens) const {
    for (auto child = Children.rbegin(); child != Children.rend(); ++child) {
        (*child)->ListDeepestFirst(screens);
        screens.push_back((*child)->ScreenReference);
    }
}

UI& UI::Adopt(std::unique_ptr<UI> child) {
    child->m_ParentUI = this;
    return *Children.emplace_back(std::move(child));
}

// Needs a parent, so it must not be called on the root. The pointer is moved out before the erase,
// which would otherwise destroy this node.
std::unique_ptr<UI> UI::Detach() {
    std::vector<std::unique_ptr<UI>>& siblings = std::exchange(m_ParentUI, nullptr)->Children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<UI>::get);
    std::unique_ptr<UI> self = std::move(*place);
    siblings.erase(place);
    return self;
}

bool UI::IsUnder(const UI& ancestor) const {
    return this == &ancestor || (m_ParentUI && m_ParentUI->IsUnder(ancestor));
}

}
