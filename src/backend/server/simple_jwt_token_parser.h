#pragma once

#include "engine/base/value.h"
#include "floors.h"

/// Reads the payload of a JSON Web Token without checking its signature. Both functions throw
/// std::invalid_argument for a malformed token.
namespace Backend::SimpleJWTTokenParser {

/// Every byte outside ASCII becomes "?".
std::string ParseJWTTokenBodyToJSONString(std::string_view token);
/// Null when the payload is not a JSON object.
Value ParseJWTTokenBodyToDictionary(std::string_view token);

}
