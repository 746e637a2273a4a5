/*
 * Prepares the account side at start-up and then takes the game from its first scene to the start
 * scene. Initialise is hooked to the stage before the first scene and passes the server settings
 * to LoginManager, which sets the remote download URL. Later OnCreate fills in that URL only if it
 * is still empty, and LoadLevel starts a routine that awaits the catalogue before it loads the
 * scene.
 */
#include "backend/login/initializer.h"

#include "backend/login/login_manager.h"
#include "backend/server/ombrin_server_settings.h"
#include "core/addressable_asset_api.h"
#include "core/events/static_component_events.h"
#include "engine/base/format.h"
#include "engine/content/content_folder.h"

LUM_START_UP(BeforeFirstScene, &Backend::Initializer::Initialise)
LUM_DESCRIBE(Backend::AddressableBundlesInit, Engine::Behaviour, Fields(StartScene),
             Methods(LoadLevel))

namespace Backend {
namespace {

void LogFinished(std::string_view step, std::string_view subject, const Operation& operation,
                 std::string_view result) {
    Log::Info("{} finished, got [{} | {} | {} | {} | {} | {}].", step, subject,
              operation.HasSucceeded() ? "Succeeded" : "Failed", result, operation.GetError(),
              Format::Bool(operation.IsDone()), Format::Bool(operation.IsValid()));
}

}

void Initializer::Initialise() {
    // The flag is set before anything can throw, so a second call returns at once even when the
    // first one failed.
    if (std::exchange(m_haveInitialised, true))
        return;
    const Ref<OmbrinServerSettings> settings = OmbrinServerSettings::Instance();
    OnLaunching.RaiseGuarded();
    if (!settings)
        throw std::runtime_error("Cannot find 'Project Ombrin Server Settings' in Resources");
    LoginManager::Initialise(settings);
}

void AddressableBundlesInit::OnCreate() {
    if (AddressableAssetAPI::GetRemoteDownloadURL().empty())
        AddressableAssetAPI::SetRemoteDownloadURL(ContentFolder::Root());
}

/// A game closed before its first scene, while the version check was out, has nothing to host the
/// load any more, and nobody to show the scene to.
void AddressableBundlesInit::LoadLevel() {
    if (const Ref<StaticComponentEvents> host = StaticComponentEvents::Instance())
        host->StartRoutine(LoadLevelRoutine(StartScene));
}

// The name is taken by value because the routine goes on after LoadLevel has returned, and must
// not lean on a field of the component while scenes change.
Routine AddressableBundlesInit::LoadLevelRoutine(std::string startScene) {
    const Load<SceneFile> catalogue = Assets::LoadLater<SceneFile>(startScene);
    co_await catalogue;
    LogFinished("InitializeAsync", "catalogue", catalogue, ContentFolder::Root().string());

    const SceneLoad scene = Scenes::Load(startScene);
    co_await scene;
    LogFinished("LoadScene", startScene, scene,
                scene.GetResult() ? scene.GetResult()->GetName() : "");
}

}
