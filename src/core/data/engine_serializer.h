#pragma once

#include "engine/base/vyx_bit_converter.h"
#include "engine/engine.h"

namespace Core {

/// The 64-bit form of a date: its ticks, with the kind in the top two bits. A local date is kept as
/// the same moment in UTC.
int64_t ToBinaryDate(DateTime date);
DateTime FromBinaryDate(int64_t binary);

/// Appends values to a byte buffer, fixed-width and little-endian, and reads them back in the same
/// order. A read past the end, or a length that cannot be, throws `std::out_of_range`.
class EngineSerializer {
public:
    using BitArray = std::vector<bool>;

    EngineSerializer() = default;
    EngineSerializer(Bytes a_ByteArray, int a_StartingIndex);
    /// From Base64.
    EngineSerializer(std::string_view a_ByteArrayAsString, int a_StartingIndex);

    const Bytes& GetByteArray() const { return m_ByteStream; }
    std::string GetByteArrayAsString() const { return Base64::Encode(m_ByteStream); }
    int GetIndex() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }

    template <VyxBitConverter::Primitive T>
    void Serialize(T value) {
        Append(VyxBitConverter::GetBytes(value));
    }
    void Serialize(const char* text) { Serialize(std::string(text)); }
    void Serialize(const std::string& text);
    void Serialize(const Bytes& bytes);
    void Serialize(const BitArray& bits);
    void Serialize(const std::vector<std::string>& texts);
    void Serialize(const std::vector<int32_t>& numbers);
    void Serialize(Vector2 vector);
    void Serialize(Vector3 vector);
    void Serialize(Quaternion rotation);
    void Serialize(Color32 color);
    void Serialize(DateTime date) { Serialize(ToBinaryDate(date)); }
    void Serialize(const Type& type) { Serialize(type.GetName()); }
    void SerializeIntAsSingleByte(int value);
    /// One byte for each 16-bit unit: its low half.
    void SerializeStringOldFormat(std::string_view text);

    template <OneOf<std::string, Bytes, BitArray> T>
    void Serialize(const std::optional<T>& value) {
        if (value)
            Serialize(*value);
        else
            Serialize(MissingLength);
    }

    int32_t DeserializeInt() { return Read<int32_t>(); }
    int16_t DeserializeShort() { return Read<int16_t>(); }
    uint16_t DeserializeUshort() { return Read<uint16_t>(); }
    int64_t DeserializeLong() { return Read<int64_t>(); }
    uint64_t DeserializeUlong() { return Read<uint64_t>(); }
    float DeserializeFloat() { return Read<float>(); }
    double DeserializeDouble() { return Read<double>(); }
    bool DeserializeBool() { return Read<bool>(); }
    uint8_t DeserializeByte() { return Read<uint8_t>(); }
    int DeserializeIntAsSingleByte() { return Read<uint8_t>(); }
    std::optional<std::string> DeserializeString();
    std::string DeserializeStringOldFormat();
    std::optional<Bytes> DeserializeByteArray();
    /// A missing element reads as an empty one.
    std::vector<std::string> DeserializeStringArray();
    std::vector<int32_t> DeserializeIntArray();
    std::optional<BitArray> DeserializeBitArray();
    Vector2 DeserializeVector2() { return {Read<float>(), Read<float>()}; }
    Vector3 DeserializeVector3() { return {Read<float>(), Read<float>(), Read<float>()}; }
    Quaternion DeserializeQuaternion() {
        return {Read<float>(), Read<float>(), Read<float>(), Read<float>()};
    }
    Color32 DeserializeColor32() {
        return {Read<uint8_t>(), Read<uint8_t>(), Read<uint8_t>(), Read<uint8_t>()};
    }
    DateTime DeserializeDateTime() { return FromBinaryDate(Read<int64_t>()); }
    /// Null for an unknown name.
    const Type* DeserializeType() { return Type::Find(DeserializeString().value_or("")); }

private:
    static constexpr int32_t MissingLength = -1;

    template <class T>
    T Read() {
        return VyxBitConverter::To<T>(Take(sizeof(T)), 0);
    }
    void Append(ByteSpan bytes);
    ByteSpan Take(int64_t count);
    int32_t ReadCount();

    Bytes m_ByteStream;
    int m_Index = 0;
};

/// A record that writes and reads its fields in one fixed order.
class IEngineSerializable {
public:
    virtual ~IEngineSerializable() = default;
    virtual void Serialize(EngineSerializer& serializer) const = 0;
    virtual void Deserialize(EngineSerializer& serializer) = 0;
};

}
