#pragma once
#include <memory>

#include "runtime/display/Stage.h"

// Puts the main program on the stage. This is where the main program's entry class is created and
// added to the stage; until it exists the game shows the empty stage.
void startMainProgram(const std::shared_ptr<rt::Stage>& stage);
