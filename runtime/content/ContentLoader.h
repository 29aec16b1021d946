#pragma once
// Loads a content file by its relative address ("swfs/QK_001") from the content folder (by
// default the folder of the running executable) and builds its root object.
//
// The outcome comes at a later turn, never inside load(): "init" when the root object is
// initialised (content() has it), or "ioError" (an IOErrorEvent saying why) for a file that is
// missing, unreadable, not listed in its folder's manifest or different from its line there (cut
// short, damaged), no content file, one whose code fails to load or whose art is bad, one
// loaded already by another loader, or one still held by an earlier load (a load waits up to a
// second for an earlier unload to finish).
// unload() stops everything the file still runs and then takes it away (see ContentFile).
#include <memory>
#include <string>

#include "runtime/content/ContentFile.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Scheduler.h"

namespace rt {

class DisplayObject;

class ContentLoader : public EventDispatcher {
public:
    using ClassDomain = ContentFile::ClassDomain;

    ContentLoader() = default;
    ~ContentLoader() override;

    static void setContentFolder(std::string folder);
    static const std::string& contentFolder();
    // The file an address names: the content folder, the address and ".so" when it has no extension.
    static std::string pathOf(const std::string& address);

    // Unloads what was loaded before.
    void load(const std::string& address, ClassDomain domain = ClassDomain::Child);
    // Abandons a running load or unloads the loaded file. Safe inside the file's own callbacks.
    void unload();
    // Freezes the loaded file's code until its unload (see Domain::freeze); nothing when none is loaded.
    void freeze();

    std::shared_ptr<DisplayObject> content() const { return content_; }
    // The domain of the file loaded and not unloaded, or none.
    const Domain* codeDomain() const { return file_ ? &file_->domain() : nullptr; }

private:
    // How long a load waits for an earlier unload of the same file to finish.
    static constexpr double WAIT_FOR_CLOSE_MS = 1000;
    void finishLoad(ClassDomain domain, double waitUntil);
    void fail(const std::string& why);

    std::string address_;
    std::shared_ptr<Scheduler::Task> pending_;
    std::shared_ptr<ContentFile> file_;
    std::shared_ptr<DisplayObject> content_;
};

}  // namespace rt
