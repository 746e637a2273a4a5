#pragma once

#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Vornash::ZoboRacers {

struct CharacterTemplateItem {
    CharacterType characterType = CharacterType::NONE;
    Ref<Template> Template;

    LUM_RECORD(CharacterTemplateItem)
};

/// The templates of the racers: the player, the robber, and a vehicle and a rider for each
/// character.
class ZoboRacersTemplateManager : public Behaviour {
public:
    Ref<Engine::Template> LocalPlayerTemplate;
    Ref<Engine::Template> DrGribblePlayerTemplate;
    std::vector<CharacterTemplateItem> vehicleTemplateItems;
    std::vector<CharacterTemplateItem> vehicleCharacterTemplateItems;

    static Ref<ZoboRacersTemplateManager> Instance();
    static bool IsAvailable();

    /// The first for the character; throws without one.
    Ref<Engine::Template> GetVehicleTemplate(CharacterType characterType) const;
    Ref<Engine::Template> GetVehicleCharacterTemplate(CharacterType characterType) const;

private:
    void OnDestroy() override;

    LUM_TYPE(ZoboRacersTemplateManager)
};

}
