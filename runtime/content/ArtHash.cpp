#include "runtime/content/ArtHash.h"

#include <sodium.h>

#include <cstring>
#include <stdexcept>

namespace rt {

std::string hashOfArt(const EmbeddedArt& art) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES);
    for (std::size_t i = 0; i < art.count; ++i) {
        const EmbeddedFile& f = art.files[i];
        // The name with its terminating zero, and the size, keep one file's end from passing for the next's start.
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(f.name), std::strlen(f.name) + 1);
        unsigned long long size = f.size();
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&size), sizeof size);
        crypto_generichash_update(&state, f.begin, size);
    }
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash_final(&state, hash, sizeof hash);
    return std::string(reinterpret_cast<const char*>(hash), sizeof hash);
}

}  // namespace rt
