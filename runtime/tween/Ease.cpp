/*
 * Computes easing curves as plain functions of one progress value, with no shared state. The
 * cubic, back and elastic "out" forms run their "in" curve backwards as 1 - in(1 - t), and inOut
 * joins two scaled halves of an "in" curve. The bounce family starts from its "out" curve instead,
 * and the sine forms are each written out directly.
 */
#include "runtime/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace rt {

namespace {
constexpr double BACK_OVERSHOOT = 1.70158;
constexpr double BACK_IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525;
constexpr double ELASTIC_PERIOD = 0.3;
constexpr double PI = std::numbers::pi;

// The in-out form of any "in" curve: the first half runs it, the second half mirrors it.
double inOut(double (*in)(double), double t) {
    // The halves meet at 0.5 because in(1) is 1. With quadIn, 0.25 gives 0.25 / 2 = 0.125 and 0.75
    // gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
}  // namespace

double Ease::linear(double t) { return t; }

double Ease::quadIn(double t) { return t * t; }
double Ease::quadOut(double t) { return t * (2 - t); }
double Ease::quadInOut(double t) { return inOut(quadIn, t); }

double Ease::cubicIn(double t) { return t * t * t; }
double Ease::cubicOut(double t) { return 1 - cubicIn(1 - t); }
double Ease::cubicInOut(double t) { return inOut(cubicIn, t); }

// cos(pi / 2) is not exactly 0 in floating point.
double Ease::sineIn(double t) { return t >= 1 ? 1 : 1 - std::cos(t * PI / 2); }
double Ease::sineOut(double t) { return std::sin(t * PI / 2); }
double Ease::sineInOut(double t) { return -(std::cos(PI * t) - 1) / 2; }

double Ease::expoIn(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double Ease::expoOut(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
double Ease::expoInOut(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return inOut(expoIn, t);
}

// t^2 ((s + 1) t - s), arranged so that it gives exactly 1 at 1.
double Ease::backIn(double t) { return t * t * (t + BACK_OVERSHOOT * (t - 1)); }
double Ease::backOut(double t) { return 1 - backIn(1 - t); }
double Ease::backInOut(double t) {
    // inOut takes a plain function pointer, so this lambda must capture nothing; the larger
    // overshoot is a namespace constant.
    auto in = [](double x) { return x * x * (x + BACK_IN_OUT_OVERSHOOT * (x - 1)); };
    return inOut(in, t);
}

double Ease::bounceOut(double t) {
    // Four parabolas share this steepness. Each later branch moves t to the centre of its arc and
    // adds the arc's lowest value; at 1 the last has t = 0.125 / 2.75, giving 0.015625 + 0.984375
    // = 1.
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) { t -= 1.5 / 2.75; return k * t * t + 0.75; }
    if (t < 2.5 / 2.75) { t -= 2.25 / 2.75; return k * t * t + 0.9375; }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}
double Ease::bounceIn(double t) { return 1 - bounceOut(1 - t); }
double Ease::bounceInOut(double t) { return inOut(bounceIn, t); }

double Ease::elasticIn(double t) {
    // The formula alone would give about -0.0005 at 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    constexpr double shift = ELASTIC_PERIOD / 4;
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * PI / ELASTIC_PERIOD);
}
double Ease::elasticOut(double t) { return 1 - elasticIn(1 - t); }

}  // namespace rt
