/*
 * Shows, moves and hides a panel of text at a place given in fractions of the screen. The Show
 * overloads switch the panel on, store the place and call Place; those that take a bare position
 * also start Relayout.
 */
#include "world/map_games/screen_announcement.h"

#include "engine/ui/layout/fitters.h"
#include "engine/ui/text/text.h"

LUM_DESCRIBE_RECORD(World::ScreenAnnouncementInfo, Fields(ScreenPosition, Text))
LUM_DESCRIBE(World::MapGame_ScreenAnnouncement, Engine::Behaviour,
             Fields(m_ScreenPos, m_UIText, m_RootRectTransform, m_ContentSizeFitter), Methods(Hide))

namespace World {

void MapGame_ScreenAnnouncement::Show(const ScreenAnnouncementInfo& info) {
    m_RootRectTransform->SetActive(true);
    m_ScreenPos = info.ScreenPosition;
    if (m_UIText)
        m_UIText->SetText(info.Text);
    Place();
}

void MapGame_ScreenAnnouncement::Show(const std::string& text, Vector2 screenPosition) {
    Show(ScreenAnnouncementInfo{screenPosition, text});
    StartRoutine(Relayout());
}

void MapGame_ScreenAnnouncement::Show(Vector2 screenPosition) {
    m_RootRectTransform->SetActive(true);
    m_ScreenPos = screenPosition;
    Place();
    StartRoutine(Relayout());
}

void MapGame_ScreenAnnouncement::Hide() {
    if (m_RootRectTransform)
        m_RootRectTransform->SetActive(false);
}

void MapGame_ScreenAnnouncement::Place() {
    const Vector2 size = Screen::GetSize();
    // Fractions become pixels: 0.5 and 0.5 on a 1920 by 1080 screen give 960 and 540. A later
    // change of screen size takes effect at the next Show.
    m_RootRectTransform->SetPosition({m_ScreenPos.x * size.x, m_ScreenPos.y * size.y, 0});
}

Routine MapGame_ScreenAnnouncement::Relayout() {
    co_await EndOfFrame();
    if (m_ContentSizeFitter) {
        // Switching the fitter off and on makes it fit the content again.
        m_ContentSizeFitter->SetEnabled(false);
        m_ContentSizeFitter->SetEnabled(true);
    }
}

}
