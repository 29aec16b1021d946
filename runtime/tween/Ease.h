#pragma once
// Easing curves: each maps the linear progress of a tween (0 at its start, 1 at its end) to the
// eased progress, following Robert Penner's published equations. Every curve gives exactly 0 at 0
// and exactly 1 at 1; back and elastic curves overshoot in between.
//
// The curves are written out in double precision rather than taken from tweeny: tweeny evaluates
// in float and its exponential curves miss the equations' end cases (2^-10 at the start, 1 - 2^-10
// at the end), which would make an exponential tween jump on its first and last frame.

namespace rt {

using EaseFunction = double (*)(double progress);

class Ease {
public:
    static double linear(double t);

    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);

    static double cubicIn(double t);
    static double cubicOut(double t);
    static double cubicInOut(double t);

    static double sineIn(double t);
    static double sineOut(double t);
    static double sineInOut(double t);

    static double expoIn(double t);
    static double expoOut(double t);
    static double expoInOut(double t);

    // Overshoot of 1.70158 (about 10 %), the equations' usual constant.
    static double backIn(double t);
    static double backOut(double t);
    static double backInOut(double t);

    static double bounceIn(double t);
    static double bounceOut(double t);
    static double bounceInOut(double t);

    // Amplitude 1, period 0.3 of the tween's length.
    static double elasticIn(double t);
    static double elasticOut(double t);
};

}  // namespace rt
