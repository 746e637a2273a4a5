/*
 * Hashes and checks passwords with libsodium and draws random values. Hashing and checking each
 * hold a HashingTurn throughout, so at most four run at once and further callers wait.
 */
#include "services/web/accounts/secrets.h"

#include "engine/base/crypto.h"

#include <semaphore>
#include <sodium.h>

namespace Services {

using namespace Engine;

namespace {

constexpr unsigned long long HashPasses = 2;
// Is 19 MiB a hash, so four turns together need about 76 MiB.
constexpr size_t HashMemoryBytes = 19 << 20;

void StartSodium() {
    // A static local is initialised once even when threads race. sodium_init returns 1 if it has
    // already run, so only a negative result is a failure.
    static const int result = sodium_init();
    if (result < 0)
        throw std::runtime_error("The cryptography library cannot start");
}

/// Bounds the memory that a flood of sign-ins can take.
class HashingTurn {
public:
    HashingTurn() {
        // Comes before acquire: a constructor that throws gets no destructor call, so a turn taken
        // earlier would never be given back.
        StartSodium();
        FreeTurns.acquire();
    }
    ~HashingTurn() { FreeTurns.release(); }

private:
    static inline std::counting_semaphore<> FreeTurns{4};
};

}

std::string HashPassword(std::string_view password) {
    const HashingTurn turn;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), HashPasses, HashMemoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("There is no memory left to hash a password");
    // The text holds the salt and the cost settings too, so IsPassword needs nothing else, and
    // hashes made with older settings still verify.
    return hash;
}

bool IsPassword(const std::string& hash, std::string_view password) {
    const HashingTurn turn;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string RandomHex(size_t byteCount) {
    return Hex::Encode(Crypto::RandomBytes(byteCount));
}

uint32_t RandomBelow(uint32_t limit) {
    StartSodium();
    return randombytes_uniform(limit);
}

}
