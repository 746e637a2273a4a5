/*
 * Builds a row of tabs from a template when the menu starts, one for each entry in `screens`, and
 * switches between the screens. A click goes from the tab to its menu's `SetMenu`, which hides the
 * screen of `activeTab` and shows the clicked one. The `tabs` map links each tab to its screen.
 */
#include "ui/lists/tab_menu.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

LUM_DESCRIBE(Ui::GUITab, Engine::Behaviour, Fields(text, image), Methods(OnClick))
LUM_DESCRIBE(Ui::GUITabMenu, Engine::Behaviour,
             Fields(tabParent, tabTemplate, inactiveTabColour, activeTabColour, m_TabHeight,
                    screens))

namespace Ui {
namespace {

constexpr float TabWidthInHeights = 4;
constexpr int TabHeightInFontSizes = 3;

}

void GUITab::OnClick() {
    Menu->SetMenu(this);
}

std::string GUITab::GetTitle() const {
    return text->GetText();
}

void GUITab::SetTitle(const std::string& title) {
    text->SetText(title);
}

float GUITab::GetFontSize() const {
    return text->GetFontSize();
}

void GUITab::SetFontSize(float size) {
    text->SetFontSize(size);
}

Color GUITab::GetColour() const {
    return image->GetColor();
}

void GUITab::SetColour(Color colour) {
    image->SetColor(colour);
}

void GUITabMenu::OnStart() {
    const float width = TabWidthInHeights * m_TabHeight;
    for (int index = 0; index < std::ssize(screens); ++index) {
        const Ref<GUITab> tab = Instantiate(tabTemplate, tabParent);
        const Ref<RectTransform> rect = tab->GetComponent<RectTransform>();
        rect->SetSizeDelta({width, m_TabHeight});
        rect->SetAnchoredPosition({width * float(index), 0});
        // Whole-number division drops the fraction: a height of 50 gives 50 / 3 = 16.
        tab->SetFontSize(float(int(m_TabHeight) / TabHeightInFontSizes));
        tab->Menu = this;
        tab->SetTitle(screens[index]->GetName());
        // Must come before `Show`, whose `tabs.at` throws for a tab that has no entry.
        tabs[tab] = screens[index];
        Show(tab, index == 0);
        if (index == 0)
            activeTab = tab;
    }
}

void GUITabMenu::SetMenu(Ref<GUITab> tab) {
    // Hiding comes first, so that a click on the tab that is already active ends with its screen
    // shown.
    Show(std::exchange(activeTab, tab), false);
    Show(tab, true);
}

void GUITabMenu::Show(Ref<GUITab> tab, bool isActive) {
    tabs.at(tab)->SetActive(isActive);
    tab->SetColour(isActive ? activeTabColour : inactiveTabColour);
}

}
