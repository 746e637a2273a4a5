#pragma once

#include "minigames/missions/shared/config_menus.h"

namespace Dudu::Minedive {

class MinediveTestHud : public Vantrix::MissionGameTestHud {
    LUM_TYPE(MinediveTestHud)
};

/// Every submarine level to start at once, and the running one ended as passed or failed.
class MinediveConfigMenu : public Vantrix::MissionGameConfigMenu {
public:
    /// The level clock that the game keeps none of, over the HUD, with a time penalty counted
    /// off it, to try them.
    void OnEventTryClockPress();
    static constexpr float TriedClockSeconds = 75;
    static constexpr int TriedPenaltySeconds = 5;
    /// Turns on the scene's drag view, so that a drag pans the sections and the submarine about,
    /// or turns it off and puts the scene back where it stood.
    void OnEventDragScenePress();

    Ref<Template> ClockTemplate;

protected:
    Ref<Vantrix::VantrixMiniGameBaseManager> Game() const override;
    std::vector<Area> Areas() const override;
    void EndLevel(bool hasPassed) override;
    Ref<ResultMessage> MakeResultPanel(bool hasPassed) const override;

private:
    LUM_TYPE(MinediveConfigMenu)
};

}
