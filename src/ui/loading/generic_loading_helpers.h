#pragma once

#include "ui/loading/loading_screen_manager.h"

namespace Ui {

using SceneProgress = std::shared_ptr<AddressableProgressContainer>;

/// Replaces the open scenes with another behind the loading screen. A failure or a cancellation is
/// told in a dialog, and the completion runs with false once that has been answered. A replacement
/// callback takes the place of both dialog and completion when the player cancels.
///
/// The caller's scene is gone when a load succeeds: the owner of a completion must outlive it.
class GenericLoadingHelpers {
public:
    static constexpr const char* DownloadTextFormat =
        "Downloading ({0:0.#} {1}/sec) {2:0.#} {3} / {4:0.#} {5}";

    /// Starts the loading screen, and ends it before the completion.
    static void TryLoadScene_AutoLoadingScreen(
        const std::string& a_SceneName, Ref<Sprite> a_LoadingSprite = {},
        const std::string& a_TitleText = {}, bool a_ShowCancelButton = false,
        Action<bool> a_OnComplete = {}, LoadingImageDisplayOptions a_ImageOptions = {},
        Action<> a_OnCancelReplacementCallback = {}, bool a_TryReplaceLoadingScreen = false);

    /// Starts the loading screen; the completion ends it with the container that it is given.
    static void TryLoadScene_ManualLoadingScreenEnd(
        const std::string& a_SceneName, Ref<Sprite> a_LoadingSprite, const std::string& a_TitleText,
        bool a_ShowCancelButton, Action<bool, SceneProgress> a_OnComplete,
        LoadingImageDisplayOptions a_ImageOptions = {}, Action<> a_OnCancelReplacementCallback = {},
        bool a_TryReplaceLoadingScreen = false);

    /// Under a loading screen that already shows the container; sprite and flag are not used.
    static void TryLoadScene_ManualLoadingScreen(const std::string& a_SceneName,
                                                 Ref<Sprite> a_LoadingSprite,
                                                 bool a_ShowCancelButton,
                                                 SceneProgress a_LoadingScreenHandle,
                                                 Action<bool> a_OnComplete,
                                                 Action<> a_OnCancelReplacementCallback = {});

    /// A container for a scene whose load has not begun.
    static SceneProgress MakeSceneContainer(const std::string& sceneName, Ref<Sprite> sprite,
                                            const std::string& title,
                                            LoadingImageDisplayOptions options = {});
};

}
