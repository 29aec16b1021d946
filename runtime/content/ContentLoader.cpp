#include "runtime/content/ContentLoader.h"

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "runtime/content/IOErrorEvent.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

namespace {

std::string executableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

std::optional<std::string>& folderSetting() {
    static auto* folder = new std::optional<std::string>();  // a setting for the whole run
    return *folder;
}

// Content is code: it is only ever taken from inside the content folder.
bool staysInside(const std::filesystem::path& address) {
    if (address.empty() || address.is_absolute()) return false;
    for (const auto& part : address)
        if (part == "..") return false;
    return true;
}

}  // namespace

ContentLoader::~ContentLoader() { unload(); }

void ContentLoader::setContentFolder(std::string folder) { folderSetting() = std::move(folder); }

const std::string& ContentLoader::contentFolder() {
    if (!folderSetting()) folderSetting() = executableFolder();
    return *folderSetting();
}

std::string ContentLoader::pathOf(const std::string& address) {
    std::filesystem::path path = std::filesystem::path(contentFolder()) / address;
    if (!path.has_extension()) path += ".so";
    return path.string();
}

void ContentLoader::load(const std::string& address, ClassDomain domain) {
    unload();
    address_ = address;
    auto& clock = Scheduler::instance();
    double waitUntil = clock.now() + WAIT_FOR_CLOSE_MS;
    // The destructor cancels the task, so it never outlives the loader.
    pending_ = clock.schedule(clock.now(), [this, domain, waitUntil] { finishLoad(domain, waitUntil); });
}

void ContentLoader::finishLoad(ClassDomain domain, double waitUntil) {
    pending_.reset();
    if (!staysInside(address_)) return fail(address_ + ": a content address must stay inside the content folder");
    std::string path = pathOf(address_);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return fail(address_ + ": no content file at " + path);
    // One image holds a file's class-wide state: two loads at once would share it.
    if (ContentFile::loaded(path)) return fail(address_ + ": loaded already; a content file is loaded once at a time");
    // Opened again before its last unload is through, the file would come back with the class-wide
    // state of that load: the load waits for the code to be unmapped.
    if (ContentFile::closing(path)) {
        auto& clock = Scheduler::instance();
        if (clock.now() >= waitUntil)
            return fail(address_ + ": still in use: something holds an object of its own classes");
        pending_ = clock.schedule(clock.now() + 1000 / clock.frameRate(),
                                  [this, domain, waitUntil] { finishLoad(domain, waitUntil); });
        return;
    }
    try {
        file_ = ContentFile::open(path, address_, domain);
        content_ = file_->createRoot();
    } catch (const std::exception& e) {
        return fail(address_ + ": " + e.what());
    } catch (...) {
        return fail(address_ + ": its code failed while making the root object");
    }
    Event init(Event::INIT);
    dispatchEvent(init);
}

void ContentLoader::fail(const std::string& why) {
    if (file_) file_->unload(nullptr);
    file_.reset();
    IOErrorEvent error(why);
    dispatchEvent(error);
}

void ContentLoader::freeze() {
    if (file_) file_->freeze();
}

void ContentLoader::unload() {
    Scheduler::instance().cancel(pending_);
    pending_.reset();
    if (!file_) return;
    file_->unload(std::move(content_));
    content_.reset();
    file_.reset();
}

}  // namespace rt
