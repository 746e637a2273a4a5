#pragma once

#include "network/island/player_network_manager.h"
#include "world/player/island_player.h"

namespace Engine {
class Camera;
}

namespace Hub {
class SoundDefinition;
}

namespace Network {
struct ChatEmojiModel;
struct NetworkPlayer;
struct RollDiceModel;
}

namespace Ui {
class vyxEventUI_ScreenObject;
}

namespace World {

class SpawnBeacon;

/// Makes and lists an island's players. A player is listed once its spawn has finished.
class IslandPlayerManager : public Behaviour, public IIslandPlayers {
public:
    using PlayerSpawn = Action<Ref<IslandPlayer>>;

    /// Where the next local player is placed; zero for the beacon.
    static inline Vector3 spawnPointOverride;

    /// Not raised for a local player who arrives from another island.
    Event<Ref<IslandPlayer>> OnLocalPlayerSpawnedE;
    Event<Ref<IslandPlayer>> OnRemotePlayerSpawnedE;
    bool DisableRemotePlayerTransformSnycing = false;

    /// The one sender of players' actions.
    static PlayerNetworkManager& GetPlayerNetworkManager();

    /// Replaces any listed player of the same owner or name.
    void SpawnPlayer(const NetworkObjectModel& model, PlayerSpawn callback = {},
                     bool isDrone = false);
    /// Replaces all players by a local one.
    void SpawnGuestPlayer(PlayerSpawn callback = {});
    void SpawnLocalPlayerForOfflineMode(PlayerSpawn callback = {});
    void AddExistingPlayer(Ref<IslandPlayer> player);
    /// Does not list the player.
    void SetLocalPlayer(Ref<IslandPlayer> player);

    Ref<IslandPlayer> GetLocalPlayer() const { return m_localPlayer; }
    Ref<IslandPlayer> GetIslandPlayer(uint32_t id) const { return GetIslandPlayerByOwnerID(id); }
    Ref<IslandPlayer> GetIslandPlayerByOwnerID(uint32_t ownerId) const;
    Ref<IslandPlayer> GetIslandPlayerByObjectID(uint32_t objectId) const;
    Ref<IslandPlayer> GetIslandPlayerByName(std::string_view name) const;
    /// The first listed player that is locally owned.
    Ref<IslandPlayer> GetLocalIslandPlayer() const;
    const std::vector<Ref<IslandPlayer>>& GetAllIslandPlayers() const { return m_Players; }
    /// Where the players stand who are not the local one, listed or placed by a spawn that has not
    /// finished, as the players of a room are in the frames after it is joined.
    std::vector<Vector3> FindPlacesOfOthers() const;
    int GetPlayerOtherCount() const { return int(m_Players.size()) - 1; }

    /// The player's mesh from the pool, which grows as needed.
    Ref<Avatar::BlankAvatarMesh> GetBlankAvatar(Ref<IslandPlayer> player);
    void FreeUpBlankAvatar(Ref<IslandPlayer> leaving);

    void OnPlayerLeft(uint32_t ownerId, std::string_view name);
    void ReleaseRemotePlayers();
    void OnPlayerClicked(Ref<IslandPlayer> player);
    Ref<IslandPlayer> GetPlayerClickedOn() const { return PlayerClickedOn; }
    void SetPlayerClickedOn(Ref<IslandPlayer> player) { PlayerClickedOn = player; }

    void HideUI();
    void ShowUI();
    void HidePlayers();
    void ShowPlayers();
    void UpdateLocalPlayerAppearance(const AppearancePtr& appearance);

    Ref<SpawnBeacon> GetSpawnBeacon() const { return m_SpawnBeacon; }
    /// Makes the island ready.
    void SetSpawnBeacon(Ref<SpawnBeacon> beacon);
    Ref<vyxEventUI_ScreenObject> GetMainPlayerUI() const { return m_MainPlayerUI; }

    /// What stands over a player on the screen in its own place: the line of its name, where it
    /// shows, and what the player says or shows over it; and how far from the camera it stands.
    struct OverheadParts {
        std::optional<Rect> name;
        std::vector<Rect> said;
        float depth = 0;
    };
    /// Two stacks whose names met on one line, as their places among the stacks, the nearer first.
    using Meeting = std::pair<size_t, size_t>;
    /// How many pixels up each of the stacks over the players, the nearest first, must rise to
    /// stand clear of the ones before it: just above what it would cover, and no higher than it
    /// stands already. Parts that only brush each other at an edge, where a line keeps room round
    /// its letters and a bubble's corner is round, cover nothing; but two names on one line that
    /// meet, or stand closer than one and a half times its height apart, read as one and rise
    /// apart as well. Two names that met in the frame before, as `metBefore` tells by the places
    /// of the stacks, read as one until they stand half a height further apart still, or wholly
    /// off each other's line, so that two players who walk along at about that distance do not
    /// have the farther one's name bob up and down at every step; `meeting`, where given, is told
    /// which names meet now, as each rises from its own place. Each stands as high as `least`
    /// gives for it, as a name that rose holds there a moment, where it lies there over none of
    /// the others, so that a held name never lifts those behind it far over their own heads; else
    /// as high as it must. `needs`, where given, is told how far each must rise.
    static std::vector<float> FindRises(std::span<const OverheadParts> nearestFirst,
                                        std::span<const Meeting> metBefore = {},
                                        std::vector<Meeting>* meeting = nullptr,
                                        std::span<const float> least = {},
                                        std::vector<float>* needs = nullptr);
    /// The order in which the stacks over the players, given in the order that they stood in the
    /// frame before, stand now, the nearest first, as the places of the given ones: only stacks
    /// that share a column, where one could rise into the other, have an order that matters. Of
    /// two such, one clearly nearer than the other stands before it; two at nearly one distance
    /// keep the order that they had. Each goes before those ahead of it that it is clearly nearer
    /// than, past those that it shares no column with, but never past one that it shares a column
    /// with and is not clearly nearer than; where such a one holds it behind a farther one, that
    /// farther one goes back behind it instead, with those that must stand behind that. For the
    /// same places, the order that it gives is given again.
    static std::vector<size_t> FindOrder(std::span<const OverheadParts> lastOrder);
    /// How many pixels sideways a bubble over a speaker's head slides from `home`, where it stands
    /// over the head, whose middle is at `head` across the screen, to stand clear of the figures
    /// of the players `behind` it, each with its name, as a child must see who stands there: the
    /// least slide from where it stands `now` that leaves all of them clear, where standing over
    /// the head does not, and the bubble within the `screen`'s edges, its foot no further aside
    /// of the head than the bubble is tall, so that its tail reaches it; where none does, the one
    /// of those that covers least of them. Slid so far, it rises as far as `rise` tells, where
    /// given, and stands below the screen's top there. A bubble that the screen's edge cuts over
    /// the head slides in to stand whole in sight, where its tail reaches it there.
    static float FindBubbleSlide(const Rect& home, float head, std::span<const Rect> behind,
                                 Vector2 screen, float now = 0,
                                 const std::function<float(float)>& rise = {});

private:
    struct PooledAvatar {
        Ref<Avatar::BlankAvatarMesh> mesh;
        /// None while the mesh is free.
        Ref<IslandPlayer> player;
    };
    /// Another player whom a spawn is bringing in and who is not listed yet: where the room says
    /// they stand, until they are made and stand there; and whether they have left meanwhile, with
    /// their room or alone, or been told of again, so that the spawn ends without listing them.
    struct Arrival {
        int spawn;
        Vector3 place;
        uint32_t ownerId = 0;
        uint32_t objectId = 0;
        std::string name;
        bool isDrone = false;
        bool isMade = false;
        Ref<IslandPlayer> player;
        bool isGone = false;
    };

    Ref<NetworkedPlayer> FindPlayer(uint32_t ownerId) const override;
    Ref<NetworkedPlayer> FindLocalPlayer() const override { return m_localPlayer; }
    void SpawnAnnouncedPlayer(const NetworkObjectModel& model, bool isDrone) override;
    void AdoptExistingPlayer(Ref<NetworkedPlayer> player) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnLateFrame() override;
    /// Where the name over a player and each thing over it would stand on the screen in their
    /// own place, how far from the camera, and how far a metre up goes there.
    struct Overhead {
        Ref<IslandPlayer> player;
        OverheadParts home;
        float pixelsPerMetre;
    };

    /// Of two names over the players that would run into each other on the screen, with the
    /// bubbles of what they say over them, the local player's own too, the farther player's stands
    /// just above the nearer's, as a child reads them apart, and its bubble with it; back in its
    /// own place once there is room, but not before it has stood risen for a moment, so that it
    /// does not bob as the crowd sways. Two at nearly one distance keep the order that they had.
    /// A name whose way up or down would take it over what stands over another player, as two
    /// trade places, goes straight to where it stands clear, or waits while the other moves out
    /// of its way, and fades only where neither is clear, so that the two are never read as one
    /// and no name blinks as it passes another.
    void KeepNamesApart();
    /// Holds the player's name faded, where it shows, or lets it come back.
    static void HoldNameFaded(const IslandPlayer& player, bool isHeld);
    /// Hides the name and what stands over the head of each player whose head is out of sight,
    /// and shows them as it comes back.
    void KeepOverheadsOverFigures() const;
    /// Slides each bubble clear of the players behind its speaker, with their names, where they
    /// stand in `stacks`, one for each of `names`, and moves it there in the stack, so that no
    /// name behind rises over it.
    void SlideBubblesClear(std::span<const Overhead> names, std::span<OverheadParts> stacks) const;
    /// How the main camera sees the world in this frame, taken once for every player.
    struct Sight;
    /// None while nothing of it shows.
    static std::optional<Overhead> MeasureOverhead(const Ref<IslandPlayer>& player,
                                                   const Sight& sight);

    void OnSaveSystemInitialised();
    void DecideOnSpawn();
    Routine Spawn(std::optional<NetworkObjectModel> model, PlayerSpawn callback, bool isDrone);
    Vector3 NameAndPlace(IslandPlayer& player, const std::optional<NetworkObjectModel>& model);
    void Initialise(IslandPlayer& player, const std::optional<NetworkObjectModel>& model);
    void WelcomeLocalPlayer(Ref<IslandPlayer> player);
    void Dress(Ref<IslandPlayer> player, const std::optional<NetworkObjectModel>& model);
    void WatchForTaps(Ref<IslandPlayer> player);
    void Release(Ref<IslandPlayer> player);
    void ReleaseWhere(const std::function<bool(const IslandPlayer&)>& matches);
    /// The players still arriving who match are gone, and taken away at once if already made: a
    /// leave or a replacement that comes while they are spawned holds for them as once listed.
    void DropArrivalsWhere(const std::function<bool(const Arrival&)>& matches);
    Ref<IslandPlayer> FindWhere(const std::function<bool(const IslandPlayer&)>& matches) const;

    void OnNetworkPlayerLeft(const NetworkPlayer& player);
    void OnDiceRoll(const RollDiceModel& roll) const;
    void OnChatEmoji(const ChatEmojiModel& emoji) const;
    void OnExtraAnimationData(const ExtraPlayerAnimationModel& data) const;

    std::string m_PlayerTemplate;
    std::string m_BlankAvatarTemplate;
    Ref<SkinnedMeshCombiner> m_Combiner;
    Ref<CharacterBatchManager> m_characterBatchManager;
    Ref<Camera> m_IslandCamera;
    Ref<Hub::SoundDefinition> m_PortalExitSFX;
    Ref<vyxEventUI_ScreenObject> m_MainPlayerUI;
    Ref<vyxEventUI_ScreenObject> m_PlayerMenuUI;

    Load<Template> m_PlayerLoad;
    Load<Template> m_BlankAvatarLoad;
    std::vector<Ref<IslandPlayer>> m_Players;
    std::vector<Arrival> m_Arriving;
    int m_LastSpawn = 0;
    /// A player whose name was placed, how far it rose then, in metres, and when it last needed
    /// to stand so high.
    struct Placed {
        Ref<IslandPlayer> player;
        float rise = 0;
        double risenAt = -Math::Infinity;
    };
    /// The players whose names were placed in the last frame, in the order that they were placed.
    std::vector<Placed> m_NameOrder;
    /// The players whose names met on one line in the last frame, the nearer first.
    std::vector<std::pair<Ref<IslandPlayer>, Ref<IslandPlayer>>> m_NamesMet;
    Ref<IslandPlayer> m_localPlayer;
    Ref<IslandPlayer> PlayerClickedOn;
    std::vector<PooledAvatar> m_BlankAvatars;
    Ref<SpawnBeacon> m_SpawnBeacon;
    bool m_initNetworkPlayerAfterSaveDataloaded = true;
    /// A local player without a room that is not listed yet, and who waits for it.
    RoutineHandle m_GuestSpawn;
    Event<Ref<IslandPlayer>> m_OnGuestSpawned;

    LUM_TYPE(IslandPlayerManager)
};

}
