#pragma once

#include "backend/login/login_manager.h"
#include "backend/login/tokens.h"
#include "core/save/vyx_prefs.h"
#include "engine/base/files.h"
#include "engine/content/content_folder.h"
#include "engine/ui/text/text.h"
#include "hub/analytics/analytics_sink.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "support/backend_test.h"

/// The base of tests that need the whole game started, in an empty scene, with a player.
class SignedInTest : public BackendTest, public Tracked {
protected:
    using BackendTest::BackendTest;

    /// For the constructor: the services' seeds, with one file of content/services replaced.
    static Services::LocalServicesOptions WithSeed(const std::string& file, std::string_view text) {
        const std::filesystem::path seeds = NewTestFolder("seeds");
        std::filesystem::copy(ContentFolder::Root() / "services", seeds,
                              std::filesystem::copy_options::recursive);
        Files::WriteAtomically(seeds / file, text);
        return {.seedFolder = seeds};
    }

    /// Runs the start-up hooks, so add any content first.
    void StartGame() {
        Hub::AnalyticsSink::OnReport.Add(this, [this](const Hub::AnalyticsSink::Report& report) {
            m_Reports.push_back(report);
        });
        Application::Start();
    }

    /// Plays on, with every request answered in the frame after it was sent.
    static void Play(double seconds = 0.5) {
        for (int i = 0; i < seconds * 10; ++i) {
            FinishRequests();
            FrameLoop::Step(0.1);
        }
        FinishRequests();
    }

    static void PlayAsGuest() {
        LoginManager::CreateGuestAccount();
        Play();
    }

    /// Makes the account when the name is new.
    void PlayAs(const std::string& name) {
        if (m_Accounts.insert(name).second) {
            SignUp(name);
            R2UServerManager::LogOut();
        }
        LoginManager::Login(name, Password);
        Play();
    }

    static int TrophyCount(const std::string& key) {
        return Hub::TrophyProgress::Current()->GetProgress(key);
    }

    int CountReports(std::string_view name) const {
        return int(std::ranges::count(m_Reports, name, &Hub::AnalyticsSink::Report::name));
    }

    /// The texts of the active objects under `root`, in order.
    static std::vector<std::string> TextsOf(Ref<Component> root) {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : root->GetComponentsInChildren<Text>())
            texts.push_back(text->GetPlainText());
        return texts;
    }

    std::vector<Hub::AnalyticsSink::Report> m_Reports;

private:
    std::set<std::string> m_Accounts;
};
