#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/brinkwell/base/cooldown_ring.h"
#include "minigames/brinkwell/constellation/game_data.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/scene_lookup.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu {
class UICircleShape;
}

namespace Brinkwell::ConstellationNavigation {

/// An entry's picture blown up in the middle of the screen; a tap sends it back.
class ConstellationNavigationStarConstellationPreview : public Behaviour,
                                                        public Dudu::IPauseable,
                                                        public ClickHandler {
public:
    Action<> onClose;
    Ref<SceneObject> containerTransform;
    Ref<Image> backgroundImage;
    float scaleFactor = 2;
    bool isInteractionEnabled = true;
    Vector3 originPosition;
    Ref<SceneObject> imageObject;

    void SetContent(const Ref<SceneObject>& picture);
    void AnimateIn();
    void AnimateOut();
    void Pause() override;
    void Resume() override;
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void Close();

    LUM_TYPE(ConstellationNavigationStarConstellationPreview)
};

/// One constellation on the star map: its pattern of stars until found, then its figure.
class ConstellationNavigationStarMapConstellation : public Behaviour, public ClickHandler {
public:
    enum class AlignType { LEFT = 0, RIGHT = 1 };

    Ref<Template> ConstellationPreviewTemplate;
    Ref<SceneObject> starReferenceObject;
    /// Has a child named "label".
    Ref<SceneObject> starFigureObject;
    Ref<SceneObject> contentObject;
    Ref<SceneObject> labelLeftObject;
    Ref<SceneObject> labelRightObject;
    bool isInteractionEnabled = true;
    Ref<Text> labelLeftTextField;
    Ref<Text> labelRightTextField;

    void SetAlignmentType(AlignType value);
    void SetIsCompleted(bool value);
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void OnPreviewClosed();
    Ref<SceneObject> FigureLabel() const;

    LUM_TYPE(ConstellationNavigationStarMapConstellation)
};

/// The reference sheet of the constellations to find, with the sky's hemisphere and season.
class ConstellationNavigationStarMap : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onAnimateInStarted;
    Action<> onAnimateOutStarted;
    Ref<Template> ConstellationEmptyTemplate;
    Ref<Image> backgroundImage;
    Ref<RectTransform> panelTransform;
    Ref<SceneObject> contentTransform;
    Ref<Text> testInfoTextField;
    Ref<Text> hemisphereTextField;
    Ref<Text> seasonTextField;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;
    Vector2 panelOriginPosition;

    void
    SetData(int playNum, Hemisphere hemisphere, Season season,
            const std::vector<ConstellationNavigationConstellationSessionData>& constellations);
    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(Action<> onComplete = {});
    void OnEventBackPress();
    void Pause() override;
    void Resume() override;

    /// "#005012" for the twelfth play.
    static std::string TestNumber(int playNum);

protected:
    void OnCreate() override;

    LUM_TYPE(ConstellationNavigationStarMap)
};

/// The HUD's button that opens the star map. Its slides are not guarded: a second call runs
/// again.
class ConstellationNavigationStarMapButton : public Dudu::DefaultButton, public Dudu::IPauseable {
public:
    static constexpr float SlideDistance = 300;

    Ref<RectTransform> contentTransform;
    Vector2 contentOriginPosition;

    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void SetAnimatedIn();
    void SetAnimatedOut();
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;

    LUM_TYPE(ConstellationNavigationStarMapButton)
};

/// The ring that empties while the star map cannot be opened again.
class ConstellationNavigationStarMapTimer : public BrinkwellCooldownRing {
    LUM_TYPE(ConstellationNavigationStarMapTimer)
};

/// The star map's entry for each constellation.
struct StarMapTemplateItem {
    int id = 0;
    Ref<Template> Template;

    LUM_RECORD(StarMapTemplateItem)
};

/// Hands the star map the entry of each constellation.
class ConstellationNavigationTemplateManager
    : public Behaviour,
      public Dudu::SceneLookup<ConstellationNavigationTemplateManager> {
public:
    std::vector<StarMapTemplateItem> starMapConstellationTemplates;

    /// Throws for a constellation without an entry.
    Ref<Template> GetStarMapConstellationTemplate(int id) const;

protected:
    void OnDestroy() override;

    LUM_TYPE(ConstellationNavigationTemplateManager)
};

}
