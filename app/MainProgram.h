#pragma once
#include <memory>

#include "runtime/display/Stage.h"

// Puts the main program on the stage: the store links read from beside the executable, then the
// entry object created and added. Tests call it to start the real game on a stage of their own.
void startMainProgram(const std::shared_ptr<rt::Stage>& stage);
