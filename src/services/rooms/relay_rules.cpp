/*
 * Picks a rule by the frame's tag: a player's own actions must carry the sender's id, audiobook
 * frames must fit the user they name, and staff tags need the staff flag. A tag without a case is
 * refused, so a new kind of relayed message reaches nobody until it gets one here.
 */
#include "services/rooms/relay_rules.h"

#include "network/wire/island_messages.h"

namespace Services {

using namespace NetworkMessages_Lumtree;

namespace {

// Anyone may send a stop that names no user; any other state must carry the sender's own name.
bool MayControlAudiobook(const NetworkAudioBookModel& book, const PlayerIdentity& sender) {
    return book.m_Username == sender.userName ||
           (book.m_Username.empty() && book.m_Status == NetworkAudiobookStatus::Stop);
}

}

bool MayRelay(const IncomingMessage& action, uint32_t senderId, const PlayerIdentity& sender) {
    switch (action.Tag) {
    case EMOTE_PLAYER.Tag:
        return action.GetModel<EmotePlayerModel>().m_PlayerID == senderId;
    case SIT_PLAYER.Tag:
        return action.GetModel<SitPlayerModel>().m_PlayerID == senderId;
    case TELEPORT_PLAYER.Tag:
        return action.GetModel<TeleportPlayerModel>().m_PlayerID == senderId;
    case UPDATE_APPEARANCE.Tag:
        return action.GetModel<UpdateAppearanceModel>().m_PlayerID == senderId;
    case DICE_ROLL.Tag:
        return action.GetModel<RollDiceModel>().m_PlayerID == senderId;
    case CHAT_EMOJI.Tag:
        return action.GetModel<ChatEmojiModel>().PlayerID == senderId;
    case EXTRA_PLAYER_ANIMATION_DATA.Tag:
        return action.GetModel<ExtraPlayerAnimationModel>().m_PlayerID == senderId;
    case STAND_PLAYER.Tag:
    case STAND_PLAYER_INSTANT.Tag:
    case FIRE_CATAPULT.Tag:
    case SLIDE.Tag:
        return action.GetModel<UintModel>().m_Value == senderId;
    case NETWORK_AUDIOBOOK.Tag:
        return MayControlAudiobook(action.GetModel<NetworkAudioBookModel>(), sender);
    case GET_ADMIN_TOOLS.Tag:
        return true;
    case SEND_ADMIN_TOOLS.Tag:
        return action.GetModel<SendAdminToolsModel>().m_PlayerID == senderId && sender.isStaff;
    case KICK_PLAYER.Tag:
    case CRASH_PLAYER.Tag:
        // The number is not compared with the sender's id as above. 0 is refused even from staff:
        // `GameServer` counts connections from 1, so it stands for no player.
        return action.GetModel<UintModel>().m_Value != 0 && sender.isStaff;
    default:
        return false;
    }
}

}
