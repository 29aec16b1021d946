#include "MainProgram.h"

void startMainProgram(const std::shared_ptr<rt::Stage>&) {}
