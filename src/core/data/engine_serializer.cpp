/*
 * Packs values into a growing byte vector and reads them back through a cursor. Writing appends at
 * the end and leaves the cursor alone, while reading goes through Take, which checks the bounds
 * and moves it. Strings, arrays and bit sets start with a count, and their parts follow without
 * names, so values must be read in the order they were written. The two date functions stand apart
 * and pack a date with its kind into one integer.
 */
#include "core/data/engine_serializer.h"

#include "engine/base/text.h"

namespace Core {
namespace {

constexpr uint64_t UtcBit = 1ull << 62;
constexpr uint64_t LocalBit = 1ull << 63;
constexpr uint64_t TicksMask = UtcBit - 1;

}

// The low 62 bits hold the ticks and the top two the kind: none set for unspecified, bit 62 for
// UTC, bit 63 for local.
int64_t ToBinaryDate(DateTime date) {
    if (date.GetKind() != DateTime::Kind::Local)
        return date.GetTicks() | (date.GetKind() == DateTime::Kind::Utc ? UtcBit : 0);
    // The offset is taken a day in, as the first hours of the calendar have no UTC moment.
    const DateTime safe = std::max(date, DateTime(TimeSpan::TicksPerDay, DateTime::Kind::Local));
    // Local dates are stored as UTC ticks. One hour into the calendar at offset +2 gives minus one
    // hour, which the mask wraps to just under 2^62.
    return ((date.GetTicks() - safe.GetUtcOffset().GetTicks()) & TicksMask) | LocalBit;
}

DateTime FromBinaryDate(int64_t binary) {
    int64_t ticks = binary & TicksMask;
    if (!(binary & LocalBit))
        return DateTime(ticks, binary & UtcBit ? DateTime::Kind::Utc : DateTime::Kind::Unspecified);
    // No real date has ticks this close to 2^62, so such a value is a wrapped negative one and is
    // shifted back.
    if (ticks > int64_t(UtcBit) - TimeSpan::TicksPerDay)
        ticks -= UtcBit;
    // The offset is worked out from a moment at least a day in, then added to the unclamped ticks.
    const DateTime safe(std::max(ticks, TimeSpan::TicksPerDay), DateTime::Kind::Utc);
    return DateTime(ticks + (safe.ToLocal() - safe).GetTicks(), DateTime::Kind::Local);
}

EngineSerializer::EngineSerializer(Bytes a_ByteArray, int a_StartingIndex)
    : m_ByteStream(std::move(a_ByteArray)), m_Index(a_StartingIndex) {}

EngineSerializer::EngineSerializer(std::string_view a_ByteArrayAsString, int a_StartingIndex)
    : EngineSerializer(Base64::Decode(a_ByteArrayAsString), a_StartingIndex) {}

void EngineSerializer::Append(ByteSpan bytes) {
    m_ByteStream.insert(m_ByteStream.end(), bytes.begin(), bytes.end());
}

ByteSpan EngineSerializer::Take(int64_t count) {
    // With 10 bytes and the cursor at 8, a count of 2 passes and 3 throws. The cursor has not
    // moved when this throws.
    if (m_Index < 0 || count < 0 || count > std::ssize(m_ByteStream) - m_Index)
        throw std::out_of_range("The bytes end before the value does.");
    // The span views m_ByteStream, so it must be used before anything more is appended.
    return ByteSpan(m_ByteStream).subspan(std::exchange(m_Index, m_Index + int(count)), count);
}

int32_t EngineSerializer::ReadCount() {
    const int32_t count = DeserializeInt();
    // Each element takes at least one byte, so a larger count must be wrong. Checking it here
    // stops a damaged count from causing a huge allocation.
    if (count < 0 || count > std::ssize(m_ByteStream) - m_Index)
        throw std::out_of_range("A count is larger than the bytes that remain.");
    return count;
}

void EngineSerializer::Serialize(const std::string& text) {
    Serialize(ToBytes(text));
}

void EngineSerializer::Serialize(const Bytes& bytes) {
    Serialize(int32_t(bytes.size()));
    Append(bytes);
}

void EngineSerializer::Serialize(const BitArray& bits) {
    // Rounded up to whole bytes, lowest bit first: 10 bits take 2 bytes, and bit 9 is bit 1 of the
    // second. The count written is in bits, so the reader can tell padding from data.
    Bytes packed((bits.size() + 7) / 8);
    for (size_t i = 0; i < bits.size(); ++i)
        packed[i / 8] |= bits[i] << (i % 8);
    Serialize(int32_t(bits.size()));
    Append(packed);
}

void EngineSerializer::Serialize(const std::vector<std::string>& texts) {
    Serialize(int32_t(texts.size()));
    for (const std::string& text : texts)
        Serialize(text);
}

void EngineSerializer::Serialize(const std::vector<int32_t>& numbers) {
    Serialize(int32_t(numbers.size()));
    for (int32_t number : numbers)
        Serialize(number);
}

void EngineSerializer::Serialize(Vector2 vector) {
    Serialize(vector.x);
    Serialize(vector.y);
}

void EngineSerializer::Serialize(Vector3 vector) {
    Serialize(vector.XY());
    Serialize(vector.z);
}

void EngineSerializer::Serialize(Quaternion rotation) {
    Serialize(Vector3(rotation.x, rotation.y, rotation.z));
    Serialize(rotation.w);
}

void EngineSerializer::Serialize(Color32 color) {
    Append(Bytes{color.r, color.g, color.b, color.a});
}

void EngineSerializer::SerializeIntAsSingleByte(int value) {
    if (!std::in_range<uint8_t>(value))
        Log::Warning(
            "Warning! Serializing an int as a byte, but it is outside of the range of a byte! it will be clamped between 0 and 255! Value was [{}].",
            value);
    Serialize(uint8_t(std::clamp(value, 0, 255)));
}

void EngineSerializer::SerializeStringOldFormat(std::string_view text) {
    // Each UTF-16 unit is cut to its low byte, so only characters up to U+00FF survive, and the
    // count is in units.
    const std::u16string units = Utf8::ToUtf16(text);
    Serialize(Bytes(units.begin(), units.end()));
}

std::optional<std::string> EngineSerializer::DeserializeString() {
    const std::optional<Bytes> bytes = DeserializeByteArray();
    return bytes ? std::optional(ToText(*bytes)) : std::nullopt;
}

std::string EngineSerializer::DeserializeStringOldFormat() {
    std::string text;
    // Each byte is a code point of its own, so 0xE9 reads back as "é". A negative length reads as
    // empty text.
    for (uint8_t byte : Take(std::max(DeserializeInt(), 0)))
        Utf8::Append(text, byte);
    return text;
}

std::optional<Bytes> EngineSerializer::DeserializeByteArray() {
    const int32_t length = DeserializeInt();
    // Only this marker means a missing value; other negative lengths throw in Take.
    if (length == MissingLength)
        return std::nullopt;
    const ByteSpan bytes = Take(length);
    return Bytes(bytes.begin(), bytes.end());
}

std::vector<std::string> EngineSerializer::DeserializeStringArray() {
    std::vector<std::string> texts(ReadCount());
    for (std::string& text : texts)
        text = DeserializeString().value_or("");
    return texts;
}

std::vector<int32_t> EngineSerializer::DeserializeIntArray() {
    std::vector<int32_t> numbers(ReadCount());
    for (int32_t& number : numbers)
        number = DeserializeInt();
    return numbers;
}

std::optional<EngineSerializer::BitArray> EngineSerializer::DeserializeBitArray() {
    const int64_t count = DeserializeInt();
    if (count == MissingLength)
        return std::nullopt;
    // A negative count goes to Take as it is so that it throws; rounding would turn -3 into 0
    // bytes and let it through.
    const ByteSpan packed = Take(count < 0 ? count : (count + 7) / 8);
    BitArray bits(count);
    for (size_t i = 0; i < bits.size(); ++i)
        bits[i] = packed[i / 8] >> (i % 8) & 1;
    return bits;
}

}
