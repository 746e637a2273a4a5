/*
 * Turns pieces into slot bits and edits masks with them. SetFlag and RemoveFlag both rest on
 * SlotOf, which relies on pieces and bits being numbered in step.
 */
#include "avatar/parts/avatar_piece.h"

#include "engine/engine.h"

#include <bit>

LUM_DESCRIBE_ENUM(Avatar::AVATARPIECE, INVALID, EYEBROWS, EYE_SHAPE, EYE_PUPILS, MOUTH, HAIR_COLOR,
                  SKIN_COLOR, PUPIL_COLOR, NOSE, HEAD, HAIR, TOP, BOTTOM, SHOES, HAT, FACE, WAIST,
                  HANDS, BACK, FRONT)
LUM_DESCRIBE_ENUM(Avatar::INCOMPATIBILE_COMPONENTS, NONE, EVERYTHING, TOP, BOTTOM, SHOES, HAT, FACE,
                  WAIST, HANDS, BACK, FRONT, HAIR, HEAD, NOSE)

namespace Avatar::BitFlagHelper {

SlotMask SlotOf(AVATARPIECE piece) {
    // The pieces are numbered in the order of their bits.
    if (IsGarmentPiece(piece))
        return SlotMask(int(SlotMask::TOP) << (int(piece) - int(AVATARPIECE::TOP)));
    // BACK is 24 and HAT is 20, so HAT's bit 8 is shifted by 4 to give 128, the bit of BACK.
    // Renumbering either enum would break this.
    if (IsAccessoryPiece(piece))
        return SlotMask(int(SlotMask::HAT) << (int(piece) - int(AVATARPIECE::HAT)));
    // Hair, head and nose end here too, although the mask has bits for them.
    return SlotMask::NONE;
}

SlotMask SetFlag(SlotMask mask, AVATARPIECE piece) {
    return mask | SlotOf(piece);
}

SlotMask RemoveFlag(SlotMask mask, AVATARPIECE piece) {
    const SlotMask slot = SlotOf(piece);
    return SlotMask(int(mask) & ~int(slot == SlotMask::NONE ? SlotMask::TOP : slot));
}

// SHOES (4) gives "0 0000 0100" and FRONT (256) gives "1 0000 0000", while TOP with BOTTOM (3) has
// two bits and gives zeros.
std::string GetBinary(SlotMask mask) {
    const bool isOneSlot = std::has_single_bit(unsigned(mask)) && mask <= SlotMask::FRONT;
    const int bits = isOneSlot ? int(mask) : 0;
    return fmt::format("{:b} {:04b} {:04b}", bits >> 8 & 1, bits >> 4 & 15, bits & 15);
}

}
