#pragma once

#include "minigames/missions/shared/config_menus.h"

namespace Dudu::Codebreak {

class CodebreakTestHud : public Vantrix::MissionGameTestHud {
    LUM_TYPE(CodebreakTestHud)
};

/// Every code-breaking level to start at once, and the running one ended as passed or failed.
class CodebreakConfigMenu : public Vantrix::MissionGameConfigMenu {
protected:
    Ref<Vantrix::VantrixMiniGameBaseManager> Game() const override;
    std::vector<Area> Areas() const override;
    void EndLevel(bool hasPassed) override;
    Ref<ResultMessage> MakeResultPanel(bool hasPassed) const override;

private:
    LUM_TYPE(CodebreakConfigMenu)
};

}
