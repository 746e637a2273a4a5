#pragma once

#include "hub/progress/trophies/trophy.h"

#include <deque>

namespace Engine {
class Canvas;
class CanvasGroup;
struct ShownGraphic;
class Image;
class Text;
}

namespace Hub {

class SoundDefinition;

/// The banner that shows each earned trophy in turn. Trophies that are earned where there is no
/// banner wait for the next one. The banner takes a place of its own at the screen's edge, where no
/// words or buttons of another screen stand, even dimmed under a popup's veil: the top middle, the
/// bottom middle, or else one of the corners. It never lies over what the player reads or plays:
/// while a game is played, or with every place taken, the trophy waits unseen, and its few seconds
/// start once a place comes free. A banner that something comes under moves to another place, or
/// hides, its time standing still, until one is free. Nothing drawn over it may hide it: under a
/// dialog's veil or a flash, which would dim it at every place, it waits unseen until they are
/// gone.
class Play_TrophyOverlay : public Behaviour {
public:
    static void Initialise();
    static void AddTrophyToQueue(const Trophy& trophy) { m_TrophyQueue.push_back(trophy); }

    void OnTrophyEarned(const Trophy& trophy);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    Routine Fade();
    void Fill(const Trophy& trophy);
    /// Puts the banner in the first free place among what the interface shows; false, and it is
    /// left where it was, when there is none.
    bool MoveToFreePlace(std::span<const ShownGraphic> interface);
    /// Whether no words or buttons of another screen stand where the banner is, and nothing drawn
    /// over it hides it there.
    bool IsFree(std::span<const ShownGraphic> interface) const;

    static inline std::deque<Trophy> m_TrophyQueue;

    /// Seconds, of which the last fades.
    float m_DisplayDuration = 7;
    /// Above the HUD.
    int m_SortingOrder = 3;
    /// Fades the banner.
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<SceneObject> m_Banner;
    Ref<Image> m_TrophyIcon;
    Ref<Text> m_TrophyText, m_TokenText, m_XPText;
    Ref<SoundDefinition> m_Sound;

    Ref<Canvas> m_Canvas;
    bool m_Displaying = false;
    /// The trophy being shown has no free place: its banner hides and its time stands still.
    bool m_Held = false;
    float m_CurrentDisplayDuration = 0;

    LUM_TYPE(Play_TrophyOverlay)
};

}
