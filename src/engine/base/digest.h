#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// 16 bytes that tell apart the contents of files: quick on a start's few hundred kilobytes and,
/// unlike a cryptographic digest, with nothing to set up per call. Not for secrets.
std::string QuickDigest(std::string_view bytes);

}
