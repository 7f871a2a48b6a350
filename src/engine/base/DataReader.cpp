/*
 * Reads typed values out of a JSON document and turns a mismatch into a DataError that says where
 * it happened. Member and Item make child readers that point back to the one they came from, and
 * the typed methods test the value before they convert it. On failure Expected describes what was
 * found, Place walks the parent chain to spell the path, and Fail throws.
 */
#include "engine/base/DataReader.h"

#include <charconv>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace kelp {

DataReader DataReader::Member(std::string_view name) const {
    DataReader member(*source, (*value)[name], name);
    member.parent = this;
    return member;
}

DataReader DataReader::Item(std::size_t position) const {
    // ItemCount comes first, so a value that is no array fails as such. Position 2 in a list of
    // two fails with "at least 3 items".
    if (position >= ItemCount()) Expected(Format("at least {0} items", position + 1));
    DataReader item(*source, value->Items()[position]);
    item.parent = this;
    item.index = static_cast<std::ptrdiff_t>(position);
    return item;
}

std::size_t DataReader::ItemCount() const {
    if (!value->IsArray()) Expected("a list");
    return value->Items().size();
}

const std::vector<Json::Member>& DataReader::Members() const {
    if (!value->IsObject()) Expected("an object");
    return value->Members();
}

bool DataReader::Bool() const {
    if (!value->IsBool()) Expected("true or false");
    return value->AsBool();
}

int DataReader::Int() const {
    // Int64 has already refused anything but a whole number, so only the range is left to check.
    if (!std::in_range<int>(Int64())) Expected("a smaller number");
    return static_cast<int>(value->AsInteger());
}

std::int64_t DataReader::Int64() const {
    if (!value->IsInteger()) Expected("a whole number");
    return value->AsInteger();
}

double DataReader::Number() const {
    if (!value->IsNumber()) Expected("a number");
    return value->AsNumber();
}

const std::string& DataReader::String() const {
    if (!value->IsString()) Expected("a text");
    return value->AsString();
}

int DataReader::Enum(const EnumTable& table) const {
    // Shipped content must use a number that the table knows; a save or reply may hold any int,
    // even one that names no member.
    if (value->IsInteger() && (!source->isContent || table.Find(Int()))) return Int();
    if (const EnumTable::Member* member = table.Find(value->AsString())) return member->value;
    std::vector<std::string> names;
    for (const EnumTable::Member& member : table.Members()) names.emplace_back(member.name);
    Expected("one of " + Join(names, ", "));
}

Vec4 DataReader::Vector(int count) const {
    if (value->IsNumber()) return Vec4(static_cast<float>(Number()));
    if (std::ssize(value->Items()) != count) Expected(Format("{0} numbers", count));
    Vec4 vector(0);
    for (int axis = 0; axis < count; ++axis) vector[axis] = static_cast<float>(Item(axis).Number());
    return vector;
}

Color DataReader::Colour() const {
    const std::string& text = value->AsString();
    const char* end = text.data() + text.size();
    unsigned bits = 0;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        Expected("a colour, #rrggbb or #rrggbbaa");
    // "#ff800080" reads as 0xff800080: the upper 24 bits, 0xff8000, are the colour, and the low
    // byte, 128, gives an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Color::FromHex(bits) : Color::FromHex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

std::string DataReader::Place() const {
    // For rows[2].Icon the recursion yields "rows", then "rows[2]", then the whole; a root without
    // a place adds nothing, so no dot leads.
    const std::string outer = parent ? parent->Place() : "";
    if (index >= 0) return Format("{0}[{1}]", outer, index);
    return outer.empty() ? std::string(key) : Format("{0}.{1}", outer, key);
}

std::string DataReader::Where() const {
    const std::string place = Place();
    return place.empty() ? source->name : source->name + ": " + place;
}

void DataReader::Fail(const std::string& problem) const {
    throw DataError(Where() + ": " + problem);
}

void DataReader::Expected(std::string_view what) const {
    constexpr std::size_t ShownLength = 40;
    Fail(Format("expected {0}, found {1}", what, value->Dump().substr(0, ShownLength)));
}

} // namespace kelp
