/*
 * Runs the profile services against local ones: nicknames and signatures, experience records,
 * friends, portraits, the founder trophy and the cache of other players' data. Most tests sign in
 * as one player, change something, switch to another and compare what each is told. What they
 * guard above all is that answers kept for one login do not leak into the next, while callers who
 * asked before a sign-out still hear back. The lookup batches are also tested alone, with answers
 * given by hand and no login at all.
 */
#include "avatar/appearance/avatar_assets_manager.h"
#include "backend/requests/player/storage_requests.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/profile/friends/friends.h"
#include "hub/profile/names/nickname_manager.h"
#include "hub/profile/names/signature_manager.h"
#include "hub/profile/names/text_reports.h"
#include "hub/profile/portraits/avatar_portrait_creator.h"
#include "hub/profile/profile_records.h"
#include "hub/profile/remote_player_data_cache.h"
#include "support/signed_in_test.h"

using namespace Hub;
using Avatar::AvatarAssetsManager;
using Friends::FriendStatus;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Profile : public SignedInTest {
protected:
    explicit Profile(Services::LocalServicesOptions options = {}) : SignedInTest(options) {
        StartGame();
    }

    void SwitchTo(const std::string& name) {
        if (LoginManager::IsLoggedIn())
            LoginManager::Logout();
        // Frames run between logging out and signing in, so that whatever the sign-out set going
        // is dealt with before the next player arrives.
        Play();
        PlayAs(name);
    }

    /// The answer as "text", "text?" while it is pending, or "-".
    std::string Nickname(const std::string& userName) {
        // The callback writes to this local, so the answer has to come within the Play below. If
        // none does, "no answer" is returned and the comparison fails with a readable text.
        std::string answer = "no answer";
        const auto keep = [&answer](const ModeratedText& text, bool isPending) {
            // A missing text reads "-", while an empty one that is pending reads just "?".
            answer = text.value_or("-") + (isPending ? "?" : "");
        };
        NicknameManager::GetPlayerNickname(userName, {this, keep});
        Play();
        return answer;
    }

    void SetNickname(const std::string& nickname) {
        NicknameManager::SetLocalNickname(nickname, {});
        Play();
    }

    /// Till the local player's pending nickname is due to be asked after again.
    static void PlayHalfAnHour() {
        // Ends only once more than the delay has passed, not at the exact moment. The long steps
        // keep the number of frames small.
        for (const double start = Time::UnscaledNow();
             Time::UnscaledNow() - start <= NicknameManager::PENDING_NICKNAME_CHECK_DELAY;)
            FrameLoop::Step(10);
    }
};

class ModeratedProfile : public Profile {
protected:
    // Texts set under these options stay unapproved at the server, whereas the plain fixture's are
    // approved there even while the player's own game still shows them as pending.
    ModeratedProfile() : Profile({.holdTextsForApproval = true}) {}
};

TEST_F(Profile, NicknamesAreCleanedBeforeTheyAreSent) {
    PlayAs("bluefox1");
    // Curly quotes become straight and the space before the quote goes. Twelve letters pass whole,
    // but fourteen are cut to eleven. An empty nickname is still taken, as a pending one. The "?"
    // is the pending mark that the helper adds.
    for (const auto& [typed, sent] : {std::pair("Sir \u2018Pip\u2019", "Sir'Pip'?"),
                                      {"Abcdefghijkl", "Abcdefghijkl?"},
                                      {"Abcdefghijklmn", "Abcdefghijk?"},
                                      {"", "?"}}) {
        SetNickname(typed);
        EXPECT_EQ(Nickname("bluefox1"), sent);
    }
}

TEST_F(ModeratedProfile, TheNextPlayerDoesNotSeeAPendingNickname) {
    PlayAs("bluefox1");
    SetNickname("Pip");
    EXPECT_EQ(Nickname("bluefox1"), "Pip?");
    SwitchTo("bluefox2");
    // A pending nickname is shown only to its own player; for others there is none until it is
    // approved.
    EXPECT_EQ(Nickname("bluefox1"), "-");
}

TEST_F(Profile, APendingNicknameIsCheckedAgainHalfAnHourAfterItWasSet) {
    // However long the game ran before the child signed in.
    PlayHalfAnHour();
    PlayAs("bluefox1");
    SetNickname("Pip");
    EXPECT_EQ(Nickname("bluefox1"), "Pip?");
    // Asking twice within the half hour shows that lookups alone don't bring the approved name any
    // sooner.
    EXPECT_EQ(Nickname("bluefox1"), "Pip?");
    PlayHalfAnHour();
    // The first lookup after the delay still gives the old answer and only sets off the new check,
    // whose result the second one shows.
    EXPECT_EQ(Nickname("bluefox1"), "Pip?");
    EXPECT_EQ(Nickname("bluefox1"), "Pip");
}

TEST_F(ModeratedProfile, ANicknameStillWaitingWhenCheckedAgainIsStillShownToItsPlayer) {
    PlayAs("bluefox1");
    SetNickname("Pip");
    PlayHalfAnHour();
    EXPECT_EQ(Nickname("bluefox1"), "Pip?") << "asked after again";
    // The check found no approved text, yet the pending nickname must not be replaced by "-".
    EXPECT_EQ(Nickname("bluefox1"), "Pip?");
}

/// A kind of moderated text whose batches the test answers itself: the names that each batch
/// asked for and its answer, and what those who asked heard.
class ModeratedTextBatches : public testing::Test {
protected:
    using Answer = Action<const std::optional<ModeratedTexts::Texts>&>;

    ModeratedTextBatches() {
        // The batches are static because the request function below captures nothing, so what an
        // earlier test left has to be cleared here.
        s_Batches.clear();
        s_Answers.clear();
    }

    void Ask(const std::string& name) {
        // Each answer is appended to one string, so the tests see both what was told and in which
        // order.
        texts.Get(name, {Forever,
                         [this](const ModeratedText& text, bool) { heard += text.value_or("-"); }});
    }

    static inline std::vector<std::vector<std::string>> s_Batches;
    static inline std::vector<Answer> s_Answers;
    // No frames run in these tests: a batch goes out only when ProcessBatch is called, and its
    // answer comes only when a test calls the stored one.
    ModeratedTexts texts{
        {.name = "Motto",
         .requestApproved = [](const std::vector<std::string>& names, Answer answer) {
             s_Batches.push_back(names);
             s_Answers.push_back(answer);
         }}};
    std::string heard;
};

TEST_F(ModeratedTextBatches, LookupsShareOneBatchAndAreNeverRepeated) {
    Ask("a");
    Ask("b");
    texts.ProcessBatch();
    // "a" is already on its way, so this caller joins the waiting one. "c" is new, but has to wait
    // until the batch in flight is answered.
    Ask("a");
    Ask("c");
    texts.ProcessBatch();
    // "b" is missing from the answer, which means it has no text. That is remembered too: the
    // second lookup of "b" hears "-" without a new request, and the next batch holds only "c".
    s_Answers.back()(ModeratedTexts::Texts{{"a", "A"}});
    Ask("b");
    texts.ProcessBatch();
    // The two who asked for "a" hear "A", then "b" is told "-", and so is its second caller. "c"
    // is never answered here.
    EXPECT_EQ(heard, "AA--");
    EXPECT_THAT(s_Batches, ElementsAre(ElementsAre("a", "b"), ElementsAre("c")));
}

TEST_F(ModeratedTextBatches, ABatchInFlightAtASignOutAnswersOnlyThoseWhoAskedBefore) {
    Ask("a");
    texts.ProcessBatch();
    texts.ResetOnLogout();
    Ask("a");
    texts.ProcessBatch();
    ASSERT_EQ(s_Answers.size(), 1u) << "one batch at a time";
    // The one who signed out was refused; that is not what the next one is told.
    s_Answers[0](std::nullopt);
    EXPECT_EQ(heard, "-");
    texts.ProcessBatch();
    ASSERT_EQ(s_Answers.size(), 2u) << "the next one signed in asks for itself";
    s_Answers[1](ModeratedTexts::Texts{{"a", "A"}});
    // Answered from memory, which adds the last "A" without a third request.
    Ask("a");
    texts.ProcessBatch();
    EXPECT_EQ(heard, "-AA");
    EXPECT_EQ(s_Answers.size(), 2u) << "what the next one was told is kept";
}

TEST_F(ModeratedTextBatches, WhatABatchFromBeforeASignOutAnswersIsNotAskedForAgain) {
    Ask("a");
    Ask("b");
    texts.ProcessBatch();
    texts.ResetOnLogout();
    Ask("b");
    Ask("c");
    texts.ProcessBatch();
    // Unlike the refusal in the test above, this is a real answer, so its text for "b" is kept
    // across the sign-out. "a" is not in it and is told "-".
    s_Answers.back()(ModeratedTexts::Texts{{"b", "B"}});
    EXPECT_EQ(heard, "-B");
    // Now the second caller for "b" gets the kept text, and only "c" is left to be requested.
    texts.ProcessBatch();
    EXPECT_EQ(heard, "-BB") << "the next one is told what came meanwhile";
    EXPECT_THAT(s_Batches, ElementsAre(ElementsAre("a", "b"), ElementsAre("c")));
}

TEST_F(Profile, AnotherPlayersModelIsFilledFromTheServer) {
    PlayAs("bluefox1");
    SetNickname("Pip");
    SignatureManager::SetLocalSignature("I like owls", {});
    ExperienceManager::AddXP(7);
    // The long wait lets the changes reach the server before the other player asks for them.
    Play(10);
    SwitchTo("bluefox2");

    const auto model = PlayerProfileUserModel::CreateModel("bluefox1", {}, {}, {}, {});
    // The model is returned empty and filled in as the answers come, so a reader has to ask
    // whether it has a value yet.
    EXPECT_FALSE(model->HasExperience());
    Play();
    EXPECT_EQ(model->Level, 1);
    EXPECT_EQ(model->Experience, 7);
    EXPECT_EQ(model->MaxExperience, ExperienceManager::GetXPRequirement());
    // Another player's tokens are not filled in, unlike level and experience.
    EXPECT_FALSE(model->HasTokens());
    EXPECT_EQ(model->Nickname, "Pip");
    EXPECT_EQ(model->Signature, "I like owls");
    EXPECT_FALSE(model->NicknamePendingApproval);
}

TEST_F(Profile, FriendsAreAskedAnsweredAndRemoved) {
    PlayAs("bluefox1");
    for (const char* asker : {"bluefox2", "bluefox3"}) {
        SwitchTo(asker);
        Friends::SendFriendRequest("bluefox1");
        Play();
        EXPECT_EQ(Friends::GetFriendStatus("bluefox1"), FriendStatus::RequestSent);
    }
    SwitchTo("bluefox1");
    EXPECT_EQ(Friends::GetIncomingFriendRequests().size(), 2u);
    // The first value tells whether the request is accepted. Both answers clear the request, but
    // only an accepted one makes a friend.
    Friends::AnswerFriendRequest({true, "bluefox2"});
    Friends::AnswerFriendRequest({false, "bluefox3"});
    Play();
    EXPECT_THAT(Friends::GetIncomingFriendRequests(), IsEmpty());
    EXPECT_EQ(Friends::GetFriendStatus("bluefox2"), FriendStatus::Friend);
    EXPECT_EQ(Friends::GetFriendStatus("bluefox3"), FriendStatus::NotFriend);

    SwitchTo("bluefox2");
    EXPECT_EQ(Friends::GetFriendStatus("bluefox1"), FriendStatus::Friend);
    Friends::RemoveFriend("bluefox1");
    Play();
    // The removal was made by one side only, and must show on the other side after a new sign-in.
    SwitchTo("bluefox1");
    EXPECT_THAT(Friends::GetFriendsList(), IsEmpty());
}

TEST_F(Profile, WhatTheServerNeverGotIsTakenBack) {
    PlayAs("bluefox1");
    SwitchTo("bluefox2");
    Friends::SendFriendRequest("bluefox1");
    Play();
    SwitchTo("bluefox1");
    Friends::AnswerFriendRequest({true, "bluefox2"});
    // This one reaches the server, so it is what the nickname must fall back to later.
    SetNickname("Pip");

    // From here on requests go to an address that doesn't answer, while the sign-in address stays
    // as it was.
    R2UServerManager::UpdateAPIURLs("http://127.0.0.1:1/", R2UServerManager::AuthURL(), "", "", "");
    Friends::RemoveFriend("bluefox2");
    // Changes show at once, before the server has answered. No frames have run yet, so the failure
    // is not known here.
    EXPECT_EQ(Friends::GetFriendStatus("bluefox2"), FriendStatus::NotFriend);
    Friends::SendFriendRequest("bluefox3");
    EXPECT_TRUE(ReportNickname.Report("bluefox2"));
    // The first report is noted at once, so a second one is turned down even before the first has
    // failed.
    EXPECT_FALSE(ReportNickname.Report("bluefox2"));
    SetNickname("Lost");

    // The frames inside SetNickname let all the calls fail, and each change is undone: the friend
    // is back, the request is gone and the report may be made again.
    EXPECT_EQ(Friends::GetFriendStatus("bluefox2"), FriendStatus::Friend);
    EXPECT_EQ(Friends::GetFriendStatus("bluefox3"), FriendStatus::NotFriend);
    EXPECT_FALSE(ReportNickname.HasBeenReported("bluefox2"));
    EXPECT_EQ(Nickname("bluefox1"), "Pip?");
    // One error for the removal and one for the request.
    EXPECT_THAT(m_Log.TakeErrors(), testing::Contains(testing::StartsWith("[Friends]")).Times(2));
}

TEST_F(Profile, PortraitsAreDrawnOnceAndForEachLogin) {
    PlayAs("bluefox1");
    AvatarAssetsManager::InitialiseToRandom();
    // Hands the random look straight to the save function, so that the server has something to
    // draw bluefox1 from.
    AvatarAssetsManager::GetLocalAppearanceData(&AvatarAssetsManager::SaveLocalAppearanceData);
    Play(10);
    SwitchTo("bluefox2");

    std::vector<Ref<Sprite>> got;
    for (const char* name : {"bluefox1", "bluefox1", "nobody"})
        AvatarPortraitCreator::GetPlayerAvatarPortrait(
            name, {this, [&got](Ref<Sprite> portrait) { got.push_back(portrait); }});
    Play(2);
    ASSERT_EQ(got.size(), 3u);
    // The empty answer, for the name nobody has, comes first although it was asked for last, as
    // there is nothing to draw. Both lookups of bluefox1 get the same sprite, so it was drawn
    // once.
    EXPECT_FALSE(got[0]);
    EXPECT_TRUE(got[1]);
    EXPECT_EQ(got[1], got[2]);

    LoginManager::Logout();
    EXPECT_FALSE(AvatarPortraitCreator::GetPortrait());
    SwitchTo("bluefox1");
    Play(2);
    EXPECT_TRUE(AvatarPortraitCreator::GetPortrait());
    // The component that does the drawing doesn't stay in the scene once the portrait is finished.
    EXPECT_FALSE(FindComponent<AvatarPortraitCreator>());
}

TEST_F(Profile, ANewLookIsDrawnOverTheLocalPortrait) {
    PlayAs("bluefox1");
    AvatarAssetsManager::InitialiseToRandom();
    Avatar::AppearancePtr look;
    AvatarAssetsManager::GetLocalAppearanceData(
        {this, [&look](Avatar::AppearancePtr local) { look = local; }});
    Play(2);
    ASSERT_TRUE(look);
    AvatarPortraitCreator::CreateLocal(look);
    Play(2);
    const Ref<Sprite> portrait = AvatarPortraitCreator::GetPortrait();
    ASSERT_TRUE(portrait);
    const Ref<Texture> texture = portrait->GetTexture();
    // A copy of the pixels, needed because the new look is drawn into the same texture.
    const Picture before = texture->GetPicture();

    auto changed = std::make_shared<Avatar::AvatarAppearanceData>(*look);
    // A random look may come out with the same skin colour, so it is rolled again until the colour
    // differs and the picture is bound to change.
    while (changed->SkinColor == look->SkinColor)
        AvatarAssetsManager::RandomisePersonal(changed.get());
    std::vector<Ref<Sprite>> told;
    AvatarPortraitCreator::OnPortraitCreated.Add(
        this, [&told](Ref<Sprite> drawn) { told.push_back(drawn); });
    AvatarPortraitCreator::CreateLocal(changed);
    Play(2);

    // Whatever shows the portrait shows the new look, and no picture more is made for it.
    EXPECT_EQ(AvatarPortraitCreator::GetPortrait(), portrait);
    EXPECT_THAT(told, ElementsAre(portrait));
    EXPECT_EQ(portrait->GetTexture(), texture);
    EXPECT_FALSE(std::ranges::equal(before.GetPixels(), texture->GetPicture().GetPixels()));
    // The handler writes to a local of this test, so it must go before that local does.
    AvatarPortraitCreator::OnPortraitCreated.RemoveAllOf(this);
}

TEST_F(Profile, OnlyASignInBeforeTheDateMakesAFounder) {
    PlayAs("bluefox1");
    const DateTime today = R2UServerManager::ServerTimeNow();
    // The date already past comes first: a trophy once won would stay and spoil the count of 0. A
    // date one year ahead then gives the trophy.
    for (const int years : {-1, 1}) {
        Spawn(
            fmt::format("components: {{Hub.FounderLoginCheck: {{m_FounderDate: {{m_Year: {}}}}}}}",
                        today.GetYear() + years));
        Play();
        EXPECT_EQ(TrophyCount("FOUNDER"), years > 0 ? 1 : 0);
    }
}

TEST_F(Profile, WhatOnePlayerWasToldOfOthersIsAskedAgainForTheNext) {
    PlayAs("bluefox1");
    ExperienceManager::AddXP(7);
    Play(10);
    LoginManager::Logout();
    Play();
    std::vector<std::string> heard;
    const auto ask = [&] {
        RemotePlayerDataCache::GetSaveDataForPlayer(
            "bluefox1", ExperienceManager::SaveKey, "LMTR",
            {this, [&heard](const ServerRequest&, const ServerResponse& response) {
                 const auto* value = response->As<HttpServerResponse_Storage_GetAttribute>();
                 // Seven characters are just enough for the start of the record, {"XP":7, and
                 // leave out whatever follows. An answer of another type counts as refused.
                 heard.push_back(value ? value->Value.substr(0, 7) : "refused");
             }});
    };
    // A guest may not read the stored values of others; a child who signs in after may.
    LoginManager::CreateGuestAccount();
    ask();
    Play();
    // No frames run between this lookup and the sign-out, and it must be answered all the same.
    ask();
    LoginManager::Logout();
    Play();
    PlayAs("bluefox2");
    // The guest was refused this very value, so a kept refusal would show up here as a third
    // "refused".
    ask();
    // Who asked before a sign-out is still answered.
    LoginManager::Logout();
    Play();
    EXPECT_THAT(heard, ElementsAre("refused", "refused", R"({"XP":7)"));
}

TEST_F(Profile, NamesAGuestWasRefusedAreAskedAgainForTheNextChild) {
    PlayAs("bluefox1");
    SetNickname("Pip");
    SignatureManager::SetLocalSignature("I like owls", {});
    Play();
    LoginManager::Logout();
    Play();
    const auto signature = [this] {
        std::string answer = "no answer";
        SignatureManager::GetPlayerSignature(
            "bluefox1",
            {this, [&answer](const ModeratedText& text, bool) { answer = text.value_or("-"); }});
        Play();
        return answer;
    };
    LoginManager::CreateGuestAccount();
    // "-" is what a guest hears when the lookup is refused, the same as for a player without a
    // nickname. It must not be remembered as such.
    EXPECT_EQ(Nickname("bluefox1"), "-");
    EXPECT_EQ(signature(), "-");
    LoginManager::Logout();
    Play();
    PlayAs("bluefox2");
    EXPECT_EQ(Nickname("bluefox1"), "Pip");
    EXPECT_EQ(signature(), "I like owls");
}

}
