#pragma once
// The holder of one smart game's content file. It remembers whether the running smart game last
// reported a win and, when it is disposed, tells the level that asked for it, once.
#include <memory>
#include <optional>
#include <string>

#include "src/api/BoundCallback.h"
#include "src/game/ISmartGameEntry.h"
#include "src/game/LoaderModule.h"

namespace kit {

class SmartGameModule : public LoaderModule {
public:
    static constexpr const char* TRACK_KEY = "ulevelcomp_time";

    SmartGameModule(std::string gameID, std::string swfName);

    virtual const std::string& gameID() const { return _gameID; }
    void dispose() override;

protected:
    void setContent(std::shared_ptr<GameModuleBase> content) override;

    // Whether the running smart game reported a win last; false at the start of every run.
    bool smartGameSuccess = false;

private:
    friend class LevelModule;
    using ResultCallback = BoundCallback<ISmartGameEntry::ResultCallback>;

    void onResult(rt::Event&);

    std::string _gameID;
    // Set by the level's holder for one run: a label for tracking, and the level's callback, which
    // is skipped once the level or its file is gone.
    std::optional<std::string> actionID;
    std::unique_ptr<ResultCallback> resultCallBack;
};

}  // namespace kit
