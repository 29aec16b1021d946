/*
 * Saves pictures as PNG files into an album folder and reports the outcome by event. save()
 * encodes at once but leaves the writing to a scheduled task, so the caller gets its answer first
 * and COMPLETE or IO_ERROR later. Tasks still waiting are kept by id so that the destructor can
 * cancel them.
 */
#include "runtime/system/PhotoAlbum.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "runtime/display/ImageCodec.h"
#include "runtime/system/StorageError.h"

namespace rt {

namespace {

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Takes the error number as an argument because clean-up calls made before it may change errno.
[[noreturn]] void failWith(const std::string& what, const std::filesystem::path& file, int error) {
    throw StorageError("cannot " + what + " " + file.string() + ": " + std::strerror(error));
}

}  // namespace

PhotoAlbum::PhotoAlbum(std::filesystem::path folder) : folder_(std::move(folder)) {}

// The waiting tasks hold a plain pointer to this object and must not run after it is gone.
PhotoAlbum::~PhotoAlbum() {
    for (auto& [id, task] : pending_) Scheduler::instance().cancel(task);
}

// The settings' folder wins, then XDG_PICTURES_DIR, then Pictures under HOME; the two variables
// count only as absolute paths. An app name that is empty, is ".." or holds a slash gives an empty
// path, as it could not name one folder inside the pictures.
std::filesystem::path PhotoAlbum::defaultFolder(const SystemSettings& settings) {
    if (settings.appName.empty() || settings.appName.find('/') != std::string::npos || settings.appName == "..")
        return {};
    std::filesystem::path pictures = settings.picturesDir;
    const char* xdg = std::getenv("XDG_PICTURES_DIR");
    const char* home = std::getenv("HOME");
    if (pictures.empty() && xdg && *xdg == '/') pictures = xdg;
    if (pictures.empty() && home && *home == '/') pictures = std::filesystem::path(home) / "Pictures";
    return pictures.empty() ? pictures : pictures / settings.appName;
}

// True means only that the save was accepted. Encoding here fixes the picture as it is now, and an
// encoding error is carried to the task so that it too arrives as an event.
bool PhotoAlbum::save(const BitmapData& picture) {
    if (!supported()) return false;
    Bytes png;
    std::string encodeError;
    try {
        png = ImageCodec::encodePng(picture);
    } catch (const ImageCodecError& e) {
        encodeError = e.what();
    }
    std::uint64_t id = nextSave_++;
    pending_[id] = Scheduler::instance().schedule(
        Scheduler::instance().now(), [this, id, png = std::move(png), encodeError] { write(id, png, encodeError); });
    return true;
}

void PhotoAlbum::write(std::uint64_t id, const Bytes& png, const std::string& encodeError) {
    pending_.erase(id);
    std::string error = encodeError;
    std::filesystem::path saved;
    if (error.empty()) {
        try {
            saved = writeNewFile(png);
        } catch (const StorageError& e) {
            error = e.what();
        }
    }
    if (!error.empty()) {
        errorText_ = "the picture was not saved to the album: " + error;
        dispatchEvent(Event(Event::IO_ERROR));
        return;
    }
    // Set before the event, so a listener can already read it.
    lastSaved_ = saved;
    dispatchEvent(Event(Event::COMPLETE));
}

// Written to a temporary file first and then linked under the first free name, so the album
// never shows half a picture and never loses an older one.
std::filesystem::path PhotoAlbum::writeNewFile(const Bytes& png) const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) throw StorageError("cannot create " + folder_.string() + ": " + ec.message());
    // The temporary file lies in the album folder itself because a hard link cannot cross file
    // systems.
    std::string temp = (folder_ / ".photo-XXXXXX").string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) failWith("write into", folder_, errno);
    // mkstemp creates the file for its owner alone, so the mode is widened; fsync puts the data on
    // disk before the picture gets its visible name.
    bool written =
        ::fchmod(fd, 0644) == 0 && ::write(fd, png.data(), png.size()) == ssize_t(png.size()) && ::fsync(fd) == 0;
    int error = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        failWith("write", temp, error);
    }
    std::string stem = folder_.filename().string();
    stem += '-';
    stem += timestamp();
    // For a folder named Album, pictures saved within the same second end in "Album-<time>.png",
    // "Album-<time>-2.png" and so on.
    for (int n = 1;; ++n) {
        std::string file = stem;
        if (n > 1) file += '-' + std::to_string(n);
        std::filesystem::path name = folder_ / (file + ".png");
        // link() fails when the name exists, where a rename would replace the older picture;
        // testing and claiming the name are thus one step. Only EEXIST moves on to the next
        // number.
        if (::link(temp.c_str(), name.c_str()) == 0) {
            ::unlink(temp.c_str());
            return name;
        }
        if (errno != EEXIST) {
            error = errno;
            ::unlink(temp.c_str());
            failWith("save", name, error);
        }
    }
}

}  // namespace rt
