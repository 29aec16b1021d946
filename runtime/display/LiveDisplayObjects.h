#pragma once
// Every display object alive in the process. The content loader looks through them for objects
// whose class code lives in a file it is about to unmap: such an object, kept by the program
// after its file was unloaded, would run unmapped code when it is drawn or destroyed.
#include <functional>

namespace rt {

class DisplayObject;

class LiveDisplayObjects {
public:
    static void add(const DisplayObject* object);
    static void remove(const DisplayObject* object);
    static bool alive(const DisplayObject* object);
    // `visit` may not create or destroy display objects.
    static void forEach(const std::function<void(const DisplayObject&)>& visit);
};

}  // namespace rt
