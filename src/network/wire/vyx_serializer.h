#pragma once

#include "engine/base/bytes.h"
#include "engine/base/date_time.h"
#include "engine/base/math/color.h"
#include "engine/base/ordered_map.h"
#include "engine/base/vyx_bit_converter.h"
#include "floors.h"

#include <any>

namespace Network {

class VyxSerializer;
struct IncomingMessage;

/// The bytes end early or cannot mean what is being read, or a value does not fit its form.
struct WireError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A record that writes and reads itself, field after field. See LUM_WIRE in model.h.
template <class T>
concept IModel = requires(T model, VyxSerializer& serializer) {
    std::as_const(model).Serialize(serializer);
    model.DeSerialize(serializer);
};

using PropertyMap = OrderedMap<std::string, Bytes>;

/// Packed eight to a byte, unlike a list of bools.
struct BitArray {
    std::vector<bool> bits;
};

/// A type on the wire is its full name.
struct TypeName {
    std::string fullName;
};

/// The name of the type that `object` holds, for the log.
std::string KindName(const std::any& object);

/// Writes and reads the byte format of the real-time protocol. A value's C++ type picks its form:
///
/// - 32-bit integers are variable-length (a signed one as its value plus one); other numbers are
///   little-endian at their own width; an enumeration travels as its underlying type.
/// - Texts, lists and maps start with their length plus one; 0 there means absent. Read into a
///   `std::optional` to tell absent from empty.
///
/// Every read moves the index on, and throws `WireError` rather than run past the end.
class VyxSerializer {
public:
    /// For writing.
    VyxSerializer() = default;
    /// With `deserializeOnly` the bytes are read in place, so they must outlive the serializer.
    /// Without it, writes go behind a copy of them.
    explicit VyxSerializer(ByteSpan bytes, size_t startingIndex = 0, bool deserializeOnly = true);
    explicit VyxSerializer(const IncomingMessage& message, bool deserializeOnly = true);
    explicit VyxSerializer(std::string_view base64, size_t startingIndex = 0,
                           bool deserializeOnly = true);

    void NewByteArray(ByteSpan bytes, size_t startingIndex = 0, bool deserializeOnly = true);
    void NewMessage(const IncomingMessage& message, bool deserializeOnly = true);
    /// Starts afresh, with nothing to read and nothing written.
    void NewByteArray();

    /// What was written, or in read-only mode what is being read.
    Bytes GetByteArray() const;
    std::string GetByteArrayAsString() const;
    size_t GetIndex() const { return m_Index; }
    void SetIndex(size_t index) { m_Index = index; }

    template <class... Values>
    void Write(const Values&... values) {
        (Serialize(values), ...);
    }
    template <class... Values>
    void Read(Values&&... values) {
        (Deserialize(values), ...);
    }
    template <class T>
    T Deserialize() {
        T value{};
        Deserialize(value);
        return value;
    }

    /// Appends the bytes as they are, with no length.
    void AddBytes(ByteSpan bytes);
    void SerializeVariableLength(uint32_t value);
    void SerializeVariableLength(int32_t value);
    void SerializeIntAsSingleByte(int value);
    void SerializeDateTimeOADate(DateTime value);
    /// With a one-byte length; more than 255 bytes are refused.
    void SerializeByteArraySmall(ByteSpan bytes);
    /// Writes values of mixed kinds, and skips with a log line those that have no form.
    void SerializeObjects(std::span<const std::any> objects);
    void SerializeCount(size_t count);

    void Serialize(int32_t value, bool variableLength = true);
    void Serialize(uint32_t value, bool variableLength = true);
    void Serialize(std::string_view text);
    void Serialize(const Bytes& bytes);
    void Serialize(Vector2 value);
    void Serialize(Vector3 value);
    void Serialize(Color32 value);
    void Serialize(DateTime value);
    void Serialize(const BitArray& value);
    void Serialize(const std::optional<BitArray>& value);
    void Serialize(const TypeName& type) { Serialize(type.fullName); }
    template <VyxBitConverter::Primitive T>
    void Serialize(T value) {
        AddBytes(VyxBitConverter::GetBytes(value));
    }
    template <class T>
        requires std::is_enum_v<T>
    void Serialize(T value) {
        Serialize(static_cast<std::underlying_type_t<T>>(value));
    }
    template <IModel T>
    void Serialize(const T& model) {
        model.Serialize(*this);
    }
    template <class T>
    void Serialize(const std::optional<T>& value) {
        value ? Serialize(*value) : SerializeVariableLength(Absent);
    }
    template <class T>
    void Serialize(const std::vector<T>& list) {
        SerializeCount(list.size());
        for (const T& element : list)
            Serialize(element);
    }
    template <class K, class V>
    void Serialize(const OrderedMap<K, V>& map) {
        SerializeCount(map.size());
        for (const auto& [key, value] : map)
            Write(key, value);
    }

    uint32_t DeserializeUintVariableLength();
    int32_t DeserializeIntVariableLength();
    int32_t DeserializeInt(bool variableLength = true);
    uint32_t DeserializeUint(bool variableLength = true);
    int DeserializeIntAsSingleByte() { return DeserializeByte(); }
    uint8_t DeserializeByte();
    bool DeserializeBool();
    float DeserializeFloat();
    Vector2 DeserializeVector2();
    Vector3 DeserializeVector3();
    std::string DeserializeString();
    Bytes DeserializeByteArray();
    Bytes DeserializeByteArraySmall();
    DateTime DeserializeDateTimeOADate();
    /// The number of elements that follow, none when absent. Each takes a byte at least, so a
    /// count above the bytes that are left fails here, before it can steer an allocation.
    std::optional<size_t> DeserializeCount();

    void Deserialize(int32_t& value) { value = DeserializeIntVariableLength(); }
    void Deserialize(uint32_t& value) { value = DeserializeUintVariableLength(); }
    void Deserialize(std::string& text) { text = DeserializeString(); }
    void Deserialize(Bytes& bytes) { bytes = DeserializeByteArray(); }
    void Deserialize(Vector2& value) { value = DeserializeVector2(); }
    void Deserialize(Vector3& value) { value = DeserializeVector3(); }
    void Deserialize(Color32& value);
    void Deserialize(DateTime& value);
    void Deserialize(std::optional<BitArray>& value);
    void Deserialize(TypeName& type) { Deserialize(type.fullName); }
    template <VyxBitConverter::Primitive T>
    void Deserialize(T& value) {
        value = DeserializeFixed<T>();
    }
    template <class T>
        requires std::is_enum_v<T>
    void Deserialize(T& value) {
        value = static_cast<T>(Deserialize<std::underlying_type_t<T>>());
    }
    template <IModel T>
    void Deserialize(T& model) {
        model.DeSerialize(*this);
    }
    template <class T>
    void Deserialize(std::optional<T>& value) {
        value = SkipAbsent() ? std::nullopt : std::optional<T>(Deserialize<T>());
    }
    template <class T>
    void Deserialize(std::vector<T>& list) {
        const std::optional<size_t> count = DeserializeCount();
        if (!count && MustBePresent<T>)
            throw WireError("A list that must be present is absent");
        list.clear();
        while (list.size() < count.value_or(0))
            list.push_back(Deserialize<T>());
    }
    template <class K, class V>
    void Deserialize(OrderedMap<K, V>& map) {
        map.clear();
        for (size_t left = DeserializeCount().value_or(0); left > 0; --left) {
            const K key = Deserialize<K>();
            map.insert_or_assign(key, Deserialize<V>());
        }
    }

    size_t GetBytesLeft() const;

private:
    static constexpr int32_t Absent = -1;

    /// Lists of these have no absent form.
    template <class T>
    static constexpr bool MustBePresent = std::same_as<T, bool> || std::same_as<T, uint32_t> ||
                                          std::same_as<T, float> || std::same_as<T, Vector2>;

    template <class T>
    T DeserializeFixed() {
        return VyxBitConverter::To<T>(Take(sizeof(T)), 0);
    }
    bool SkipAbsent();
    ByteSpan Take(size_t count);
    ByteSpan GetReadBuffer() const;

    Bytes m_ByteStream;
    /// What is read in read-only mode: someone else's bytes, or our own from Base64.
    std::variant<ByteSpan, Bytes> m_ByteArray;
    size_t m_Index = 0;
    bool m_DeserializeOnly = false;
};

}
