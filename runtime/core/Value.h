#pragma once
// A dynamically typed value: the arguments of host messages, event data and stored values.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

class Value;
using ValueList = std::vector<Value>;
using Bytes = std::vector<std::uint8_t>;
using ValueFunction = std::function<Value(const ValueList&)>;

// Named fields in insertion order (stored messages and host records keep their field order).
class Record {
public:
    using Field = std::pair<std::string, Value>;

    Record() = default;
    // Takes the fields in order at linear cost; a repeated name keeps its first place and its last value.
    explicit Record(std::vector<Field> fields);

    Value* find(const std::string& name);
    const Value* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    // Sets a field, keeping its position when it exists already.
    Record& set(const std::string& name, Value value);
    bool remove(const std::string& name);
    const std::vector<Field>& fields() const { return fields_; }
    // Defined after Value: clang instantiates these bodies here, where Value is still incomplete.
    std::size_t size() const;
    bool empty() const;
    bool operator==(const Record& other) const;

private:
    std::vector<Field> fields_;
};

// A callable value; identity (for equality) is the shared callable itself.
struct Function {
    std::shared_ptr<ValueFunction> fn;
    Value operator()(const ValueList& args) const;
    bool operator==(const Function& other) const { return fn == other.fn; }
};

class Value {
public:
    enum class Kind { None, Bool, Int, Number, Text, Bytes, List, Record, Function };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    Value(int i) : data_(static_cast<std::int64_t>(i)) {}
    Value(std::int64_t i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(rt::Bytes b) : data_(std::move(b)) {}
    Value(ValueList l) : data_(std::move(l)) {}
    Value(rt::Record r) : data_(std::move(r)) {}
    Value(rt::Function f) : data_(std::move(f)) {}
    static Value function(ValueFunction fn) { return Value(rt::Function{std::make_shared<ValueFunction>(std::move(fn))}); }

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNone() const { return kind() == Kind::None; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isNumber() const { return kind() == Kind::Number || kind() == Kind::Int; }
    bool isText() const { return kind() == Kind::Text; }
    bool isBytes() const { return kind() == Kind::Bytes; }
    bool isList() const { return kind() == Kind::List; }
    bool isRecord() const { return kind() == Kind::Record; }
    bool isFunction() const { return kind() == Kind::Function; }

    // Exact accessors: throw std::bad_variant_access on the wrong kind.
    bool asBool() const { return std::get<bool>(data_); }
    std::int64_t asInt() const { return std::get<std::int64_t>(data_); }
    double asNumber() const;  // Int or Number
    const std::string& asText() const { return std::get<std::string>(data_); }
    const rt::Bytes& asBytes() const { return std::get<rt::Bytes>(data_); }
    rt::Bytes& asBytes() { return std::get<rt::Bytes>(data_); }
    const ValueList& asList() const { return std::get<ValueList>(data_); }
    ValueList& asList() { return std::get<ValueList>(data_); }
    const rt::Record& asRecord() const { return std::get<rt::Record>(data_); }
    rt::Record& asRecord() { return std::get<rt::Record>(data_); }
    const rt::Function& asFunction() const { return std::get<rt::Function>(data_); }

    // Lenient readers with a default for absent or other kinds.
    bool toBool(bool otherwise = false) const;
    double toNumber(double otherwise = 0) const;
    std::string toText(const std::string& otherwise = "") const;

    // Field access on records; a missing field or a non-record reads as None.
    const Value& operator[](const std::string& field) const;

    Value call(const ValueList& args = {}) const;  // None when not a function

    bool operator==(const Value& other) const { return data_ == other.data_; }
    bool operator!=(const Value& other) const { return !(*this == other); }

    std::string toDebugString() const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, rt::Bytes, ValueList, rt::Record,
                 rt::Function>
        data_;
};

std::ostream& operator<<(std::ostream& os, const Value& v);

inline std::size_t Record::size() const { return fields_.size(); }
inline bool Record::empty() const { return fields_.empty(); }

// Builds a record from name/value pairs: record({{"id", 1}, {"name", "a"}}).
Value record(std::initializer_list<Record::Field> fields);

}  // namespace rt
