#include "runtime/system/ValueJson.h"

#include <sodium.h>

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace rt {

namespace {
using Json = nlohmann::ordered_json;

constexpr const char* BYTES_KEY = "$bytes";
constexpr const char* HANDLER_KEY = "$handler";

std::string base64(const Bytes& bytes) {
    std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);  // the terminating zero
    return out;
}

Bytes unbase64(const std::string& text) {
    if (text.empty()) return {};  // libsodium needs somewhere to write, even for nothing
    Bytes out(text.size());
    std::size_t length = 0;
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        throw std::invalid_argument("\"$bytes\" holds no base64 text");
    out.resize(length);
    return out;
}

Json encode(const Value& value, const FunctionToId& functionId) {
    switch (value.kind()) {
        case Value::Kind::None:
            return nullptr;
        case Value::Kind::Bool:
            return value.asBool();
        case Value::Kind::Int:
            return value.asInt();
        case Value::Kind::Number:
            return std::isfinite(value.asNumber()) ? Json(value.asNumber()) : Json(nullptr);
        case Value::Kind::Text:
            return value.asText();
        case Value::Kind::Bytes:
            return Json{{BYTES_KEY, base64(value.asBytes())}};
        case Value::Kind::List: {
            Json list = Json::array();
            for (const auto& item : value.asList()) list.push_back(encode(item, functionId));
            return list;
        }
        case Value::Kind::Record: {
            Json object = Json::object();
            for (const auto& [name, field] : value.asRecord().fields()) object[name] = encode(field, functionId);
            return object;
        }
        case Value::Kind::Function:
            return Json{{HANDLER_KEY, functionId(value.asFunction())}};
    }
    return nullptr;
}

Value decode(const Json& json) {
    switch (json.type()) {
        case Json::value_t::boolean:
            return json.get<bool>();
        case Json::value_t::number_integer:
            return json.get<std::int64_t>();
        case Json::value_t::number_unsigned: {
            auto n = json.get<std::uint64_t>();
            return n > static_cast<std::uint64_t>(INT64_MAX) ? Value(static_cast<double>(n)) : Value(std::int64_t(n));
        }
        case Json::value_t::number_float:
            return json.get<double>();
        case Json::value_t::string:
            return json.get<std::string>();
        case Json::value_t::array: {
            ValueList list;
            for (const auto& item : json) list.push_back(decode(item));
            return list;
        }
        case Json::value_t::object: {
            if (json.size() == 1 && json.contains(BYTES_KEY) && json[BYTES_KEY].is_string())
                return unbase64(json[BYTES_KEY].get<std::string>());
            Record record;
            for (const auto& [name, field] : json.items()) record.set(name, decode(field));
            return record;
        }
        default:
            return {};
    }
}
}  // namespace

std::string toJson(const Value& value, const FunctionToId& functionId) {
    // A text of the game that is no UTF-8 (a stored or decoded one) crosses with U+FFFD in place
    // of its bad bytes rather than failing the call.
    return encode(value, functionId).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Value fromJson(const std::string& text) {
    if (text.size() > MAX_JSON_BYTES)
        throw std::invalid_argument("JSON of " + std::to_string(text.size()) + " bytes, more than the " +
                                    std::to_string(MAX_JSON_BYTES) + " allowed");
    // Called as each value starts, with the depth of its container, before it is built.
    auto bounded = [](int depth, Json::parse_event_t event, Json&) {
        if (depth >= MAX_JSON_DEPTH &&
            (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
            throw std::invalid_argument("JSON nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels");
        return true;
    };
    try {
        return decode(Json::parse(text, bounded));
    } catch (const Json::exception& e) {
        throw std::invalid_argument(std::string("not JSON: ") + e.what());
    }
}

}  // namespace rt
