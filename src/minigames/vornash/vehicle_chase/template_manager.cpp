#include "minigames/vornash/vehicle_chase/template_manager.h"

LUM_DESCRIBE_RECORD(Vornash::ZoboRacers::CharacterTemplateItem, Fields(characterType, Template))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersTemplateManager, Engine::Behaviour,
             Fields(LocalPlayerTemplate, DrGribblePlayerTemplate, vehicleTemplateItems,
                    vehicleCharacterTemplateItems))

namespace Vornash::ZoboRacers {

namespace {

Ref<ZoboRacersTemplateManager> s_Instance;

Ref<Engine::Template> Find(const std::vector<CharacterTemplateItem>& items, CharacterType type,
                           std::string_view kind) {
    for (const CharacterTemplateItem& item : items)
        if (item.characterType == type)
            return item.Template;
    throw std::runtime_error(
        fmt::format("The race has no {} template for {}", kind, EnumName(type)));
}

}

Ref<ZoboRacersTemplateManager> ZoboRacersTemplateManager::Instance() {
    if (!s_Instance)
        s_Instance = FindComponent<ZoboRacersTemplateManager>(Search::WithInactive);
    return s_Instance;
}

bool ZoboRacersTemplateManager::IsAvailable() {
    return bool(Instance());
}

void ZoboRacersTemplateManager::OnDestroy() {
    if (s_Instance.Get() == this)
        s_Instance = {};
}

Ref<Engine::Template> ZoboRacersTemplateManager::GetVehicleTemplate(CharacterType type) const {
    return Find(vehicleTemplateItems, type, "vehicle");
}

Ref<Engine::Template>
ZoboRacersTemplateManager::GetVehicleCharacterTemplate(CharacterType type) const {
    return Find(vehicleCharacterTemplateItems, type, "rider");
}

}
