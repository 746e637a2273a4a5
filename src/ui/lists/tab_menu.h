#pragma once

#include "engine/engine.h"

namespace Engine {
class Image;
class Text;
}

namespace Ui {

class GUITabMenu;

/// One tab of a `GUITabMenu`. Wire its button to `OnClick`.
class GUITab : public Behaviour {
public:
    Ref<GUITabMenu> Menu;

    void OnClick();

    std::string GetTitle() const;
    void SetTitle(const std::string& title);
    float GetFontSize() const;
    void SetFontSize(float size);
    Color GetColour() const;
    void SetColour(Color colour);

private:
    Ref<Text> text;
    Ref<Image> image;

    LUM_TYPE(GUITab)
};

/// Makes a row of tabs, one for each page and named after it, and shows one page at a time.
class GUITabMenu : public Behaviour {
public:
    void SetMenu(Ref<GUITab> tab);

private:
    void OnStart() override;
    void Show(Ref<GUITab> tab, bool isActive);

    Ref<SceneObject> tabParent;
    Ref<GUITab> tabTemplate;
    Color inactiveTabColour;
    Color activeTabColour;
    float m_TabHeight = 50;
    std::vector<Ref<SceneObject>> screens;

    std::map<Ref<GUITab>, Ref<SceneObject>> tabs;
    Ref<GUITab> activeTab;

    LUM_TYPE(GUITabMenu)
};

}
