/*
 * Stores each setting through `ConsolePlayerPrefs` as text under a hashed name, so writes here
 * also take part in its dirty flag and auto save. A write turns the value into text, puts the
 * prefix in front, enciphers it and encodes it as Base64; a read takes the same steps backwards
 * and checks the prefix. The key and the prefix come from a config asset, which must exist before
 * a value is written or an existing one read.
 */
#include "core/settings/secure_player_prefs.h"

#include "core/settings/console_player_prefs.h"
#include "engine/base/crypto.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

LUM_DESCRIBE(Core::SecurePlayerPrefsConfig, Engine::DataAsset,
             Fields(m_SecurePlayerPrefsKey, m_SecurePlayerPrefsPrefix))

namespace Core {
namespace {

Bytes CipherKey() {
    // MD5 makes 16 bytes of a key text of any length, a size that triple DES accepts.
    return Crypto::Md5(SecurePlayerPrefsConfig::Instance()->GetSecurePlayerPrefsKey());
}

const std::string& Prefix() {
    return SecurePlayerPrefsConfig::Instance()->GetSecurePlayerPrefsPrefix();
}

}

Ref<SecurePlayerPrefsConfig> SecurePlayerPrefsConfig::Instance() {
    const auto config = Assets::TryLoad<SecurePlayerPrefsConfig>("vyxSecurePlayerPrefsConfig");
    if (!config)
        throw std::runtime_error("Cannot find 'vyxSecurePlayerPrefsConfig' in the content.");
    return config;
}

// Numbers share the text path, so all types share one entry per name: after `SetString` with "12",
// `GetInt` gives 12.
void SecurePlayerPrefs::SetInt(const std::string& a_Key, int a_Value) {
    SetString(a_Key, std::to_string(a_Value));
}

void SecurePlayerPrefs::SetFloat(const std::string& a_Key, float a_Value) {
    SetString(a_Key, Format::Number(a_Value));
}

void SecurePlayerPrefs::SetString(const std::string& a_Key, const std::string& a_Value) {
    ConsolePlayerPrefs::SetString(HashString(a_Key), EncryptPlayerPrefsValue(a_Value));
}

int SecurePlayerPrefs::GetInt(const std::string& a_Key, int a_DefaultValue) {
    // The default is for an absent key only, hence the separate `HasKey` test before the text is
    // parsed.
    return HasKey(a_Key) ? Strings::TryParseInt(GetString(a_Key)).value_or(0) : a_DefaultValue;
}

float SecurePlayerPrefs::GetFloat(const std::string& a_Key, float a_DefaultValue) {
    return HasKey(a_Key) ? Strings::TryParseFloat(GetString(a_Key)).value_or(0) : a_DefaultValue;
}

std::string SecurePlayerPrefs::GetString(const std::string& a_Key,
                                         const std::string& a_DefaultValue) {
    return HasKey(a_Key) ? DecryptPlayerPrefsValue(ConsolePlayerPrefs::GetString(HashString(a_Key)))
                         : a_DefaultValue;
}

// The name is hashed without the config, so an entry is still found after the key or prefix has
// changed, even though its value can no longer be read.
bool SecurePlayerPrefs::HasKey(const std::string& a_Key) {
    return ConsolePlayerPrefs::HasKey(HashString(a_Key));
}

void SecurePlayerPrefs::DeleteKey(const std::string& a_Key) {
    ConsolePlayerPrefs::DeleteKey(HashString(a_Key));
}

void SecurePlayerPrefs::DeleteAll() {
    ConsolePlayerPrefs::DeleteAll();
}

void SecurePlayerPrefs::Save() {
    ConsolePlayerPrefs::Save();
}

Bytes SecurePlayerPrefs::HashStringToByte(std::string_view stringToHash) {
    return Crypto::Md5(stringToHash);
}

std::string SecurePlayerPrefs::HashString(std::string_view stringToHash) {
    // The 16 bytes of the digest become 24 characters of text. The same name must give the same
    // text each time, or lookups would fail.
    return Base64::Encode(HashStringToByte(stringToHash));
}

std::string SecurePlayerPrefs::Encrypt(const std::string& stringToEncrypt) {
    // Outside the `try`, here and in `Decrypt`: a missing config reaches the caller as an
    // exception and is not turned into "".
    const Bytes key = CipherKey();
    try {
        return Base64::Encode(Crypto::TripleDesEncrypt(key, stringToEncrypt));
    } catch (const CryptoError& error) {
        Log::Warning("Error encrypting string. Error:\n{}", error.what());
        return {};
    }
}

std::string SecurePlayerPrefs::Decrypt(const std::string& stringToDecrypt) {
    const Bytes key = CipherKey();
    try {
        // Both the Base64 step and the cipher are inside the `try`, so a failure in either is
        // logged and gives "".
        return ToText(Crypto::TripleDesDecrypt(key, Base64::Decode(stringToDecrypt)));
    } catch (const std::exception& error) {
        Log::Warning("Error decrypting string [{}]. Error:\n{}", stringToDecrypt, error.what());
        return {};
    }
}

std::string SecurePlayerPrefs::EncryptPlayerPrefsValue(const std::string& PlayerPrefsValue) {
    return Encrypt(Prefix() + PlayerPrefsValue);
}

std::string
SecurePlayerPrefs::DecryptPlayerPrefsValue(const std::string& encryptedPlayerPrefsValue) {
    const std::string plain = Decrypt(encryptedPlayerPrefsValue);
    // The prefix shows whether the deciphering worked. With the prefix "ab", the value 7 is
    // enciphered as "ab7"; a read gets "ab7" back, drops two characters and returns "7". Text that
    // starts otherwise is logged and read as "".
    if (plain.starts_with(Prefix()))
        return plain.substr(Prefix().size());
    Log::Error(
        "PlayerPrefs value does not start with the correct prefix! Was probably modified externally! Stored value = [{}].",
        encryptedPlayerPrefsValue);
    return {};
}

}
