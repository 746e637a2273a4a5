#pragma once

#include "engine/engine.h"

namespace Engine {
class Button;
class Text;
}

namespace Network {

/// One room of a `roomScrollList`.
class roombutton : public Behaviour {
public:
    void Setup(std::string description);
    void HandleClick();

private:
    void OnStart() override;

    Ref<Button> m_button;
    Ref<Text> m_description;

    LUM_TYPE(roombutton)
};

/// A list of rooms for a developer's lobby screen. It starts empty.
class roomScrollList : public Behaviour {
public:
    void ClearButtons();
    void AddButton(std::string description);

private:
    void OnStart() override { ClearButtons(); }

    Ref<Template> m_buttonTemplate;
    Ref<SceneObject> m_contentPanel;

    LUM_TYPE(roomScrollList)
};

}
