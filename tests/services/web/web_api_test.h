#pragma once

#include "engine/base/crypto.h"
#include "engine/base/json.h"
#include "engine/web/web.h"
#include "services/local_services.h"
#include "services/operator.h"
#include "support/log_watch.h"
#include "support/test_folder.h"

using namespace Engine;

/// Speaks plain HTTP to the web API, whose clock stands at noon on 10 June 2025.
class WebApiTest : public testing::Test {
protected:
    static constexpr int64_t Noon = 1'749'556'800;
    static constexpr int Day = 24 * 60 * 60;

    struct Answer {
        int status = 0;
        std::string body;
        Value json;

        const Value& operator[](std::string_view member) const { return json[member]; }
        /// One member of each item of a list.
        ValueList Column(std::string_view member) const {
            ValueList column;
            for (const Value& item : json.AsList())
                column.push_back(item[member]);
            return column;
        }
    };

    /// Whoever holds a token; one without is a guest.
    struct Player {
        WebApiTest* test;
        std::string name;
        std::string access;
        std::string refresh;

        Answer Send(WebRequest request) const {
            request.url = test->m_Services->GetBaseUrl() + request.url;
            request.headers.Set("Authorization", "Bearer " + access);
            const WebCall call = Web::Send(std::move(request));
            Web::FinishCalls(60);
            const WebReply& reply = call.GetReply();
            return {reply.status, reply.body, Json::TryParse(reply.body).value_or(Value())};
        }
        /// A text is sent bare, and anything else as JSON.
        Answer Send(const char* method, const std::string& path, const Value& body = {}) const {
            return Send({.url = path, .method = method, .body = body.ToString()});
        }
        Answer Get(const std::string& path) const { return Send("GET", path); }
        Answer Post(const std::string& path, const Value& body = {}) const {
            return Send("POST", path, body);
        }
        Answer PostPart(const std::string& path, const char* part, const Value& content) const {
            MultipartForm form;
            form.AddField(part, content.ToString());
            WebRequest request{.url = path, .method = "POST"};
            request.SetForm(form);
            request.headers.Set("pictureType", "0");
            return Send(std::move(request));
        }
    };

    WebApiTest() { Restart(); }

    void Restart() {
        m_Services.reset();
        m_Services.emplace(m_Options);
    }

    Answer Register(const std::string& name, const char* password = "acorn-tree",
                    const char* email = "parent@example.com") {
        return m_Guest.Post("api/v1/auth/register-user",
                            ValueMap{{"username", name}, {"password", password}, {"email", email}});
    }

    Player SignUp(const std::string& name) {
        const Answer tokens = Register(name);
        return {this, name, tokens["access"].AsText(), tokens["refresh"].AsText()};
    }

    /// Moves the clock and renews the token that this has outdated.
    void Wait(double seconds, Player& player) {
        m_Services->Step(seconds);
        player.access =
            m_Guest.Post("api/v1/auth/refresh", ValueMap{{"token", player.refresh}})["access"]
                .AsText();
    }

    static std::string Sign(std::string_view joinedTexts) {
        return Hex::Encode(Crypto::Sha1(fmt::format("7241:{}:", joinedTexts)));
    }

    static void Befriend(const Player& first, const Player& second) {
        first.Post("api/v1/friends/request", second.name);
        second.Post("api/v1/friends/request", first.name);
    }

    LogWatch m_Log;
    Services::LocalServicesOptions m_Options{.dataFolder = NewTestFolder("world"),
                                             .heldAtSeconds = Noon};
    std::optional<Services::LocalServices> m_Services;
    const Player m_Guest{this};
};
