/*
 * Holds the settings and a cache of services built from them, one per process. The accessors of
 * cached services fill an empty slot from settings_ and return a reference into it, while
 * storageFolder() builds a new value per call. configure() empties the slots, so references to
 * services obtained before it must not be used afterwards.
 */
#include "runtime/system/SystemServices.h"

#include "runtime/system/AppDescriptor.h"

namespace rt {

SystemServices& SystemServices::instance() {
    static SystemServices* services = new SystemServices();  // lives as long as the process
    return *services;
}

void SystemServices::configure(SystemSettings settings) {
    settings_ = std::move(settings);
    capabilities_.reset();
    descriptor_.reset();
    encryptedStore_.reset();
    sharedObjects_.clear();
    opener_.reset();
    album_.reset();
}

const Capabilities& SystemServices::capabilities() {
    if (!capabilities_) capabilities_ = Capabilities::detect(settings_.device);
    return *capabilities_;
}

const std::string& SystemServices::appDescriptor() {
    if (!descriptor_) {
        auto file = settings_.descriptorFile.empty() ? AppDescriptor::besideExecutable() : settings_.descriptorFile;
        descriptor_ = AppDescriptor::read(file);
    }
    return *descriptor_;
}

StorageFolder SystemServices::storageFolder() const {
    // A set data folder makes the app id unnecessary, as defaultRoot() is not called then.
    return StorageFolder(settings_.dataDir.empty() ? StorageFolder::defaultRoot(settings_.appId) : settings_.dataDir);
}

EncryptedLocalStore& SystemServices::encryptedLocalStore() {
    if (!encryptedStore_) encryptedStore_ = std::make_unique<EncryptedLocalStore>(storageFolder());
    return *encryptedStore_;
}

SharedObject& SystemServices::sharedObject(const std::string& name) {
    // operator[] inserts an empty slot before the object exists, hence the erase on failure. One
    // object per name matters: each commit writes a whole record, so a second copy would overwrite
    // the first one's changes.
    auto& slot = sharedObjects_[name];
    if (!slot) {
        try {
            slot = std::make_unique<SharedObject>(storageFolder(), name);
        } catch (...) {
            sharedObjects_.erase(name);
            throw;
        }
    }
    return *slot;
}

AddressOpener& SystemServices::addressOpener() {
    if (!opener_) opener_ = std::make_unique<AddressOpener>(settings_.opener, settings_.openableSchemes);
    return *opener_;
}

PhotoAlbum& SystemServices::photoAlbum() {
    if (!album_) album_ = std::make_shared<PhotoAlbum>(PhotoAlbum::defaultFolder(settings_));
    return *album_;
}

}  // namespace rt
