/*
 * Folds bytes into two 64-bit lanes that feed each other, then mixes in the length and scrambles
 * both into 16 bytes. Words are copied as they lie in memory, so the digest depends on the
 * machine's byte order.
 */
#include "engine/base/digest.h"

#include <cstdint>
#include <cstring>

namespace Engine {
namespace {

// `by` must be 1 to 63, as shifting by 64 is undefined.
uint64_t Rotate(uint64_t bits, int by) {
    return bits << by | bits >> (64 - by);
}

uint64_t Avalanche(uint64_t bits) {
    bits ^= bits >> 33;
    bits *= 0xFF51AFD7ED558CCDull;
    bits ^= bits >> 33;
    bits *= 0xC4CEB9FE1A85EC53ull;
    return bits ^ bits >> 33;
}

}

// Two lanes that stir 16 bytes at a time.
std::string QuickDigest(std::string_view bytes) {
    constexpr uint64_t First = 0x87C37B91114253D5ull, Second = 0x4CF5AD432745937Full;
    uint64_t one = 0x9E3779B97F4A7C15ull, two = 0xC2B2AE3D27D4EB4Full;
    for (size_t at = 0; at < bytes.size(); at += 16) {
        // Zeros fill up a short last block; the length added after the loop tells such padding
        // from real zero bytes.
        uint64_t words[2] = {};
        std::memcpy(words, bytes.data() + at, std::min<size_t>(16, bytes.size() - at));
        one ^= Rotate(words[0] * First, 31) * Second;
        one = (Rotate(one, 27) + two) * 5 + 0x52DCE729;
        two ^= Rotate(words[1] * Second, 33) * First;
        two = (Rotate(two, 31) + one) * 5 + 0x38495AB5;
    }
    one ^= bytes.size();
    two ^= bytes.size();
    one += two;
    two += one;
    one = Avalanche(one);
    two = Avalanche(two);
    one += two;
    two += one;
    std::string digest(16, '\0');
    std::memcpy(digest.data(), &one, 8);
    std::memcpy(digest.data() + 8, &two, 8);
    return digest;
}

}
