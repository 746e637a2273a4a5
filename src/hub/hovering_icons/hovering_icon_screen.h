#pragma once

#include "engine/base/math/curve.h"
#include "engine/ui/pointer/pointer_event.h"
#include "floors.h"
#include "world/interaction/hovering_icon.h"

namespace Engine {
class Camera;
class Image;
}

namespace Hub {

class Play_HoveringIcon_UIScreen;

/// The button that floats over one prop. It is anchored at the bottom left of its layer.
class Play_HoveringIcon_UIScreen_Icon : public Behaviour, public PressHandler, public ClickHandler {
public:
    /// Whether the prop has its icon switched on.
    bool Enabled = true;

    void Initialize(Ref<World::HoveringIcon> a_Icon, Ref<Play_HoveringIcon_UIScreen> a_UIScreen,
                    bool a_altSprites);
    /// Its size where it has room for the whole of it, in its canvas's units.
    void SetWholeSize(Vector2 size);
    void SetNotification(bool a_Notification);
    bool IsVisible() const;
    /// Of its whole height, how large an icon stands with `headroom` pixels above its foot under a
    /// piece of the interface: whole where it fits with a pixel to spare, smaller where it does
    /// not, down to `SmallestFit` of it, and whole, to fade away, where less would fit.
    static float FitUnder(float headroom, float height);
    /// Of their whole sizes, how large two icons may both stand, their feet at `foot` and
    /// `otherFoot` and `whole` and `otherWhole` pixels large, with `GapBeside` of their size
    /// between them: whole where they stand that far apart, to the side or one above the other.
    static float FitBeside(Vector2 foot, Vector2 whole, Vector2 otherFoot, Vector2 otherWhole);

private:
    void OnStart() override { SetDrawn(IsVisible()); }
    void OnFrame() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    /// Follows its prop on the screen, as large as it stands whole or, where a piece of the
    /// interface over it leaves less room above its foot, as an icon over a portal's name below a
    /// row of buttons, smaller, down to `SmallestFit` of it, rather than fade under the piece.
    void FollowProp();
    /// Of its whole size, as large as it has room to stand with its foot there, `whole` pixels
    /// large: all of it where the room is too small for the smallest.
    float FindFit(Vector2 foot, Vector2 whole) const;
    /// Where its foot stands on the screen and how many pixels large it stands whole, as large as
    /// it will once it has popped in; none behind the camera.
    std::optional<Vector2> FindFoot(const Camera& camera, Vector2& whole) const;
    /// Of its whole size, as large as it may stand with its foot there among the other icons shown
    /// over the island from above, which stand closer together the further the island is: none
    /// where it gives way to a nearer one, from which even `SmallestBeside` of it would not stand
    /// clear.
    std::optional<float> FindFitBeside(const Camera& camera, Vector2 foot, Vector2 whole) const;
    void Pop();
    void SetDrawn(bool isDrawn);
    void ShowSprite(bool isPressed);
    bool TakesInput() const;

    Ref<Image> m_Image;
    /// The bubble behind the picture; optional.
    Ref<Image> m_Backing;
    Ref<SceneObject> m_Notification;
    float m_PopInEffectDuration = 1;
    /// The scale, over 0 to 1 of the duration.
    Curve m_PopInEffect = Curve::Linear(0, 0, 1, 1);

    Ref<World::HoveringIcon> m_Icon;
    Ref<Play_HoveringIcon_UIScreen> m_UIScreen;
    Vector2 m_WholeSize;
    bool m_isShowingAltSprites = false;
    bool m_ShowNotification = false;
    /// Seconds.
    float m_PopInProgress = 0;

    LUM_TYPE(Play_HoveringIcon_UIScreen_Icon)
};

/// The one layer on which an island's hovering icons are drawn.
class Play_HoveringIcon_UIScreen : public Behaviour, public World::IHoveringIconScreen {
public:
    // Both are cleared when the layer goes.

    /// The island is seen from above: the icons that are marked for that show, however far away.
    static inline bool InWorldMap = false;
    static inline bool HideAll = false;

    void AddIcon(Ref<World::HoveringIcon> a_Icon, float a_Scale) override;
    void ShowIcon(Ref<World::HoveringIcon> a_Icon) override;
    void HideIcon(Ref<World::HoveringIcon> a_Icon) override;
    void ChangeToAltIcon(Ref<World::HoveringIcon> a_Icon) override;
    void SetNotification(Ref<World::HoveringIcon> a_Icon, bool a_ShowNotification) override;

private:
    friend class Play_HoveringIcon_UIScreen_Icon;
    void OnDestroy() override { InWorldMap = HideAll = false; }
    Ref<Play_HoveringIcon_UIScreen_Icon> FindWidget(Ref<World::HoveringIcon> icon) const;

    Ref<Play_HoveringIcon_UIScreen_Icon> m_HoveringIconTemplate;
    std::map<Ref<World::HoveringIcon>, Ref<Play_HoveringIcon_UIScreen_Icon>> m_Icons;

    LUM_TYPE(Play_HoveringIcon_UIScreen)
};

}
