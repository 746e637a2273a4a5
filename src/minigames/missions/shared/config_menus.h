#pragma once

#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace Dudu {
class ResultMessage;
}

namespace Dudu::Vantrix {

class VantrixMiniGameBaseManager;

/// A mission game's developer controls. They hide when the hub has loaded the game, and show in
/// a game scene opened by itself.
class MissionGameTestHud : public MinigameTestHud {
protected:
    void OnCreate() override;

private:
    LUM_TYPE(MissionGameTestHud)
};

/// A mission game's developer menu: every level of the game by area, each started at once as
/// from the hub, and the running level ended as passed or failed.
class MissionGameConfigMenu : public MinigameConfigMenu {
public:
    void Select(int area, int level);
    void OnEventLevelCompletedPress();
    void OnEventLevelFailedPress();
    /// The game's own end-of-level panel, passed or failed, over the level as it stands, which
    /// the host's result stands in for in play; either of its buttons puts it away.
    void OnEventShowPassedResultPress() { ShowResultPanel(true); }
    void OnEventShowFailedResultPress() { ShowResultPanel(false); }

protected:
    void OnCreate() override;
    virtual Ref<VantrixMiniGameBaseManager> Game() const = 0;
    /// Each area's id and name, with its levels' ids and names.
    struct Area {
        int id = 0;
        std::string name;
        std::vector<std::pair<int, std::string>> levels;
    };
    virtual std::vector<Area> Areas() const = 0;
    virtual void EndLevel(bool hasPassed) = 0;
    /// The panel from the game manager's template, filled from the running level; none where the
    /// manager holds no template.
    virtual Ref<ResultMessage> MakeResultPanel(bool hasPassed) const = 0;

private:
    void ShowResultPanel(bool hasPassed);

    LUM_TYPE(MissionGameConfigMenu)
};

}
