/*
 * Describes a round on the wire: waves bring agents and yarn, yarn is picked up and thrown, and
 * pounces, hits and rescues report what follows. Agents and yarn are named by text ids that link
 * one message to the next, so an id must stay the same from its spawn onwards. The start and end
 * models have no tag here; the control messages carry such data as bytes.
 */
#pragma once

#include "network/wire/network_message.h"

namespace Network {

struct VorpuffStartGameModel {
    /// Seconds.
    int32_t m_GameTime = 0;
    LUM_WIRE(m_GameTime)
};

/// The lists are in the order of the player ids.
struct VorpuffEndGameModel {
    // Four parallel lists: index 2 in each belongs to the player at m_PlayerIds[2]. Each list
    // travels with its own count, so whoever fills them must keep their lengths and order equal.
    std::vector<uint32_t> m_PlayerIds;
    std::vector<int32_t> m_Score;
    std::vector<int32_t> m_Accuracy;
    std::vector<int32_t> m_TimesHit;
    LUM_WIRE(m_PlayerIds, m_Score, m_Accuracy, m_TimesHit)
};

// Doubles as the yarn record through an alias, so a change here alters the layout of both lists in
// a wave and of the extra yarn.
struct VorpuffAgentModel {
    std::string m_ObjectId;
    Vector2 m_Position;
    LUM_WIRE(m_ObjectId, m_Position)
};

using YarnAgentModel = VorpuffAgentModel;

struct VorpuffNextWaveModel {
    /// Seconds.
    int32_t m_NextWaveTime = 0;
    std::vector<VorpuffAgentModel> m_Vorpuffs;
    std::vector<YarnAgentModel> m_Yarn;
    LUM_WIRE(m_NextWaveTime, m_Vorpuffs, m_Yarn)
};

struct VorpuffPounceModel {
    std::string m_VorpuffId;
    Vector2 m_StartPos;
    Vector2 m_EndPos;
    LUM_WIRE(m_VorpuffId, m_StartPos, m_EndPos)
};

struct VorpuffHitModel {
    std::string m_VorpuffId;
    uint32_t m_PlayerId = 0;
    LUM_WIRE(m_VorpuffId, m_PlayerId)
};

// Holds the thrower and both ends of the flight; what the yarn saved is reported separately, under
// the same yarn id.
struct YarnThrowModel {
    std::string m_YarnId;
    uint32_t m_PlayerId = 0;
    Vector2 m_StartPos;
    Vector2 m_EndPos;
    LUM_WIRE(m_YarnId, m_PlayerId, m_StartPos, m_EndPos)
};

struct VorpuffRescueModel {
    std::string m_YarnId;
    // A list despite its singular name, so one ball of yarn can rescue several at once.
    std::vector<std::string> m_VorpuffId;
    LUM_WIRE(m_YarnId, m_VorpuffId)
};

struct VorpuffPlayerUpdateModel {
    uint32_t m_PlayerId = 0;
    Vector2 m_Position;
    LUM_WIRE(m_PlayerId, m_Position)
};

struct VorpuffMoveModel {
    std::string m_VorpuffId;
    Vector2 m_Destination;
    LUM_WIRE(m_VorpuffId, m_Destination)
};

struct VorpuffUpdateModel {
    std::vector<VorpuffMoveModel> m_VorpuffUpdates;
    LUM_WIRE(m_VorpuffUpdates)
};

// Adds yarn without starting a wave, so it has neither a wave time nor agents.
struct ExtraYarnModel {
    std::vector<YarnAgentModel> m_Yarn;
    LUM_WIRE(m_Yarn)
};

struct YarnPickupModel {
    std::string m_YarnId;
    uint32_t m_PlayerId = 0;
    LUM_WIRE(m_YarnId, m_PlayerId)
};

namespace NetworkMessages_VorpuffMania {

inline constexpr NetworkMessage<VorpuffNextWaveModel> VORPUFFMANIA_SPAWN_NEXT_WAVE{700};
inline constexpr NetworkMessage<VorpuffPounceModel> VORPUFFMANIA_VORPUFF_POUNCE{701};
inline constexpr NetworkMessage<VorpuffHitModel> VORPUFFMANIA_ENSNARE_PLAYER{702};
inline constexpr NetworkMessage<YarnThrowModel> VORPUFFMANIA_THROW_YARN{703};
inline constexpr NetworkMessage<VorpuffRescueModel> VORPUFFMANIA_SAVE_VORPUFFS{704};
inline constexpr NetworkMessage<VorpuffPlayerUpdateModel> VORPUFFMANIA_UPDATE_PLAYER_POSITION{705};
inline constexpr NetworkMessage<VorpuffUpdateModel> VORPUFFMANIA_VORPUFF_UPDATE{706};
inline constexpr NetworkMessage<ExtraYarnModel> VORPUFFMANIA_SPAWN_YARN{707};
inline constexpr NetworkMessage<YarnPickupModel> VORPUFFMANIA_PICKUP_YARN{708};

}

}
