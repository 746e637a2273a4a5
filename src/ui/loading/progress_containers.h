#pragma once

#include "engine/engine.h"

namespace Engine {
class Sprite;
}

namespace Ui {

enum class LoadingImageDisplayFrame { None, Circle };

struct LoadingImageDisplayOptions {
    LoadingImageDisplayFrame Frame = LoadingImageDisplayFrame::None;
};

/// What the loading screen shows. Callers and the manager share it by `shared_ptr`.
class IProgresssContainer {
public:
    static constexpr int64_t UnknownSize = std::numeric_limits<int64_t>::min();

    virtual ~IProgresssContainer() = default;

    /// From 0 to 1.
    virtual float GetProgress() = 0;
    virtual bool IsForDownload() const = 0;
    /// The bytes to download.
    virtual int64_t GetSize() const = 0;

    std::string TitleText;
    Ref<Sprite> DisplaySprite;
    /// A composite format: {0} to {5} are the speed, the amount so far and the size, each followed
    /// by its unit. While it is empty the screen shows its dots.
    std::string DisplayText;
    bool ShowDownloadText = false;
    /// Only this shows the button: the constructors ignore their flag.
    bool ShowCancelButton = false;
    Event<> OnCancel;
    LoadingImageDisplayOptions ImageOptions;

protected:
    IProgresssContainer(Ref<Sprite> sprite, std::string title, std::string displayText,
                        LoadingImageDisplayOptions options);
};

/// Follows the load of a scene or an asset. Pass `Operation()` for one that has not begun.
class AddressableProgressContainer : public IProgresssContainer {
public:
    /// The part of a load's completion that covers the download.
    static constexpr float STARTING_DOWNLOAD_PERCENT = 0.835f;
    static constexpr float ENDING_DOWNLOAD_PERCENT = 0.911f;

    AddressableProgressContainer(Operation a_Handle, std::string_view a_AssetKey,
                                 Ref<Sprite> a_DisplaySprite, std::string a_TitleText,
                                 bool a_ShowCancelButton, bool a_ShowDownloadText,
                                 LoadingImageDisplayOptions a_ImageOptions,
                                 std::string a_DisplayText);

    /// 0 until there is a load to follow.
    float GetProgress() override;
    bool IsForDownload() const override { return true; }
    int64_t GetSize() const override;
    const Operation& GetInternalHandle();

    /// Asked once, when the load is first needed and there is none yet.
    std::function<Operation()> HandlePromise;

private:
    Operation m_Handle;
    int64_t m_Size = UnknownSize;
};

/// For work that is no load, such as logging in. Its bar is always full.
class CustomHandledProgressContainer : public IProgresssContainer {
public:
    CustomHandledProgressContainer(Ref<Sprite> a_DisplaySprite, std::string a_TitleText,
                                   bool a_ShowCancelButton, std::string a_DisplayText,
                                   LoadingImageDisplayOptions a_ImageOptions = {},
                                   Action<> a_OnCancel = {});

    float GetProgress() override { return m_Progress; }
    void SetProgress(float progress) { m_Progress = progress; }
    bool IsForDownload() const override { return false; }
    int64_t GetSize() const override { return UnknownSize; }

private:
    float m_Progress = 0;
};

}
