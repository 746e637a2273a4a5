/*
 * Declares the reading tab, which is pointed at one player at a time by Initialise and shows that
 * player's figures.
 */
#pragma once

#include "hub/profile/summer_reading_manager.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Text;
}

namespace Hub {

class Play_PlayerProfile_UIScreen;

/// The profile's tab with a player's reading figures.
class Play_PlayerProfile_SummerReading : public Behaviour {
public:
    void Initialise(const std::string& a_PlayerName);
    // Can be called again with newer details, but only after Initialise, as the text for missing
    // figures depends on the name.
    void LoadFromSRCUserDetails(const SummerReadingManager::Profile& details);

    void CheckInButton();
    void LeaderboardButton();
    void DownloadReadingReport();
    void VisitButton();
    void ReadAloudButton();

private:
    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<vyxEventUI_ScreenObject> m_CheckInUI, m_LeaderboardUI;
    Ref<Play_PlayerProfile_UIScreen> m_PlayerProfileScreen;
    Ref<SceneObject> m_ButtonArea;
    Ref<vyxEventBase> m_OpenNewsfeedEvent;
    Ref<Text> m_CurrentStreakText, m_HighestStreakText, m_TotalCheckInsText, m_BooksDonatedText;
    Ref<Text> m_CurrentlyReadingText;

    // Whose figures are on show; replies for any other name are dropped.
    std::string m_PlayerName;

    LUM_TYPE(Play_PlayerProfile_SummerReading)
};

}
