#pragma once

#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Math.h"

namespace kelp {

class EnumTable;
class Tracked;

/// Where a document comes from, and how strictly it is read.
struct DataSource {
    std::string name; // the file or saved value, for errors
    /// Shipped content is strict: an unknown key or enum number is an error, and a bad field is reported as a
    /// fault while the rest is still read. Saves and replies skip unknown keys, and a bad field throws.
    bool isContent = true;
    Tracked* origin = nullptr; // the scene object that references start from
    /// Saves only: a field holding a single value of the wrong kind or out of range keeps the value it had, so that
    /// one damaged number costs that number and not the record around it. The owner brings what it reads into range.
    bool keepsBadValue = false;
};

/// A value in a document together with the way to it, so that every error can say where.
/// It refers to its source, value and parent reader, which must all outlive it.
class DataReader {
public:
    DataReader(const DataSource& source, const Json& value, std::string_view place = {})
        : source(&source), value(&value), key(place) {}

    const Json& Value() const { return *value; }
    const DataSource& Source() const { return *source; }

    /// A reader of null when the member is missing.
    DataReader Member(std::string_view name) const;
    DataReader Item(std::size_t position) const;
    /// Fails unless this is an array.
    std::size_t ItemCount() const;
    /// Fails unless this is an object.
    const std::vector<Json::Member>& Members() const;

    // Each fails on a value of another kind.
    bool Bool() const;
    int Int() const;
    std::int64_t Int64() const;
    double Number() const;
    const std::string& String() const;
    /// A member's name or number.
    int Enum(const EnumTable& table) const;
    /// An array of `count` numbers, or one number that stands for all of them.
    Vec4 Vector(int count) const;
    Color Colour() const;

    /// "tables/GoodsConfig.json: rows[2].Icon"
    std::string Where() const;
    /// Throws a DataError that names this place.
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::string Place() const;
    [[noreturn]] void Expected(std::string_view what) const;

    const DataSource* source;
    const Json* value;
    const DataReader* parent = nullptr;
    std::string_view key;
    std::ptrdiff_t index = -1; // in the parent array
};

} // namespace kelp
