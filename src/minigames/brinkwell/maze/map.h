#pragma once

#include "minigames/brinkwell/base/cooldown_ring.h"
#include "minigames/brinkwell/maze/game_data.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/scene_lookup.h"

namespace Engine {
class CanvasGroup;
class Material;
class Image;
class Particles;
class Text;
}

namespace Dudu {
class MotionManager;
class ScrollAreaRect;
class UICircleShape;
}

namespace Brinkwell::MazeNavigation {

/// A fail-safe on the map: ticked once it is on, with an outline that fades on the first look.
class MazeNavigationMapWaypointSwitch : public Behaviour {
public:
    int id = 0;
    Color defaultColor = Color::FromRgb(0xE5484D);
    Color completeColor = Color::FromRgb(0x7BCB5C);
    Ref<CanvasGroup> outlineCanvasGroup;
    Ref<SceneObject> iconObject;
    Ref<SceneObject> outlineObject;
    Ref<SceneObject> tickObject;

    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void SetIsActivated(bool value);
    void SetOutlineVisible(bool value);
    void PlayFadeOutOutline(float startDelay);

    LUM_TYPE(MazeNavigationMapWaypointSwitch)
};

/// A landmark on the map: the statue's symbol in the monument's colour.
class MazeNavigationMapLandmarkMonument : public Behaviour {
public:
    int id = 0;
    MonumentStatueType statueType = MonumentStatueType::UNKNOWN;
    MonumentColorType colorType = MonumentColorType::UNKNOWN;
    Ref<SceneObject> contentTransform;

    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void SetContent(MonumentStatueType statue, MonumentColorType color);

    LUM_TYPE(MazeNavigationMapLandmarkMonument)
};

/// The map's key: the fail-safes first, then each statue used in this run.
class MazeNavigationMapKeyLegend : public Behaviour {
public:
    Ref<Template> WaypointSwitchMapKeyLegendTemplate;

    void SetContents(const std::vector<MonumentStatueType>& statues);

    LUM_TYPE(MazeNavigationMapKeyLegend)
};

/// One level's map picture, with its markers placed where their pieces stand in the maze.
class MazeNavigationMap : public Behaviour {
public:
    Ref<RectTransform> containerTransform;
    /// The map's icons: the exit, the landmarks and the fail-safes.
    Ref<SceneObject> overlayObject;

    Vector2 RectSize() const;
    void SetOverlayVisible(bool value);

protected:
    void OnCreate() override;

    LUM_TYPE(MazeNavigationMap)
};

/// The marker of Find Me: it follows the character on the map for a few seconds.
class MazeNavigationCharacterLocation : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onAnimateOutStarted;
    float passedTime = 0;
    bool isAvailable = true;
    Ref<SceneObject> characterTransform;
    Vector3 environmentBoundsSize;
    Vector2 mapRectSize;

    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Place();

    LUM_TYPE(MazeNavigationCharacterLocation)
};

/// The pips of the Find Me uses left.
class MazeNavigationMapFindMeUseProgressInfo : public Behaviour {
public:
    std::vector<Ref<SceneObject>> fillObjects;

    void SetCurrentValue(int count);

    LUM_TYPE(MazeNavigationMapFindMeUseProgressInfo)
};

/// Find Me: ready, recharging with its time, or used up for this run.
class MazeNavigationFindMeButton : public Dudu::DefaultButton, public Dudu::IPauseable {
public:
    enum class AvailableState { UNKNOWN = 0, READY = 1, COOLDOWN = 2, USED = 3 };

    Ref<MazeNavigationMapFindMeUseProgressInfo> progressInfo;
    Ref<SceneObject> readyInfoObject;
    Ref<SceneObject> cooldownInfoObject;
    Ref<Text> minutesTextField;
    Ref<Text> seccondsTextField;
    AvailableState currentState = AvailableState::UNKNOWN;
    Ref<CanvasGroup> canvasGroup;

    void ShowIsReady();
    void ShowCooldownTimer();
    void ShowIsUsed(bool isAnimated);
    void Invalidate();
    void PlayShake();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    MazeNavigationSessionData& Session() const;

    LUM_TYPE(MazeNavigationFindMeButton)
};

/// A short explanation on the map, gone after a moment or a tap.
class MazeNavigationMapInfoMessage : public Behaviour, public ClickHandler {
public:
    Action<> onAnimateOutStarted;
    Ref<Text> labelTextField;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;

    void SetLabelText(std::string text);
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(MazeNavigationMapInfoMessage)
};

/// The map's button that shows or hides its icons, and says which.
class MazeNavigationShowMapOverlayButton : public Dudu::DefaultButton {
public:
    Ref<Text> labelTextField;

    void SetLabelText(std::string_view text);

    LUM_TYPE(MazeNavigationShowMapOverlayButton)
};

/// A test number on the map, for a developer who files what was seen: the maze's count of plays
/// on this device, past a fixed offset.
class MazeNavigationMapTestInfo : public Behaviour {
public:
    Ref<Text> infoTextField;

    static std::string NumberFor(int gamePlayCount);

protected:
    void OnCreate() override;

    LUM_TYPE(MazeNavigationMapTestInfo)
};

/// A white flash over the map that fades by itself.
class MazeNavigationScreenFlash : public Behaviour {
public:
    float startDelay = 0.1f;
    float duration = 0.3f;
    float startAlpha = 0.8f;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float m_Time = 0;

    LUM_TYPE(MazeNavigationScreenFlash)
};

/// The overhead map of the maze: the fail-safes in play, ticked as they come on, and Find Me.
class MazeNavigationMapMenu : public Behaviour, public Dudu::IPauseable {
public:
    static constexpr char RECHARGE_MESSAGE[] =
        "Use find me location finder when the recharge time has expired";
    static constexpr char USED_MESSAGE[] = "Find Me can only be used {0} times";

    Action<> onAnimateInStarted;
    Action<> onAnimateOutStarted;
    Action<> onAnimateOutComplete;
    static constexpr char OVERLAY_ON[] = "Show Map Icons : On";
    static constexpr char OVERLAY_OFF[] = "Show Map Icons : Off";

    Ref<Template> CharacterCurrentLocationTemplate;
    Ref<Template> PlayerStartLocationTemplate;
    Ref<Template> InfoMessageTemplate;
    Ref<Template> ScreenFlashTemplate;
    Ref<Image> backgroundImage;
    Ref<RectTransform> panelTransform;
    Ref<Dudu::ScrollAreaRect> scrollRect;
    Ref<RectTransform> compassTransform;
    Ref<MazeNavigationFindMeButton> findMeButton;
    Ref<MazeNavigationShowMapOverlayButton> showMapOverlayButton;
    /// Shown only while the developer's tools are out.
    Ref<MazeNavigationMapTestInfo> testInfo;
    Ref<SceneObject> infoMessageContainerTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<MazeNavigationMap> currentMap;
    bool isInteractionEnabled = true;
    bool isOverlayVisible = true;

    void SetData(int levelId);
    void AnimateIn(float startDelay, Action<> onComplete);
    void AnimateOut(Action<> onComplete);
    void SetInteractionEnabled(bool value);
    void Pause() override;
    void Resume() override;
    void OnShowCharacterLocationPress();
    void OnToggleMapOverlayVisiblePress();
    void OnEventBackPress();

protected:
    void OnCreate() override;

private:
    void SetUpMarkers();
    void ShowStartLocation();
    void ShowInfo(std::string text);
    Ref<Dudu::MotionManager> Motions();

    Vector2 panelOriginPosition;
    Vector2 compassOriginPosition;

    LUM_TYPE(MazeNavigationMapMenu)
};

/// The HUD's map button, which slides away while the map is up.
class MazeNavigationMapButton : public Dudu::DefaultButton, public Dudu::IPauseable {
public:
    /// Enough to take the button off the screen from its place above the story's bar.
    static constexpr float SlideDistance = 420;

    Ref<RectTransform> contentTransform;
    bool isLocked = false;
    bool isAnimatedIn = false;

    void AnimateIn(float startDelay, Action<> onComplete = {});
    void PlayAnimateOut(float startDelay, Action<> onComplete = {});
    void SetAnimatedIn();
    void SetAnimatedOut();
    void ResetToStart() { isLocked = false; }
    void PlayShake();
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;

private:
    Vector2 m_Origin;

    LUM_TYPE(MazeNavigationMapButton)
};

/// The ring that empties while the map cannot be opened again. Each slide runs once, and none
/// once the ring is locked at the end of a run.
class MazeNavigationMapTimer : public BrinkwellCooldownRing {
public:
    bool isAnimatedIn = false;
    bool isLocked = false;

    void PlayAnimateOut(float startDelay, Action<> onComplete = {}) {
        AnimateOut(startDelay, std::move(onComplete));
    }
    void ResetToStart() override;

protected:
    bool BeginSlide(bool in) override;
    void OnPlaced(bool in) override { isAnimatedIn = in; }

    LUM_TYPE(MazeNavigationMapTimer)
};

/// The level maps, by level.
struct NavigationLevelMapTemplateItem {
    int levelId = 0;
    Ref<Template> Template;

    LUM_RECORD(NavigationLevelMapTemplateItem)
};

/// A statue's template, in the maze or on the map.
struct MonumentStatueTemplateItem {
    MonumentStatueType statuType = MonumentStatueType::UNKNOWN;
    Ref<Template> Template;

    LUM_RECORD(MonumentStatueTemplateItem)
};

/// The maze's templates that code picks by a key. A key without an item is a fault of the scene,
/// and throws.
class MazeNavigationTemplateManager : public Behaviour,
                                      public Dudu::SceneLookup<MazeNavigationTemplateManager> {
public:
    std::vector<NavigationLevelMapTemplateItem> navigationLevelMapTemplates;
    std::vector<MonumentStatueTemplateItem> sceneMonumentStatueTemplates;
    std::vector<MonumentStatueTemplateItem> mapLandmarkSymbolTemplates;
    std::vector<MonumentStatueTemplateItem> mapLegendSymbolTemplates;

    Ref<Template> GetNavigationLevelMapTemplate(int levelId) const;
    Ref<Template> GetSceneMonumentStatueTemplate(MonumentStatueType statue) const;
    Ref<Template> GetMapLandmarkSymbolTemplate(MonumentStatueType statue) const;
    Ref<Template> GetMapLegendSymbolTemplate(MonumentStatueType statue) const;

    LUM_TYPE(MazeNavigationTemplateManager)
};

/// The monuments' colours, as materials in the maze and as tints on the map.
struct MonumentBaseColorMaterialItem {
    MonumentColorType colorType = MonumentColorType::UNKNOWN;
    Ref<Material> material;

    LUM_RECORD(MonumentBaseColorMaterialItem)
};

struct MonumentStatueColorMaterialItem {
    MonumentColorType colorType = MonumentColorType::UNKNOWN;
    MonumentStatueType statueType = MonumentStatueType::UNKNOWN;
    Ref<Material> material;

    LUM_RECORD(MonumentStatueColorMaterialItem)
};

struct MapSymbolColorItem {
    MonumentColorType colorType = MonumentColorType::UNKNOWN;
    Color color;

    LUM_RECORD(MapSymbolColorItem)
};

/// The maze's materials and colours that code picks by a key; a missing one throws.
class MazeNavigationResourceManager : public Behaviour,
                                      public Dudu::SceneLookup<MazeNavigationResourceManager> {
public:
    std::vector<MonumentBaseColorMaterialItem> monumentBaseMaterialItems;
    std::vector<MonumentStatueColorMaterialItem> monumentStatueMaterialItems;
    std::vector<MapSymbolColorItem> mapSymbolColorItems;

    Ref<Material> GetMonumentBaseMaterial(MonumentColorType color) const;
    Ref<Material> GetMonumentStateMaterial(MonumentStatueType statue,
                                           MonumentColorType color) const;
    Color GetMapSymbolColor(MonumentColorType color) const;

    LUM_TYPE(MazeNavigationResourceManager)
};

}
