#pragma once

#include "engine/engine.h"

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
}

namespace World {
class IslandPlayer;
}

namespace Hub {

class ChatUI;

/// One "joined" notice. It unrolls, stays a few seconds at its rank's opacity and fades away.
class ChatUIUserJoinedPopupEntry : public Behaviour {
public:
    static constexpr int MAX_RANK = 3;
    static constexpr float REVEAL_SECONDS = 0.75f;
    static constexpr float RANK_FADE_SECONDS = 1;
    static constexpr float DEATH_FADE_SECONDS = 0.65f;

    /// Raised as the fade-out begins.
    Event<Ref<ChatUIUserJoinedPopupEntry>> onDie;

    void Initialize(const std::string& a_DisplayName);
    /// From 1 to 3: the newest is 3, and opaque.
    void SetIndex(int a_Rank);
    void Die();
    void OnClicked();

    int GetIndex() const { return m_Index; }
    bool IsDying() const { return dying; }

private:
    void OnCreate() override;
    Routine Reveal();
    Routine FadeTo(float alpha, float seconds, bool destroyAfter);

    float m_Duration = 3;
    int m_Index = 0;
    bool dying = false;
    RoutineHandle m_CanvasGroupAlphaTween;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Button> m_Button;
    Ref<Image> m_UserImage;
    Ref<Text> m_Text;
    /// What unrolls as the notice appears.
    Ref<RectTransform> m_ContentMask;

    LUM_TYPE(ChatUIUserJoinedPopupEntry)
};

/// Names each player who arrives in the room, under the chat panel, three at most. It stands on a
/// canvas of its own over the game's panels, and shows while the chat shows.
class ChatUIUserJoinedPopup : public Behaviour {
public:
    /// Listens to the chat's room and follows its panel as it opens and closes.
    void Follow(Ref<ChatUI> a_ChatUI);
    void AddEntry(const std::string& a_DisplayName);
    const std::vector<Ref<ChatUIUserJoinedPopupEntry>>& GetEntries() const { return m_Entries; }
    float GetGap() const { return m_Gap; }

private:
    void OnLateFrame() override;
    /// While a notice shows, it keeps clear of what the screens must keep in sight as a toast does
    /// (the chat's open list of emoji, a keeper's call over the world, trivia's circles to stand
    /// on), by stepping to the right; back in its own place once nothing is in its way.
    void StepAside();
    /// Over a list that opens over the chat, as the emoji's, whose backdrop dims the rest of the
    /// screen: a notice that comes while it is open is read whole, beside it. Back in its own
    /// place in the order once the list folds away.
    void StandOverOpenList();
    void OnPlayerJoinedRoom(const std::string& a_Channel, const std::string& a_DisplayName);
    void OnOpenStateChanged();
    void OnEntryDied(Ref<ChatUIUserJoinedPopupEntry> a_Entry);

    float closedChatUIPosition = 230;
    float openChatUIPosition = -228;
    /// Room left between the notices and what they stand aside from, in the popup's units: the
    /// length of each step they take to the right. The content check names one below nought; they
    /// step by a few units then.
    float m_Gap = 10;
    /// Where it stands along x when nothing is in its way.
    float m_RestX = 0;
    std::vector<Ref<ChatUIUserJoinedPopupEntry>> m_Entries;
    /// Those fading away, which still show until they are gone.
    std::vector<Ref<ChatUIUserJoinedPopupEntry>> m_Fading;
    Ref<ChatUIUserJoinedPopupEntry> m_PopupEntryTemplate;
    Ref<ChatUI> m_ChatUI;
    /// The notices' own, over the game's panels.
    Ref<Canvas> m_Canvas;
    /// That of the open list that it stands over; none while no list is open.
    Ref<Canvas> m_StandsOver;

    LUM_TYPE(ChatUIUserJoinedPopup)
};

/// A list that opens over the closed chat's lines, as the emoji and the emote buttons do: while it
/// shows, the lines step out of sight rather than lie half under it.
class CoversClosedChat : public Behaviour {
public:
    static bool IsAnyShown();
    /// The canvas of the one that opened last of those shown, which its backdrop stands on.
    static Ref<Canvas> FindShownCanvas();

private:
    void OnEnable() override;
    void OnDisable() override;

    LUM_TYPE(CoversClosedChat)
};

/// Moves its object in front of its siblings once it starts.
class SetAsLastSibling : public Behaviour {
    void OnStart() override { GetObject()->SetAsLastSibling(); }

    LUM_TYPE(SetAsLastSibling)
};

/// Names an island player for the scene.
class TargetIslandPlayer : public Behaviour {
    Ref<World::IslandPlayer> m_IslandPlayer;

    LUM_TYPE(TargetIslandPlayer)
};

}
