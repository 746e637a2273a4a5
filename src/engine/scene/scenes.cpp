/*
 * Opens, closes and keeps track of scenes. Load and Unload only queue a request in Waiting;
 * ApplyRequests carries it out and moves it to Applied, and CompleteRequests then tells whoever
 * asked how it went. LoadNow goes straight to Open instead. The kept scene stands outside the list
 * of loaded ones, so its objects outlast a single load. References to scenes turn false once the
 * scene is destroyed, which is how the active scene and the open files are found to be out of
 * date.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/scene_priority.h"

#include "engine/content/assets.h"
#include "engine/content/holding.h"
#include "engine/content/template.h"
#include "engine/object/describe.h"
#include "engine/runtime/time.h"
#include "engine/scene/cloner.h"
#include "engine/scene/lifecycle.h"

LUM_DESCRIBE(Engine::Scene, Engine::Object, Watched(m_Name))
LUM_DESCRIBE_ENUM(Engine::SceneMode, Single, Additive)

namespace Engine {
namespace {

// The progress shown by a load that is held back.
constexpr float HeldFraction = 0.9f;

/// A load, or an unload when it has no name.
struct Request {
    SceneLoad operation;
    std::string name;
    SceneMode mode = SceneMode::Single;
    // The scene to unload, or the one a load has opened.
    Ref<Scene> scene;
    // Empty for a success; CompleteRequests decides by it.
    std::string error;
    int priority = 0;
};

// In the order they were opened. Close falls back on the first, and Find prefers the last.
std::vector<Ref<Scene>> Loaded;
Ref<Scene> Active;
Ref<Scene> Kept;
std::vector<Request> Waiting;
std::vector<Request> Applied;
/// The file of each loaded scene, which holds what its tree refers to.
std::vector<std::pair<Ref<Scene>, Ref<SceneFile>>> OpenFiles;

/// Lets go of what the files of the loaded scenes no longer hold.
void LetUnusedContentGo() {
    // A file whose scene has been destroyed no longer counts as open, so this has to run after the
    // closing.
    std::erase_if(OpenFiles, [](const auto& file) { return !file.first; });
    std::vector<Ref<Asset>> open;
    for (const auto& [scene, file] : OpenFiles)
        open.push_back(file);
    Detail::LetUnusedContentGo(open);
}

}

Scene::Scene(std::string name, int buildIndex)
    : m_Name(std::move(name)), m_BuildIndex(buildIndex),
      m_Holder(&SceneObject::CreateDormant(m_Name, nullptr)) {
    m_Holder->m_Scene = this;
    // A holder has no parent to take its active state from, so it is set by hand.
    m_Holder->m_IsActive = true;
}

void Scene::FinishDestruction() {
    DestroyNow(m_Holder);
    Bury();
}

void SceneLoad::SetHeld(bool held) const {
    // ApplyRequests reads the flag each time it runs, so a held load goes ahead at the first run
    // after it is let go. An empty SceneLoad has no state to set.
    if (m_State)
        m_State->isHeld = held;
}

SceneLoad Scenes::Load(std::string_view name, SceneMode mode) {
    SceneLoad load(Operation::Begin());
    // An empty name in Waiting would stand for an unload, so this load goes to Applied as failed
    // already.
    if (name.empty())
        Applied.push_back({.operation = load, .error = "A scene was asked for without a name."});
    else
        Waiting.push_back({load, std::string(name), mode});
    return load;
}

// Load puts its request at the back of Waiting, which is where the priority is then set.
SceneLoad LoadSceneWithPriority(std::string_view name, SceneMode mode, int priority) {
    SceneLoad load = Scenes::Load(name, mode);
    // A load without a name has failed already and waits for nothing.
    if (!name.empty())
        Waiting.back().priority = priority;
    return load;
}

void Scenes::StartAfresh() {
    // The list is emptied before the first failure is told, so a load asked for in answer to one
    // is not called off with the rest. The kept scene stays.
    for (const Request& request : std::exchange(Waiting, {}))
        request.operation.Fail(request.name.empty()
                                   ? "The unload was called off."
                                   : fmt::format("The load of '{}' was called off.", request.name));
    while (!Loaded.empty())
        Close(Loaded.back());
    LetUnusedContentGo();
}

Ref<Scene> Scenes::LoadNow(std::string_view name, SceneMode mode) {
    Ref<Scene> scene;
    Guarded([&] { scene = Open(name, mode); });
    return scene;
}

Operation Scenes::Unload(Ref<Scene> scene) {
    // A missing scene is not refused here; the operation fails when the request is applied.
    return Waiting.emplace_back(Request{.operation = SceneLoad(Operation::Begin()), .scene = scene})
        .operation;
}

bool Scenes::Exists(std::string_view name) {
    return Assets::Exists<SceneFile>(name);
}

std::vector<std::string> Scenes::GetAllNames() {
    std::vector<std::string> names;
    // The list gives addresses, so each file is loaded to learn its name.
    for (const std::string& address : Assets::List<SceneFile>(""))
        names.push_back(Assets::Load<SceneFile>(address)->GetName());
    return names;
}

bool Scenes::IsLoading() {
    // A request that has been applied still counts until CompleteRequests has told its outcome.
    return !Waiting.empty() || !Applied.empty();
}

Ref<Scene> Scenes::GetActive() {
    // True at the very start and also after the active scene was destroyed with no other left. The
    // nameless scene made here gives objects without a parent somewhere to go, and Close announces
    // no unloading for it.
    if (!Active)
        Active = Loaded.emplace_back(new Scene("", -1));
    return Active;
}

void Scenes::SetActive(Ref<Scene> scene) {
    if (std::ranges::find(Loaded, scene) == Loaded.end())
        throw std::logic_error("Only a loaded scene can be the active one.");
    // The exchange happens before the event is raised, so listeners already find the new scene
    // active.
    if (scene != Active)
        OnActiveChanged.RaiseGuarded(std::exchange(Active, scene), scene);
}

// The file is looked up first, so what is compared is its own name and not the text passed in.
// Going backwards gives the latest of several copies.
Ref<Scene> Scenes::Find(std::string_view name) {
    const Ref<SceneFile> file = Assets::TryLoad<SceneFile>(name);
    for (auto scene = Loaded.rbegin(); file && scene != Loaded.rend(); ++scene) {
        if ((*scene)->GetName() == file->GetName())
            return *scene;
    }
    return {};
}

std::vector<Ref<Scene>> Scenes::GetLoaded() {
    return Loaded;
}

std::vector<Ref<Scene>> Scenes::GetLoadedAndKept() {
    std::vector<Ref<Scene>> scenes = Loaded;
    scenes.push_back(GetKept());
    return scenes;
}

Ref<Scene> Scenes::GetKept() {
    if (!Kept)
        Kept = new Scene("Kept", -1);
    return Kept;
}

void Scenes::Keep(Ref<SceneObject> object) {
    // Takes the root, so the whole tree the object belongs to is kept.
    MoveTo(object->GetRoot(), GetKept());
}

void Scenes::MoveTo(Ref<SceneObject> object, Ref<Scene> scene) {
    if (!object->GetScene())
        throw std::logic_error(fmt::format("'{}' is part of a template.", object->GetName()));
    // The object becomes a root of the scene. One that was a root already has its world pose as
    // its local pose and needs nothing worked out again.
    object->MoveUnder(scene->GetHolder(), bool(object->GetParent()));
}

Ref<Scene> Scenes::Open(std::string_view name, SceneMode mode) {
    const Ref<SceneFile> file = Assets::TryLoad<SceneFile>(name);
    // Thrown before anything is closed, so a wrong name costs no loaded scene.
    if (!file)
        throw std::runtime_error(fmt::format("There is no scene '{}'.", name));
    const SceneObject& original = file->GetHolder();
    const std::vector<std::string> addresses = Assets::List<SceneFile>("");
    const int index = int(std::ranges::find(addresses, file->GetAddress()) - addresses.begin());

    // Read before the closing, for the event below. By then a single load has destroyed that
    // scene, and the reference is false.
    const Ref<Scene> oldActive = GetActive();
    if (mode == SceneMode::Single) {
        // What their last hooks make goes with them.
        while (!Loaded.empty())
            Close(Loaded.back());
        Time::s_SceneLoadTime = Time::Now();
    }
    OnOpening.RaiseGuarded(file->GetName(), mode);
    // Listed, and made active for a single load, before the cloning, so that an object created
    // without a parent from then on lands in the new scene.
    const Ref<Scene> scene = Loaded.emplace_back(new Scene(file->GetName(), index));
    OpenFiles.emplace_back(scene, file);
    if (mode == SceneMode::Single)
        Active = scene;
    Cloner::CloneChildren(original, scene->GetHolder());
    if (mode == SceneMode::Single)
        OnActiveChanged.RaiseGuarded(oldActive, scene);
    OnLoaded.RaiseGuarded(scene, mode);
    // What only the scenes it took the place of used goes now that its own is held.
    if (mode == SceneMode::Single)
        LetUnusedContentGo();
    return scene;
}

void Scenes::Close(Ref<Scene> scene) {
    // Copied while the scene is still there, as the event comes after its end.
    const std::string name = scene->GetName();
    DestroyNow(scene);
    std::erase(Loaded, scene);
    // Destroying the active scene leaves Active false, and the first loaded scene takes its place.
    // The callers raise OnActiveChanged, since only they know which change to tell of.
    if (!Active && !Loaded.empty())
        Active = Loaded.front();
    if (!name.empty())
        OnUnloaded.RaiseGuarded(name);
}

void Scenes::ApplyRequests() {
    // Priorities 0, 5, 0 become 5 and then the two zeros in the order asked. Unloads have priority
    // 0 and take their place among the loads.
    std::ranges::stable_sort(Waiting, std::ranges::greater(), &Request::priority);
    std::vector<Request> held;
    // Requests made while these are carried out land in a fresh list and wait for the next run.
    for (Request& request : std::exchange(Waiting, {})) {
        // Whoever asked for it has called it off by failing it.
        if (request.operation.IsDone())
            continue;
        if (request.operation.m_State->isHeld) {
            request.operation.SetProgress(HeldFraction);
            held.push_back(std::move(request));
            continue;
        }
        try {
            // An unload needs a scene that still exists and a second loaded one to remain.
            if (!request.name.empty()) {
                request.scene = Open(request.name, request.mode);
            } else if (!request.scene || Loaded.size() < 2) {
                request.error = "The scene is not loaded, or it is the only one.";
            } else {
                const Ref<Scene> oldActive = Active;
                Close(request.scene);
                if (Active != oldActive)
                    OnActiveChanged.RaiseGuarded(oldActive, Active);
                LetUnusedContentGo();
            }
        } catch (const std::exception& error) {
            // The failure is kept with its request, and the others still get their turn.
            request.error = error.what();
            Log::Error(request.error);
        }
        Applied.push_back(std::move(request));
    }
    // Held requests go in front of those that came in meanwhile, so the stable sort of the next
    // run keeps them first among equals.
    Waiting.insert(Waiting.begin(), held.begin(), held.end());
}

void Scenes::CompleteRequests() {
    // Emptied first, so that requests added by those who hear of an outcome do not disturb the
    // loop.
    for (const Request& request : std::exchange(Applied, {})) {
        if (request.error.empty())
            request.operation.Succeed({request.scene});
        else
            request.operation.Fail(request.error);
    }
}

void Scenes::DestroyEverything() {
    while (!Loaded.empty())
        Close(Loaded.back());
    // The kept scene goes last, after every loaded one has been closed.
    DestroyNow(Kept);
}

}
