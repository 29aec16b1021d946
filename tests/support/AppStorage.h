#pragma once
// While it lives, the app keeps its files in a fresh folder of its own (removed afterwards), and
// the links it opens go to a program that opens nothing.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/system/SystemServices.h"

class AppStorage {
public:
    explicit AppStorage(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
        dir_ = pattern;
        rt::SystemSettings settings;
        settings.dataDir = dir_ / "data";
        settings.opener = "/bin/true";
        rt::SystemServices::instance().configure(settings);
    }
    ~AppStorage() {
        rt::SystemServices::instance().configure({});
        std::filesystem::remove_all(dir_);
    }
    AppStorage(const AppStorage&) = delete;
    AppStorage& operator=(const AppStorage&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};
