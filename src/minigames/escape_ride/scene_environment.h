#pragma once

#include "minigames/escape_ride/scene_contracts.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Particles;
class Text;
}

namespace Dudu::Gorvane::EscapeQuelmont {

/// The root of everything on the track. It passes the track's calls on to every object beneath
/// it that takes them, and holds the track's particle effects still while the game is paused.
class SceneEnvironment : public Behaviour, public IPauseable {
public:
    /// Whether each particle system was already paused, or not playing, when the game paused; kept
    /// from a pause to its resume.
    std::unordered_map<Ref<Particles>, bool> wasPaused;
    bool isPaused = false;

    /// The one in the scene, hidden or not; none without one.
    static Ref<SceneEnvironment> Current();

    /// A second pause keeps what the first saw, and a resume without a pause changes nothing, so
    /// a menu that reopens does not leave the track's smoke and sparks frozen.
    void Pause() override;
    void Resume() override;

    /// To every track object of the contract beneath, hidden ones too, in hierarchy order.
    void InitialiseReset();
    void ResetToStart();
    void SetPlayerActivated();
    void SetPlayerDeactivated();

    /// The components beneath that keep a contract, hidden ones too.
    template <class T>
    std::vector<T*> Collect() const {
        std::vector<T*> found;
        for (const Ref<Component>& component :
             GetObject()->GetComponentsInChildren<Component>(Search::WithInactive)) {
            if (component.Get() == this)
                continue;
            if (auto* contract = dynamic_cast<T*>(component.Get()))
                found.push_back(contract);
        }
        return found;
    }

    LUM_TYPE(SceneEnvironment)
};

/// The plate on the track that shows the level's number.
class LevelSectionDecal : public Behaviour {
public:
    Ref<Text> numTextField;

    void SetNumText(const std::string& text);

    LUM_TYPE(LevelSectionDecal)
};

}
