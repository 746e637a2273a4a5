/*
 * Hands out the templates a race spawns its vehicles and riders from. The manager is looked up in
 * the scene on first use and kept in a file-wide reference until it is destroyed; both getters
 * share one search through their own list.
 */
#include "minigames/vornash/vehicle_chase/template_manager.h"

LUM_DESCRIBE_RECORD(Vornash::ZoboRacers::CharacterTemplateItem, Fields(characterType, Template))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersTemplateManager, Engine::Behaviour,
             Fields(LocalPlayerTemplate, DrGribblePlayerTemplate, vehicleTemplateItems,
                    vehicleCharacterTemplateItems))

namespace Vornash::ZoboRacers {

namespace {

Ref<ZoboRacersTemplateManager> s_TemplateManager;

// The kind goes into the error text alone, so a missing rider can be told from a missing vehicle.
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
    // A failed search is not remembered: while no manager exists, the next call searches again,
    // inactive objects included.
    if (!s_TemplateManager)
        s_TemplateManager = FindComponent<ZoboRacersTemplateManager>(Search::WithInactive);
    return s_TemplateManager;
}

bool ZoboRacersTemplateManager::IsAvailable() {
    return bool(Instance());
}

void ZoboRacersTemplateManager::OnDestroy() {
    // A second manager going away must not clear a reference that points at another one.
    if (s_TemplateManager.Get() == this)
        s_TemplateManager = {};
}

Ref<Engine::Template> ZoboRacersTemplateManager::GetVehicleTemplate(CharacterType type) const {
    return Find(vehicleTemplateItems, type, "vehicle");
}

Ref<Engine::Template>
ZoboRacersTemplateManager::GetVehicleCharacterTemplate(CharacterType type) const {
    return Find(vehicleCharacterTemplateItems, type, "rider");
}

}
