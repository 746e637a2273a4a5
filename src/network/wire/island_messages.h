/*
 * Defines the payloads of island actions and ties each to a numeric tag through a NetworkMessage
 * constant. LUM_WIRE names the fields that make up a payload, so a new field has to be listed
 * there as well as declared. Tags from 128 up take two bytes in the frame header instead of one,
 * which makes it 6 bytes for EMOTE_PLAYER and 5 for ROOM_CREATE_OBJECT. Both ends must agree on
 * tags and fields, so changing either breaks peers that still use the old form.
 */
#pragma once

#include "network/wire/network_message.h"
#include "network/wire/object_models.h"

// What players do on an island. A player's id is the owner id of their networked object.

namespace Network {

struct EmotePlayerModel {
    uint32_t m_PlayerID = 0;
    /// The name of an animator trigger.
    std::string m_Emote;
    LUM_WIRE(m_PlayerID, m_Emote)
};

// The place and both directions share one type, so the compiler will not notice if two of them are
// swapped.
struct SitPlayerModel {
    uint32_t m_PlayerID = 0;
    Vector3 m_Position;
    Vector3 m_SitDirection;
    Vector3 m_OutDirection;
    LUM_WIRE(m_PlayerID, m_Position, m_SitDirection, m_OutDirection)
};

struct TeleportPlayerModel {
    uint32_t m_PlayerID = 0;
    Vector3 m_Position;
    LUM_WIRE(m_PlayerID, m_Position)
};

struct UpdateAppearanceModel {
    uint32_t m_PlayerID = 0;
    /// JSON.
    std::string m_AppearanceData;
    LUM_WIRE(m_PlayerID, m_AppearanceData)
};

struct RollDiceModel {
    uint32_t m_PlayerID = 0;
    // One byte, so a result can be no higher than 255.
    uint8_t m_Result = 0;
    LUM_WIRE(m_PlayerID, m_Result)
};

struct SendAdminToolsModel {
    uint32_t m_PlayerID = 0;
    std::string m_JSONData;
    LUM_WIRE(m_PlayerID, m_JSONData)
};

// The values follow the order of declaration: Play is 0, Pause 1 and Stop 2. Inserting one in the
// middle would renumber those after it.
enum class NetworkAudiobookStatus : uint8_t { Play, Pause, Stop };

// One model serves starting, pausing and stopping. m_Status tells them apart, and the other fields
// are part of the payload in each case.
struct NetworkAudioBookModel {
    /// Who controls the playback.
    std::string m_Username;
    std::string m_ISBN;
    std::string m_URL;
    NetworkAudiobookStatus m_Status = NetworkAudiobookStatus::Play;
    /// Seconds into the excerpt.
    float m_StartTime = 0;
    float m_MinDistance = 0;
    float m_MaxDistance = 0;
    Vector3 m_Position;
    LUM_WIRE(m_Username, m_ISBN, m_URL, m_Status, m_StartTime, m_MinDistance, m_MaxDistance,
             m_Position)
};

struct ChatEmojiModel {
    uint32_t PlayerID = 0;
    uint32_t EmojiID = 0;
    LUM_WIRE(PlayerID, EmojiID)
};

struct ExtraPlayerAnimationModel {
    uint32_t m_PlayerID = 0;
    bool m_TedTalkAnimation = false;
    LUM_WIRE(m_PlayerID, m_TedTalkAnimation)
};

namespace NetworkMessages_Lumtree {

inline constexpr NetworkMessage<CreateNetworkObjectModel> ROOM_CREATE_OBJECT{102};
// The two directions differ: a client sends the first type, an update of one object, and receives
// the second, which holds updates of several.
inline constexpr NetworkMessage<NetworkObjectUpdateModel, NetworkMultiObjectUpdateModel>
    NETWORK_BEHAVIOUR_UPDATE{105};

// Relayed inside an echo, but for CRASH_PLAYER. A bare number is the acting player's id; in
// CRASH_PLAYER and KICK_PLAYER it is the target's.
inline constexpr NetworkMessage<EmotePlayerModel> EMOTE_PLAYER{202};
inline constexpr NetworkMessage<SitPlayerModel> SIT_PLAYER{203};
// This and the other UintModel messages have payloads of the same form, a single number, so the
// tag alone says what is to happen to the player.
inline constexpr NetworkMessage<UintModel> STAND_PLAYER{204};
inline constexpr NetworkMessage<UintModel> FIRE_CATAPULT{205};
inline constexpr NetworkMessage<UintModel> SLIDE{206};
inline constexpr NetworkMessage<UintModel> CRASH_PLAYER{207};
inline constexpr NetworkMessage<TeleportPlayerModel> TELEPORT_PLAYER{208};
inline constexpr NetworkMessage<UpdateAppearanceModel> UPDATE_APPEARANCE{209};
inline constexpr NetworkMessage<UintModel> STAND_PLAYER_INSTANT{210};
inline constexpr NetworkMessage<RollDiceModel> DICE_ROLL{211};
inline constexpr NetworkMessage<SendAdminToolsModel> SEND_ADMIN_TOOLS{212};
inline constexpr NetworkMessage<EmptyModel> GET_ADMIN_TOOLS{213};
inline constexpr NetworkMessage<UintModel> KICK_PLAYER{214};
inline constexpr NetworkMessage<NetworkAudioBookModel> NETWORK_AUDIOBOOK{215};
inline constexpr NetworkMessage<ChatEmojiModel> CHAT_EMOJI{216};
inline constexpr NetworkMessage<ExtraPlayerAnimationModel> EXTRA_PLAYER_ANIMATION_DATA{217};

// Enrolling and leaving carry no player id, unlike most actions above.
inline constexpr NetworkMessage<EmptyModel> ENROLL_PLAYER{300};
inline constexpr NetworkMessage<EmptyModel> UNENROLL_PLAYER{301};
inline constexpr NetworkMessage<BeginEnrollModel> MAPGAME_START_ENROLL{302};
inline constexpr NetworkMessage<BeginMapGameModel> MAPGAME_START_GAME{303};
inline constexpr NetworkMessage<EndMapGameModel> MAPGAME_END_GAME{304};
/// The game's clock, in seconds.
inline constexpr NetworkMessage<FloatModel> MAPGAME_TIME_SYNC{305};

}

}
