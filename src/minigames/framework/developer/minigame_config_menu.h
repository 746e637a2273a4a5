#pragma once

#include "minigames/framework/menus/buttons.h"
#include "minigames/host/minigame_data.h"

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
    /// A heading at the end of the list, in capitals; in a grid of a fixed number of columns, on
    /// a row of its own.
    void AddTitle(std::string_view title);

    /// Which call of a game's load event starts a level chosen in the menu.
    enum class ChosenLevelStart {
        /// The first: the game calls the event only once the level stands.
        FirstLoadCall,
        /// The one after the host's load: the host calls the event at once, before the level
        /// stands, and the game's load state calls it again once it does.
        AfterHostLoad,
    };

    /// Plays the level that `manager` has been set to at once, without the level menu that
    /// `levelMenu` names, which comes back for the starts after it; then this menu goes. The
    /// game's load event becomes a one-shot that starts the game and sets `levelMenu` again, on
    /// the call that `start` names, and the manager's own `LoadGame` runs with `input`.
    template <class Manager, class MenuOption>
    void PlayChosenLevel(const Ref<Manager>& manager, MenuOption levelMenu, ChosenLevelStart start,
                         const Minigames::MinigameInputData& input = {}) {
        manager->ClearMenuOption(levelMenu);
        manager->OnGameLoad.RemoveAll();
        const auto listen = [&manager, levelMenu] {
            manager->OnGameLoad.Add(manager,
                                    [manager, levelMenu](const Minigames::MinigameInputData&) {
                                        manager->OnGameLoad.RemoveAll();
                                        manager->StartGame();
                                        manager->SetMenuOption(levelMenu);
                                    });
        };
        if (start == ChosenLevelStart::FirstLoadCall)
            listen();
        manager->LoadGame(input);
        if (start == ChosenLevelStart::AfterHostLoad)
            listen();
        Destroy(GetObject());
    }

private:
    /// Empty cells to the end of the grid's last row.
    void FillRow(int columns);

    LUM_TYPE(MinigameConfigMenu)
};

}
