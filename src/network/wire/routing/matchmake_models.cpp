/*
 * Moves the values that a room is chosen by, and the outcome of the search, to and from the wire.
 * A custom value keeps its type beside it; the type is written first and decides how the rest is
 * read. Criteria compare a given value with the one they hold. A result likewise starts with its
 * success flag, which picks between the connection details and an error code.
 */
#include "network/wire/routing/matchmake_models.h"

#include "engine/base/text.h"
#include "network/wire/network_log.h"

namespace Network {

namespace {

template <class T>
bool Holds(const CustomValueModel& model, const T& wanted) {
    // A value of another type does not match: a held int 1 is not equal to true.
    const T* held = std::get_if<T>(&model.m_Value);
    return held && *held == wanted;
}

}

CustomValueModel::CustomValueModel(const MatchmakeCriteria& criteria)
    : CustomValueModel(criteria.m_CustomValue) {}

void CustomValueModel::Assign(const std::any& value) {
    // The pointer form of any_cast gives null unless the type is exactly the same, so a uint32_t
    // or a string_view is not taken. Value and type are set together or not at all.
    const auto take = [this](const auto* held, ValueType type) {
        if (held) {
            m_Value = *held;
            m_ValueType = type;
        }
        return held != nullptr;
    };
    if (take(std::any_cast<int32_t>(&value), ValueType::Int) ||
        take(std::any_cast<std::string>(&value), ValueType::String) ||
        take(std::any_cast<const char*>(&value), ValueType::String) ||
        take(std::any_cast<bool>(&value), ValueType::Bool))
        return;
    // Reached when no kind matched. Both members are still as the constructor left them: Invalid
    // and without a value.
    const bool isNull = !value.has_value() || value.type() == typeid(std::nullptr_t);
    Logger::WriteLineWarning(
        "[CustomValueModel] GetValueType - Invalid Matchmake Value detected: {}",
        isNull ? "NULL" : KindName(value));
}

void CustomValueModel::Serialize(VyxSerializer& serializer) const {
    serializer.Serialize(m_ValueType);
    std::visit(
        [&]<class T>(const T& value) {
            // An invalid value writes its type and nothing after it, which is what DeSerialize
            // expects for that type.
            if constexpr (!std::same_as<T, std::monostate>)
                serializer.Serialize(value);
        },
        m_Value);
}

void CustomValueModel::DeSerialize(VyxSerializer& serializer) {
    serializer.Deserialize(m_ValueType);
    switch (m_ValueType) {
    case ValueType::Int:
    // An enumeration travels as its number, so it shares the reading of an int but keeps its own
    // type.
    case ValueType::Enum:
        m_Value = serializer.DeserializeInt();
        break;
    case ValueType::String:
        m_Value = serializer.DeserializeString();
        break;
    case ValueType::Bool:
        m_Value = serializer.DeserializeBool();
        break;
    // With no known type the length of a value is unknown too, so nothing more is read.
    // m_ValueType keeps the number that arrived.
    default:
        m_Value = std::monostate();
        Logger::WriteLine("[CustomValueModel] Invalid matchmake Value detected: ");
    }
}

bool CustomValueModel::operator==(const CustomValueModel& other) const {
    // The type counts as well: an Int 1 and an Enum 1 differ, though both hold the same number.
    return m_ValueType == other.m_ValueType && GetFoldedValue() == other.GetFoldedValue();
}

size_t CustomValueModel::GetHashCode() const {
    // Hashes the folded value, since "Room" and "ROOM" are equal and so must hash alike.
    return std::hash<decltype(m_Value)>()(GetFoldedValue()) * 31 + static_cast<size_t>(m_ValueType);
}

decltype(CustomValueModel::m_Value) CustomValueModel::GetFoldedValue() const {
    if (const auto* text = std::get_if<std::string>(&m_Value))
        return Strings::ToLower(*text);
    return m_Value;
}

bool MatchmakeCriteria::CompareInt(int32_t value) const {
    return m_CompareType == CompareType::Equals && Holds(m_CustomValue, value);
}

bool MatchmakeCriteria::CompareString(const std::string& value) const {
    // Compares the text as it stands, so case matters here, unlike in CustomValueModel's ==.
    return m_CompareType == CompareType::Equals && Holds(m_CustomValue, value);
}

bool MatchmakeCriteria::CompareBool(bool value) const {
    return Holds(m_CustomValue, value);
}

std::string NameOf(MatchmakeErrorCodes code) {
    // Indexed by the code's number, so the order must follow the enumerators. A code of 4 gives
    // "4".
    constexpr std::array Names{"UNKNOWN", "SUCCESS", "ROOM_FULL", "GAMETYPE_DOES_NOT_EXIST"};
    const auto number = static_cast<size_t>(code);
    return number < Names.size() ? Names[number] : std::to_string(number);
}

// The error constructor leaves Result false, so these are written as a flag and a code.
const MatchmakeResultModel MatchmakeResultModel::Failed(MatchmakeErrorCodes::UNKNOWN);
const MatchmakeResultModel MatchmakeResultModel::RoomFull(MatchmakeErrorCodes::ROOM_FULL);
const MatchmakeResultModel
    MatchmakeResultModel::InvalidGameType(MatchmakeErrorCodes::GAMETYPE_DOES_NOT_EXIST);

MatchmakeResultModel::MatchmakeResultModel(uint32_t roomId, uint32_t reservationId,
                                           std::string ipAddress, int32_t port, std::string address,
                                           std::string matchmakeCode)
    : Result(true), RoomID(roomId), ReservationID(reservationId), IPAddress(std::move(ipAddress)),
      Port(port), Address(std::move(address)), MatchmakeCode(std::move(matchmakeCode)),
      ErrorCode(MatchmakeErrorCodes::SUCCESS) {}

void MatchmakeResultModel::Serialize(VyxSerializer& serializer) const {
    if (Result)
        serializer.Write(Result, RoomID, ReservationID, IPAddress, Port, Address, MatchmakeCode);
    else
        serializer.Write(Result, ErrorCode);
}

// Starts from a fresh result so that no old field survives. SUCCESS is set beforehand because a
// successful result carries no code on the wire; a failed one overwrites it.
void MatchmakeResultModel::DeSerialize(VyxSerializer& serializer) {
    *this = MatchmakeResultModel(MatchmakeErrorCodes::SUCCESS);
    serializer.Read(Result);
    if (Result)
        serializer.Read(RoomID, ReservationID, IPAddress, Port, Address, MatchmakeCode);
    else
        serializer.Read(ErrorCode);
}

}
