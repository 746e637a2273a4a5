/*
 * Supplies the loading screen with progress and size, either by following an engine load or from a
 * value set by hand. A load can be handed over at once or promised: the first request for progress
 * or for the handle calls the promise and keeps its result, while asking for the size never starts
 * anything.
 */
#include "ui/loading/progress_containers.h"

namespace Ui {

IProgresssContainer::IProgresssContainer(Ref<Sprite> sprite, std::string title,
                                         std::string displayText,
                                         LoadingImageDisplayOptions options)
    : TitleText(std::move(title)), DisplaySprite(sprite), DisplayText(std::move(displayText)),
      ImageOptions(options) {}

AddressableProgressContainer::AddressableProgressContainer(
    Operation a_Handle, std::string_view a_AssetKey, Ref<Sprite> a_DisplaySprite,
    std::string a_TitleText, bool, bool a_ShowDownloadText,
    LoadingImageDisplayOptions a_ImageOptions, std::string a_DisplayText)
    : IProgresssContainer(a_DisplaySprite, std::move(a_TitleText), std::move(a_DisplayText),
                          a_ImageOptions),
      m_Handle(std::move(a_Handle)) {
    ShowDownloadText = a_ShowDownloadText;
    // What is in the catalogue came with the game, and leaves nothing to download.
    if (Assets::Exists<Asset>(a_AssetKey))
        m_Size = 0;
}

float AddressableProgressContainer::GetProgress() {
    const Operation& handle = GetInternalHandle();
    if (handle.IsValid() && handle.IsDone())
        return 1;
    // Stretches completion between 0.835 and 0.911 over the whole bar and clamps the rest: 0.5
    // gives 0, and 0.873 gives 0.038 / 0.076, which is 0.5.
    return Math::Clamp01((handle.GetFraction() - STARTING_DOWNLOAD_PERCENT) /
                         (ENDING_DOWNLOAD_PERCENT - STARTING_DOWNLOAD_PERCENT));
}

// Without a positive size from the handle, the answer is 0 for an asset in the catalogue and
// otherwise the negative UnknownSize.
int64_t AddressableProgressContainer::GetSize() const {
    return m_Handle.GetSize() > 0 ? m_Handle.GetSize() : m_Size;
}

const Operation& AddressableProgressContainer::GetInternalHandle() {
    if (!m_Handle.IsValid() && HandlePromise) {
        // The promise is emptied before it is called, so a handle that is not valid is logged once
        // and not asked for again at the next poll.
        m_Handle = std::exchange(HandlePromise, nullptr)();
        if (!m_Handle.IsValid())
            Log::Error("[Loading Screen Mnagaer] You lied! We didn't get the handle.");
    }
    return m_Handle;
}

CustomHandledProgressContainer::CustomHandledProgressContainer(
    Ref<Sprite> a_DisplaySprite, std::string a_TitleText, bool, std::string a_DisplayText,
    LoadingImageDisplayOptions a_ImageOptions, Action<>)
    : IProgresssContainer(a_DisplaySprite, std::move(a_TitleText), std::move(a_DisplayText),
                          a_ImageOptions) {}

}
