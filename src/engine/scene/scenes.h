#pragma once

#include "engine/runtime/operation.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A loaded scene. References to it turn false when it is unloaded.
class Scene final : public Object {
public:
    const std::string& GetName() const { return m_Name; }
    /// Its place among all scene files, by address; -1 for a scene that has no file.
    int GetBuildIndex() const { return m_BuildIndex; }
    std::vector<Ref<SceneObject>> GetRoots() const { return m_Holder->GetChildren(); }

    /// The hidden parent of the roots, for the engine's own walks.
    SceneObject& GetHolder() const { return *m_Holder; }

private:
    Scene(std::string name, int buildIndex);
    void FinishDestruction() override;

    std::string m_Name;
    int m_BuildIndex;
    SceneObject* m_Holder;

    friend class Scenes;

    LUM_TYPE(Scene)
};

enum class SceneMode {
    /// Takes the place of every loaded scene.
    Single,
    Additive,
};

/// A scene on its way.
class SceneLoad : public Load<Scene> {
public:
    using Load::Load;

    /// While held, the load stops at a fraction of 0.9, with the old scene still in place.
    void SetHeld(bool held) const;

private:
    friend class Scenes;
};

/// Loads and unloads scenes. A scene is named by the `name:` in its file or by its address.
class Scenes {
public:
    /// Finishes in a later frame: `OnOpening` is raised, the create hooks run, then
    /// `OnActiveChanged` and `OnLoaded`, then the start hooks, then the load's own callbacks. A
    /// missing or unreadable scene fails the load and changes nothing.
    static SceneLoad Load(std::string_view name, SceneMode mode = SceneMode::Single);
    /// Inside the call, for the first scene and for tests. None, with an error logged, on failure.
    static Ref<Scene> LoadNow(std::string_view name, SceneMode mode = SceneMode::Single);
    /// Finishes in a later frame. Fails for a scene that is not loaded, and for the only one.
    static Operation Unload(Ref<Scene> scene);
    static Operation Unload(std::string_view name) { return Unload(Find(name)); }

    /// Whether there is such a scene file.
    static bool Exists(std::string_view name);
    /// The names of all scene files, by build index.
    static std::vector<std::string> GetAllNames();
    static bool IsLoading();
    /// For a test that hands the process on: the loads and unloads that no frame has begun yet
    /// are called off, and fail, so that a scene it asked for and did not wait for opens in no
    /// later test, and every loaded scene closes at once, so that the next object goes to a new
    /// empty one, as at a start of the process.
    static void StartAfresh();

    /// New objects without a parent go here. There always is one.
    static Ref<Scene> GetActive();
    static void SetActive(Ref<Scene> scene);
    /// A loaded scene; the latest when it is loaded twice.
    static Ref<Scene> Find(std::string_view name);
    static std::vector<Ref<Scene>> GetLoaded();
    /// With the hidden scene of the kept objects last.
    static std::vector<Ref<Scene>> GetLoadedAndKept();

    /// Lets the tree that `object` belongs to survive scene loads.
    static void Keep(Ref<SceneObject> object);
    /// Makes `object` a root of `scene`.
    static void MoveTo(Ref<SceneObject> object, Ref<Scene> scene);

    /// With the scene's name, before any of its objects is made and, for a single load, once the
    /// old scenes are gone.
    [[clang::no_destroy]] static inline constinit Event<std::string, SceneMode> OnOpening;
    [[clang::no_destroy]] static inline constinit Event<Ref<Scene>, SceneMode> OnLoaded;
    /// With the scene's name; its objects are gone.
    [[clang::no_destroy]] static inline constinit Event<std::string> OnUnloaded;
    /// The old scene (none if it was unloaded) and the new.
    [[clang::no_destroy]] static inline constinit Event<Ref<Scene>, Ref<Scene>> OnActiveChanged;

private:
    static void ApplyRequests();
    static void CompleteRequests();
    static void DestroyEverything();
    static Ref<Scene> Open(std::string_view name, SceneMode mode);
    static void Close(Ref<Scene> scene);
    static Ref<Scene> GetKept();

    friend class Application;
    friend class FrameLoop;
};

}
