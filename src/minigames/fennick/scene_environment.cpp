#include "minigames/fennick/scene_environment.h"

#include "minigames/fennick/clay.h"

LUM_DESCRIBE(Fennick::SceneEnvironment, Engine::Behaviour)
LUM_DESCRIBE_RECORD(Fennick::CharacterCustomisationTemplateItem, Fields(id, featureType, Template))
LUM_DESCRIBE(Fennick::SuperCollierTemplateManager, Engine::Behaviour,
             Fields(LocalPlayerTemplate, CollisionImpactMarkTemplate, StarEffectTemplate,
                    BallMotionTrailTemplate, ShockwaveEffectTemplate,
                    CharacterExplodeEffectTemplate, CharacterCustomisationTemplateItems,
                    CharacterCustomisationOptionTemplateItems))

namespace Fennick {
namespace {

Ref<SuperCollierTemplateManager> s_TemplateManager;

Ref<Template> FindFeatureTemplate(const std::vector<CharacterCustomisationTemplateItem>& items,
                                  CharacterFeatureType featureType, std::string_view id,
                                  std::string_view what) {
    for (const CharacterCustomisationTemplateItem& item : items) {
        if (item.featureType == featureType && item.id == id)
            return item.Template;
    }
    throw std::runtime_error(fmt::format("The ball puzzle has no {} for the {} option \"{}\"", what,
                                         EnumName(featureType), id));
}

}

std::vector<Ref<ClayPath>> SceneEnvironment::ClayPaths() const {
    return GetAll<ClayPath>();
}

void SceneEnvironment::SetInteractablesEnabled(bool value) const {
    for (const Ref<ISceneInteractable>& control : SceneInteractables())
        control->SetInteractionEnabled(value);
}

void SceneEnvironment::SetInteractablesVisible(bool value) const {
    for (const Ref<ISceneInteractable>& control : SceneInteractables())
        control->SetVisible(value);
}

void SceneEnvironment::InitialiseReset() {
    for (const Ref<ISceneResettable>& resettable : GetAll<ISceneResettable>())
        resettable->InitialiseReset();
}

void SceneEnvironment::ResetToStart() {
    std::vector<Ref<ISceneResettable>> resettables = GetAll<ISceneResettable>();
    std::ranges::stable_sort(resettables, std::greater<>(), [](const Ref<ISceneResettable>& item) {
        return item->ResetPriority();
    });
    for (const Ref<ISceneResettable>& resettable : resettables) {
        if (resettable)
            resettable->ResetToStart();
    }
}

Ref<SuperCollierTemplateManager> SuperCollierTemplateManager::Instance() {
    if (!s_TemplateManager)
        s_TemplateManager = FindComponent<SuperCollierTemplateManager>(Search::WithInactive);
    return s_TemplateManager;
}

bool SuperCollierTemplateManager::IsAvailable() {
    return bool(FindComponent<SuperCollierTemplateManager>(Search::WithInactive));
}

Ref<Template>
SuperCollierTemplateManager::GetCharacterFeatureTemplate(CharacterFeatureType featureType,
                                                         std::string_view id) const {
    return FindFeatureTemplate(CharacterCustomisationTemplateItems, featureType, id,
                               "worn graphic");
}

Ref<Template>
SuperCollierTemplateManager::GetCharacterFeatureOptionTemplate(CharacterFeatureType featureType,
                                                               std::string_view id) const {
    return FindFeatureTemplate(CharacterCustomisationOptionTemplateItems, featureType, id,
                               "menu graphic");
}

void SuperCollierTemplateManager::OnDestroy() {
    if (s_TemplateManager == this)
        s_TemplateManager = {};
}

}
