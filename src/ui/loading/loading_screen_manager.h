#pragma once

#include "ui/loading/progress_containers.h"

namespace Ui {

class LoadingScreen;

/// Shows the one loading screen, which survives scene loads, until its owner ends it with the
/// container that is active.
class LoadingScreenManager : public Tracked {
public:
    using Container = std::shared_ptr<IProgresssContainer>;

    static constexpr std::string_view LOADING_TEMPLATE = "Loading Screen";

    static Ref<LoadingScreenManager> Instance();

    /// None while there is no loading screen.
    const Container& GetActiveProgressContainer() const { return m_ActiveProgressContainer; }

    /// Refused while a screen is active. The first screen appears a frame later.
    void StartLoadingScreen(Container a_ProgressContainer, Action<> a_OnComplete = {});
    /// Swaps what the screen shows, or starts one.
    void ReplaceLoadingScreen(Container a_NewProgressContainer, Action<> a_OnComplete = {});
    void EndLoadingScreen(const Container& a_ProgressContainer);

private:
    void OnTemplateLoaded(Ref<Template> loaded, const Action<>& onComplete);
    void Create(const Action<>& onComplete);
    void Swap(const Container& container, const Action<>& onComplete);
    void Unload();

    Container m_ActiveProgressContainer;
    /// Work that waits for the screen's object.
    Event<> m_OnLoadingSceneLoad_Compeleted;
    bool m_LoadingSceneLoadComplete = false;
    Ref<LoadingScreen> m_ActiveLoadingScreen;
    Ref<Template> m_LoadingScreenTemplate;
};

}
