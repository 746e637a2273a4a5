#pragma once

#include "minigames/framework/menus/options_menu.h"
#include "minigames/host/mini_game_base.h"

namespace Dudu {

/// What a brand's games share between the hub and their own managers: no common interface or
/// avatar of the hub's, and a pause of their own over the whole game. The brand adds its own
/// `SetDifficulty`.
class BrandMiniGameBaseManager : public Minigames::MiniGameBase {
public:
    /// The game runs by itself, without the hub.
    bool isStandalone = false;

    bool UseCommonGUI() const override { return false; }
    bool UsePlayerAvatar() const override { return false; }

    /// Every pausable of the game that `PauseSearch` reaches, collected first and then called
    /// once each. Neither keeps state: a second `Pause` pauses everything again.
    void Pause();
    void Resume();

    virtual void SetLevel(int area, int level) = 0;
    virtual void SetRandomLevel(int area) = 0;
    virtual void SetLevel(int area) = 0;
    virtual void SetTutorialLevel() = 0;

protected:
    void DoLoadGame() override {}
    void DoStartGame() override {}
    void DoEndGame() override {}
    void DoQuitGame() override {}
    /// The brand pauses through `Pause` and `Resume`; the hub's toggle is a programming error.
    void DoTogglePause(bool paused) override;
    /// Whether the pause walk reaches hidden objects too.
    virtual Search PauseSearch() const { return Search::Active; }

    /// Pauses the game, then brings its options menu in. The game pauses first: a menu made
    /// before would be paused with it and never arrive. Without result rewards the objectives
    /// button is dimmed to `dimmedAlpha` and cannot be pressed. Objectives and instructions close
    /// the menu and open it again once they are closed, after `reopenDelay`; `showInstructions`
    /// takes that delay and what to do on closing. Restart closes the menu first, close resumes.
    /// The game sets the quit press on the menu returned.
    template <class Manager, class ShowInstructions>
    static Ref<OptionsMenu> ShowBrandOptionsMenu(Manager* self, float dimmedAlpha,
                                                 float reopenDelay,
                                                 ShowInstructions showInstructions) {
        self->Pause();
        const auto menu =
            Instantiate<OptionsMenu>(self->OptionsMenuTemplate, self->canvasTransform);
        menu->AnimateIn();
        if (!self->levelData.hasResultRewards && menu->objectivesButton) {
            menu->objectivesButton->SetAlpha(dimmedAlpha);
            menu->objectivesButton->SetInteractionEnabled(false);
        }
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

    LUM_TYPE(BrandMiniGameBaseManager)
};

}
