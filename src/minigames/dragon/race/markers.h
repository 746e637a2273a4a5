#pragma once

#include "minigames/dragon/race/game_data.h"

namespace DragonRacing {

class Player;

/// A rival's marker at the edge of the screen: portrait, place and an arrow.
class DragonRacingPlayerScreenLocationItem : public Behaviour {
public:
    enum class FacingDirection { LEFT = 0, RIGHT = 1 };

    Ref<Player> player;
    Ref<Text> positionTextField;
    Ref<SceneObject> profileContainerTransform;
    Ref<RectTransform> arrowTransform;
    bool isVisible = true;

    void SetCharacterType(DragonCharacterType type);
    void SetPositionNum(int value);
    void SetArrowDirection(FacingDirection direction);
    void SetIsVisible(bool value);

    LUM_TYPE(DragonRacingPlayerScreenLocationItem)
};

/// Shows where the nearest rival off screen is: ahead while the player trails, behind while it
/// leads.
class DragonRacingPlayerScreenLocation : public Behaviour {
public:
    /// Markers keep this far from the top and bottom of the screen, and pinned this far in from
    /// its side.
    static constexpr float EdgeMargin = 200;
    static constexpr float SideInset = 70;

    Ref<Template> ItemTemplate;
    /// Its origin is the canvas's top left corner.
    Ref<SceneObject> containerTransform;
    std::vector<Ref<DragonRacingPlayerScreenLocationItem>> currentItems;
    Ref<Player> localPlayer;

    void SetData(Ref<Player> local, const std::vector<Ref<Player>>& players);
    void ResetToStart();
    /// Places every marker for canvas positions, inside the screen's safe area, and shows the one
    /// chosen.
    void Invalidate(Vector2 canvasSize,
                    const std::function<Vector2(const Player&)>& canvasPositionOf);

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<Canvas> m_Canvas;
    Ref<Camera> m_MainCamera;

    LUM_TYPE(DragonRacingPlayerScreenLocation)
};

/// "You!", over the player's dragon at the start of a race.
class DragonRacingYouLabel : public Behaviour {
public:
    Ref<SceneObject> target;
    Vector3 positionOffset{0, 90, 0};
    Ref<SceneObject> labelObject;
    Ref<CanvasGroup> labelCanvasGroup;

    void AnimateOutLabel(float startDelay);

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<Canvas> m_Canvas;
    Ref<Camera> m_MainCamera;

    LUM_TYPE(DragonRacingYouLabel)
};

}
