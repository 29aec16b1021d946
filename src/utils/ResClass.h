#pragma once
// A class of the main program's art: a symbol of its library, found by name. Objects are made from
// the library open at the time of the request, so a class found once stays usable for the run.
#include <memory>
#include <string>

#include "runtime/content/SymbolDefinition.h"

namespace rt {
class Bitmap;
class DisplayObject;
}  // namespace rt

namespace kit {

class ResClass {
public:
    ResClass(std::string name, rt::SymbolKind kind) : name_(std::move(name)), kind_(kind) {}

    const std::string& name() const { return name_; }
    rt::SymbolKind kind() const { return kind_; }

    // A new instance of a display symbol. Throws rt::ContentError for a sound.
    std::shared_ptr<rt::DisplayObject> create() const;
    // A new bitmap of a picture symbol. Throws rt::ContentError for any other kind.
    std::shared_ptr<rt::Bitmap> createBitmap() const;

private:
    std::string name_;
    rt::SymbolKind kind_;
};

}  // namespace kit
