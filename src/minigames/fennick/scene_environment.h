#pragma once

#include "minigames/fennick/game_data.h"
#include "minigames/fennick/scene_contracts.h"

namespace Fennick {

class ClayPath;

/// The root "Environment" of every level: it finds the level's parts below it, hidden ones too,
/// in hierarchy order, and resets them between runs.
class SceneEnvironment : public Behaviour {
public:
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return GetComponentsInChildren<T>(Search::WithInactive);
    }
    /// Only the active ones.
    template <class T>
    std::vector<Ref<T>> GetActive() const {
        return GetComponentsInChildren<T>(Search::Active);
    }
    std::vector<Ref<ISceneInteractable>> SceneInteractables() const {
        return GetAll<ISceneInteractable>();
    }
    std::vector<Ref<ClayPath>> ClayPaths() const;
    void SetInteractablesEnabled(bool value) const;
    void SetInteractablesVisible(bool value) const;

    /// Every resettable below remembers how it starts.
    void InitialiseReset();
    /// Highest priority first; equal priorities in hierarchy order.
    void ResetToStart();
    /// What pressing play does to the level: every launcher fires, the player's handles go, the
    /// woken pieces fall, and a tilting ramp that two clay paths touch holds still for the run.
    void StartRun();

    LUM_TYPE(SceneEnvironment)
};

/// A graphic that a ball can wear, or that a menu shows for an option.
struct CharacterCustomisationTemplateItem {
    std::string id;
    CharacterFeatureType featureType = CharacterFeatureType::NONE;
    Ref<Template> Template;

    LUM_RECORD(CharacterCustomisationTemplateItem)
};

/// Hands out the templates of the player, the effects and the ball options.
class SuperCollierTemplateManager : public Behaviour {
public:
    Ref<Template> LocalPlayerTemplate;
    Ref<Template> CollisionImpactMarkTemplate;
    Ref<Template> StarEffectTemplate;
    Ref<Template> BallMotionTrailTemplate;
    Ref<Template> ShockwaveEffectTemplate;
    Ref<Template> CharacterExplodeEffectTemplate;
    std::vector<CharacterCustomisationTemplateItem> CharacterCustomisationTemplateItems;
    std::vector<CharacterCustomisationTemplateItem> CharacterCustomisationOptionTemplateItems;

    static Ref<SuperCollierTemplateManager> Instance();
    static bool IsAvailable();
    /// What a ball wears; an id without an item is a fault of the data, and throws.
    Ref<Template> GetCharacterFeatureTemplate(CharacterFeatureType featureType,
                                              std::string_view id) const;
    /// What a menu shows for an option; throws likewise.
    Ref<Template> GetCharacterFeatureOptionTemplate(CharacterFeatureType featureType,
                                                    std::string_view id) const;

protected:
    void OnDestroy() override;

    LUM_TYPE(SuperCollierTemplateManager)
};

}
