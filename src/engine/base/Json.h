#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {

/// Data that cannot be used. The message says where: the file, the place in it and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in order. Asking for the wrong kind gives that kind's empty value.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();
    static Json Array();
    static Json Object();

    /// Comments are allowed. Throws DataError for bad syntax (with line and column) or a repeated key.
    static Json Parse(std::string_view text);
    /// On one line, without blanks.
    std::string Dump() const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool() const { return IsBool() && integer != 0; }
    std::int64_t AsInteger() const { return IsInteger() ? integer : 0; }
    double AsNumber() const { return IsInteger() ? static_cast<double>(integer) : real; }
    const std::string& AsString() const { return text; }

    const std::vector<Json>& Items() const { return items; }
    std::vector<Json>& Items() { return items; }
    /// Makes this an array if it is none.
    Json& Append(Json item);

    const std::vector<Member>& Members() const { return members; }
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// Null for a missing member.
    const Json& operator[](std::string_view key) const;
    /// Adds or replaces a member and returns it. Makes this an object if it is none.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);

private:
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

struct Json::Member {
    std::string key;
    Json value;
};

} // namespace kelp
