#pragma once

#include "minigames/framework/menus/brand_options_menu.h"
#include "minigames/framework/pauseable.h"
#include "minigames/host/mini_game_base.h"

namespace Dudu {

/// What a brand's games share between the hub and their own managers: no common interface or
/// avatar of the hub's, and a pause of their own over the whole game. The brand adds its own
/// `SetDifficulty`.
class BrandMiniGameBaseManager : public Minigames::MiniGameBase {
public:
    /// The game runs by itself, without the hub.
    bool isStandalone = false;
    /// While set, `Pause` and `Resume` do nothing: a story that holds the game keeps it as it is
    /// until it lets go.
    bool isPlayLocked = false;

    bool UseCommonGUI() const override { return false; }
    bool UsePlayerAvatar() const override { return false; }

    /// Every pausable of the game that `PauseSearch` reaches, collected first and then called
    /// once each, except those under a locked pause group. Neither keeps state: a second `Pause`
    /// pauses everything again.
    void Pause();
    void Resume();
    void SetPlayLocked(bool value) { isPlayLocked = value; }
    /// Finds each active pausable's innermost `IPauseableGroup`, hidden groups included. A game
    /// with no groups at all keeps the map it had.
    void InvalidatePauseableGroups();
    /// The group that the last walk found above a pausable; none when it stands in no group.
    Ref<IPauseableGroup> GetPauseableGroup(const Ref<IPauseable>& pauseable) const;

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

    /// The brand's options menu: without result rewards the objectives button is dimmed to
    /// `dimmedAlpha` and cannot be pressed.
    template <class Manager, class ShowInstructions>
    static Ref<OptionsMenu> ShowBrandOptionsMenu(Manager* self, float dimmedAlpha,
                                                 float reopenDelay,
                                                 ShowInstructions showInstructions) {
        return Dudu::ShowBrandOptionsMenu(self,
                                          {.hasObjectives = self->levelData.hasResultRewards,
                                           .dimmedAlpha = dimmedAlpha,
                                           .reopenDelay = reopenDelay},
                                          std::move(showInstructions));
    }

private:
    void WalkPauseables(bool paused);

    std::unordered_map<Ref<IPauseable>, Ref<IPauseableGroup>> m_PauseableGroups;

    LUM_TYPE(BrandMiniGameBaseManager)
};

}
