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

// Builds the value while the parser reads, so that nothing past the limits is ever made: no
// nesting deeper than MAX_JSON_DEPTH, and no more than MAX_JSON_VALUE_BYTES of values (each value,
// field name, text and byte array counted as it is made). Every step costs the same however much
// came before it: a long list or a wide record is read in linear time.
class ValueBuilder {
public:
    bool null() { return add(Value()); }
    bool boolean(bool b) { return add(b); }
    bool number_integer(Json::number_integer_t n) { return add(std::int64_t(n)); }
    bool number_unsigned(Json::number_unsigned_t n) {
        return add(n > static_cast<std::uint64_t>(INT64_MAX) ? Value(static_cast<double>(n)) : Value(std::int64_t(n)));
    }
    bool number_float(Json::number_float_t n, const std::string&) { return add(n); }
    bool string(std::string& text) {
        charge(text.size());
        return add(std::move(text));
    }
    bool binary(Json::binary_t& bytes) {
        charge(bytes.size());
        return add(Bytes(bytes.begin(), bytes.end()));
    }
    bool start_object(std::size_t) { return open(true); }
    bool key(std::string& name) {
        charge(sizeof(std::string) + name.size());
        open_.back().key = std::move(name);
        return true;
    }
    bool end_object() { return add(recordOf(close().fields)); }
    bool start_array(std::size_t) { return open(false); }
    bool end_array() { return add(std::move(close().items)); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        throw std::invalid_argument(std::string("not JSON: ") + e.what());
    }

    Value take() { return std::move(result_); }

private:
    struct Open {
        bool record = false;
        std::string key;
        ValueList items;
        std::vector<Record::Field> fields;
    };

    bool open(bool record) {
        if (open_.size() >= MAX_JSON_DEPTH)
            throw std::invalid_argument("JSON nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels");
        open_.push_back(Open{record, {}, {}, {}});
        return true;
    }
    Open close() {
        Open done = std::move(open_.back());
        open_.pop_back();
        return done;
    }
    // A record of one text field "$bytes" is a byte array; its text was counted, and the bytes are fewer.
    static Value recordOf(std::vector<Record::Field> fields) {
        Record record(std::move(fields));
        const Value* bytes = record.size() == 1 ? record.find(BYTES_KEY) : nullptr;
        if (bytes && bytes->isText()) return unbase64(bytes->asText());
        return record;
    }
    bool add(Value value) {
        charge(sizeof(Value));
        if (open_.empty())
            result_ = std::move(value);
        else if (open_.back().record)
            open_.back().fields.emplace_back(std::move(open_.back().key), std::move(value));
        else
            open_.back().items.push_back(std::move(value));
        return true;
    }
    void charge(std::size_t bytes) {
        if (bytes > MAX_JSON_VALUE_BYTES - spent_)
            throw std::invalid_argument("JSON that would make more than " + std::to_string(MAX_JSON_VALUE_BYTES) +
                                        " bytes of values");
        spent_ += bytes;
    }

    std::vector<Open> open_;
    Value result_;
    std::size_t spent_ = 0;
};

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
    ValueBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.take();
}

}  // namespace rt
