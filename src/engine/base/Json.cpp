/*
 * Holds the ordered JSON tree, builds it from text and writes it back. Parse runs nlohmann's event
 * parser over the text, and Builder turns the events into nested values, keeping a stack of the
 * containers still open. Its limits and errors leave as DataError, thrown from inside the
 * callbacks. Dump walks the finished tree recursively.
 */
#include "engine/base/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"

namespace kelp {
namespace {

// Replies from outside must not be able to exhaust the stack, nor stall the game: keys are looked up one by one.
constexpr std::size_t MaxDepth = 100;
constexpr std::size_t MaxKeys = 1000; // in one object

class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // Integers above INT64_MAX do not fit the integer field, so they become reals and may lose
        // their last digits.
        return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(static_cast<std::int64_t>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The name waits in nextKey until its value arrives. A nested object may overwrite it, because
    // Open has already placed that object under the outer key.
    bool key(string_t& name) override {
        if (open.back()->Members().size() >= MaxKeys) throw DataError("an object has too many keys");
        if (open.back()->Find(name)) throw DataError(fmt::format("the key \"{}\" is given twice", name));
        nextKey = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // Drops the library's bracketed error id and keeps the text after it, which names the line
        // and column for a syntax error.
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    Json& Place(Json value) {
        if (open.empty()) return root = std::move(value);
        return open.back()->IsArray() ? open.back()->Append(std::move(value))
                                      : open.back()->Set(nextKey, std::move(value));
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (open.size() >= MaxDepth) throw DataError("nested too deeply");
        // The stack points into the parents' vectors. These pointers hold because values go only
        // into the innermost container, so a parent's vector cannot grow while a child is open.
        open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Json*> open;
    std::string nextKey;
};

// Invalid UTF-8 is replaced instead of making the dump throw; other non-ASCII text stays
// unescaped.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : kind(Kind::Bool), integer(value) {}
Json::Json(int value) : kind(Kind::Integer), integer(value) {}
Json::Json(std::int64_t value) : kind(Kind::Integer), integer(value) {}
// By way of its shortest text, so that 0.1f is written 0.1.
Json::Json(float value) : Json(ParseDouble(fmt::format("{}", value)).value_or(0)) {}
// JSON has no notation for infinity or NaN, so they are stored as 0.
Json::Json(double value) : kind(Kind::Real), real(std::isfinite(value) ? value : 0) {}
Json::Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array() {
    Json array;
    array.kind = Kind::Array;
    return array;
}

Json Json::Object() {
    Json object;
    object.kind = Kind::Object;
    return object;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The last two flags demand that nothing follows the value and let comments pass.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return std::move(builder.root);
}

std::string Json::Dump() const {
    std::vector<std::string> pieces;
    // Scalars have no children, so both loops do nothing for them.
    for (const Json& item : items) pieces.push_back(item.Dump());
    for (const Member& member : members) pieces.push_back(Quoted(member.key) + ":" + member.value.Dump());
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return integer ? "true" : "false";
        case Kind::Integer: return std::to_string(integer);
        // A whole real keeps its point, as in "2.0", so it is read back as a real and not as an
        // integer.
        case Kind::Real: return nlohmann::json(real).dump();
        case Kind::String: return Quoted(text);
        case Kind::Array: return fmt::format("[{}]", Join(pieces, ","));
        case Kind::Object: return fmt::format("{{{}}}", Join(pieces, ","));
    }
    return {};
}

// Any other kind is replaced, and its content lost, before the item is added. The returned
// reference holds only until the array next grows.
Json& Json::Append(Json item) {
    if (!IsArray()) *this = Array();
    return items.emplace_back(std::move(item));
}

// A linear search that also serves values that are no objects: their member list is empty, so the
// result is null.
const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    // One lasting null stands for every missing member, so the returned reference stays valid and
    // lookups can be chained.
    static const Json missing;
    const Json* member = Find(key);
    return member ? *member : missing;
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) *this = Object();
    // Replacing keeps the member's position, while a new key goes to the end. As members are added
    // only here, keys stay unique.
    if (Json* member = Find(key)) return *member = std::move(value);
    members.push_back({std::string(key), std::move(value)});
    return members.back().value;
}

void Json::Erase(std::string_view key) {
    std::erase_if(members, [key](const Member& member) { return member.key == key; });
}

} // namespace kelp
