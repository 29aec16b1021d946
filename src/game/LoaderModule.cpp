#include "src/game/LoaderModule.h"

#include <functional>
#include <iostream>
#include <utility>

#include "runtime/content/IOErrorEvent.h"
#include "runtime/core/ContainedErrorEvent.h"
#include "runtime/core/ErrorContainment.h"
#include "runtime/display/MovieClip.h"
#include "src/MainLibrary.h"
#include "src/api/UtilsAPI.h"
#include "src/layout/GameInfo.h"
#include "src/game/MainBase.h"
#include "src/layout/LayoutUtils.h"

namespace kit {

namespace {

// One loading screen for all holders, made on first use and moved into whichever shows it. It
// belongs to the program and lives for the run.
struct LoadingScreen {
    std::shared_ptr<rt::DisplayObject> background;
    std::shared_ptr<rt::MovieClip> spinner;
};

LoadingScreen& loadingScreen() {
    static auto* screen = new LoadingScreen();
    return *screen;
}

std::shared_ptr<rt::DisplayObject> makeBackground() {
    auto bg = MainLibrary::library().create(LoaderModule::LOADING_BACKGROUND_SYMBOL);
    bg->setWidth(GameInfo::stageOriginalWidth());
    bg->setHeight(GameInfo::stageOriginalHeight());
    return bg;
}

std::shared_ptr<rt::MovieClip> makeSpinner() {
    auto spinner = MainLibrary::library().createMovieClip(LoaderModule::LOADING_SPINNER_SYMBOL);
    double points = LoaderModule::SPINNER_POINTS * GameInfo::dpiScaleFactor() *
                    (GameInfo::isPad() ? LoaderModule::PAD_SPINNER_SCALE : 1);
    LayoutUtils::adjustWidthTo(*spinner, LayoutUtils::screenWidthToFlashWidth(points));
    spinner->setX(GameInfo::stageOriginalWidth() / 2);
    spinner->setY(GameInfo::stageOriginalHeight() / 2);
    return spinner;
}

// Content code may throw while it is taken away; the error is contained as the code's own and
// the holder goes on releasing it regardless.
void containAs(const rt::Domain* code, const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        rt::ErrorContainment::contain(code ? *code : rt::Domain::program());
    }
}

}  // namespace

LoaderModule::LoaderModule(std::string swfName) : _swfName(std::move(swfName)) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &LoaderModule::onAddedToStage);
    rt::ErrorContainment::events().addEventListener(rt::ContainedErrorEvent::CONTAINED_ERROR, this,
                                                    &LoaderModule::onContainedError);
}

void LoaderModule::onAddedToStage(rt::Event&) { init(); }

void LoaderModule::init() {
    loadDelay_.cancel();
    abandonLoad();
    givenUp_ = false;
    showLoadingScreen();
    std::weak_ptr<LoaderModule> weak = self<LoaderModule>();
    loadDelay_ = rt::setTimeout(
        [weak] {
            if (auto holder = weak.lock()) holder->load();
        },
        LOAD_DELAY_MS);
}

void LoaderModule::showLoadingScreen() {
    auto& screen = loadingScreen();
    if (!screen.background) screen.background = makeBackground();
    addChild(screen.background);
    if (!screen.spinner) screen.spinner = makeSpinner();
    addChild(screen.spinner);
}

void LoaderModule::hideLoadingScreen() {
    auto& screen = loadingScreen();
    for (const auto& part : {std::shared_ptr<rt::DisplayObject>(screen.spinner), screen.background})
        if (part && part->parent().get() == this) removeChild(part);
}

void LoaderModule::load() {
    loadDelay_ = {};
    loader_ = std::make_shared<rt::ContentLoader>();
    loader_->addEventListener(rt::Event::INIT, this, &LoaderModule::onLoaded);
    loader_->addEventListener(rt::Event::IO_ERROR, this, &LoaderModule::onLoadFailed);
    // On iOS code may only come from the program itself; elsewhere each file keeps its own.
    auto domain = GameInfo::isiOS() ? rt::ContentLoader::ClassDomain::Program : rt::ContentLoader::ClassDomain::Child;
    loader_->load(CONTENT_FOLDER + _swfName, domain);
}

void LoaderModule::onLoaded(rt::Event&) {
    auto keep = loader_;  // the content's set-up may dispose this holder inside the report
    stopListening();
    auto root = std::dynamic_pointer_cast<GameModuleBase>(keep->content());
    if (!root) {
        // A root that is no module cannot be shown: treated as a file that failed to load.
        keep->unload();
        showLoadFailure(CONTENT_FOLDER + _swfName + ": its root object is no game module");
        return;
    }
    setContent(std::move(root));
    hideLoadingScreen();
}

void LoaderModule::onLoadFailed(rt::Event& e) {
    auto keep = loader_;
    stopListening();
    showLoadFailure(static_cast<rt::IOErrorEvent&>(e).text());
}

void LoaderModule::stopListening() {
    loader_->removeEventListener(rt::Event::INIT, this, &LoaderModule::onLoaded);
    loader_->removeEventListener(rt::Event::IO_ERROR, this, &LoaderModule::onLoadFailed);
}

// A load that has not brought its content yet.
void LoaderModule::abandonLoad() {
    if (!loader_ || _swfContent) return;
    stopListening();
    std::exchange(loader_, nullptr)->unload();
}

// The toast tells the player; the log tells whoever looks into it why.
void LoaderModule::showLoadFailure(const std::string& why) {
    std::cerr << "game: cannot load " << why << std::endl;
    UtilsAPI::showInfo(LOAD_FAILED + _swfName, TOAST_MS);
    giveUp();
}

void LoaderModule::onContainedError(rt::Event& e) {
    if (givenUp_ || !runsCodeOf(static_cast<rt::ContainedErrorEvent&>(e).domain())) return;
    UtilsAPI::showInfo(RUN_FAILED + _swfName, TOAST_MS);
    giveUp();
}

// At the next turn, when none of the file's code is on the way out any more: the failed code
// stands still, and the host takes the holder away.
void LoaderModule::giveUp() {
    givenUp_ = true;
    rt::Domain::Scope programCode(rt::Domain::program());
    std::weak_ptr<LoaderModule> weak = self<LoaderModule>();
    rt::setTimeout(
        [weak] {
            auto holder = weak.lock();
            if (!holder || !holder->givenUp_) return;
            holder->freeze();
            if (auto host = holder->mainBase()) host->moduleFailed(*holder);
        },
        0);
}

void LoaderModule::setContent(std::shared_ptr<GameModuleBase> content) {
    moduleStartTime = static_cast<std::int32_t>(rt::getTimer());
    _swfContent = content;
    addChild(std::move(content));
}

void LoaderModule::reset() {
    dispose();
    init();
}

void LoaderModule::dispose() {
    givenUp_ = true;
    auto content = std::exchange(_swfContent, nullptr);
    if (content) release(content);
    if (loader_) {
        stopListening();
        std::exchange(loader_, nullptr)->unload();
    }
    // A removal cut short by a throw is finished now that none of the file's code runs any more.
    if (content && content->parent().get() == this) removeChild(content);
    loadDelay_.cancel();
    givenUp_ = false;
}

void LoaderModule::freeze() {
    if (loader_) loader_->freeze();
}

void LoaderModule::release(const std::shared_ptr<GameModuleBase>& content) {
    const rt::Domain* code = loader_ ? loader_->codeDomain() : nullptr;
    containAs(code, [&] {
        if (content->parent().get() == this) removeChild(content);
    });
    containAs(code, [&] { content->dispose(); });
}

}  // namespace kit
