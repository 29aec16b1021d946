#pragma once
// A name for a content's art as a whole: BLAKE2b over every art file's name and bytes, so that
// what was made of a library can be found again when the same art is opened anew.
#include <string>

#include "runtime/content/EmbeddedArt.h"

namespace rt {

std::string hashOfArt(const EmbeddedArt& art);

}  // namespace rt
