/*
 * Reduces a host's answer to a bool, either by script-like truthiness or by strict comparison with
 * true.
 */
#include "src/api/HostAnswer.h"

#include <cmath>

namespace kit::HostAnswer {

bool truthOf(const rt::Value& answer) {
    switch (answer.kind()) {
        case rt::Value::Kind::None: return false;
        case rt::Value::Kind::Bool: return answer.asBool();
        case rt::Value::Kind::Int: return answer.asInt() != 0;
        // NaN differs from 0, so it needs its own test.
        case rt::Value::Kind::Number: return answer.asNumber() != 0 && !std::isnan(answer.asNumber());
        // Only the length counts: "0" and "false" are both true.
        case rt::Value::Kind::Text: return !answer.asText().empty();
        default: return true;
    }
}

bool isTrue(const rt::Value& answer) { return answer.isBool() && answer.asBool(); }

}  // namespace kit::HostAnswer
