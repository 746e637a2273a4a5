/*
 * Wraps OpenSSL's digests, ciphers and random generator so that results come back as new byte
 * vectors and failures as CryptoError. The digests share one helper and so do the ciphers, where
 * the key's length picks the variant. No state is kept between calls.
 */
#include "engine/base/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace Engine::Crypto {

namespace {

// The values are those EVP_CipherInit expects for its last argument.
enum Direction { Decipher = 0, Encipher = 1 };

Bytes Digest(const EVP_MD* kind, Input data) {
    // EVP_Digest is not told how much room it has, so the buffer must match the digest's size.
    Bytes digest(size_t(EVP_MD_get_size(kind)));
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, kind, nullptr))
        throw CryptoError("The digest is not available");
    return digest;
}

/// Runs the one of `ciphers` that takes a key of the given size.
Bytes RunCipher(std::initializer_list<const EVP_CIPHER*> ciphers, Direction direction, Input key,
                Input initialVector, Input data) {
    // A key of 24 bytes selects AES-192 or three-key Triple DES, depending on the list. The sizes
    // are checked first because OpenSSL reads as many bytes as the cipher needs, whatever the
    // spans hold.
    const auto cipher = std::ranges::find(ciphers, int(key.size()), EVP_CIPHER_get_key_length);
    if (cipher == ciphers.end() || EVP_CIPHER_get_iv_length(*cipher) != int(initialVector.size()))
        throw CryptoError("The key or the initial vector has the wrong size");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding can add a whole block: 16 bytes enciphered with AES become 32.
    Bytes result(data.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // The order matters: the final step writes after the `body` bytes, adding the padding or, when
    // deciphering, checking and removing it.
    if (!EVP_CipherInit(context.get(), *cipher, key.data(), initialVector.data(), direction) ||
        !EVP_CipherUpdate(context.get(), result.data(), &body, data.data(), int(data.size())) ||
        !EVP_CipherFinal(context.get(), result.data() + body, &tail))
        throw CryptoError("The data is damaged or the key is wrong");
    result.resize(size_t(body + tail));
    return result;
}

Bytes RunAes(Direction direction, Input key, Input initialVector, Input data) {
    return RunCipher({EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}, direction, key,
                     initialVector, data);
}

Bytes RunTripleDes(Direction direction, Input key, Input data) {
    // ECB uses no initial vector, so the empty span matches its length of 0.
    return RunCipher({EVP_des_ede_ecb(), EVP_des_ede3_ecb()}, direction, key, ByteSpan(), data);
}

}

Bytes Md5(Input data) {
    return Digest(EVP_md5(), data);
}

Bytes Sha1(Input data) {
    return Digest(EVP_sha1(), data);
}

Bytes Sha256(Input data) {
    return Digest(EVP_sha256(), data);
}

Bytes HmacSha256(Input key, Input data) {
    Bytes code(size_t(EVP_MD_get_size(EVP_sha256())));
    // An empty key may have a null pointer, which HMAC initialisation can take as keeping an
    // earlier key.
    const void* keyStart = key.empty() ? static_cast<const void*>("") : key.data();
    if (!HMAC(EVP_sha256(), keyStart, int(key.size()), data.data(), data.size(), code.data(),
              nullptr))
        throw CryptoError("The digest is not available");
    return code;
}

bool SecureEquals(Input first, Input second) {
    // The sizes must agree first, since the comparison reads `first.size()` bytes from both.
    return first.size() == second.size() &&
           CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

std::string NameHash(std::string_view name) {
    // Keeps 16 of the digest's 32 bytes; another digest or cut would change the name of every
    // text.
    return Hex::Encode(Sha256(name)).substr(0, 32);
}

Bytes AesEncrypt(Input key, Input initialVector, Input plain) {
    return RunAes(Encipher, key, initialVector, plain);
}

Bytes AesDecrypt(Input key, Input initialVector, Input enciphered) {
    return RunAes(Decipher, key, initialVector, enciphered);
}

Bytes TripleDesEncrypt(Input key, Input plain) {
    return RunTripleDes(Encipher, key, plain);
}

Bytes TripleDesDecrypt(Input key, Input enciphered) {
    return RunTripleDes(Decipher, key, enciphered);
}

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    // Failure can be 0 or negative, so only 1 counts as success.
    if (RAND_bytes(bytes.data(), int(count)) != 1)
        throw CryptoError("The system gave no random bytes");
    return bytes;
}

}
