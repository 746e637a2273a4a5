#pragma once

#include "network/wire/island_messages.h"

namespace Ui {
class vyxEvent;
}

namespace World {
class IslandPlayer;
class PlayerInteractable;
}

namespace Hub {

/// What the room hears: whose audiobook it is, which book, and where and how far it sounds.
struct NetworkAudiobook {
    std::string username;
    std::string ISBN;
    /// The storage path of the excerpt.
    std::string URL;
    NetworkAudiobookStatus status = NetworkAudiobookStatus::Play;
    /// The sender's place in the excerpt when it sent, in seconds.
    float startTime = 0;
    float minDistance = 0;
    float maxDistance = 0;
    Vector3 position;

    /// Stops whatever the room is hearing, whoever started it.
    static NetworkAudiobook Stop() { return {.status = NetworkAudiobookStatus::Stop}; }

    /// Whether it names the signed-in player.
    bool CanControl() const;
    NetworkAudioBookModel ToNetworkAudioBookModel() const;
    static NetworkAudiobook FromNetworkAudioBookModel(const NetworkAudioBookModel& model);
    /// Only who, which book and what to do count; the times and places do not.
    static bool HasChanged(const std::optional<NetworkAudiobook>& previous,
                           const std::optional<NetworkAudiobook>& current);
    static std::optional<NetworkAudiobook> Copy(const std::optional<NetworkAudiobook>& book) {
        return book;
    }
};

std::string_view StatusName(NetworkAudiobookStatus status);

/// A prop at which a player starts an audiobook for the whole room.
class NetworkAudiobookPlayer : public Behaviour {
public:
    Vector3 Position() const;
    float MinDistance() const { return m_MinDistance; }
    float MaxDistance() const { return m_MaxDistance; }
    /// Opens the podium screen at its library, with this prop as the one that plays.
    void ShowAudiobooks(Ref<World::IslandPlayer> player);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Ui::vyxEvent> OpenAudiobooksScreenEvent;
    float m_MinDistance = 5;
    float m_MaxDistance = 12;
    Ref<World::PlayerInteractable> m_Interactable;

    LUM_TYPE(NetworkAudiobookPlayer)
};

}
