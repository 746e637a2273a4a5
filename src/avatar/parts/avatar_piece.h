#pragma once

#include "floors.h"

#include <string_view>

namespace Avatar {

/// The kinds of part that an avatar is made of. The numbers are stored.
enum class AVATARPIECE {
    INVALID = -1,
    EYEBROWS = 1,
    EYE_SHAPE = 2,
    EYE_PUPILS = 3,
    MOUTH = 4,
    HAIR_COLOR = 5,
    SKIN_COLOR = 6,
    PUPIL_COLOR = 7,
    NOSE = 10,
    HEAD = 11,
    HAIR = 12,
    TOP = 13,
    BOTTOM = 14,
    SHOES = 15,
    HAT = 20,
    FACE = 21,
    WAIST = 22,
    HANDS = 23,
    BACK = 24,
    FRONT = 25,
};

/// A mask of the slots with which an item cannot be worn.
enum class INCOMPATIBILE_COMPONENTS {
    NONE = 0,
    EVERYTHING = -1,
    TOP = 1,
    BOTTOM = 2,
    SHOES = 4,
    HAT = 8,
    FACE = 16,
    WAIST = 32,
    HANDS = 64,
    BACK = 128,
    FRONT = 256,
    HAIR = 512,
    HEAD = 1024,
    NOSE = 2048,
};

using SlotMask = INCOMPATIBILE_COMPONENTS;

constexpr SlotMask operator|(SlotMask first, SlotMask second) {
    return SlotMask(int(first) | int(second));
}

constexpr SlotMask& operator|=(SlotMask& mask, SlotMask more) {
    return mask = mask | more;
}

/// Face textures, colours, nose, head and hair, which every player may choose freely.
constexpr bool IsPersonalPiece(AVATARPIECE piece) {
    return piece >= AVATARPIECE::EYEBROWS && piece <= AVATARPIECE::HAIR;
}

/// Top, bottoms and shoes.
constexpr bool IsGarmentPiece(AVATARPIECE piece) {
    return piece >= AVATARPIECE::TOP && piece <= AVATARPIECE::SHOES;
}

/// Whatever goes into one of the three accessory slots, hats included.
constexpr bool IsAccessoryPiece(AVATARPIECE piece) {
    return piece >= AVATARPIECE::HAT && piece <= AVATARPIECE::FRONT;
}

namespace BitFlagHelper {

constexpr bool IsFlagSet(SlotMask mask, SlotMask flag) {
    return (int(mask) & int(flag)) != 0;
}

constexpr bool IsCompatible(SlotMask ownMask, SlotMask otherMask) {
    return !IsFlagSet(ownMask, otherMask);
}

/// The bit of a garment or an accessory; NONE for every other piece.
SlotMask SlotOf(AVATARPIECE piece);
SlotMask SetFlag(SlotMask mask, AVATARPIECE piece);
/// A piece without a bit of its own removes TOP.
SlotMask RemoveFlag(SlotMask mask, AVATARPIECE piece);
/// Nine bits, for debugging. Anything but a single clothing slot shows as zeros.
std::string GetBinary(SlotMask mask);

}

}
