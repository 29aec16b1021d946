/*
 * Keeps a whole Record in memory and mirrors it as one AMF3 file. The constructor reads that file
 * once; after that getData() answers from memory alone. setData() and both clear() forms build the
 * next record apart from data_ and pass it to commit(), which encodes it, writes it and only then
 * swaps it in.
 */
#include "runtime/system/SharedObject.h"

#include "runtime/core/Amf3.h"
#include "runtime/system/StorageError.h"

namespace rt {

SharedObject::SharedObject(StorageFolder folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)), fileName_(name_ + ".sol") {
    // The bare name is checked because the suffix would hide a bad one: ".." turns into "...sol",
    // which passes as a file name.
    StorageFolder::checkName(name_);
    std::filesystem::path file = folder_.storeFile(fileName_);
    folder_.removeStoreLeftovers(fileName_);
    auto bytes = folder_.readStore(fileName_);
    if (!bytes) return;
    Value stored;
    try {
        stored = Amf3::decode(*bytes);
    } catch (const Amf3Error& e) {
        throw StorageError("the shared object " + file.string() + " cannot be read: " + e.what());
    }
    if (!stored.isRecord()) throw StorageError("the shared object " + file.string() + " holds no record");
    data_ = std::move(stored.asRecord());
}

Value SharedObject::getData(const std::string& key) const {
    const Value* found = data_.find(key);
    return found ? *found : Value();
}

void SharedObject::setData(const std::string& key, Value value) {
    if (key.empty()) throw StorageError("a shared object value needs a key");
    Record next = data_;
    next.set(key, std::move(value));
    commit(std::move(next));
}

void SharedObject::clear(const std::string& key) {
    Record next = data_;
    // An absent key changes nothing, so the file is not rewritten.
    if (!next.remove(key)) return;
    commit(std::move(next));
}

void SharedObject::clear() { commit(Record{}); }

void SharedObject::commit(Record next) {
    Value v(std::move(next));
    Bytes bytes;
    try {
        bytes = Amf3::encode(v);
    } catch (const Amf3Error& e) {
        throw StorageError("the shared object '" + name_ + "' cannot store this value: " + e.what());
    }
    folder_.writeStore(fileName_, bytes);
    data_ = std::move(v.asRecord());
}

}  // namespace rt
