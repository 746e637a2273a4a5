/*
 * Cuts a token at its dots, decodes the second segment as URL-safe Base64 and gives it as ASCII
 * text or a parsed map.
 */
#include "backend/server/simple_jwt_token_parser.h"

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace Backend::SimpleJWTTokenParser {

std::string ParseJWTTokenBodyToJSONString(std::string_view token) {
    const std::vector<std::string> segments = Strings::Split(token, '.');
    if (segments.size() < 3)
        throw std::invalid_argument("String is not a valid JWT Token");
    std::optional<Bytes> payload = Base64::TryDecodeUrl(segments[1]);
    if (!payload)
        throw std::invalid_argument("The token's payload is not valid Base64");
    std::ranges::replace_if(*payload, [](uint8_t byte) { return byte > 127; }, '?');
    return ToText(*payload);
}

Value ParseJWTTokenBodyToDictionary(std::string_view token) {
    const Value payload = Json::TryParse(ParseJWTTokenBodyToJSONString(token)).value_or(Value());
    return payload.IsMap() ? payload : Value();
}

}
