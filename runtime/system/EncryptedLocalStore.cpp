/*
 * Keeps a map of named byte entries in memory and mirrors it to one sealed file. The first
 * operation that needs the entries loads, authenticates and decodes the file; later ones use the
 * cached map. A change is made on a copy, sealed and written, and only then becomes the cached
 * map, so a failed write leaves memory and file in agreement. Loading has to note whether a data
 * file exists before the key is asked for, since that decides whether a new key may be made.
 */
#include "runtime/system/EncryptedLocalStore.h"

#include <sodium.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/core/Amf3.h"
#include "runtime/system/StorageError.h"

namespace rt {

namespace {

constexpr std::uint8_t MAGIC[4] = {'E', 'L', 'S', '1'};
// The file is the magic, the nonce, then the authenticator and ciphertext: 4 + 24 = 28 bytes of
// header, and at least 16 more for the authenticator.
constexpr std::size_t HEADER = sizeof MAGIC + crypto_secretbox_NONCEBYTES;

void startSodium() {
    // sodium_init() returns 1 when the library is already running, so only a negative result is a
    // failure.
    if (sodium_init() < 0) throw StorageError("libsodium cannot start: no encrypted local store");
}

}  // namespace

EncryptedLocalStore::~EncryptedLocalStore() {
    if (key_) sodium_memzero(key_->data(), key_->size());
}

std::optional<Bytes> EncryptedLocalStore::getItem(const std::string& name) {
    const Entries& all = entries();
    auto it = all.find(name);
    if (it == all.end()) return std::nullopt;
    return it->second;
}

void EncryptedLocalStore::setItem(const std::string& name, const Bytes& data) {
    if (name.empty()) throw StorageError("an encrypted store entry needs a name");
    Entries next = entries();
    next[name] = data;
    save(std::move(next));
}

void EncryptedLocalStore::removeItem(const std::string& name) {
    Entries next = entries();
    // Removing an unknown name leaves the file unwritten.
    if (next.erase(name) == 0) return;
    save(std::move(next));
}

// Deletes the file without reading it, so a store that no longer opens can still be reset. A file
// that is already absent counts as success.
void EncryptedLocalStore::reset() {
    std::filesystem::path data = folder_.storeFile(DATA_FILE);
    if (::unlink(data.c_str()) != 0 && errno != ENOENT)
        throw StorageError("cannot reset " + data.string() + ": " + std::strerror(errno));
    hasDataFile_ = false;
    entries_ = Entries{};
}

const EncryptedLocalStore::Entries& EncryptedLocalStore::entries() {
    if (entries_) return *entries_;
    startSodium();
    folder_.removeStoreLeftovers(DATA_FILE);
    folder_.removeStoreLeftovers(KEY_FILE);
    auto file = folder_.readStore(DATA_FILE);
    // Must come before open(), which calls key(): with a data file present, a lost key is an error
    // and not a reason to make a new one. If open() throws, entries_ stays unset and the next
    // operation tries the file again.
    hasDataFile_ = file.has_value();
    entries_ = file ? open(*file) : Entries{};
    return *entries_;
}

void EncryptedLocalStore::save(Entries next) {
    folder_.writeStore(DATA_FILE, seal(next));
    hasDataFile_ = true;
    entries_ = std::move(next);
}

// The key of an existing store must be there; a new store (no data file yet) makes its own.
const EncryptedLocalStore::Key& EncryptedLocalStore::key() {
    if (key_) return *key_;
    std::filesystem::path file = folder_.storeFile(KEY_FILE);
    auto bytes = folder_.readStore(KEY_FILE);
    Key k;
    if (bytes && bytes->size() == k.size()) {
        std::memcpy(k.data(), bytes->data(), k.size());
        sodium_memzero(bytes->data(), bytes->size());
        return key_.emplace(k);
    }
    if (hasDataFile_)
        throw StorageError("the encrypted local store cannot be read: its key " + file.string() +
                           (bytes ? " is damaged" : " is missing"));
    // Reached only without a data file, so nothing sealed can be lost even if a key file of the
    // wrong size is replaced. The key is on disk before it is returned, hence before anything is
    // sealed with it.
    randombytes_buf(k.data(), k.size());
    Bytes fresh(k.begin(), k.end());
    folder_.writeStore(KEY_FILE, fresh, 0600);
    sodium_memzero(fresh.data(), fresh.size());
    return key_.emplace(k);
}

EncryptedLocalStore::Entries EncryptedLocalStore::open(const Bytes& file) {
    std::string where = folder_.storeFile(DATA_FILE).string();
    if (file.size() < HEADER + crypto_secretbox_MACBYTES || std::memcmp(file.data(), MAGIC, sizeof MAGIC) != 0)
        throw StorageError("the encrypted local store " + where + " is not a store file");
    const Key& k = key();
    // The size check above keeps this from wrapping: a file of 100 bytes gives 100 - 28 - 16 = 56
    // bytes of plain text.
    Bytes plain(file.size() - HEADER - crypto_secretbox_MACBYTES);
    if (crypto_secretbox_open_easy(plain.data(), file.data() + HEADER, file.size() - HEADER, file.data() + sizeof MAGIC,
                                   k.data()) != 0)
        throw StorageError("the encrypted local store " + where +
                           " fails authentication (damaged, or sealed with another key)");
    Value decoded;
    try {
        decoded = Amf3::decode(plain);
    } catch (const Amf3Error& e) {
        throw StorageError("the encrypted local store " + where + " holds no entries: " + e.what());
    }
    if (!decoded.isRecord()) throw StorageError("the encrypted local store " + where + " holds no entries");
    Entries result;
    for (const auto& [name, item] : decoded.asRecord().fields()) {
        if (!item.isBytes())
            throw StorageError("the encrypted local store " + where + " has a damaged entry '" + name + "'");
        result[name] = item.asBytes();
    }
    return result;
}

Bytes EncryptedLocalStore::seal(const Entries& entries) {
    std::vector<Record::Field> fields;
    fields.reserve(entries.size());
    for (const auto& [name, data] : entries) fields.emplace_back(name, data);
    Bytes plain = Amf3::encode(Value(Record(std::move(fields))));
    const Key& k = key();
    Bytes file(HEADER + crypto_secretbox_MACBYTES + plain.size());
    std::memcpy(file.data(), MAGIC, sizeof MAGIC);
    // A nonce must not repeat under one key, so each save draws a new one; it is no secret and is
    // stored in the clear for open().
    randombytes_buf(file.data() + sizeof MAGIC, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(file.data() + HEADER, plain.data(), plain.size(), file.data() + sizeof MAGIC, k.data());
    sodium_memzero(plain.data(), plain.size());
    return file;
}

}  // namespace rt
