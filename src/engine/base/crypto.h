#pragma once

#include "engine/base/bytes.h"

#include <stdexcept>

namespace Engine {

/// A key of the wrong size, or a ciphertext that does not decipher.
struct CryptoError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Digests and ciphers. Write a digest with Hex::Encode or Base64::Encode.
namespace Crypto {

/// Bytes, or the UTF-8 bytes of a text.
struct Input : ByteSpan {
    Input(ByteSpan bytes) : ByteSpan(bytes) {}
    Input(const Bytes& bytes) : ByteSpan(bytes) {}
    Input(std::string_view text) : ByteSpan(ViewAsBytes(text)) {}
    Input(const std::string& text) : ByteSpan(ViewAsBytes(text)) {}
    Input(const char* text) : ByteSpan(ViewAsBytes(text)) {}
};

Bytes Md5(Input data);
Bytes Sha1(Input data);
Bytes Sha256(Input data);
Bytes HmacSha256(Input key, Input data);
/// Takes as long wherever the two differ, for comparing secrets.
bool SecureEquals(Input first, Input second);

/// A stable 128-bit hash as 32 hexadecimal digits, for naming a file after any text.
std::string NameHash(std::string_view name);

/// CBC with PKCS7 padding; a key of 16, 24 or 32 bytes and a vector of 16.
Bytes AesEncrypt(Input key, Input initialVector, Input plain);
Bytes AesDecrypt(Input key, Input initialVector, Input enciphered);
/// ECB with PKCS7 padding; a key of 16 bytes (two-key form) or 24.
Bytes TripleDesEncrypt(Input key, Input plain);
Bytes TripleDesDecrypt(Input key, Input enciphered);

/// From the system's generator; seeding the game's own has no effect on it.
Bytes RandomBytes(size_t count);

}

}
