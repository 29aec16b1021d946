#pragma once
// One opened content file: its mapped code, its domain and its symbol library.
//
// Unloading cancels the domain at once (nothing the file set up runs any more), but the root
// object is released only at the next turn of the scheduler (the unload may be asked for from a
// callback whose caller is the file's own code, still on the stack) and the code is unmapped at
// the end of the frame after that, once the runtime's registries have let go of dead objects.
// While the root object, or any other object of the file's own classes, is still held by someone,
// the code stays mapped and the close is tried again at the end of every frame, so nothing can run
// into unmapped code. Objects of its classes that the program's tree still shows (a popup left on
// the stage) are taken off it when the root is released.
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/content/EmbeddedArt.h"

namespace rt {

class DisplayObject;
class Domain;
class SymbolLibrary;

class ContentFile : public std::enable_shared_from_this<ContentFile> {
public:
    // Child: the file's symbols stay its own (RTLD_LOCAL). Program: they join the program's (RTLD_GLOBAL).
    // Either way a symbol the program defines is taken from the program.
    enum class ClassDomain { Child, Program };

    // Maps the file once it matches its line in the manifest beside it (ContentManifest). Throws
    // std::runtime_error saying why it is refused, or with the loader's reason when it cannot be mapped.
    static std::shared_ptr<ContentFile> open(const std::string& path, const std::string& name, ClassDomain domain);
    ~ContentFile();
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    // Calls the file's entry inside its domain. Throws std::runtime_error when the file has no entry,
    // and whatever the entry throws (ContentError for bad art).
    std::shared_ptr<DisplayObject> createRoot();
    // Called by the entry: opens the file's symbol library from its art.
    SymbolLibrary& openLibrary(const EmbeddedArt& art);

    // Freezes the domain (see Domain::freeze): the file's code stands still until its unload.
    void freeze();
    // Cancels the domain now; releases `root` at the next turn and unmaps the code after a frame.
    void unload(std::shared_ptr<DisplayObject> root);
    // The domain the file's code runs in.
    const Domain& domain() const { return *domain_; }
    // Whether a file at this path is loaded and not unloaded.
    static bool loaded(const std::string& path);
    // Whether a file at this path has been unloaded and is not yet unmapped.
    static bool closing(const std::string& path);

private:
    static constexpr int CLOSE_PHASE = INT_MAX;  // after everything else of a frame
    ContentFile(std::string path, std::string name, void* handle);
    void closeWhenFree();
    // Whether the object's class code is this file's (its virtual table lies in the file's image).
    bool classLivesHere(const DisplayObject& object) const;
    // Takes the file's objects that something else still holds off the program's containers.
    void detachLeftovers();
    bool objectsLeft();

    std::string path_;
    std::string name_;
    void* handle_;
    std::unique_ptr<Domain> domain_;
    std::unique_ptr<SymbolLibrary> library_;
    std::weak_ptr<DisplayObject> root_;
    const void* imageBase_ = nullptr;
    std::vector<const DisplayObject*> leftovers_;
    bool unloading_ = false;
    std::uint64_t closeHook_ = 0;
};

}  // namespace rt
