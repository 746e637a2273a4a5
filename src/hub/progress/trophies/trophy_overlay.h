#pragma once

#include "hub/progress/trophies/trophy.h"

#include <deque>

namespace Engine {
class Canvas;
class CanvasGroup;
class LayoutElement;
struct ShownGraphic;
class Image;
class Text;
}

namespace Ui {
struct ToastSurroundings;
}

namespace Hub {

class SoundDefinition;

/// The banner that shows each earned trophy in turn. Trophies that are earned where there is no
/// banner wait for the next one. The banner, a toast, takes a place of its own at the screen's
/// edge, where nothing stands that another screen must keep in sight (`Ui::IsMustSee`), even dimmed
/// under a popup's veil, nor the names and icons over the world: the top middle, the bottom middle,
/// or else one of the corners, its words narrowed where it fits no place at full width. It never
/// lies over what the player reads or plays: while a game is played, or with every place taken, the
/// trophy waits unseen, and its few seconds start once a place comes free. A banner that something
/// comes under moves to another place, or hides, its time standing still, until one is free.
/// Nothing drawn over it may hide it: under a dialog's veil or a flash, which would dim it at every
/// place, it waits unseen until they are gone. A banner that goes, with its screen, while its
/// trophy waits unseen, as under the veil of a change of scene, hands the trophy back to the front
/// of the queue with the seconds it had left, so that the next banner shows the rest of them.
class Play_TrophyOverlay : public Behaviour {
public:
    static void Initialise();
    static void AddTrophyToQueue(const Trophy& trophy) { m_TrophyQueue.push_back(trophy); }

    void OnTrophyEarned(const Trophy& trophy);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    Routine Fade();
    void Fill(const Trophy& trophy);
    /// Gives the trophy's words that width, or with `LayoutElement::Unset` the width they take.
    void SetWordsWidth(float width);
    /// Puts the banner in the first free place among what the screen shows, at its full width or
    /// else with its words narrowed; false, and it is left where it was, when there is none.
    bool MoveToFreePlace(const Ui::ToastSurroundings& around);

    static inline std::deque<Trophy> m_TrophyQueue;
    /// The seconds that the trophy at the front of the queue was shown for by a banner that went
    /// while it waited unseen.
    static inline float m_FrontShownFor = 0;
    /// Counts the logouts, so that a banner that goes after one hands no trophy to the next player.
    static inline int m_Logouts = 0;

    /// Seconds, of which the last fades.
    float m_DisplayDuration = 7;
    /// Above the HUD.
    int m_SortingOrder = 3;
    /// Fades the banner.
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<SceneObject> m_Banner;
    /// What sizes the trophy's words within the banner.
    Ref<LayoutElement> m_Words;
    Ref<Image> m_TrophyIcon;
    Ref<Text> m_TrophyText, m_TokenText, m_XPText;
    Ref<SoundDefinition> m_Sound;

    Ref<Canvas> m_Canvas;
    bool m_Displaying = false;
    /// The trophy being shown has no free place: its banner hides and its time stands still.
    bool m_Held = false;
    float m_CurrentDisplayDuration = 0;
    /// The trophy being shown, and the count of logouts when it came.
    std::optional<Trophy> m_Shown;
    int m_ShownSince = 0;

    LUM_TYPE(Play_TrophyOverlay)
};

}
