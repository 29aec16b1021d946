#pragma once
// The holder of one level's content file. It tells the host when the level has started (with
// "ge_levelStart" on itself), tracks the level's play time when it completes, and runs smart
// games over the level on its behalf.
#include <memory>
#include <optional>
#include <string>

#include "src/game/ISmartGameEntry.h"
#include "src/game/LoaderModule.h"

namespace kit {

class LevelModule : public LoaderModule, public ISmartGameEntry {
public:
    static constexpr const char* TRACK_KEY = "ulevelcomp_time";
    static constexpr const char* SMART_GAME_NOT_FOUND = "未找到小游戏:";

    LevelModule(std::string levelID, std::string swfName);

    virtual const std::string& levelID() const { return _levelID; }

    // Leaves the level as its own home button would: "ge_levelQuit" on the content.
    virtual void quit();
    void dispose() override;

    // Reached by the level's enterSmartGame. In debug every smart game counts as won at once; an
    // id the host does not know gets a toast and no answer.
    void __enterSmartGame__(const std::string& gameID, ResultCallback callback = nullptr,
                            std::optional<std::string> actionID = std::nullopt) override;

protected:
    void setContent(std::shared_ptr<GameModuleBase> content) override;

private:
    void onLevelComplete(rt::Event&);

    std::string _levelID;
};

}  // namespace kit
