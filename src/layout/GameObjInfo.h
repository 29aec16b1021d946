#pragma once
// Where and how a named object is placed: offset, uniform scale and extra rotation (degrees).
namespace kit {

struct GameObjInfo {
    int offsetX = 0;
    int offsetY = 0;
    double scale = 0;
    int rotation = 0;
};

}  // namespace kit
