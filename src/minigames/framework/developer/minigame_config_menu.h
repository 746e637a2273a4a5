#pragma once

#include "minigames/framework/menus/buttons.h"

namespace Dudu {

/// A game's developer menu: the game's levels or areas as a list of buttons under the menu's
/// title, each playing its choice at once, with headings between groups where the game has them;
/// a toggle of the developer controls, and a close. Each game lists its own choices and keeps its
/// own further buttons, such as a reset of its saves.
class MinigameConfigMenu : public Behaviour {
public:
    Ref<Template> ConfigOptionTemplate;
    /// The heading of a group of options, for a game that groups them.
    Ref<Template> ConfigTitleTemplate;
    Ref<SceneObject> containerTransform;

    /// Shows or hides the developer controls of every game.
    void OnEventToggleConfigVisiblePressed();
    void OnEventClosePress() { Destroy(GetObject()); }

protected:
    /// A button labelled `label` at the end of the list; pressed, it runs `choose`.
    Ref<LabelButton> AddOption(std::string label, Action<> choose);
    /// A heading at the end of the list, in capitals.
    void AddTitle(std::string_view title);

    LUM_TYPE(MinigameConfigMenu)
};

}
