#pragma once
// The process-wide entry to the platform services, made from the program's settings. The
// framework's static services (stores, device metrics, links, album) reach the platform here.
// Each service is made on first use; configure() replaces the settings and drops the services
// made from the old ones.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/system/AddressOpener.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/EncryptedLocalStore.h"
#include "runtime/system/PhotoAlbum.h"
#include "runtime/system/SharedObject.h"
#include "runtime/system/StorageFolder.h"
#include "runtime/system/SystemSettings.h"

namespace rt {

class SystemServices {
public:
    static SystemServices& instance();

    void configure(SystemSettings settings);
    const SystemSettings& settings() const { return settings_; }

    const Capabilities& capabilities();
    const std::string& appDescriptor();
    // Throws StorageError when neither a data folder nor an app id is set.
    StorageFolder storageFolder() const;
    EncryptedLocalStore& encryptedLocalStore();
    // Opened on first use; throws StorageError when it cannot be (and tries again next time).
    SharedObject& sharedObject(const std::string& name);
    AddressOpener& addressOpener();
    PhotoAlbum& photoAlbum();

private:
    SystemServices() = default;

    SystemSettings settings_;
    std::optional<Capabilities> capabilities_;
    std::optional<std::string> descriptor_;
    std::unique_ptr<EncryptedLocalStore> encryptedStore_;
    std::map<std::string, std::unique_ptr<SharedObject>> sharedObjects_;
    std::unique_ptr<AddressOpener> opener_;
    std::shared_ptr<PhotoAlbum> album_;
};

}  // namespace rt
