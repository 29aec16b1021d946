#pragma once
// The user's photo album on the desktop: pictures are saved as PNG files into a folder of the
// user's pictures folder named after the app. A save is handed over at once (the picture is
// encoded then, so later drawing does not change it) and written on a later turn of the main
// loop; "complete" or "ioError" on the album reports how it went. Saves never replace a file.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Value.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/BitmapData.h"
#include "runtime/system/SystemSettings.h"

namespace rt {

class PhotoAlbum : public EventDispatcher {
public:
    // An empty folder means that there is no album.
    explicit PhotoAlbum(std::filesystem::path folder);
    ~PhotoAlbum() override;

    // The settings' pictures folder, else $XDG_PICTURES_DIR, else ~/Pictures; then the app's name.
    // Empty when there is no app name or no such folder can be named.
    static std::filesystem::path defaultFolder(const SystemSettings& settings);

    bool supported() const { return !folder_.empty(); }
    const std::filesystem::path& folder() const { return folder_; }

    // False, and nothing else, without an album.
    bool save(const BitmapData& picture);

    // The file of the last save that completed, and why the last one failed.
    const std::filesystem::path& lastSaved() const { return lastSaved_; }
    const std::string& errorText() const { return errorText_; }
    std::size_t pendingSaves() const { return pending_.size(); }

private:
    void write(std::uint64_t id, const Bytes& png, const std::string& encodeError);
    std::filesystem::path writeNewFile(const Bytes& png) const;

    std::filesystem::path folder_;
    std::map<std::uint64_t, std::shared_ptr<Scheduler::Task>> pending_;
    std::uint64_t nextSave_ = 0;
    std::filesystem::path lastSaved_;
    std::string errorText_;
};

}  // namespace rt
