/*
 * Implements a dynamic value over a variant, and the ordered field list behind its records. Record
 * lookups scan the fields one by one; only the bulk constructor builds an index. The `as` readers
 * throw on a wrong kind, while the `to` readers, field access and calls fall back to a default, so
 * callers can read loosely shaped data without checking first. Debug printing recurses through
 * lists and records.
 */
#include "runtime/core/Value.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <unordered_map>

namespace rt {

Record::Record(std::vector<Field> fields) {
    std::unordered_map<std::string, std::size_t> position;
    position.reserve(fields.size());
    fields_.reserve(fields.size());
    for (auto& field : fields) {
        // Offers the index the field would get; a repeated name returns the earlier index instead.
        // For a=1, b=2, a=3 the result is a=3, b=2.
        auto [it, fresh] = position.emplace(field.first, fields_.size());
        if (fresh)
            fields_.push_back(std::move(field));
        else
            fields_[it->second].second = std::move(field.second);
    }
}

// The pointer leads into the field vector, so adding or removing a field can invalidate it.
Value* Record::find(const std::string& name) {
    for (auto& [key, value] : fields_)
        if (key == name) return &value;
    return nullptr;
}

// Casting const away is sound because the other overload changes nothing.
const Value* Record::find(const std::string& name) const { return const_cast<Record*>(this)->find(name); }

// Taking the value by copy or move means it may come from this same record, even if adding the
// field reallocates the vector.
Record& Record::set(const std::string& name, Value value) {
    if (Value* existing = find(name))
        *existing = std::move(value);
    else
        fields_.emplace_back(name, std::move(value));
    return *this;
}

bool Record::remove(const std::string& name) {
    for (auto it = fields_.begin(); it != fields_.end(); ++it)
        if (it->first == name) {
            fields_.erase(it);
            return true;
        }
    return false;
}

// Field order counts: the same fields in another order compare unequal.
bool Record::operator==(const Record& other) const { return fields_ == other.fields_; }

Value Function::operator()(const ValueList& args) const { return fn ? (*fn)(args) : Value(); }

// Integers beyond 2^53 may be rounded. Kinds other than Int and Number throw from std::get.
double Value::asNumber() const {
    if (isInt()) return static_cast<double>(asInt());
    return std::get<double>(data_);
}

bool Value::toBool(bool otherwise) const { return isBool() ? asBool() : otherwise; }
double Value::toNumber(double otherwise) const { return isNumber() ? asNumber() : otherwise; }
std::string Value::toText(const std::string& otherwise) const { return isText() ? asText() : otherwise; }

const Value& Value::operator[](const std::string& field) const {
    // Static, so a reference to it stays valid after the return. This lets v["a"]["b"] read as
    // None when "a" is missing.
    static const Value none;
    if (!isRecord()) return none;
    const Value* found = asRecord().find(field);
    return found ? *found : none;
}

Value Value::call(const ValueList& args) const { return isFunction() ? asFunction()(args) : Value(); }

static void print(std::ostream& os, const Value& v) {
    switch (v.kind()) {
        case Value::Kind::None: os << "none"; break;
        case Value::Kind::Bool: os << (v.asBool() ? "true" : "false"); break;
        case Value::Kind::Int: os << v.asInt(); break;
        // 17 significant digits are enough to restore a double exactly, at the price of 0.1
        // showing as 0.10000000000000001.
        case Value::Kind::Number: os << std::setprecision(17) << v.asNumber(); break;
        case Value::Kind::Text: os << std::quoted(v.asText()); break;
        case Value::Kind::Bytes: {
            os << "bytes[";
            const char* sep = "";
            for (auto b : v.asBytes()) {
                // The cast prints a number where the stream would print a character. The width
                // lasts for one output and is set for each byte: 1 and 255 give bytes[01 ff].
                os << sep << std::hex << std::setw(2) << std::setfill('0') << int(b) << std::dec;
                sep = " ";
            }
            os << "]";
            break;
        }
        case Value::Kind::List: {
            os << "[";
            const char* sep = "";
            for (const auto& item : v.asList()) {
                os << sep;
                print(os, item);
                sep = ", ";
            }
            os << "]";
            break;
        }
        case Value::Kind::Record: {
            os << "{";
            const char* sep = "";
            for (const auto& [key, item] : v.asRecord().fields()) {
                os << sep << key << ": ";
                print(os, item);
                sep = ", ";
            }
            os << "}";
            break;
        }
        case Value::Kind::Function: os << "function"; break;
    }
}

std::string Value::toDebugString() const {
    std::ostringstream os;
    print(os, *this);
    return os.str();
}

std::ostream& operator<<(std::ostream& os, const Value& v) {
    print(os, v);
    return os;
}

// Elements of an initializer list are const, so they are copied. Going through set() gives
// repeated names the same result as the bulk constructor, but scans the record for each field,
// which suits short lists.
Value record(std::initializer_list<Record::Field> fields) {
    Record r;
    for (const auto& [key, value] : fields) r.set(key, value);
    return Value(std::move(r));
}

}  // namespace rt
