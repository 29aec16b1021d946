/*
 * Turns a Value into AMF3 bytes and back, in one recursive pass each way. Writer and Reader each
 * number texts in the order they appear and refer back by index, so both must add entries at the
 * same moments. Reader also numbers lists, byte arrays and records, which Writer writes out in
 * full every time, and holds one size budget for all that it builds or keeps. A Writer or Reader
 * serves a single value, as its tables belong to one stream.
 */
#include "runtime/core/Amf3.h"

#include <bit>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

namespace rt {

namespace {

// The byte that leads each value and tells its type. UNDEFINED is only read, never written, and a
// byte not listed here makes Reader::value fail.
enum Marker : std::uint8_t {
    UNDEFINED = 0x00,
    NULL_MARKER = 0x01,
    FALSE_MARKER = 0x02,
    TRUE_MARKER = 0x03,
    INTEGER = 0x04,
    DOUBLE = 0x05,
    STRING = 0x06,
    ARRAY = 0x09,
    OBJECT = 0x0A,
    BYTE_ARRAY = 0x0C,
};

constexpr std::uint32_t MAX_U29 = (1u << 29) - 1;
constexpr std::size_t MAX_LENGTH = (std::size_t(1) << 28) - 1;  // lengths carry one flag bit

class Writer {
public:
    Bytes take() { return std::move(out_); }

    void value(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::None: out_.push_back(NULL_MARKER); break;
            case Value::Kind::Bool: out_.push_back(v.asBool() ? TRUE_MARKER : FALSE_MARKER); break;
            case Value::Kind::Int: integer(v.asInt()); break;
            case Value::Kind::Number: number(v.asNumber()); break;
            case Value::Kind::Text:
                out_.push_back(STRING);
                string(v.asText());
                break;
            case Value::Kind::Bytes: bytes(v.asBytes()); break;
            case Value::Kind::List: list(v.asList()); break;
            case Value::Kind::Record: record(v.asRecord()); break;
            case Value::Kind::Function: throw Amf3Error("a function cannot be written as AMF3");
        }
    }

private:
    // Writes 7 bits per byte, highest first, with the top bit set while more follow; a fourth byte
    // has no such flag and holds 8 bits. 300 becomes 0x82 0x2C, since 2 * 128 + 44 = 300. Callers
    // must keep v within MAX_U29, as higher bits would be lost.
    void u29(std::uint32_t v) {
        if (v < 0x80) {
            out_.push_back(static_cast<std::uint8_t>(v));
        } else if (v < 0x4000) {
            out_.push_back(static_cast<std::uint8_t>(0x80 | (v >> 7)));
            out_.push_back(static_cast<std::uint8_t>(v & 0x7F));
        } else if (v < 0x200000) {
            out_.push_back(static_cast<std::uint8_t>(0x80 | (v >> 14)));
            out_.push_back(static_cast<std::uint8_t>(0x80 | ((v >> 7) & 0x7F)));
            out_.push_back(static_cast<std::uint8_t>(v & 0x7F));
        } else {
            out_.push_back(static_cast<std::uint8_t>(0x80 | (v >> 22)));
            out_.push_back(static_cast<std::uint8_t>(0x80 | ((v >> 15) & 0x7F)));
            out_.push_back(static_cast<std::uint8_t>(0x80 | ((v >> 8) & 0x7F)));
            out_.push_back(static_cast<std::uint8_t>(v & 0xFF));
        }
    }

    // The low bit 1 says that the content follows, 0 that the rest is an index: length 5 is
    // written as 11. The check comes before the cast, so a longer length cannot be cut to 32 bits.
    void inlineLength(std::size_t length, const char* what) {
        if (length > MAX_LENGTH) throw Amf3Error(std::string(what) + " too long for AMF3");
        u29(static_cast<std::uint32_t>(length << 1 | 1));
    }

    void integer(std::int64_t i) {
        // Outside 29 bits the value goes out as a double, so 268435456 comes back as a number, not
        // an integer.
        if (i < Amf3::MIN_INT || i > Amf3::MAX_INT) return number(static_cast<double>(i));
        out_.push_back(INTEGER);
        // The mask keeps the low 29 bits of the two's complement: -1 becomes 0x1FFFFFFF, which
        // Reader::integer turns back into -1.
        u29(static_cast<std::uint32_t>(i) & MAX_U29);
    }

    void number(double d) {
        out_.push_back(DOUBLE);
        auto bits = std::bit_cast<std::uint64_t>(d);
        for (int shift = 56; shift >= 0; shift -= 8) out_.push_back(static_cast<std::uint8_t>(bits >> shift));
    }

    // Strings without marker; repeated non-empty strings become references to their first copy.
    void string(const std::string& s) {
        // 1 is an inline text of length 0. Empty texts never enter the table, here or in the
        // reader, or later indices would shift.
        if (s.empty()) return u29(1);
        if (auto it = strings_.find(s); it != strings_.end()) return u29(it->second << 1);
        inlineLength(s.size(), "text");
        out_.insert(out_.end(), s.begin(), s.end());
        if (strings_.size() < MAX_LENGTH) strings_.emplace(s, static_cast<std::uint32_t>(strings_.size()));
    }

    void bytes(const Bytes& b) {
        out_.push_back(BYTE_ARRAY);
        inlineLength(b.size(), "byte array");
        out_.insert(out_.end(), b.begin(), b.end());
    }

    void list(const ValueList& items) {
        out_.push_back(ARRAY);
        inlineLength(items.size(), "list");
        u29(1);  // no associative part
        for (const auto& item : items) value(item);
    }

    // Anonymous dynamic objects; the first one carries the traits, the others refer to them.
    void record(const Record& r) {
        out_.push_back(OBJECT);
        if (anonymousTraits_) {
            u29(*anonymousTraits_ << 2 | 0x01);
        } else {
            u29(0x0B);  // inline object, inline traits, dynamic, no sealed members
            u29(1);     // no class name
            // Set before the fields are written, because a record nested in them already follows
            // these traits in the stream and must refer to them.
            anonymousTraits_ = 0;
        }
        for (const auto& [name, item] : r.fields()) {
            // An empty name ends the field list, so such a field would cut the record short for
            // the reader.
            if (name.empty()) throw Amf3Error("a record field without a name cannot be written as AMF3");
            string(name);
            value(item);
        }
        u29(1);
    }

    Bytes out_;
    std::unordered_map<std::string, std::uint32_t> strings_;
    std::optional<std::uint32_t> anonymousTraits_;
};

// Walks the input once with pos_, which never passes size_. The bytes are borrowed and must
// outlive the reader. After a failure the reader cannot go on, as depth_ and half-read slots are
// not restored.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    Value document() {
        Value v = value();
        if (pos_ != size_) fail(std::to_string(size_ - pos_) + " bytes left after the value");
        return v;
    }

private:
    struct Traits {
        bool dynamic = false;
        std::vector<std::string> sealed;
    };
    struct Slot {
        std::optional<Value> value;  // empty while the object is being read
        std::size_t cost = 0;
    };

    [[noreturn]] void fail(const std::string& why) const {
        throw Amf3Error("malformed AMF3 at byte " + std::to_string(pos_) + ": " + why);
    }

    void need(std::size_t n) const {
        if (n > size_ - pos_)
            fail("needs " + std::to_string(n) + " more bytes, " + std::to_string(size_ - pos_) + " left");
    }

    // Counts what decoding builds: the value itself, and the copies kept in the reference tables.
    void charge(std::size_t n) {
        keep(n);
        built_ += n;
    }
    // Adds to the budget but not to built_, for table copies that are no part of the value being
    // measured.
    void keep(std::size_t n) {
        if (n > Amf3::MAX_DECODED_BYTES - spent_) fail("the decoded value would exceed its size budget");
        spent_ += n;
    }

    std::uint8_t byte() {
        need(1);
        return data_[pos_++];
    }

    std::uint32_t u29() {
        std::uint32_t v = 0;
        for (int i = 0; i < 3; ++i) {
            std::uint8_t b = byte();
            if (!(b & 0x80)) return (v << 7) | b;
            v = (v << 7) | (b & 0x7F);
        }
        // The fourth byte gives all 8 bits, so no input yields more than 29 bits.
        return (v << 8) | byte();
    }

    Value value() {
        charge(sizeof(Value));
        std::uint8_t marker = byte();
        switch (marker) {
            case UNDEFINED:
            case NULL_MARKER: return Value();
            case FALSE_MARKER: return Value(false);
            case TRUE_MARKER: return Value(true);
            case INTEGER: return integer();
            case DOUBLE: return number();
            case STRING: return Value(string());
            case ARRAY: return nested(&Reader::array);
            case OBJECT: return nested(&Reader::object);
            case BYTE_ARRAY: return bytes();
            default: --pos_; fail("unsupported type marker " + std::to_string(marker));
        }
    }

    Value integer() {
        std::uint32_t v = u29();
        // Bit 28 is the sign: 0x1FFFFFFF is 536870911, and less 536870912 that gives -1.
        if (v & 0x10000000) return Value(static_cast<std::int64_t>(v) - (std::int64_t(1) << 29));
        return Value(static_cast<std::int64_t>(v));
    }

    Value number() {
        need(8);
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | data_[pos_++];
        return Value(std::bit_cast<double>(bits));
    }

    std::string string() {
        std::uint32_t header = u29();
        std::size_t n = header >> 1;
        if (!(header & 1)) {
            if (n >= strings_.size()) fail("string reference " + std::to_string(n) + " is not defined");
            charge(strings_[n].size());
            return strings_[n];
        }
        need(n);
        charge(n);
        keep(n);  // the table entry
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        if (!s.empty()) strings_.push_back(s);
        return s;
    }

    Value nested(Value (Reader::*read)()) {
        // The outermost list or record is level 1. Each level takes a few nested calls on the
        // stack, which this limit bounds.
        if (++depth_ > Amf3::MAX_DEPTH) fail("nesting deeper than " + std::to_string(Amf3::MAX_DEPTH));
        Value v = (this->*read)();
        --depth_;
        return v;
    }

    // An object header: a reference to an object read before, or the start of a new one.
    std::optional<std::size_t> objectHeader(std::uint32_t header, Value& referenced) {
        if (header & 1) {
            // The slot is taken before the content is read, so an outer object gets a lower index
            // than those inside it; its empty value marks it as unfinished.
            objects_.push_back({});
            return objects_.size() - 1;
        }
        std::size_t index = header >> 1;
        if (index >= objects_.size()) fail("object reference " + std::to_string(index) + " is not defined");
        const Slot& slot = objects_[index];
        if (!slot.value) fail("object reference " + std::to_string(index) + " points into itself");
        // Charging raises built_ too, so the cost of an enclosing object includes what its
        // references expand to, and lists of references to lists of references grow in cost as
        // they grow in size.
        charge(slot.cost);
        referenced = *slot.value;
        return std::nullopt;
    }

    // Keeps a finished object for later references; the kept copy counts against the budget too.
    Value finish(std::size_t slot, std::size_t builtBefore, Value v) {
        // A byte array of 1000 bytes is charged 1000 and kept for another 1000; each later
        // reference charges 1000 again, on top of the Value that value() charges.
        std::size_t cost = built_ - builtBefore;
        keep(cost);
        objects_[slot].cost = cost;
        objects_[slot].value = v;
        return v;
    }

    Value bytes() {
        Value referenced;
        std::uint32_t header = u29();
        // Byte arrays take a number in the same table as lists and records; without it later
        // references would point to the wrong object.
        auto slot = objectHeader(header, referenced);
        if (!slot) return referenced;
        std::size_t before = built_;
        std::size_t n = header >> 1;
        need(n);
        charge(n);
        Bytes b(data_ + pos_, data_ + pos_ + n);
        pos_ += n;
        return finish(*slot, before, Value(std::move(b)));
    }

    void field(std::vector<Record::Field>& fields, std::string name) {
        charge(sizeof(Record::Field) + name.size());
        Value v = value();
        fields.emplace_back(std::move(name), std::move(v));
    }

    // Dense arrays become lists; arrays with named entries become records (dense items keyed by index).
    Value array() {
        Value referenced;
        std::uint32_t header = u29();
        auto slot = objectHeader(header, referenced);
        if (!slot) return referenced;
        std::size_t before = built_;
        std::vector<Record::Field> named;
        // The named entries come before the dense items and end at an empty name, which is there
        // even when no entry is.
        for (std::string key = string(); !key.empty(); key = string()) field(named, std::move(key));
        std::size_t count = header >> 1;
        need(count);  // every item takes at least one byte
        ValueList items;
        items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) items.push_back(value());
        if (named.empty()) return finish(*slot, before, Value(std::move(items)));
        for (std::size_t i = 0; i < count; ++i) named.emplace_back(std::to_string(i), std::move(items[i]));
        return finish(*slot, before, Value(Record(std::move(named))));
    }

    // The header's bits from the lowest: object inline, traits inline, externalizable, dynamic,
    // then the count of sealed names. 0x23 is an inline object with inline traits, 2 sealed names
    // and no dynamic fields; 5 refers to traits 1.
    const Traits& traits(std::uint32_t header) {
        if (!(header & 2)) {
            std::size_t index = header >> 2;
            if (index >= traits_.size()) fail("traits reference " + std::to_string(index) + " is not defined");
            return traits_[index];
        }
        if (header & 4) fail("externalizable objects are not supported");
        Traits t;
        t.dynamic = header & 8;
        std::size_t count = header >> 4;
        need(count);  // every member name takes at least one byte
        string();     // the class name: every object reads as a record
        for (std::size_t i = 0; i < count; ++i) {
            t.sealed.push_back(string());
            if (t.sealed.back().empty()) fail("a sealed member without a name");
        }
        traits_.push_back(std::move(t));
        return traits_.back();
    }

    Value object() {
        Value referenced;
        std::uint32_t header = u29();
        auto slot = objectHeader(header, referenced);
        if (!slot) return referenced;
        std::size_t before = built_;
        const Traits& t = traits(header);
        std::vector<Record::Field> fields;
        // Sealed values come without names, in the order of the traits, and before any dynamic
        // fields.
        for (const auto& name : t.sealed) field(fields, name);
        if (t.dynamic)
            for (std::string key = string(); !key.empty(); key = string()) field(fields, std::move(key));
        return finish(*slot, before, Value(Record(std::move(fields))));
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::size_t spent_ = 0;
    std::size_t built_ = 0;
    int depth_ = 0;
    // Holds each non-empty inline text in order of appearance, whether a value, a key, a class
    // name or a member name.
    std::vector<std::string> strings_;
    std::vector<Slot> objects_;
    std::deque<Traits> traits_;  // a deque keeps references stable while nested objects add traits
};

}  // namespace

Bytes Amf3::encode(const Value& value) {
    Writer w;
    w.value(value);
    return w.take();
}

Value Amf3::decode(const Bytes& bytes) { return decode(bytes.data(), bytes.size()); }

Value Amf3::decode(const std::uint8_t* data, std::size_t size) { return Reader(data, size).document(); }

}  // namespace rt
