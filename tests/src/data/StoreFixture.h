#pragma once
// A fresh storage folder per test, configured as the platform's, and a way to make the encrypted
// store unusable while the shared-object store keeps working (its data file replaced by a
// folder, which no read, write or reset can get past, whoever runs the tests).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/system/EncryptedLocalStore.h"
#include "runtime/system/SharedObject.h"
#include "runtime/system/StorageFolder.h"
#include "runtime/system/SystemServices.h"

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kit-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        settings.dataDir = dir / "data";
        restart();
    }
    void TearDown() override {
        rt::SystemServices::instance().configure({});
        std::filesystem::remove_all(dir);
    }

    // What a new run of the program sees: the stores are opened again from the folder.
    void restart() { rt::SystemServices::instance().configure(settings); }

    rt::StorageFolder folder() const { return rt::StorageFolder(settings.dataDir); }

    void breakEncryptedStore() {
        auto data = folder().storeFile(rt::EncryptedLocalStore::DATA_FILE);
        std::filesystem::remove(data);
        std::filesystem::create_directories(data / "blocked");
        restart();
    }
    void repairEncryptedStore() {
        std::filesystem::remove_all(folder().storeFile(rt::EncryptedLocalStore::DATA_FILE));
        restart();
    }

    // The stores' own view, bypassing the framework.
    std::optional<rt::Bytes> encryptedEntry(const std::string& fullKey) {
        rt::EncryptedLocalStore store(folder());
        return store.getItem(fullKey);
    }
    rt::Value sharedObjectEntry(const std::string& fullKey) {
        return rt::SharedObject(folder(), "__lumivo__").getData(fullKey);
    }

    std::filesystem::path dir;
    rt::SystemSettings settings;
};
