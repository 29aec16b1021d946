#include "runtime/content/ContentFile.h"

#include <dlfcn.h>
#include <link.h>

#include <set>
#include <stdexcept>

#include "runtime/content/ContentEntry.h"
#include "runtime/content/ContentManifest.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/LiveDisplayObjects.h"

namespace rt {

namespace {
// Where the file's image starts in memory; any address of the file's own code or tables
// resolves to it.
const void* imageBaseOf(void* handle) {
    link_map* map = nullptr;
    Dl_info info{};
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !dladdr(map->l_ld, &info)) return nullptr;
    return info.dli_fbase;
}

// Paths of the files loaded and of those unloaded but still mapped; they live as long as the process.
std::multiset<std::string>& loadedPaths() {
    static auto* paths = new std::multiset<std::string>();
    return *paths;
}
std::multiset<std::string>& closingPaths() {
    static auto* paths = new std::multiset<std::string>();
    return *paths;
}
}  // namespace

bool ContentFile::loaded(const std::string& path) { return loadedPaths().count(path) > 0; }

bool ContentFile::closing(const std::string& path) { return closingPaths().count(path) > 0; }

std::shared_ptr<ContentFile> ContentFile::open(const std::string& path, const std::string& name, ClassDomain domain) {
    ContentManifest::verify(path);
    dlerror();
    void* handle = dlopen(path.c_str(), RTLD_NOW | (domain == ClassDomain::Program ? RTLD_GLOBAL : RTLD_LOCAL));
    if (!handle) {
        const char* why = dlerror();
        throw std::runtime_error(why ? why : "cannot open " + path);
    }
    return std::shared_ptr<ContentFile>(new ContentFile(path, name, handle));
}

ContentFile::ContentFile(std::string path, std::string name, void* handle)
    : path_(std::move(path)),
      name_(std::move(name)),
      handle_(handle),
      domain_(std::make_unique<Domain>(name_)),
      imageBase_(imageBaseOf(handle)) {
    loadedPaths().insert(path_);
}

ContentFile::~ContentFile() {
    // Reached with the code still mapped only when the file was never unloaded, i.e. when no
    // root object was made or the process ends.
    if (!unloading_) loadedPaths().erase(loadedPaths().find(path_));
    domain_->unload();
    library_.reset();
    if (handle_ && root_.expired()) {
        root_.reset();
        dlclose(handle_);
    }
}

std::shared_ptr<DisplayObject> ContentFile::createRoot() {
    auto entry = reinterpret_cast<ContentEntryFunction>(dlsym(handle_, CONTENT_ENTRY));
    if (!entry) throw std::runtime_error(name_ + " is no content file: it has no entry " + CONTENT_ENTRY);
    Domain::Scope scope(*domain_);
    std::shared_ptr<DisplayObject> root = entry(*this);
    if (!root) throw std::runtime_error(name_ + " made no root object");
    root_ = root;
    return root;
}

SymbolLibrary& ContentFile::openLibrary(const EmbeddedArt& art) {
    library_ = std::make_unique<SymbolLibrary>(name_, art);
    return *library_;
}

void ContentFile::freeze() { domain_->freeze(); }

void ContentFile::unload(std::shared_ptr<DisplayObject> root) {
    if (unloading_) return;
    unloading_ = true;
    loadedPaths().erase(loadedPaths().find(path_));
    closingPaths().insert(path_);
    domain_->unload();
    auto self = shared_from_this();
    auto& clock = Scheduler::instance();
    clock.schedule(clock.now(), [self, root = std::move(root)]() mutable {
        root.reset();
        self->detachLeftovers();
        // Registries of the runtime drop their weak references to dead objects during a frame;
        // those references may point into the file's code, so the close waits for a frame's end.
        self->closeHook_ = Scheduler::instance().addFrameHook(CLOSE_PHASE, [self] { self->closeWhenFree(); });
    });
}

bool ContentFile::classLivesHere(const DisplayObject& object) const {
    // The first word of a polymorphic object is its virtual table, emitted with the class's code.
    const void* whole = dynamic_cast<const void*>(&object);
    const void* table = *static_cast<const void* const*>(whole);
    Dl_info info{};
    return imageBase_ && dladdr(table, &info) && info.dli_fbase == imageBase_;
}

void ContentFile::detachLeftovers() {
    std::vector<std::weak_ptr<const EventDispatcher>> shown;
    LiveDisplayObjects::forEach([&](const DisplayObject& object) {
        if (!classLivesHere(object)) return;
        leftovers_.push_back(&object);
        auto parent = object.parent();
        if (parent && !classLivesHere(*parent)) shown.push_back(object.weak_from_this());
    });
    for (auto& weak : shown) {
        auto object = std::const_pointer_cast<DisplayObject>(std::static_pointer_cast<const DisplayObject>(weak.lock()));
        if (object && object->parent()) object->parent()->removeChild(object);
    }
}

// No object of the file can be made after its unload, so the ones found then are all there is.
bool ContentFile::objectsLeft() {
    std::erase_if(leftovers_, [this](const DisplayObject* object) {
        return !LiveDisplayObjects::alive(object) || !classLivesHere(*object);
    });
    return !leftovers_.empty();
}

void ContentFile::closeWhenFree() {
    if (!root_.expired() || !handle_ || objectsLeft()) return;
    Scheduler::instance().removeFrameHook(closeHook_);
    root_.reset();  // its control block may live in the file's code
    library_.reset();
    dlclose(handle_);
    handle_ = nullptr;
    closingPaths().erase(closingPaths().find(path_));
}

}  // namespace rt
