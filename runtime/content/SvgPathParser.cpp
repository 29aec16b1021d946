/*
 * Translates SVG path data into drawing steps with absolute coordinates. The reader walks the text
 * once: each round takes a command letter, or repeats the last command if a number follows, then
 * reads one set of arguments and moves the current point. Bad data ends the reading with
 * std::invalid_argument and the character position, so no partial path is returned.
 */
#include "runtime/content/SvgPathParser.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace rt {

namespace {

// Good for one read, which moves the steps out. It only views the text, which must outlive it.
class SvgPathReader {
public:
    explicit SvgPathReader(std::string_view d) : d_(d) {}

    std::vector<DrawStep> read() {
        skipSeparators();
        while (pos_ < d_.size()) {
            char c = d_[pos_];
            if (std::isalpha(static_cast<unsigned char>(c))) {
                if (steps_.empty() && c != 'M' && c != 'm') fail("path data must start with a move (M or m)");
                command_ = c;
                ++pos_;
            } else if (command_ == 0) {
                // No command is active at the start and after a Z, so a number there has nothing
                // to belong to.
                fail(steps_.empty() ? "path data must start with a command" : "expected a command letter");
            }
            // Reads one set of arguments per call: "L10 0 20 5" comes through here twice and gives
            // two lines.
            readCommand();
            skipSeparators();
        }
        return std::move(steps_);
    }

private:
    struct Pt {
        double x = 0, y = 0;
    };

    [[noreturn]] void fail(const std::string& what, std::size_t at) const {
        // Positions are counted from 1 in the message.
        throw std::invalid_argument("path data at character " + std::to_string(at + 1) + ": " + what);
    }
    [[noreturn]] void fail(const std::string& what) const { fail(what, pos_); }
    // For errors in the command letter itself, which has just been passed.
    [[noreturn]] void failAtCommand(const std::string& what) const { fail(what, pos_ - 1); }

    void skipSeparators() {
        while (pos_ < d_.size() && (std::isspace(static_cast<unsigned char>(d_[pos_])) || d_[pos_] == ',')) ++pos_;
    }

    double number() {
        skipSeparators();
        // std::from_chars does not accept a leading plus. It stops where the number ends, so
        // "10-5" reads as 10 and then -5 without a separator.
        if (pos_ < d_.size() && d_[pos_] == '+') ++pos_;
        double v = 0;
        auto [end, ec] = std::from_chars(d_.data() + pos_, d_.data() + d_.size(), v);
        if (ec != std::errc()) fail(std::string("expected a number after '") + command_ + "'");
        pos_ = end - d_.data();
        return v;
    }

    Pt point(bool relative) {
        // Two separate statements, so that x is certain to be read before y.
        double x = number();
        double y = number();
        return relative ? Pt{cur_.x + x, cur_.y + y} : Pt{x, y};
    }

    void add(DrawStep::Op op, std::initializer_list<double> v) {
        DrawStep s{op, {}};
        std::copy(v.begin(), v.end(), s.v.begin());
        steps_.push_back(s);
    }

    void readCommand() {
        bool rel = std::islower(static_cast<unsigned char>(command_));
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(command_)));
        Pt prevCubic = lastCubic_, prevQuad = lastQuad_;
        lastCubic_ = lastQuad_ = cur_;
        switch (c) {
            case 'M': {
                // The start is remembered as well, because Z returns to it.
                cur_ = start_ = point(rel);
                add(DrawStep::MoveTo, {cur_.x, cur_.y});
                command_ = rel ? 'l' : 'L';  // further pairs are lines
                break;
            }
            case 'L': cur_ = point(rel); add(DrawStep::LineTo, {cur_.x, cur_.y}); break;
            case 'H': cur_.x = rel ? cur_.x + number() : number(); add(DrawStep::LineTo, {cur_.x, cur_.y}); break;
            case 'V': cur_.y = rel ? cur_.y + number() : number(); add(DrawStep::LineTo, {cur_.x, cur_.y}); break;
            case 'C': {
                // The current point moves only in cubic(), so all three relative points are
                // measured from the start of the curve.
                Pt c1 = point(rel), c2 = point(rel), end = point(rel);
                cubic(c1, c2, end);
                break;
            }
            case 'S': {
                // After a C or S this mirrors that curve's second control point at the current
                // point: with 8 4 before 10 0, the result is 12 -4.
                Pt c1{2 * cur_.x - prevCubic.x, 2 * cur_.y - prevCubic.y};
                Pt c2 = point(rel), end = point(rel);
                cubic(c1, c2, end);
                break;
            }
            case 'Q': {
                Pt ctl = point(rel), end = point(rel);
                quad(ctl, end);
                break;
            }
            case 'T': quad({2 * cur_.x - prevQuad.x, 2 * cur_.y - prevQuad.y}, point(rel)); break;
            case 'Z':
                add(DrawStep::Close, {});
                // A relative command after Z counts from the start of the closed outline.
                cur_ = start_;
                command_ = 0;  // a number right after Z is an error
                break;
            case 'A': failAtCommand("arc commands are not supported; draw arcs with curves (C or Q)");
            default: failAtCommand(std::string("unknown path command '") + command_ + "'");
        }
    }

    void cubic(Pt c1, Pt c2, Pt end) {
        add(DrawStep::CubicTo, {c1.x, c1.y, c2.x, c2.y, end.x, end.y});
        lastCubic_ = c2;
        cur_ = end;
    }

    void quad(Pt ctl, Pt end) {
        add(DrawStep::CurveTo, {ctl.x, ctl.y, end.x, end.y});
        // Kept for a following T, which mirrors it; a T stores its own computed point here too, so
        // a chain of them continues the curve.
        lastQuad_ = ctl;
        cur_ = end;
    }

    std::string_view d_;
    std::size_t pos_ = 0;
    char command_ = 0;
    Pt cur_, start_, lastCubic_, lastQuad_;
    std::vector<DrawStep> steps_;
};

}  // namespace

// Empty or blank data gives an empty list and is not an error.
std::vector<DrawStep> parseSvgPath(std::string_view data) { return SvgPathReader(data).read(); }

}  // namespace rt
