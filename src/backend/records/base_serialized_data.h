#pragma once

#include "core/data/engine_serializer.h"

namespace Backend {

/// A binary record that starts with its version, and can be kept as Base64 text. A record that is
/// made from stored data calls one of the two readers from its own constructor.
class BaseSerializedData {
public:
    virtual ~BaseSerializedData() = default;

    /// The version that this build writes, and the newest that it can read.
    virtual int SAVE_VERSION() const = 0;
    /// The record's bytes, the version first.
    virtual EngineSerializer Serialize() const = 0;
    virtual void MarkAsDirty() {}

    /// Without bytes, these leave the record as it is. They throw `GameOutOfDateException` for a
    /// version that is too new.
    void DeserializeFromEngineSerializer(EngineSerializer& serializer);
    void Deserialize(std::string_view base64);

    std::string SerializeToBase64String() const { return Serialize().GetByteArrayAsString(); }

private:
    /// Reads what follows the version.
    virtual void DeserializeFields(EngineSerializer& serializer, int saveVersion) = 0;
};

}
