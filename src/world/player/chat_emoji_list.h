#pragma once

#include "engine/engine.h"

namespace Engine {
class Sprite;
}

namespace World {

/// The pictures that players can send. An emoji travels as its place in this list, so new ones go
/// at the end.
class ChatEmojiList : public DataAsset {
public:
    static constexpr std::string_view CHAT_EMOJI_LIST_PATH =
        "Assets/ScriptableObjects/Misc/Chat Emojis.asset";

    std::vector<Ref<Sprite>> emojis;

    /// None until the list has been loaded.
    static Ref<ChatEmojiList> Instance() { return s_Instance; }
    static void SetupAddressableData();
    static void LoadAddressableData();
    /// As before the list was loaded. The game loads it once for the run; a test that loads it
    /// starts so.
    static void ForgetLoaded() { s_Instance = {}; }

    static int GetEmojiCount() { return s_Instance ? int(s_Instance->emojis.size()) : 0; }
    static bool IsValidEmojiID(int id) { return id >= 0 && id < GetEmojiCount(); }
    /// These log an error and give none, or -1, for what is not in the list.
    static Ref<Sprite> GetEmoji(int id);
    static Ref<Sprite> GetEmoji(std::string_view name) { return GetEmoji(GetEmojiID(name)); }
    static int GetEmojiID(std::string_view name);

private:
    static inline Ref<ChatEmojiList> s_Instance;

    LUM_TYPE(ChatEmojiList)
};

}
