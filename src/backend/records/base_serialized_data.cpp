/*
 * Reads a versioned record from bytes or Base64 text, both through the same version check.
 */
#include "backend/records/base_serialized_data.h"

#include "backend/records/game_out_of_date_exception.h"

namespace Backend {

void BaseSerializedData::DeserializeFromEngineSerializer(EngineSerializer& serializer) {
    if (serializer.GetByteArray().empty())
        return;
    const int version = serializer.DeserializeInt();
    // Checked before any field is read, so a record that is too new throws with its fields
    // untouched.
    if (version > SAVE_VERSION()) {
        throw GameOutOfDateException(fmt::format(
            "{} [version {}] was saved using a newer version of the app. Please update the game to the newest version.",
            NameOfType(typeid(*this)), version));
    }
    // Older versions get here too, with their number.
    DeserializeFields(serializer, version);
}

void BaseSerializedData::Deserialize(std::string_view base64) {
    EngineSerializer serializer(Base64::Decode(base64), 0);
    DeserializeFromEngineSerializer(serializer);
}

}
