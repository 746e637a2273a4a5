#pragma once

#include "network/wire/frame_reader.h"
#include "services/map_games/map_game_rules.h"

namespace Testing {

/// A round without a room: the test sets the players and the clock, and reads back what the rules
/// sent and to whom.
class ScriptedRound final : public Services::MapGameRound {
public:
    /// Who a frame went to: "all", "participants", "others of 7", "to 7".
    struct Sent {
        std::string to;
        Network::IncomingMessage frame;
    };

    ScriptedRound(Network::MapGameType type, std::vector<uint32_t> players)
        : m_Type(type), m_Players(std::move(players)), m_Random(11) {}

    const std::vector<uint32_t>& GetParticipants() const override { return m_Players; }
    float GetGameTime() const override { return m_Time; }
    Engine::RandomGenerator& GetRandom() override { return m_Random; }
    Network::MapGameType GetType() const override { return m_Type; }

    void SendTo(uint32_t playerId, Engine::ByteSpan frame) override {
        Record(fmt::format("to {}", playerId), frame);
    }
    void SendToParticipants(Engine::ByteSpan frame) override { Record("participants", frame); }
    void RelayToParticipants(uint32_t senderId, Engine::ByteSpan frame) override {
        Record(fmt::format("players but {}", senderId), frame);
    }
    void SendToAll(Engine::ByteSpan frame) override { Record("all", frame); }
    void SendToOthers(uint32_t senderId, Engine::ByteSpan frame) override {
        Record(fmt::format("others of {}", senderId), frame);
    }
    void EndGame() override { m_Ended = true; }

    /// Moves the clock in the host's steps of a tenth of a second, ticking the rules.
    void Play(Services::MapGameRules& rules, float seconds) {
        for (long step = std::lround(seconds * 10); step > 0 && !m_Ended; --step) {
            m_Time = float(double(++m_Ticks) / 10);
            rules.Tick(*this, 0.1f);
        }
    }
    /// A message from a player, as the host hands it over.
    void Receive(Services::MapGameRules& rules, uint32_t senderId, Engine::ByteSpan frame) {
        rules.OnMessage(*this, senderId, *Network::FrameReader::ReadWholeFrame(frame));
    }
    void Leave(Services::MapGameRules& rules, uint32_t playerId) {
        std::erase(m_Players, playerId);
        rules.OnPlayerLeft(*this, playerId);
    }

    std::vector<Sent> Take() { return std::exchange(m_Sent, {}); }
    /// The models of the frames with this message's tag, and who each went to.
    template <class Out, class In>
    std::vector<std::pair<std::string, In>> Take(const Network::NetworkMessage<Out, In>& message) {
        std::vector<std::pair<std::string, In>> found;
        std::erase_if(m_Sent, [&](const Sent& sent) {
            if (sent.frame.Tag != message.Tag)
                return false;
            found.emplace_back(sent.to, sent.frame.template GetModel<In>());
            return true;
        });
        return found;
    }
    bool HasEnded() const { return m_Ended; }

private:
    void Record(std::string to, Engine::ByteSpan frame) {
        m_Sent.push_back({std::move(to), *Network::FrameReader::ReadWholeFrame(frame)});
    }

    Network::MapGameType m_Type;
    std::vector<uint32_t> m_Players;
    Engine::RandomGenerator m_Random;
    float m_Time = 0;
    long m_Ticks = 0;
    bool m_Ended = false;
    std::vector<Sent> m_Sent;
};

}
