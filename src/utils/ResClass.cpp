/*
 * Makes objects by passing the stored name to the program's symbol library, which is asked for
 * anew on each call.
 */
#include "src/utils/ResClass.h"

#include "runtime/content/SymbolLibrary.h"
#include "runtime/display/Bitmap.h"

namespace kit {

std::shared_ptr<rt::DisplayObject> ResClass::create() const { return rt::SymbolLibrary::program().create(name_); }

std::shared_ptr<rt::Bitmap> ResClass::createBitmap() const {
    return rt::SymbolLibrary::program().createBitmap(name_);
}

}  // namespace kit
