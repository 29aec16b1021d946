/*
 * Cuts an instance name at its "$" signs into a key and flag bits.
 */
#include "src/modules/cure/CureName.h"

#include <sstream>

namespace kit {

std::string CureName::key(const std::string& name) { return name.substr(0, name.find('$')); }

int CureName::flags(const std::string& name, int fields) {
    std::istringstream pieces(name);
    std::string piece;
    std::getline(pieces, piece, '$');
    int flags = 0;
    // For "tool_1$0$1" the second field sets bit 1, giving 2.
    for (int bit = 0; bit < fields && std::getline(pieces, piece, '$'); ++bit)
        if (piece == "1") flags |= 1 << bit;
    return flags;
}

}  // namespace kit
