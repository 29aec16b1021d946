/*
 * Stores small values and plain files, turning storage exceptions into a fallback or a failure
 * result. The value methods try the encrypted store first and repeat the operation on the shared
 * object only when that throws, under the same prefixed key. Nothing copies entries from one store
 * to the other. The file methods use the storage folder alone and have no fallback.
 */
#include "src/data/IO.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "runtime/core/Amf3.h"
#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"
#include "runtime/system/SystemServices.h"
#include "src/api/API.h"
#include "src/api/UtilsAPI.h"
#include "src/data/SOL.h"

namespace kit {

namespace {

// Built at the first fallback, so the shared object is not looked up while the encrypted store
// works. Whether it opened is settled at that moment for the rest of the run.
SOL& sol() {
    static SOL store(IO::FILE_NAME);
    return store;
}

rt::EncryptedLocalStore& encryptedStore() { return rt::SystemServices::instance().encryptedLocalStore(); }

}  // namespace

void IO::writeData(const std::string& key, const rt::Value& data) {
    try {
        // The encoding is inside the try as well, so an exception from it also sends the value to
        // the fallback.
        encryptedStore().setItem(fullKey(key), rt::Amf3::encode(data));
    } catch (const std::exception&) {
        sol().setData(fullKey(key), data);
    }
}

rt::Value IO::readData(const std::string& key) {
    try {
        auto bytes = encryptedStore().getItem(fullKey(key));
        if (!bytes) return {};
        return rt::Amf3::decode(*bytes);
    } catch (const std::exception&) {
        return sol().getData(fullKey(key));
    }
}

void IO::deleteData(const std::optional<std::string>& key) {
    // Checked ahead of the try, so this exception reaches the caller instead of being caught as a
    // storage failure.
    if (!key || key->empty()) throw std::invalid_argument("Please set the key to delete!");
    try {
        encryptedStore().removeItem(fullKey(*key));
    } catch (const std::exception&) {
        sol().clear(fullKey(*key));
    }
}

void IO::deleteAllData() {
    {
        // One shared callback, so wipes before the host is ready warn once between them.
        static const API::ReadyCallback warning = std::make_shared<const std::function<void()>>([] {
            rt::setTimeout([] { warnAboutWipe(); }, RELEASE_WARNING_DELAY_MS);
        });
        // Registers the warning under the program's domain instead of the caller's; the block ends
        // this scope before the wipe.
        rt::Domain::Scope program(rt::Domain::program());
        API::registerAPIReadyCallback(warning);
    }
    try {
        encryptedStore().reset();
    } catch (const std::exception&) {
        sol().clear();
    }
}

void IO::warnAboutWipe() {
    UtilsAPI::showInfo(RELEASE_WARNING);
    UtilsAPI::alert(RELEASE_WARNING_TITLE, RELEASE_WARNING, "YES");
}

bool IO::writeFile(const std::string& name, const rt::Bytes& data) {
    try {
        rt::SystemServices::instance().storageFolder().writeFile(name, data);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<rt::Bytes> IO::readFile(const std::string& name) {
    try {
        return rt::SystemServices::instance().storageFolder().readFile(name);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool IO::deleteFile(const std::string& name) {
    try {
        rt::SystemServices::instance().storageFolder().deleteFile(name);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace kit
