#pragma once

#include <algorithm>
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

/// Swaps the bytes end for end, in place. A plain loop: the ranges algorithm costs every file that
/// includes this one a fifth of a second to compile. Counted from both ends by one index, as the
/// optimiser knows it, so that a whole number's bytes swap in one instruction.
constexpr void Reverse(std::span<uint8_t> bytes) {
    const size_t size = bytes.size();
    for (size_t front = 0; front < size / 2; ++front)
        std::swap(bytes[front], bytes[size - 1 - front]);
}

/// Turns the host's order into little-endian or back, in place.
constexpr std::span<uint8_t> CheckEndianness(std::span<uint8_t> bytes) {
    if constexpr (std::endian::native == std::endian::big)
        Reverse(bytes);
    return bytes;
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
    if (startIndex < 0 || std::ssize(bytes) - startIndex < std::ptrdiff_t{sizeof(T)})
        throw std::out_of_range("The bytes end before the value does");
    if constexpr (std::is_same_v<T, bool>) {
        return bytes[startIndex] != 0;
    } else {
        ByteImage<T> image;
        std::copy_n(bytes.begin() + startIndex, sizeof(T), image.begin());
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
