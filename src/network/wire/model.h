#pragma once

#include "network/wire/vyx_serializer.h"

/// Makes a record a model: the members named travel in this order, each in the form of its type.
#define LUM_WIRE(...)                                                                              \
    void Serialize(auto& serializer) const {                                                       \
        serializer.Write(__VA_ARGS__);                                                             \
    }                                                                                              \
    void DeSerialize(auto& serializer) {                                                           \
        serializer.Read(__VA_ARGS__);                                                              \
    }

namespace Network {

/// The bytes of a model, or of any single value.
template <class T>
Bytes ToWire(const T& model) {
    VyxSerializer serializer;
    serializer.Serialize(model);
    return serializer.GetByteArray();
}

/// Bytes that the model does not need are ignored; too few throw `WireError`.
template <class T>
T FromWire(ByteSpan bytes) {
    return VyxSerializer(bytes).Deserialize<T>();
}

/// The model's empty value when the bytes cannot be read.
template <class T>
T FromWireOrEmpty(ByteSpan bytes) {
    try {
        return FromWire<T>(bytes);
    } catch (const WireError&) {
        return {};
    }
}

/// In LUM_WIRE, gives a list a one-byte count in place of the usual one. At most 255 elements.
template <class List>
struct ByteCounted {
    List& list;

    void Serialize(VyxSerializer& serializer) const {
        if (list.size() > UINT8_MAX)
            throw WireError("The list is too long for a one-byte count");
        serializer.Serialize(static_cast<uint8_t>(list.size()));
        for (const auto& element : list)
            serializer.Serialize(element);
    }
    void DeSerialize(VyxSerializer& serializer) {
        list.resize(serializer.DeserializeByte());
        for (auto& element : list)
            serializer.Deserialize(element);
    }
};

/// A model of one value, which converts to and from it.
template <class T>
struct ValueModel {
    T m_Value{};

    ValueModel() = default;
    ValueModel(T value) : m_Value(std::move(value)) {}
    operator const T&() const { return m_Value; }

    LUM_WIRE(m_Value)
};

using BoolModel = ValueModel<bool>;
using IntModel = ValueModel<int32_t>;
using UintModel = ValueModel<uint32_t>;
using FloatModel = ValueModel<float>;
using StringModel = ValueModel<std::string>;

/// The message travels with no payload.
struct EmptyModel {
    static const EmptyModel DEFAULT;
    LUM_WIRE()
};
inline constexpr EmptyModel EmptyModel::DEFAULT;

/// Nothing travels in this direction under the message's tag.
struct NullModel {
    LUM_WIRE()
};

/// The payload has not been defined yet.
struct TODOModel {
    LUM_WIRE()
};

}
