#pragma once
// Framework access to GameInfo beyond its public face: forgetting the measured device, so that a
// harness can measure another one in the same process.
namespace kit {

class GameInfo_internal {
public:
    // Disposes the registries and returns GameInfo to its state before init().
    static void reset();
};

}  // namespace kit
