#pragma once

#include "network/wire/model.h"

namespace Network {

/// The names of the values that criteria ask about.
namespace MatchmakeConstants {
inline constexpr const char* MATCHMAKE_PROPERTY_MAXPLAYERS = "MaxPlayers";
inline constexpr const char* CREATE_PROPERTY_PRIVATE_ROOM = "PrivRoom";
inline constexpr const char* MATCHMAKE_TOURNAMENT_ID = "TourID";
inline constexpr const char* MATCHMAKE_TOURNAMENT_MATCH_ID = "TourMatchID";
}

struct MatchmakeCriteria;

/// A value that a room is chosen by, with its type.
struct CustomValueModel {
    enum class ValueType : uint8_t { Invalid, Int, String, Bool, Enum };

    ValueType m_ValueType = ValueType::Invalid;
    std::variant<std::monostate, int32_t, std::string, bool> m_Value;

    CustomValueModel() = default;
    CustomValueModel(const MatchmakeCriteria& criteria);
    /// Anything but an int, a text, a bool or an enumeration gives an invalid value and a warning.
    template <class T>
    CustomValueModel(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            m_ValueType = ValueType::Enum;
            m_Value = static_cast<int32_t>(value);
        } else {
            Assign(value);
        }
    }

    void Serialize(VyxSerializer& serializer) const;
    void DeSerialize(VyxSerializer& serializer);

    /// Texts compare without regard to case.
    bool operator==(const CustomValueModel& other) const;
    size_t GetHashCode() const;

private:
    void Assign(const std::any& value);
    decltype(m_Value) GetFoldedValue() const;
};

enum class CompareType : uint8_t { Equals };

struct MatchmakeCriteria {
    std::string m_ValueName;
    CustomValueModel m_CustomValue;
    CompareType m_CompareType = CompareType::Equals;
    LUM_WIRE(m_ValueName, m_CompareType, m_CustomValue)

    bool CompareInt(int32_t value) const;
    bool CompareString(const std::string& value) const;
    bool CompareBool(bool value) const;
};

enum class MatchmakeErrorCodes : uint8_t { UNKNOWN, SUCCESS, ROOM_FULL, GAMETYPE_DOES_NOT_EXIST };

std::string NameOf(MatchmakeErrorCodes code);

/// Where a match takes place, or why none was found.
struct MatchmakeResultModel {
    bool Result = false;
    uint32_t RoomID = 0;
    uint32_t ReservationID = 0;
    std::string IPAddress;
    int32_t Port = 0;
    std::string Address;
    std::string MatchmakeCode;
    MatchmakeErrorCodes ErrorCode = MatchmakeErrorCodes::UNKNOWN;

    static const MatchmakeResultModel Failed, RoomFull, InvalidGameType;

    MatchmakeResultModel() = default;
    explicit MatchmakeResultModel(MatchmakeErrorCodes error) : ErrorCode(error) {}
    MatchmakeResultModel(uint32_t roomId, uint32_t reservationId, std::string ipAddress,
                         int32_t port, std::string address, std::string matchmakeCode);

    void Serialize(VyxSerializer& serializer) const;
    void DeSerialize(VyxSerializer& serializer);
};

}
