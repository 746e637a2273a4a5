#pragma once

// Props that pass a tap on: to a web page, or to a book podium.

#include "engine/engine.h"

namespace World {

class PlayerInteractable;

/// Opens a web page outside the game, at most once a second.
class OpenURL : public Behaviour {
public:
    void OnInteract();

private:
    void OnCreate() override;

    std::string m_URL;
    /// The address is one among the server's downloads.
    bool m_AppendAWSDownloadUrlPrefix = false;
    double m_LastInteract = std::numeric_limits<float>::lowest();

    LUM_TYPE(OpenURL)
};

/// A stand that shows books.
class IBookPodium {
public:
    virtual Ref<PlayerInteractable> GetInteractable() const = 0;

protected:
    virtual ~IBookPodium() = default;
};

/// A book beside a podium. It points its `PlayerInteractableReference` at the nearest podium among
/// its relatives.
class PodiumBrandingBookInteractable : public Behaviour {
    void OnStart() override;

    int m_ParentLevelsToTraverse = 2;

    LUM_TYPE(PodiumBrandingBookInteractable)
};

}
