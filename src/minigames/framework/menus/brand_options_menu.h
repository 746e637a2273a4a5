#pragma once

#include "engine/engine.h"

namespace Dudu {

// A game that shows the menu includes its header.
class OptionsMenu;

/// How a game's options menu treats its objectives button.
struct BrandOptionsMenuStyle {
    /// Whether the level is rated, so that its objectives mean something.
    bool hasObjectives = true;
    /// Without objectives the button goes and the others close up, instead of being dimmed.
    bool hidesObjectives = false;
    float dimmedAlpha = 0.5f;
    /// Objectives and instructions reopen the menu this long after they close.
    float reopenDelay = 0.5f;
};

/// Pauses the game, then brings its options menu in. The game pauses first: a menu made before
/// would be paused with it and never arrive. Objectives and instructions close the menu and open
/// it again once they are closed; `showInstructions` takes the delay and what to do on closing.
/// Restart closes the menu first, close resumes. The game sets the quit press on the menu
/// returned.
///
/// Any manager will do that has `Pause`, `Resume`, `OptionsMenuTemplate`, `canvasTransform`,
/// `ShowObjectivesMessage(delay, onClosed)`, `ShowOptionsMenu` and `RestartGame`.
template <class Manager, class ShowInstructions>
Ref<OptionsMenu> ShowBrandOptionsMenu(Manager* self, const BrandOptionsMenuStyle& style,
                                      ShowInstructions showInstructions) {
    self->Pause();
    const auto menu = Instantiate<OptionsMenu>(self->OptionsMenuTemplate, self->canvasTransform);
    menu->AnimateIn();
    if (!style.hasObjectives && style.hidesObjectives) {
        menu->SetObjectivesVisible(false);
    } else if (!style.hasObjectives && menu->objectivesButton) {
        menu->objectivesButton->SetAlpha(style.dimmedAlpha);
        menu->objectivesButton->SetInteractionEnabled(false);
    }
    const float reopenDelay = style.reopenDelay;
    menu->onObjectivesPress = {self, [self, menu, reopenDelay] {
                                   menu->AnimateOut({self, [self, reopenDelay] {
                                                         self->ShowObjectivesMessage(
                                                             reopenDelay,
                                                             {self, &Manager::ShowOptionsMenu});
                                                     }});
                               }};
    menu->onInstructionsPress = {
        self, [self, menu, reopenDelay, showInstructions] {
            menu->AnimateOut({self, [self, reopenDelay, showInstructions] {
                                  showInstructions(reopenDelay,
                                                   Action<>{self, &Manager::ShowOptionsMenu});
                              }});
        }};
    menu->onRestartPress = {self,
                            [self, menu] { menu->AnimateOut({self, &Manager::RestartGame}); }};
    menu->onClosePress = {self, &Manager::Resume};
    return menu;
}

}
