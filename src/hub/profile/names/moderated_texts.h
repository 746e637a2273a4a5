#pragma once

#include "engine/engine.h"

namespace Hub {

/// Absent when the player has none, which differs from an empty one.
using ModeratedText = std::optional<std::string>;
/// The flag is true only for the local player's own text while it awaits a moderator.
using ModeratedTextCallback = Action<const ModeratedText&, bool>;
/// With the text as it was sent, and whether the server took it.
using TextSentCallback = Action<const std::string&, bool>;

enum class ModerationState { NotRetrieved, PendingModeration, Approved };

/// One kind of text that every player may have, and that others see only once it is approved.
/// Answers are kept for the run, those the server failed to give until the next sign-out, and the
/// lookups of a frame go out as one request.
class ModeratedTexts {
public:
    using Answer = Action<const ModeratedText&>;
    /// By user name.
    using Texts = std::map<std::string, ModeratedText>;

    /// The local player's own text, as the server holds it.
    struct OwnText {
        ModeratedText text;
        ModerationState state;
    };

    /// What sets nicknames and signatures apart.
    struct Kind {
        /// With a capital, for the log.
        std::string name;
        /// Seconds of real time.
        float pendingCheckDelay;
        bool waitsForLogin;
        /// A failure answers with none.
        void (*requestApproved)(const std::vector<std::string>& userNames,
                                Action<const std::optional<Texts>&>);
        /// Answers with none when the server has no record, or cannot be reached.
        void (*requestOwn)(Action<const std::optional<OwnText>&>);
        void (*requestUpdate)(const std::string& text, Action<bool> onDone);
    };

    explicit ModeratedTexts(Kind kind) : m_Kind(std::move(kind)) {}

    void Get(const std::string& userName, const ModeratedTextCallback& callback);
    /// Asks the server for the local player's own, whatever is known already; another's known text
    /// is told at the next batch without asking.
    void Fetch(const std::string& userName, const Answer& answer);
    void SetLocal(const std::string& text, const TextSentCallback& callback);
    void GetLocalState(const std::string& userName, const Action<ModerationState>& callback);
    /// Sends the waiting lookups, unless a batch is under way.
    void ProcessBatch();
    void ResetOnLogout();

    /// A text over the limit is cut to one less than the limit.
    static std::string Shorten(const std::string& text, int limit);

private:
    using Lookups = std::map<std::string, Event<const ModeratedText&>>;

    bool IsPendingFor(const std::string& userName) const;
    void AddToBatch(const std::string& userName, const Answer& answer);
    void FinishBatch(const std::shared_ptr<Lookups>& batch, const std::optional<Texts>& texts);
    void KeepOwn(const std::string& userName, const OwnText& own);

    Kind m_Kind;
    Texts m_Texts;
    /// Whose entry in `m_Texts` may be one that no moderator has seen.
    std::string m_OwnName;
    /// Who are known as having none only because the server did not answer, or refused the one
    /// signed in: the next one to sign in asks again.
    std::set<std::string> m_Unanswered;
    ModerationState m_LocalState = ModerationState::NotRetrieved;
    double m_LastTimePendingWasChecked = 0;
    Lookups m_Waiting;
    /// The batch asked for by the one signed in; one asked before a sign-out answers only those
    /// who asked for it, and tells the cache nothing of its failure.
    std::shared_ptr<Lookups> m_InFlight = std::make_shared<Lookups>();
    /// Whether a request is under way, whoever asked for it: the next waits for its answer.
    bool m_BatchInProgress = false;
};

}
