#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <type_traits>

/// Numbers to and from bytes. Every byte format of ours is little-endian, whatever the device is,
/// and this is the one place that sees to it.
namespace Engine::VyxBitConverter {

template <class T>
concept Primitive = std::is_arithmetic_v<T>;

template <class T>
using ByteImage = std::array<uint8_t, sizeof(T)>;

/// Swaps the bytes end for end, in place. A plain loop on a plain array: the ranges algorithm, or
/// a span and `std::swap`, cost every file that includes this one a tenth of a second or more to
/// compile. Counted from both ends by one index, as the optimiser knows it, so that a whole
/// number's bytes swap in one instruction.
template <size_t Size>
constexpr void Reverse(std::array<uint8_t, Size>& bytes) {
    for (size_t front = 0; front < Size / 2; ++front) {
        const uint8_t kept = bytes[front];
        bytes[front] = bytes[Size - 1 - front];
        bytes[Size - 1 - front] = kept;
    }
}

/// Turns the host's order into little-endian or back, in place.
template <size_t Size>
constexpr void CheckEndianness(std::array<uint8_t, Size>& bytes) {
    if constexpr (std::endian::native == std::endian::big)
        Reverse(bytes);
}

template <Primitive T>
constexpr T ReverseBytes(T value) {
    auto image = std::bit_cast<ByteImage<T>>(value);
    Reverse(image);
    return std::bit_cast<T>(image);
}

/// Least significant byte first.
template <Primitive T>
constexpr ByteImage<T> GetBytes(T value) {
    auto image = std::bit_cast<ByteImage<T>>(value);
    CheckEndianness(image);
    return image;
}

/// Throws `std::out_of_range` unless a whole value lies at `startIndex`.
template <Primitive T>
constexpr T To(std::span<const uint8_t> bytes, std::ptrdiff_t startIndex) {
    const size_t size = bytes.size();
    if (startIndex < 0 || size < sizeof(T) || size_t(startIndex) > size - sizeof(T))
        throw std::out_of_range("The bytes end before the value does");
    const uint8_t* const start = bytes.data() + startIndex;
    if constexpr (std::is_same_v<T, bool>) {
        return *start != 0;
    } else {
        ByteImage<T> image;
        for (size_t index = 0; index < sizeof(T); ++index)
            image[index] = start[index];
        CheckEndianness(image);
        return std::bit_cast<T>(image);
    }
}

inline constexpr auto ToBoolean = To<bool>;
inline constexpr auto ToChar = To<char16_t>;
inline constexpr auto ToInt16 = To<int16_t>;
inline constexpr auto ToUInt16 = To<uint16_t>;
inline constexpr auto ToInt32 = To<int32_t>;
inline constexpr auto ToUInt32 = To<uint32_t>;
inline constexpr auto ToInt64 = To<int64_t>;
inline constexpr auto ToUInt64 = To<uint64_t>;
inline constexpr auto ToSingle = To<float>;
inline constexpr auto ToDouble = To<double>;

}
