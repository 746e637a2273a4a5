/*
 * Writes values as bytes and reads them back. Writing appends to m_ByteStream; reading moves
 * m_Index through the buffer that GetReadBuffer picks, which is a separate one in read-only mode
 * and the written stream otherwise. Texts, byte arrays and counted lists start with a
 * variable-length count. Values carry no type of their own, so a reader must ask for the same
 * kinds in the same order, and with the same choice of fixed or variable length, as the writer.
 * Bytes that make no sense raise WireError.
 */
#include "network/wire/vyx_serializer.h"

#include "network/wire/network_log.h"
#include "network/wire/network_message.h"

#include <cxxabi.h>

namespace Network {

namespace {

// Each byte of a variable-length number holds seven bits of it, lowest first, and the top bit says
// that another byte comes.
constexpr uint8_t MoreFollows = 0x80;
constexpr int BitsPerGroup = 7;
// A date's kind sits in the top two bits, above 62 bits of ticks.
constexpr int DateKindShift = 62;
constexpr int64_t MillisecondsPerDay = TimeSpan::TicksPerDay / TimeSpan::TicksPerMillisecond;
/// The last day that a date can have, counted from the OLE epoch.
constexpr double LastOleDay = 2958466;

DateTime OleEpoch() {
    return DateTime(1899, 12, 30);
}

/// Writes the object if it is of one of the kinds.
template <class... Kinds>
bool SerializeAsOneOf(VyxSerializer& serializer, const std::any& object) {
    const auto write = [&](const auto* value) {
        if (value)
            serializer.Serialize(*value);
        return value != nullptr;
    };
    // any_cast matches the exact type, and the fold stops at the first kind that fits, so an
    // object is written at most once.
    return (write(std::any_cast<Kinds>(&object)) || ...);
}

}

std::string KindName(const std::any& object) {
    // The demangled name comes from malloc, hence free as the deleter. It is null when demangling
    // fails, and the raw name is used then.
    const std::unique_ptr<char, decltype(&free)> name(
        abi::__cxa_demangle(object.type().name(), nullptr, nullptr, nullptr), free);
    return name ? name.get() : object.type().name();
}

VyxSerializer::VyxSerializer(ByteSpan bytes, size_t startingIndex, bool deserializeOnly) {
    NewByteArray(bytes, startingIndex, deserializeOnly);
}

VyxSerializer::VyxSerializer(const IncomingMessage& message, bool deserializeOnly) {
    NewMessage(message, deserializeOnly);
}

VyxSerializer::VyxSerializer(std::string_view base64, size_t startingIndex, bool deserializeOnly)
    : m_Index(startingIndex), m_DeserializeOnly(deserializeOnly) {
    if (deserializeOnly)
        m_ByteArray = Base64::Decode(base64);
    else
        m_ByteStream = Base64::Decode(base64);
}

void VyxSerializer::NewByteArray(ByteSpan bytes, size_t startingIndex, bool deserializeOnly) {
    m_Index = startingIndex;
    m_DeserializeOnly = deserializeOnly;
    // In read-only mode this is a view of the caller's bytes, which must outlive the reading.
    // Otherwise the bytes are copied, and new values are added after them.
    if (deserializeOnly)
        m_ByteArray = bytes;
    else
        m_ByteStream = Bytes(bytes.begin(), bytes.end());
}

void VyxSerializer::NewMessage(const IncomingMessage& message, bool deserializeOnly) {
    // The index counts from the packet's first byte, so starting at MessageStart skips the tag and
    // the length. The end that reading is held to is the packet's.
    NewByteArray(message.Packet, message.MessageStart, deserializeOnly);
}

// Empties both buffers for reuse. The mode stays as it was.
void VyxSerializer::NewByteArray() {
    m_ByteStream.clear();
    m_ByteArray = ByteSpan();
    m_Index = 0;
}

Bytes VyxSerializer::GetByteArray() const {
    // The whole buffer, however far reading has come.
    const ByteSpan bytes = GetReadBuffer();
    return {bytes.begin(), bytes.end()};
}

std::string VyxSerializer::GetByteArrayAsString() const {
    return Base64::Encode(GetReadBuffer());
}

void VyxSerializer::AddBytes(ByteSpan bytes) {
    m_ByteStream.insert(m_ByteStream.end(), bytes.begin(), bytes.end());
}

void VyxSerializer::SerializeVariableLength(uint32_t value) {
    // 300 is written as AC 02: its low seven bits are 44, plus the flag 128, and then 300 >> 7 =
    // 2. Numbers below 128 take one byte, the largest take five.
    for (; value >= MoreFollows; value >>= BitsPerGroup)
        m_ByteStream.push_back(static_cast<uint8_t>(value | MoreFollows));
    m_ByteStream.push_back(static_cast<uint8_t>(value));
}

void VyxSerializer::SerializeVariableLength(int32_t value) {
    // Shifted by one so that -1 becomes 0 and fits one byte. The sum is unsigned because it may
    // wrap; -2 becomes the largest number and takes five bytes.
    SerializeVariableLength(static_cast<uint32_t>(value) + 1);
}

void VyxSerializer::SerializeIntAsSingleByte(int value) {
    // Out-of-range values are pulled to the nearest end: 300 is written as 255 and -5 as 0.
    Serialize(static_cast<uint8_t>(std::clamp(value, 0, UINT8_MAX)));
}

void VyxSerializer::SerializeDateTimeOADate(DateTime value) {
    // A bare time of day counts as one on the epoch's day. Before the epoch the days count down
    // while the time of day still counts up.
    const bool isBareTime = value.GetTicks() < TimeSpan::TicksPerDay;
    const double day = isBareTime ? 0 : (value.GetDate() - OleEpoch()).GetTotalDays();
    const int64_t milliseconds = value.GetTimeOfDay().GetTicks() / TimeSpan::TicksPerMillisecond;
    const double time = static_cast<double>(milliseconds) / MillisecondsPerDay;
    // Six in the morning on the day before the epoch has day -1 and time 0.25, which gives -1.25,
    // not -0.75.
    Serialize(day < 0 ? day - time : day + time);
}

void VyxSerializer::SerializeByteArraySmall(ByteSpan bytes) {
    // Checked before anything is written, so a refused array leaves the stream unchanged.
    if (bytes.size() > UINT8_MAX)
        throw WireError(fmt::format("{} bytes do not fit a small byte array", bytes.size()));
    Serialize(static_cast<uint8_t>(bytes.size()));
    AddBytes(bytes);
}

void VyxSerializer::SerializeObjects(std::span<const std::any> objects) {
    using std::vector;
    for (const std::any& object : objects) {
        // A null or unknown object is logged and writes nothing, and the loop goes on with the
        // next one.
        if (!object.has_value()) {
            Logger::WriteLineError("[VyxSerializer] Cannot serialize null value!");
        } else if (!SerializeAsOneOf<double, bool, vector<bool>, TypeName, std::string, const char*,
                                     Bytes, BitArray, uint8_t, DateTime, float, int32_t, uint32_t,
                                     vector<uint32_t>, int16_t, uint16_t, int64_t, uint64_t,
                                     vector<std::string>, Vector3, Color, vector<int32_t>,
                                     PropertyMap>(*this, object)) {
            Logger::WriteLine("Unknown Type {}", KindName(object));
        }
    }
}

void VyxSerializer::SerializeCount(size_t count) {
    // Goes through the signed form, so an empty list is written as the byte 1 and the byte 0
    // remains free for a count of -1.
    SerializeVariableLength(static_cast<int32_t>(count));
}

void VyxSerializer::Serialize(int32_t value, bool variableLength) {
    variableLength ? SerializeVariableLength(value) : AddBytes(VyxBitConverter::GetBytes(value));
}

void VyxSerializer::Serialize(uint32_t value, bool variableLength) {
    variableLength ? SerializeVariableLength(value) : AddBytes(VyxBitConverter::GetBytes(value));
}

void VyxSerializer::Serialize(std::string_view text) {
    // The count is in bytes, not characters: "abc" is written as 4, the shifted count, and then
    // three bytes.
    SerializeCount(text.size());
    AddBytes(ViewAsBytes(text));
}

void VyxSerializer::Serialize(const Bytes& bytes) {
    Serialize(ViewAsText(bytes));
}

void VyxSerializer::Serialize(Vector2 value) {
    Write(value.x, value.y);
}

void VyxSerializer::Serialize(Vector3 value) {
    Write(value.x, value.y, value.z);
}

void VyxSerializer::Serialize(Color32 value) {
    Write(value.r, value.g, value.b, value.a);
}

void VyxSerializer::Serialize(DateTime value) {
    // A local moment travels as the UTC one, so that it survives a change of time zone.
    const bool isLocal = value.GetKind() == DateTime::Kind::Local;
    const auto ticks = static_cast<uint64_t>((isLocal ? value.ToUtc() : value).GetTicks());
    // The kind stays Local although the ticks are now UTC; that is how the reader knows to convert
    // them back.
    Serialize(ticks | static_cast<uint64_t>(value.GetKind()) << DateKindShift);
}

void VyxSerializer::Serialize(const BitArray& value) {
    Serialize(static_cast<int32_t>(value.bits.size()), false);
    // Rounded up to whole bytes, lowest bit first: ten bits take two bytes, and bit 9 becomes bit
    // 1 of the second.
    Bytes packed((value.bits.size() + 7) / 8);
    for (size_t bit = 0; bit < value.bits.size(); ++bit)
        packed[bit / 8] |= value.bits[bit] << bit % 8;
    AddBytes(packed);
}

void VyxSerializer::Serialize(const std::optional<BitArray>& value) {
    value ? Serialize(*value) : Serialize(Absent, false);
}

uint32_t VyxSerializer::DeserializeUintVariableLength() {
    uint32_t value = 0;
    // Shifts run 0, 7, 14, 21, 28, so at most five bytes are read, even if the fifth is flagged.
    // AC 02 gives 44 | 2 << 7 = 300.
    for (int shift = 0; shift < 32; shift += BitsPerGroup) {
        const uint8_t group = DeserializeByte();
        value |= static_cast<uint32_t>(group & ~MoreFollows) << shift;
        if (!(group & MoreFollows))
            break;
    }
    return value;
}

int32_t VyxSerializer::DeserializeIntVariableLength() {
    // Subtracts while still unsigned, so that a 0 wraps and becomes -1.
    return static_cast<int32_t>(DeserializeUintVariableLength() - 1);
}

int32_t VyxSerializer::DeserializeInt(bool variableLength) {
    return variableLength ? DeserializeIntVariableLength() : DeserializeFixed<int32_t>();
}

uint32_t VyxSerializer::DeserializeUint(bool variableLength) {
    return variableLength ? DeserializeUintVariableLength() : DeserializeFixed<uint32_t>();
}

uint8_t VyxSerializer::DeserializeByte() {
    return DeserializeFixed<uint8_t>();
}

bool VyxSerializer::DeserializeBool() {
    return DeserializeFixed<bool>();
}

float VyxSerializer::DeserializeFloat() {
    return DeserializeFixed<float>();
}

Vector2 VyxSerializer::DeserializeVector2() {
    // Braces evaluate from left to right, which keeps x before y. Arguments in parentheses would
    // have no such order.
    return {DeserializeFloat(), DeserializeFloat()};
}

Vector3 VyxSerializer::DeserializeVector3() {
    return {DeserializeFloat(), DeserializeFloat(), DeserializeFloat()};
}

std::string VyxSerializer::DeserializeString() {
    // An absent text reads as an empty one.
    return ToText(Take(DeserializeCount().value_or(0)));
}

Bytes VyxSerializer::DeserializeByteArray() {
    const ByteSpan bytes = Take(DeserializeCount().value_or(0));
    return {bytes.begin(), bytes.end()};
}

Bytes VyxSerializer::DeserializeByteArraySmall() {
    const ByteSpan bytes = Take(DeserializeByte());
    return {bytes.begin(), bytes.end()};
}

DateTime VyxSerializer::DeserializeDateTimeOADate() {
    const double days = DeserializeFixed<double>();
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(days > (DateTime::Min() - OleEpoch()).GetTotalDays() && days < LastOleDay))
        throw WireError("The number is no date");
    // Undoes the split made in writing: -1.25 gives -1 whole day plus 0.25, so six in the morning
    // on the day before the epoch.
    const double wholeDays = std::trunc(days);
    return OleEpoch().AddDays(wholeDays + std::abs(days - wholeDays));
}

std::optional<size_t> VyxSerializer::DeserializeCount() {
    const int32_t count = DeserializeIntVariableLength();
    // Absent is kept apart from a count of 0; the caller decides whether the difference matters.
    if (count == Absent)
        return std::nullopt;
    // A count above the number of bytes left is refused before a caller can size anything by it:
    // 11 with 10 bytes left throws.
    if (count < 0 || static_cast<size_t>(count) > GetBytesLeft())
        throw WireError(fmt::format("A count of {} with {} bytes left", count, GetBytesLeft()));
    return count;
}

void VyxSerializer::Deserialize(Color32& value) {
    Read(value.r, value.g, value.b, value.a);
}

void VyxSerializer::Deserialize(DateTime& value) {
    const auto binary = DeserializeFixed<uint64_t>();
    // The mask removes the kind, so the ticks cannot be negative and the upper bound is the one
    // left to check.
    const auto ticks = static_cast<int64_t>(binary & ((uint64_t{1} << DateKindShift) - 1));
    if (ticks > DateTime::MaxTicks)
        throw WireError("The number is no date");
    const auto kind = static_cast<DateTime::Kind>(binary >> DateKindShift);
    // Kinds below Local keep their ticks as they are. The others are read as UTC and turned into
    // this machine's local time.
    value = kind < DateTime::Kind::Local ? DateTime(ticks, kind)
                                         : DateTime(ticks, DateTime::Kind::Utc).ToLocal();
}

void VyxSerializer::Deserialize(std::optional<BitArray>& value) {
    // Cleared first, so that an absent array does not leave the old value in place.
    value.reset();
    const int32_t count = DeserializeInt(false);
    if (count == Absent)
        return;
    if (count < 0)
        throw WireError("A bit array has a negative length");
    // Takes all packed bytes before the loop, so a length beyond the buffer throws here. Widening
    // to size_t keeps the + 7 from overflowing.
    const ByteSpan packed = Take((static_cast<size_t>(count) + 7) / 8);
    value.emplace();
    for (int32_t bit = 0; bit < count; ++bit)
        value->bits.push_back(packed[bit / 8] >> bit % 8 & 1);
}

bool VyxSerializer::SkipAbsent() {
    // Consumes the marker when the value is absent. Otherwise the index goes back, since the
    // number just read is the start of the value.
    const size_t start = m_Index;
    const bool isAbsent = DeserializeIntVariableLength() == Absent;
    if (!isAbsent)
        m_Index = start;
    return isAbsent;
}

ByteSpan VyxSerializer::Take(size_t count) {
    if (count > GetBytesLeft())
        throw WireError("The bytes end before the value does");
    // The exchange hands the old index to subspan and moves m_Index past the bytes. The result is
    // a view into the buffer, so it must be used or copied before that buffer changes. A failed
    // call leaves the index alone.
    return GetReadBuffer().subspan(std::exchange(m_Index, m_Index + count), count);
}

ByteSpan VyxSerializer::GetReadBuffer() const {
    // Without read-only mode the serializer reads back what it has written.
    if (!m_DeserializeOnly)
        return m_ByteStream;
    return std::visit([](const auto& bytes) { return ByteSpan(bytes); }, m_ByteArray);
}

size_t VyxSerializer::GetBytesLeft() const {
    const size_t size = GetReadBuffer().size();
    // The starting index may lie past the end. The min then gives 0 bytes left, where a plain
    // subtraction would wrap to a huge number.
    return size - std::min(m_Index, size);
}

}
