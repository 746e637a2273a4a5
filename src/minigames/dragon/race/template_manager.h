#pragma once

#include "minigames/dragon/race/game_data.h"
#include "minigames/framework/util/scene_lookup.h"

namespace DragonRacing {

struct TrackBackgroundTemplateItem {
    TrackType type = TrackType::RAINFOREST;
    Ref<Template> Template;

    LUM_RECORD(TrackBackgroundTemplateItem)
};

struct CharacterTemplateItem {
    DragonCharacterType type = DragonCharacterType::SELVANE;
    Ref<Template> Template;

    LUM_RECORD(CharacterTemplateItem)
};

struct CharacterProfileTemplateItem {
    DragonCharacterType type = DragonCharacterType::SELVANE;
    Ref<Template> Template;

    LUM_RECORD(CharacterProfileTemplateItem)
};

/// The race's templates: the racers, the "you" label, the backgrounds of the tracks, and each
/// dragon's flying body and portraits. A kind without an item is a fault of the data and throws.
class DragonRacingTemplateManager : public Behaviour,
                                    public Dudu::SceneLookup<DragonRacingTemplateManager> {
public:
    Ref<Template> LocalPlayerTemplate;
    Ref<Template> AIPlayerTemplate;
    Ref<Template> YouLabelTemplate;
    std::vector<TrackBackgroundTemplateItem> backgroundTemplates;
    std::vector<CharacterTemplateItem> characterTemplates;
    std::vector<CharacterProfileTemplateItem> characterProfileTemplates;
    std::vector<CharacterProfileTemplateItem> characterLargeProfileTemplates;

    Ref<Template> GetBackgroundTemplate(TrackType type) const;
    Ref<Template> GetCharacterSceneTemplate(DragonCharacterType type) const;
    Ref<Template> GetCharacterProflileTemplate(DragonCharacterType type) const;
    Ref<Template> GetCharacterLargeProflileTemplate(DragonCharacterType type) const;

private:
    void OnDestroy() override { ForgetInstance(this); }

    LUM_TYPE(DragonRacingTemplateManager)
};

}
