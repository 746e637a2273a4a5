#pragma once

#include "hub/progress/trophies/trophy.h"

namespace Engine {
class Animator;
class Image;
class Text;
}
namespace Backend {
struct HttpServerResponse;
}

namespace Hub {

/// One trophy, and how near a player is to it.
class Play_PlayerProfile_Trophy : public Behaviour {
public:
    void Initialize(const Trophy& a_Trophy, int a_Progress, bool isLocalPlayer);
    const Trophy& GetTrophy() const { return m_Trophy; }
    /// Never above the requirement.
    int GetProgress() const { return m_Progress; }
    void SetProgress(int progress);

private:
    Ref<Text> m_TrophyName, m_Brand, m_Description, m_ProgressText;
    Ref<Text> m_XPRewardText, m_TokenRewardText;
    Ref<Image> m_ImageLocked, m_ImageUnlocked, m_ProgressBarFill;
    Ref<SceneObject> m_ProgressBar;

    Trophy m_Trophy;
    int m_Progress = 0;

    LUM_TYPE(Play_PlayerProfile_Trophy)
};

/// The profile's tab of trophies. It also presents, one by one, those earned since it was last
/// open.
class Play_PlayerProfile_TrophiesScreen : public Behaviour {
public:
    static void StaticInitialize();
    static void ClearOutTrophies();
    /// The share of trophies earned, in whole percent: one earned is never shown as none.
    static int PercentEarned(int earned, int active);

    void PopulateList(const std::string& a_PlayerName);
    void ShowTrophyPopup();
    void OnPopupPressed();

private:
    void OnMedalsLoaded(const HttpServerResponse& response);
    void Fill(const std::function<int(const Trophy&)>& progressOf);
    void ShowTotals(int earned);

    Ref<Text> m_TrophyProgress, m_TrophyPercentage;
    Ref<Image> m_TrophyProgressBar;
    Ref<SceneObject> m_TrophyParent;
    Ref<Play_PlayerProfile_Trophy> m_TrophyTemplate;
    Ref<SceneObject> m_TrophyPopup;
    Ref<Animator> m_TrophyPopupAnimator;
    Ref<Text> m_TrophyPopupText;
    Ref<Image> m_TrophyPopupImage;

    std::vector<Ref<Play_PlayerProfile_Trophy>> m_Trophies;
    std::string m_PlayerName;

    LUM_TYPE(Play_PlayerProfile_TrophiesScreen)
};

}
