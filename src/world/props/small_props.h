#pragma once

// One-purpose components that island scenes combine.

#include "engine/physics3d/collider.h"
#include "world/player/emote.h"

namespace Hub {
class MusicDefinition;
}

namespace World {

/// Plays its own music while the local player is inside its volume.
class DancefloorMusic : public Behaviour, public TriggerListener {
    void OnOverlapBegin(Ref<Collider> other) override { PlayFor(other, m_DancefloorMusic); }
    void OnOverlapEnd(Ref<Collider> other) override { PlayFor(other, m_IslandMusic); }
    static void PlayFor(Ref<Collider> visitor, Ref<Hub::MusicDefinition> music);

    Ref<Hub::MusicDefinition> m_DancefloorMusic, m_IslandMusic;

    LUM_TYPE(DancefloorMusic)
};

/// Inside its volume, an emote earns a trophy.
class DancefloorTrigger : public Behaviour, public TriggerListener {
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

    TriggerableEmote m_EmoteToUnlock = TriggerableEmote::Dance;
    std::string m_TrophyToUnlock;

    LUM_TYPE(DancefloorTrigger)
};

/// A message that a map game shows anywhere on the screen.
class IScreenAnnouncement {
public:
    /// In fractions of the screen's width and height.
    virtual void ShowAt(Vector2 screenPosition) = 0;
    virtual void Hide() = 0;

protected:
    virtual ~IScreenAnnouncement() = default;
};

/// Shows a speech bubble whenever it is enabled.
class ShowSpeechbubbleOnEnable : public Behaviour {
    void OnEnable() override;
    void OnDisable() override;

    /// Carries an `IScreenAnnouncement`.
    Ref<SceneObject> m_SpeechBubble;
    Vector2 m_ScreenPosition;
    bool m_HideSpeechBubbleOnDisable = true;

    LUM_TYPE(ShowSpeechbubbleOnEnable)
};

class InvokeEventOnStart : public Behaviour {
    void OnStart() override { m_OnStart(); }

    Event<> m_OnStart;

    LUM_TYPE(InvokeEventOnStart)
};

class InvokeEventOnEnable : public Behaviour {
    void OnEnable() override { m_OnEnable(); }

    Event<> m_OnEnable;

    LUM_TYPE(InvokeEventOnEnable)
};

class InvokeEventOnDisable : public Behaviour {
    void OnDisable() override { m_OnDisable(); }

    Event<> m_OnDisable;

    LUM_TYPE(InvokeEventOnDisable)
};

}
