#pragma once
// The base of the holders that bring a content file onto the screen: a level's or a smart game's.
//
// Every time the holder reaches the stage it shows the loading screen (one background and one
// spinner shared by all holders), waits a second and then loads "swfs/" + its file name (a
// second arrival before that second is over starts it again: one load). The file's root object,
// a GameModuleBase, replaces the loading screen. When the file cannot be read, or its root is no
// module, the reason is logged on stderr and the host is asked for a toast; when the file's code
// raises an error that the runtime contains, it is asked for another. Either way the module host
// then takes the holder away at the next turn, so the player is not left on a screen without a
// way on.
//
// dispose() takes the content away and unloads the file with everything its code still runs;
// what the content throws while it goes is contained (logged, no toast), so the file is unloaded
// all the same.
// Only the module classes make holders, and only MainBase registers them.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/content/ContentLoader.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Sprite.h"
#include "src/game/GameModuleBase.h"

namespace kit {

class MainBase;

class LoaderModule : public rt::Sprite {
public:
    static constexpr double LOAD_DELAY_MS = 1000;
    static constexpr int TOAST_MS = 10000;
    static constexpr const char* CONTENT_FOLDER = "swfs/";
    static constexpr const char* LOAD_FAILED = "模块加载失败：";
    static constexpr const char* RUN_FAILED = "模块运行出错：";
    static constexpr const char* LOADING_BACKGROUND_SYMBOL = "ModuleLoadingBG_C";
    static constexpr const char* LOADING_SPINNER_SYMBOL = "ModuleLoading_C";
    // The spinner's width in points on a phone; a tablet shows it this much larger.
    static constexpr double SPINNER_POINTS = 60;
    static constexpr double PAD_SPINNER_SCALE = 1.3;

    virtual const std::string& swfName() const { return _swfName; }
    virtual std::shared_ptr<MainBase> mainBase() const { return _mainBase.lock(); }
    virtual std::shared_ptr<GameModuleBase> content() const { return _swfContent; }
    // Whether `domain` is the domain of this holder's loaded file.
    bool runsCodeOf(const rt::Domain& domain) const { return loader_ && loader_->codeDomain() == &domain; }

    // Takes the content away and loads the file anew behind the loading screen.
    virtual void reset();
    virtual void dispose();
    // The content is leaving: from now until dispose nothing of it moves, sounds or takes input,
    // and its tips leave the screen.
    virtual void freeze();

protected:
    explicit LoaderModule(std::string swfName);

    // Shows the content on top of the holder; its own stage handlers run inside this call.
    virtual void setContent(std::shared_ptr<GameModuleBase> content);
    // Shows the loading screen and loads the file a second later.
    virtual void init();

    // When the content arrived, on the program clock.
    std::int32_t moduleStartTime = 0;

private:
    friend class MainBase;

    void onAddedToStage(rt::Event&);
    void load();
    void onLoaded(rt::Event&);
    void onLoadFailed(rt::Event&);
    void stopListening();
    void abandonLoad();
    void showLoadFailure(const std::string& why);
    void onContainedError(rt::Event& e);
    void giveUp();
    void release(const std::shared_ptr<GameModuleBase>& content);
    void showLoadingScreen();
    void hideLoadingScreen();

    std::weak_ptr<MainBase> _mainBase;
    std::string _swfName;
    std::shared_ptr<GameModuleBase> _swfContent;
    std::shared_ptr<rt::ContentLoader> loader_;
    rt::Delay loadDelay_;
    bool givenUp_ = false;  // failed, or being disposed: its errors bring no more toasts
};

}  // namespace kit
