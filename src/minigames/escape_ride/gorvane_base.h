#pragma once

#include "minigames/escape_ride/game_data.h"
#include "minigames/framework/brand/brand_manager.h"

namespace Dudu::Gorvane {

/// The base of the brand's game managers: no common interface or avatar of the hub's, and a
/// pause over every pausable of the active scene's shown objects.
class GorvaneMiniGameBaseManager : public BrandMiniGameBaseManager {
public:
    bool IsPaused = false;

    void Pause();
    void Resume();

    LUM_TYPE(GorvaneMiniGameBaseManager)
};

}

namespace Dudu::Gorvane::EscapeQuelmont {

/// The player and rider templates of the ride's scene.
class EscapeQuelmontTemplateManager : public Behaviour {
public:
    struct CharacterTemplateItem {
        CharacterType characterType = CharacterType::NONE;
        Ref<Template> Template;

        LUM_RECORD(CharacterTemplateItem)
    };

    Ref<Template> PlayerTemplate;
    std::vector<CharacterTemplateItem> characterTemplateItems;

    /// The scene's, found once and kept until it goes.
    static Ref<EscapeQuelmontTemplateManager> Instance();
    /// Looks in the scene every time.
    static bool IsAvailable();

    /// Throws for a rider the scene has no template of.
    Ref<Template> GetCharacterTemplate(CharacterType characterType) const;

private:
    void OnDestroy() override;

    LUM_TYPE(EscapeQuelmontTemplateManager)
};

}
