/*
 * Sizes and stacks small buttons in columns. layoutButtons() gives the buttons one size, pulls the
 * first inside the margins and hangs each following one below its predecessor, so the first button
 * decides where the whole column goes. The promotion buttons are sorted into columns by quadrant
 * and then pass through the same routine.
 */
#include "src/game/t/Utils.h"

#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"

namespace kit {

namespace {

double padFactor() { return GameInfo::isPad() ? 1.5 : 1; }

// Points become screen pixels through the density factor and then design units; each axis has its
// own conversion.
double pointsAcross(double points) { return LayoutUtils::screenWidthToFlashWidth(points * GameInfo::dpiScaleFactor()); }

double pointsDown(double points) { return LayoutUtils::screenHeightToFlashHeight(points * GameInfo::dpiScaleFactor()); }

}  // namespace

double Utils::BUTTON_W() {
    static const double width = pointsAcross(50 * padFactor());
    return width;
}

double Utils::BUTTON_H() {
    static const double height = pointsDown(50 * padFactor());
    return height;
}

int Utils::quadrant(const rt::DisplayObject& object) {
    bool right = object.x() >= GameInfo::stageOriginalWidth() / 2;
    bool bottom = object.y() >= GameInfo::stageOriginalHeight() / 2;
    if (bottom) return right ? 2 : 3;
    return right ? 1 : 0;
}

void Utils::layoutButtons(const Buttons& buttons) {
    if (buttons.empty()) return;
    for (const auto& button : buttons) {
        button->setWidth(BUTTON_W());
        button->setHeight(BUTTON_H());
    }
    // The sizes must be set before this call, since the margins are worked out from the first
    // button's half width and height.
    clampFirst(*buttons.front(), buttons.size());
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        const auto& above = *buttons[i - 1];
        auto& button = *buttons[i];
        button.setX(above.x());
        button.setY(above.y() + above.height() / 2 + pointsDown(5) + button.height() / 2);
    }
}

// A button exactly on a centre line belongs to neither half of that axis and stays where it is.
void Utils::clampFirst(rt::DisplayObject& first, std::size_t count) {
    const double W = GameInfo::stageOriginalWidth();
    const double H = GameInfo::stageOriginalHeight();
    const double halfW = first.width() / 2;
    const double halfH = first.height() / 2;
    if (first.y() < H / 2) {
        double top = pointsDown(65) + halfH;
        if (first.y() < top) first.setY(top);
    } else if (first.y() > H / 2) {
        // Leaves room for the whole column, not just the first button. With 50-unit buttons, one
        // unit per point, H = 960 and three buttons, the limit is 960 - 165 + 25 - 10 = 810; the
        // centres fall at 810, 865 and 920, and the last button ends 15 above the stage's edge.
        double bottom = H - (BUTTON_H() + pointsDown(5)) * static_cast<double>(count) + halfH - pointsDown(10);
        if (first.y() > bottom) first.setY(bottom);
    }
    if (first.x() < W / 2) {
        double left = pointsAcross(5) + halfW;
        if (first.x() < left) first.setX(left);
    } else if (first.x() > W / 2) {
        double right = W - pointsAcross(5) - halfW;
        if (first.x() > right) first.setX(right);
    }
}

void Utils::layoutMiniGameAndAppStore(Buttons buttons, const std::shared_ptr<rt::DisplayObject>& miniGame,
                                      const std::shared_ptr<rt::DisplayObject>& appStore) {
    if (!miniGame || !appStore) return;
    // No quadrant equals -1, so without column buttons the mini-game goes into the second list.
    const int column = buttons.empty() ? -1 : quadrant(*buttons.front());
    Buttons second;
    (quadrant(*miniGame) == column ? buttons : second).push_back(miniGame);
    if (quadrant(*appStore) == column)
        buttons.push_back(appStore);
    else if (quadrant(*appStore) == quadrant(*miniGame))
        second.push_back(appStore);
    else
        layoutButtons({appStore});
    // The column is laid out again because its count may have grown: in the bottom half a third
    // button lifts the first one's limit from 865 to 810 in the example above. An empty second
    // list is ignored.
    layoutButtons(buttons);
    layoutButtons(second);
}

}  // namespace kit
