#pragma once

#include "minigames/missions/shared/config_menus.h"

namespace Dudu::Minedive {

class MinediveTestHud : public Vantrix::MissionGameTestHud {
    LUM_TYPE(MinediveTestHud)
};

/// Every submarine level to start at once, and the running one ended as passed or failed.
class MinediveConfigMenu : public Vantrix::MissionGameConfigMenu {
protected:
    Ref<Vantrix::VantrixMiniGameBaseManager> Game() const override;
    std::vector<Area> Areas() const override;
    void EndLevel(bool hasPassed) override;

private:
    LUM_TYPE(MinediveConfigMenu)
};

}
