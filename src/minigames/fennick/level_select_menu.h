#pragma once

#include "minigames/fennick/game_data.h"
#include "minigames/framework/menus/level_select_menu.h"

namespace Engine {
class Text;
}

namespace Fennick {

class SuperColliderInterestingThingsInfoPanel;

/// The level menu, with a side button to the blueprints once the second level is passed.
class SuperColliderLevelSelectMenu : public Dudu::ScrollableLevelSelectMenu {
public:
    static constexpr char VISITED_INTERESTING_THINGS_FIRST_TIME_START[] =
        "Visited Interesting Things First Time Start";

    Ref<Template> CustomiseCharacterMenuTemplate;
    Ref<Template> InterestingThingsPanelTemplate;
    Ref<Text> customiseCharacterUnlockProgressTextField;
    Ref<Text> interestingThingsUnlockProgressTextField;
    Ref<SceneObject> customiseCharacterNewMessageObject;
    Ref<Dudu::DefaultButton> customiseCharacterButton;
    Ref<Dudu::DefaultButton> interestingThingsButton;
    Vector2 customiseCharacterButtonOriginPosition;
    Vector2 interestingThingsButtonOriginPosition;

    /// The side buttons' progress, new mark and visibility, from the saved record.
    void Invalidate();
    Animation AnimateIn(float startDelay = 0, Action<> onComplete = {}) override;
    Animation AnimateOut(float startDelay = 0, Action<> onComplete = {}) override;
    void OnEventCustomiseCharacterPress();
    void OnEventInterestingThingsPress();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// Which side buttons the player has earned: the customise one, then the blueprints one.
    std::array<bool, 2> EarnedButtons() const;
    /// Hides this menu behind the panel, tells the first-visit story once, and comes back when
    /// the panel starts to close.
    template <class Panel>
    void OpenSidePanel(const Ref<Template>& panelTemplate, const char* firstVisitStory);
    void SlideSideButton(const Ref<Dudu::DefaultButton>& button, Vector2 origin, bool in,
                         float startDelay);

    LUM_TYPE(SuperColliderLevelSelectMenu)
};

}
