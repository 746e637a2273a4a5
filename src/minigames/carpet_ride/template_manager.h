#pragma once

#include "minigames/carpet_ride/game_data.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/scene_current.h"

namespace Engine {
class Text;
}

namespace Tellmoor::MagicCarpetRide {

/// The scene's templates of the rider, its looks and its labels.
class MagicCarpetRideTemplateManager : public Behaviour,
                                       public Dudu::SceneCurrent<MagicCarpetRideTemplateManager> {
public:
    struct CharacterTemplateItem {
        CharacterType characterType = CharacterType::NONE;
        Ref<Template> Template;

        LUM_RECORD(CharacterTemplateItem)
    };

    Ref<Template> PlayerTemplate;
    Ref<Template> CollectedGemParticleTemplate;
    Ref<Template> CharacterParticleTemplate;
    Ref<Template> CollectedScoreLabelTemplate;
    Ref<Template> TimePenaltyLabelTemplate;
    std::vector<CharacterTemplateItem> characterTemplateItems;

    static Ref<MagicCarpetRideTemplateManager> Instance() { return Current(); }
    static bool IsAvailable() { return bool(Current()); }
    /// The body of a rider; throws for a kind that has none.
    Ref<Template> GetCharacterTemplate(CharacterType characterType) const;

private:
    void OnCreate() override { MakeCurrent(this); }

    LUM_TYPE(MagicCarpetRideTemplateManager)
};

/// A small seconds display that can show a penalty counting up beside it.
class MagicCarpetRideGameClock : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> TimePenaltyInfoLabelTemplate;
    Ref<SceneObject> infoContainerTransform;
    Ref<Text> secondsTextField;

    /// Rounded up to whole seconds: 12.2 shows "13s".
    void SetCurrentValue(float seconds);
    void ResetToStart();
    void AddTimePenaltyMessage(int currentValue);
    void Pause() override;
    void Resume() override;

    LUM_TYPE(MagicCarpetRideGameClock)
};

}
