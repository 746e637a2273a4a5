#pragma once

#include "network/wire/frame_reader.h"
#include "services/map_games/map_game_rules.h"

#include <gtest/gtest.h>

namespace Testing {

using namespace Services;
using namespace Network;

/// A round that keeps what its rules say, each frame with who is to hear it.
class ScriptedRound final : public MapGameRound {
public:
    struct Said {
        std::string to;
        IncomingMessage frame;
    };

    ScriptedRound(MapGameType type, std::vector<uint32_t> players)
        : m_Type(type), m_Players(std::move(players)), m_Random(7) {}

    const std::vector<uint32_t>& GetParticipants() const override { return m_Players; }
    float GetGameTime() const override { return float(m_Ticks) / 10; }
    Engine::RandomGenerator& GetRandom() override { return m_Random; }
    MapGameType GetType() const override { return m_Type; }
    void SendTo(uint32_t playerId, ByteSpan frame) override {
        Keep(fmt::format("{}", playerId), frame);
    }
    void SendToParticipants(ByteSpan frame) override { Keep("players", frame); }
    void RelayToParticipants(uint32_t senderId, ByteSpan frame) override {
        Keep(fmt::format("players but {}", senderId), frame);
    }
    void SendToAll(ByteSpan frame) override { Keep("all", frame); }
    void SendToOthers(uint32_t senderId, ByteSpan frame) override {
        Keep(fmt::format("all but {}", senderId), frame);
    }
    void EndGame() override { ended = true; }

    /// Moves the clock on as the host does, ten ticks a second.
    void Play(MapGameRules& rules, float seconds) {
        for (int tick = 0; tick < int(std::lround(seconds * 10)) && !ended; ++tick) {
            ++m_Ticks;
            rules.Tick(*this, 0.1f);
        }
    }
    void Leave(uint32_t player) { std::erase(m_Players, player); }

    std::vector<Said> Take() { return std::exchange(m_Said, {}); }
    template <class Message>
    std::vector<typename Message::Received> TakeOf(const Message& message) {
        std::vector<typename Message::Received> models;
        for (const Said& said : Take()) {
            if (said.frame.Tag == message.Tag)
                models.push_back(said.frame.template GetModel<typename Message::Received>());
        }
        return models;
    }

    /// Takes only the frames of this message, with who each went to, and leaves the others.
    template <class Message>
    std::vector<std::pair<std::string, typename Message::Received>>
    TakeSaid(const Message& message) {
        std::vector<std::pair<std::string, typename Message::Received>> found;
        std::erase_if(m_Said, [&](const Said& said) {
            if (said.frame.Tag != message.Tag)
                return false;
            found.emplace_back(said.to, said.frame.template GetModel<typename Message::Received>());
            return true;
        });
        return found;
    }

    bool ended = false;

private:
    void Keep(std::string to, ByteSpan frame) {
        m_Said.push_back({std::move(to), *FrameReader::ReadWholeFrame(frame)});
    }

    MapGameType m_Type;
    std::vector<uint32_t> m_Players;
    int m_Ticks = 0;
    Engine::RandomGenerator m_Random;
    std::vector<Said> m_Said;
};

inline IncomingMessage Sent(ByteSpan frame) {
    return *FrameReader::ReadWholeFrame(frame);
}

}
