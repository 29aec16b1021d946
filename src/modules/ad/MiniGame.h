#pragma once
// The mini-game button: shown only when the host's remote configuration names a mini-game link;
// a tap opens that link. It shows the built-in picture, or the configured logo once that has
// arrived.
//
// The logo is only ever decoded as a picture, and only web and store links are opened: both come
// from a remote configuration that the game cannot vouch for.
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Event.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/system/PictureLoader.h"
#include "src/modules/ad/PromotionSquare.h"

namespace kit {

class MiniGame : public PromotionSquare {
public:
    static constexpr const char* DEFAULT_PICTURE = "MiniGame_MiniGame_C";
    static constexpr const char* TRACK_INIT = "umg_init";
    static constexpr const char* TRACK_CLICK = "umg_click";

    static std::shared_ptr<MiniGame> create(int iconSize = 0);
    // Use create(): the button must be shared before it can be kept out of snapshots.
    explicit MiniGame(int iconSize = 0);
    ~MiniGame() override;

    // Loads the picture at `address` and shows it in place of the current one once it has arrived;
    // an empty address, or a picture that does not arrive, keeps the current one.
    virtual void useRemoteAssets(const std::string& address);

    const std::shared_ptr<rt::DisplayObject>& content() const { return content_; }

protected:
    // Runs on the frame after the first addition to the stage.
    virtual void init();
    void layout() override;

private:
    // The configured link when it is one the platform may open, else empty.
    static std::string openableLink();

    void onFirstAddedToStage(rt::Event& e);
    void onConfiguration(rt::Event& e);
    void showContent();
    void setContent(std::shared_ptr<rt::DisplayObject> content);
    void onLogoLoaded(rt::Event& e);
    void onClick(rt::MouseEvent& e);

    std::shared_ptr<rt::DisplayObject> content_;
    std::unique_ptr<rt::PictureLoader> logoLoader_;
    bool clickSoundAttached_ = false;
    bool breatheAttached_ = false;
    bool waitingForConfiguration_ = false;
};

}  // namespace kit
