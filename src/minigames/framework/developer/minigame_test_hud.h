#pragma once

#include "minigames/framework/menus/buttons.h"

namespace Dudu {

/// The base of a game's developer controls. It starts inactive; in a developer's run F2 shows and
/// hides them.
class MinigameTestHud : public Behaviour {
public:
    /// Shared by all games.
    static inline bool isVisible = true;

    Ref<Template> ConfigMenuTemplate;
    Ref<DefaultButton> configButton;

    void ToggleVisible();
    /// Shows the controls of the games open now, or hides them where they show.
    static void ToggleShown();
    /// Opens the game's developer menu over the controls.
    void OnEventConfigPressed();
    void OnEventQuitPressed();

protected:
    void OnCreate() override;

private:
    void ShowButton() { configButton->SetAlpha(isVisible ? 1 : 0); }

    LUM_TYPE(MinigameTestHud)
};

}
