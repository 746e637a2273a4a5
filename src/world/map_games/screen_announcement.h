#pragma once

#include "world/props/small_props.h"

namespace Engine {
class SizeFitter;
class Text;
}

namespace World {

/// Where on the screen a text goes, in fractions of its width and height.
struct ScreenAnnouncementInfo {
    Vector2 ScreenPosition;
    std::string Text;

    LUM_RECORD(ScreenAnnouncementInfo)
};

/// A panel of text placed anywhere on the screen, as a map game's host speaks.
class MapGame_ScreenAnnouncement : public Behaviour, public IScreenAnnouncement {
public:
    void Show(const ScreenAnnouncementInfo& info);
    void Show(const std::string& text, Vector2 screenPosition);
    void Show(Vector2 screenPosition);
    void Hide() override;
    void ShowAt(Vector2 screenPosition) override { Show(screenPosition); }

private:
    void Place();
    /// The panel takes the size of its new text once the frame has been laid out.
    Routine Relayout();

    Vector2 m_ScreenPos;
    Ref<Text> m_UIText;
    Ref<SceneObject> m_RootRectTransform;
    /// Optional.
    Ref<SizeFitter> m_ContentSizeFitter;

    LUM_TYPE(MapGame_ScreenAnnouncement)
};

}
