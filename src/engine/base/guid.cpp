/*
 * Makes random identifiers and converts them to and from text, with ToString also serving as the
 * reference that TryParse checks hyphenated input against.
 */
#include "engine/base/guid.h"

#include "engine/base/crypto.h"
#include "engine/base/text.h"

namespace Engine {

Guid Guid::New() {
    Guid guid;
    std::ranges::copy(Crypto::RandomBytes(guid.bytes.size()), guid.bytes.begin());
    // Marks version 4 in the high half of byte 6 and the variant in the top two bits of byte 8:
    // 0xFF becomes 0x4F and 0xBF.
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    Guid guid;
    const auto bytes = Hex::TryDecode(Strings::Replace(text, "-", ""));
    if (!bytes || bytes->size() != guid.bytes.size())
        return std::nullopt;
    std::ranges::copy(*bytes, guid.bytes.begin());
    // All hyphens were dropped before decoding, so this comparison is what rejects misplaced ones.
    if (Strings::Contains(text, "-") && !Strings::EqualsIgnoreCase(text, guid.ToString()))
        return std::nullopt;
    return guid;
}

std::string Guid::ToString() const {
    std::string text = Hex::Encode(bytes);
    // Each position counts the hyphens already inserted: 8, 12 + 1, 16 + 2, 20 + 3.
    for (size_t position : {8, 13, 18, 23})
        text.insert(position, "-");
    return text;
}

}
