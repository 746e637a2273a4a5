#pragma once

#include "minigames/missions/shared/config_menus.h"

namespace Dudu::MissionLaser {

class MissionLaserTestHud : public Vantrix::MissionGameTestHud {
    LUM_TYPE(MissionLaserTestHud)
};

/// Every laser level to start at once, and the running one ended as passed or failed.
class MissionLaserConfigMenu : public Vantrix::MissionGameConfigMenu {
protected:
    Ref<Vantrix::VantrixMiniGameBaseManager> Game() const override;
    std::vector<Area> Areas() const override;
    void EndLevel(bool hasPassed) override;
    Ref<ResultMessage> MakeResultPanel(bool hasPassed) const override;

private:
    LUM_TYPE(MissionLaserConfigMenu)
};

}
