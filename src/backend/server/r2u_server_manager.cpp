/*
 * Keeps the state behind the web API calls in file-local variables: the base addresses, the
 * built-in server's address and the current user. Initialise or UpdateAPIURLs has to run before
 * the address getters have anything to give. These return references into that state, so a later
 * update shows through them. The remaining functions sign texts and convert times.
 */
#include "backend/server/r2u_server_manager.h"

#include "backend/server/ombrin_server_settings.h"
#include "engine/base/crypto.h"
#include "engine/base/text.h"

namespace Backend::R2UServerManager {

namespace {

// A SHA-1 digest has 20 bytes and so 40 digits, which need no padding; only data under 16 bytes
// gets zeros in front.
constexpr int LeastDigestDigits = 32;

bool IsInitialised = false;
APIEnvironmentURLs Bases;
std::string BuiltInServer;
std::shared_ptr<User> CurrentUser;

}

void Initialise(std::string mainUrl, std::string authUrl, std::string paisUrl, std::string awsUrl,
                std::string mediaUrl) {
    // The exchange sets the flag and returns its old value, so a second call leaves Bases alone.
    if (!std::exchange(IsInitialised, true))
        UpdateAPIURLs(mainUrl, authUrl, paisUrl, awsUrl, mediaUrl);
}

void UpdateAPIURLs(std::string mainUrl, std::string authUrl, std::string paisUrl,
                   std::string awsUrl, std::string mediaUrl) {
    // The order must match the fields of APIEnvironmentURLs; all are strings, so a swap would
    // compile.
    Bases = {std::move(mainUrl), std::move(authUrl), std::move(paisUrl), std::move(awsUrl),
             std::move(mediaUrl)};
}

const std::string& url() {
    return Bases.m_MicroserviceURL;
}

const std::string& AuthURL() {
    return Bases.m_AuthURL;
}

const std::string& PAISURL() {
    return Bases.m_PAISURL;
}

const std::string& AWSURL() {
    return Bases.m_AWSURL;
}

const std::string& NewsfeedMediaURL() {
    return Bases.m_MediaURL;
}

std::string ServerIdentity() {
    return AuthURL() == BuiltInServer ? "built-in" : AuthURL();
}

void SetBuiltInServer(std::string address) {
    BuiltInServer = std::move(address);
}

const std::shared_ptr<User>& GetUser() {
    return CurrentUser;
}

void SetUser(std::shared_ptr<User> user) {
    CurrentUser = std::move(user);
}

DateTime ServerTimeNow() {
    return GetUser() ? GetUser()->ServerTimeNow() : Time::UtcNow();
}

bool IsLoggedIn() {
    return CurrentUser != nullptr;
}

void LogOut() {
    CurrentUser.reset();
}

std::string GetSecurityKey(std::initializer_list<std::string_view> texts) {
    std::string signedText = SharedServerSettings::Get().signaturePrefix + ":";
    // Each text ends with a colon, the last one too: "a" and "b" sign the prefix followed by
    // ":a:b:".
    for (const std::string_view text : texts)
        signedText.append(text).append(":");
    return Hex::Encode(Crypto::Sha1(signedText));
}

std::string GetSecurityKey(ByteSpan data) {
    return GetStringFromByteArray(
        Crypto::Sha1(ToText(data) + SharedServerSettings::Get().integrityPhrase));
}

std::string GetSecurityKey(std::string_view jsonMessage) {
    return GetSecurityKey(GetByteArrayFromString(jsonMessage));
}

Bytes GetByteArrayFromString(std::string_view text) {
    Bytes bytes;
    // Works on UTF-16 units, so "é" gives one "?" but an emoji above U+FFFF gives two.
    for (const char16_t unit : Utf8::ToUtf16(text))
        bytes.push_back(unit > 127 ? '?' : uint8_t(unit));
    return bytes;
}

std::string GetStringFromByteArray(ByteSpan data) {
    return Strings::PadLeft(Hex::Encode(data), LeastDigestDigits, '0');
}

int64_t FromDateTimeToUNIX(DateTime time) {
    return (time.GetTicks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

DateTime FromUNIXToDateTime(int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds);
}

DateTime FromUNIXMsToDateTime(int64_t milliseconds) {
    return DateTime::FromUnixMilliseconds(milliseconds);
}

}
