/*
 * Plays a book's audio excerpt through download, pause, finish and replay, and checks what it pays
 * and how a refused path is reported. The tests drive one shared manager and watch its state.
 * Rewards are compared with a token count taken before playback, so tokens the guest already has
 * drop out.
 */
#include "backend/login/tokens.h"
#include "core/save/vyx_prefs.h"
#include "hub/books/books_controller.h"
#include "hub/books/excerpts/audio_book_excerpt_manager.h"
#include "support/signed_in_test.h"

using namespace Hub;

namespace {

constexpr const char* Lighthouse = "9780000001016";

class Excerpts : public SignedInTest {
protected:
    Excerpts() {
        StartGame();
        PlayAsGuest();
        m_Excerpts = AudioBookExcerptManager::Instance();
        Play();
    }

    // Finishes requests on each pass, so a download can complete while game time runs; on a
    // timeout it reports the state as a number.
    void PlayUntil(AudioBookState state, double seconds = 60) {
        EXPECT_TRUE(RunUntil(
            [&] {
                FinishRequests();
                return m_Excerpts->State() == state;
            },
            seconds))
            << "state " << int(m_Excerpts->State());
    }

    Ref<AudioBookExcerptManager> m_Excerpts;
};

TEST_F(Excerpts, AShortExcerptPaysOnceWhenHeardToItsEndAndThenPlaysAgain) {
    // The store keeps a clip with the book's record.
    BooksController::Instance()->GetBookByISBN(Lighthouse);
    Play();
    const int before = Backend::Tokens::GetCurrentTokens();
    m_Excerpts->PlayExcerptByAssetID(Lighthouse, "audio/lighthouse-cipher.mp3");
    EXPECT_EQ(m_Excerpts->State(), AudioBookState::Downloading);
    PlayUntil(AudioBookState::Playing);
    m_Excerpts->PausePlayer();
    RunFor(20);
    EXPECT_FALSE(m_Excerpts->HasAudioExcerptBeenCompleted(Lighthouse)) << "paused time counts not";
    m_Excerpts->ResumePlayer();
    PlayUntil(AudioBookState::Finished);
    Play();
    // With the trophy's own 50.
    EXPECT_EQ(Backend::Tokens::GetCurrentTokens(), before + 100 + 50);
    // The finished excerpt is remembered in the prefs under the book's ISBN, and the replay below
    // must add nothing to the 150.
    EXPECT_TRUE(vyxPrefs::HasKey(std::string("aeck_") + Lighthouse));
    EXPECT_EQ(TrophyCount("FIRST_AUDIO_EXCERPT"), 1);

    m_Excerpts->ReplayCurrentExcerpt();
    EXPECT_EQ(m_Excerpts->State(), AudioBookState::Playing) << "the clip is kept";
    PlayUntil(AudioBookState::Finished);
    Play();
    EXPECT_EQ(Backend::Tokens::GetCurrentTokens(), before + 150);
}

TEST_F(Excerpts, APathThatLeavesTheExcerptsOrAsksMoreIsAFailedDownload) {
    for (const char* path : {"../../accounts.db", "audio/%2E%2E/%2e%2e/accounts.db",
                             "audio/lighthouse-cipher.mp3?user=all", ""}) {
        SCOPED_TRACE(path);
        // Playback is cancelled first so that the state left by the previous path cannot pass for
        // this one's.
        m_Excerpts->CancelPlayback();
        m_Excerpts->PlayExcerptByAssetID(Lighthouse, path);
        EXPECT_EQ(m_Excerpts->State(),
                  path[0] ? AudioBookState::Failed : AudioBookState::Downloading);
        Play();
    }
}

}
