#pragma once
// The toy box that arrives with each tray: a clip with one picture per tray.
#include <memory>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace lv {

class MCBox : public rt::Sprite {
public:
    // The box at four fifths of its drawn height.
    static std::shared_ptr<MCBox> create();

    int current_box() const { return _current_box; }
    // Shows the box of that tray.
    void setCurrent_box(int frame);

    std::shared_ptr<rt::MovieClip> boxCoral;

private:
    int _current_box = 1;
};

}  // namespace lv
