#include "MainProgram.h"

#include "GameMain.h"

void startMainProgram(const std::shared_ptr<rt::Stage>& stage) { stage->addChild(GameMain::create(stage)); }
