/*
 * Gives the lower-case word that messages use for a symbol kind, or "?" for a value outside the
 * enumeration.
 */
#include "runtime/content/SymbolDefinition.h"

namespace rt {

const char* symbolKindName(SymbolKind kind) {
    switch (kind) {
        case SymbolKind::Sprite: return "sprite";
        case SymbolKind::Clip: return "clip";
        case SymbolKind::Picture: return "picture";
        case SymbolKind::Sound: return "sound";
    }
    return "?";
}

}  // namespace rt
