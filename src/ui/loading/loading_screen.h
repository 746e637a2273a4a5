#pragma once

#include "ui/loading/progress_containers.h"

namespace Engine {
class Image;
class Text;
}

namespace Ui {

/// Shows the manager's active container, each frame.
class LoadingScreen : public Behaviour {
public:
    enum class SizeType { B, KB, MB, GB };

    /// Whole bytes up to 100, and whole kilobytes above.
    static SizeType GetSizeType(double a_Bytes, int64_t& a_Conversion);

    void OnCancelButton_Clicked();

private:
    void OnCreate() override;
    void OnFrame() override;

    Routine AnimateDots();
    void ShowImage(const IProgresssContainer& container);
    std::string FormatDisplayText(IProgresssContainer& container) const;

    Ref<Sprite> m_DefaultLoadingSprite;
    Ref<SceneObject> m_DownloadInfoText;
    Ref<RectTransform> m_LoadingBar;
    Ref<RectTransform> m_LoadingBarParent;
    Ref<Text> m_DownloadDisplayText;
    Ref<SceneObject> m_DefaultDisplay;
    Ref<Text> m_DefaultLoadingDisplayDotsText;
    Ref<SceneObject> m_CancelButton;
    Ref<Text> m_TitleText;
    Ref<Image> m_NoFrameImage;
    Ref<SceneObject> m_CircleFrame;
    Ref<Image> m_CircleFrameImage;

    double m_DownloadStartTime = 0;

    LUM_TYPE(LoadingScreen)
};

/// A decoration of the loading screen, inactive unless the journey leads to one of its scenes.
class LoadingScreenData : public Behaviour {
public:
    void CheckToEnable(const std::string& a_SceneBeingLoaded);

private:
    std::vector<std::string> m_ScenesToBeEnabledFrom;

    LUM_TYPE(LoadingScreenData)
};

}
