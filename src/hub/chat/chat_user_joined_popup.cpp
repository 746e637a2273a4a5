#include "hub/chat/chat_user_joined_popup.h"

#include "engine/content/content_check.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/chat/chat_ui.h"
#include "ui/screens/toast.h"
#include "world/player/island_player.h"

#include <ranges>

LUM_DESCRIBE(Hub::ChatUIUserJoinedPopupEntry, Engine::Behaviour,
             Fields(m_Duration, m_CanvasGroup, m_Button, m_UserImage, m_Text, m_ContentMask, onDie),
             Methods(Die, OnClicked), Watched(m_Index, dying))
LUM_DESCRIBE(Hub::ChatUIUserJoinedPopup, Engine::Behaviour,
             Fields(closedChatUIPosition, openChatUIPosition, m_Gap, m_PopupEntryTemplate))
LUM_DESCRIBE(Hub::SetAsLastSibling, Engine::Behaviour)
LUM_DESCRIBE(Hub::CoversClosedChat, Engine::Behaviour)
LUM_DESCRIBE(Hub::TargetIslandPlayer, Engine::Behaviour, Fields(m_IslandPlayer))

namespace Hub {

// An entry

void ChatUIUserJoinedPopupEntry::OnCreate() {
    if (m_Button)
        m_Button->OnClick.Add(this, &ChatUIUserJoinedPopupEntry::OnClicked);
}

void ChatUIUserJoinedPopupEntry::Initialize(const std::string& a_DisplayName) {
    m_Text->SetText("<b>" + a_DisplayName + "</b> joined");
    if (m_ContentMask)
        StartRoutine(Reveal());
    CallLater(m_Duration, {this, &ChatUIUserJoinedPopupEntry::Die});
}

/// Unrolls the notice from its top edge. It grows rather than being uncovered, so that no part of
/// its text is ever cut off.
Routine ChatUIUserJoinedPopupEntry::Reveal() {
    const Ref<SceneObject> content = m_ContentMask->GetObject();
    for (float time = 0; time < REVEAL_SECONDS; time += Time::Delta()) {
        content->SetLocalScale({1, time / REVEAL_SECONDS, 1});
        co_await NextFrame();
    }
    content->SetLocalScale(Vector3::One);
}

void ChatUIUserJoinedPopupEntry::SetIndex(int a_Rank) {
    m_Index = a_Rank;
    if (dying)
        return;
    m_CanvasGroupAlphaTween.Stop();
    m_CanvasGroupAlphaTween =
        StartRoutine(FadeTo(float(a_Rank) / float(MAX_RANK), RANK_FADE_SECONDS, false));
}

void ChatUIUserJoinedPopupEntry::Die() {
    if (dying)
        return;
    dying = true;
    m_CanvasGroupAlphaTween.Stop();
    m_CanvasGroupAlphaTween = StartRoutine(FadeTo(0, DEATH_FADE_SECONDS, true));
    onDie(this);
}

void ChatUIUserJoinedPopupEntry::OnClicked() {
    if (!dying)
        onDie(this);
    Destroy(GetObject());
}

Routine ChatUIUserJoinedPopupEntry::FadeTo(float alpha, float seconds, bool destroyAfter) {
    const float from = m_CanvasGroup->GetAlpha();
    for (float time = 0; time < seconds; time += Time::Delta()) {
        m_CanvasGroup->SetAlpha(Math::Lerp(from, alpha, time / seconds));
        co_await NextFrame();
    }
    m_CanvasGroup->SetAlpha(alpha);
    if (destroyAfter)
        Destroy(GetObject());
}

// The popup

void ChatUIUserJoinedPopup::Follow(Ref<ChatUI> a_ChatUI) {
    m_ChatUI = a_ChatUI;
    m_ChatUI->onPlayerJoinedRoom.Add(this, &ChatUIUserJoinedPopup::OnPlayerJoinedRoom);
    m_ChatUI->onOpenStateChanged.Add(this, &ChatUIUserJoinedPopup::OnOpenStateChanged);
    m_Canvas = GetComponentInParent<Canvas>();
    m_RestX = GetObject()->GetLocalPosition().x;
    OnOpenStateChanged();
    OnLateFrame();
}

/// A closed or hidden screen keeps its object and disables its canvas, which is not this one.
void ChatUIUserJoinedPopup::OnLateFrame() {
    const Ref<Canvas> chat = m_ChatUI ? m_ChatUI->GetComponent<Canvas>() : Ref<Canvas>();
    const bool shown = chat && chat->IsRunning();
    if (m_Canvas && m_Canvas->IsEnabled() != shown)
        m_Canvas->SetEnabled(shown);
    StandOverOpenList();
    StepAside();
}

void ChatUIUserJoinedPopup::StandOverOpenList() {
    const Ref<Canvas> list = CoversClosedChat::FindShownCanvas();
    if (!m_Canvas || list == m_StandsOver)
        return;
    m_StandsOver = list;
    m_Canvas->SetStandsOver(list);
}

void ChatUIUserJoinedPopup::StepAside() {
    const Ref<RectTransform> rect = GetRect();
    if (!rect)
        return;
    const Vector3 place = GetObject()->GetLocalPosition();
    const auto standAt = [&](float x) {
        if (x != GetObject()->GetLocalPosition().x)
            GetObject()->SetLocalPosition({x, place.y, place.z});
    };
    // A notice that fades away shows until it is gone, and keeps where it stood meanwhile. With no
    // notice showing there is nothing to keep clear, nor anything to survey the screen for.
    std::erase_if(m_Fading, [](const Ref<ChatUIUserJoinedPopupEntry>& entry) { return !entry; });
    if ((m_Entries.empty() && m_Fading.empty()) || !m_Canvas || !m_Canvas->IsEnabled()) {
        standAt(m_RestX);
        return;
    }
    Ui::ToastSurroundings around = Ui::ToastSurroundings::Survey();
    // What is measured is the notices that it shows, not the room it keeps for three. It steps
    // by the gap that it keeps beside what it meets, so that it stands in a gap between two
    // things that is but a little wider than it; it goes no further than the screen's right edge,
    // and stays in its own place where nothing to the right of it is free either.
    const float step = std::max(m_Gap, 4.0f);
    const auto isFree = [&] {
        const auto isClear = [&](const Ref<ChatUIUserJoinedPopupEntry>& entry) {
            return !entry || !entry->GetRect() || Ui::IsFreeForToast(entry->GetRect(), around);
        };
        return std::ranges::all_of(m_Entries, isClear) && std::ranges::all_of(m_Fading, isClear);
    };
    const auto stepToFree = [&] {
        for (float x = m_RestX;; x += step) {
            standAt(x);
            if (ScreenPoints::GetScreenRect(rect).XMax() > float(Screen::GetSize().x) + 0.5f)
                return false;
            if (isFree())
                return true;
        }
    };
    if (stepToFree())
        return;
    // A veil drawn over the notices, as that of a window opened over the HUD, dims them wherever
    // they stand; they still keep clear of what shows through it, and of the window itself.
    const Ref<Canvas> own = m_Canvas->GetRootCanvas();
    const Rect screen({}, Screen::GetSize());
    const size_t before = around.interface.size();
    std::erase_if(around.interface, [&](const ShownGraphic& shown) {
        return shown.screenRect.Intersection(screen).Size() == screen.Size() && own &&
               shown.canvas->GetRootCanvas() != own && shown.canvas->IsDrawnOver(*own);
    });
    if (around.interface.size() != before && stepToFree())
        return;
    standAt(m_RestX);
}

void ChatUIUserJoinedPopup::OnOpenStateChanged() {
    const Vector3 place = GetObject()->GetLocalPosition();
    const bool isOpen = m_ChatUI && m_ChatUI->IsOpen();
    GetObject()->SetLocalPosition(
        {place.x, isOpen ? openChatUIPosition : closedChatUIPosition, place.z});
}

void ChatUIUserJoinedPopup::OnPlayerJoinedRoom(const std::string& a_Channel,
                                               const std::string& a_DisplayName) {
    if (a_Channel != ChatUI::LocalChannelName())
        return;
    Log::Info("[UserJoinedPopup] User {} joined channel '{}'.", a_DisplayName, a_Channel);
    AddEntry(a_DisplayName);
}

void ChatUIUserJoinedPopup::AddEntry(const std::string& a_DisplayName) {
    const Ref<ChatUIUserJoinedPopupEntry> entry = Instantiate(m_PopupEntryTemplate, GetObject());
    entry->GetObject()->SetActive(true);
    entry->Initialize(a_DisplayName);
    entry->onDie.Add(this, &ChatUIUserJoinedPopup::OnEntryDied);
    m_Entries.push_back(entry);
    constexpr int Shown = ChatUIUserJoinedPopupEntry::MAX_RANK;
    for (int index = int(m_Entries.size()) - 1; index >= 0; --index) {
        const int count = int(m_Entries.size());
        if (index >= count)
            continue;
        if (count > Shown && index < count - Shown)
            m_Entries[index]->Die();
        else
            m_Entries[index]->SetIndex(index + std::max(Shown + 1 - count, 0));
    }
}

void ChatUIUserJoinedPopup::OnEntryDied(Ref<ChatUIUserJoinedPopupEntry> a_Entry) {
    std::erase(m_Entries, a_Entry);
    m_Fading.push_back(a_Entry);
}

namespace {

void CheckJoinNoticeGaps(SceneObject& root, const std::string& address) {
    for (const Ref<ChatUIUserJoinedPopup>& popup :
         root.GetComponentsInChildren<ChatUIUserJoinedPopup>(Search::WithInactive))
        if (popup->GetGap() < 0)
            Log::Error("{}: {} has a gap of {} beside what its join notices stand aside from; it "
                       "must be nought or more",
                       address, popup->GetObject()->GetName(), popup->GetGap());
}

}

// The lists that cover the closed chat

namespace {
std::vector<Ref<CoversClosedChat>>& ShownCovers() {
    static std::vector<Ref<CoversClosedChat>> shown;
    return shown;
}
}

bool CoversClosedChat::IsAnyShown() {
    return !ShownCovers().empty();
}

Ref<Canvas> CoversClosedChat::FindShownCanvas() {
    for (const Ref<CoversClosedChat>& list : ShownCovers() | std::views::reverse)
        if (const Ref<Canvas> canvas = list->GetComponentInParent<Canvas>())
            return canvas;
    return nullptr;
}

void CoversClosedChat::OnEnable() {
    ShownCovers().push_back(this);
}

void CoversClosedChat::OnDisable() {
    std::erase(ShownCovers(), Ref<CoversClosedChat>(this));
}

}

LUM_CONTENT_CHECK(&Hub::CheckJoinNoticeGaps)
