/*
 * Reads, writes and copies an object's fields through a list that pairs each name with the address
 * of its value and the functions of its type. AddOne builds the list one field at a time; Read
 * then looks up a field for each key of a JSON object, while Write and CopyFrom walk the list in
 * order. The list holds addresses only, so the object must outlive it and stay in place.
 */
#include "engine/base/Fields.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/RunState.h"
#include "engine/base/Strings.h"

namespace kelp {

void TextTag::Read(const DataReader& reader) {
    assign(reader.String());
    if (reader.Source().isContent && !Trim(*this).empty()) Resources::MentionText(*this, reader.Where());
}

void FieldList::AddOne(std::string_view& names, void* value, const Type& type) {
    // Takes the first name off the list: "a, b" gives "a" and leaves " b". Both clamps to size()
    // serve the last name, which no comma follows.
    const std::size_t comma = std::min(names.find(','), names.size());
    fields.push_back({Trim(names.substr(0, comma)), value, &type});
    names.remove_prefix(std::min(comma + 1, names.size()));
}

void FieldList::Read(const DataReader& reader) const {
    for (const Json::Member& member : reader.Members()) {
        const DataReader field = reader.Member(member.key);
        if (reader.Source().isContent)
            Guarded("content", [&] { ReadField(field, member.key); });
        else
            ReadField(field, member.key);
    }
}

void FieldList::ReadField(const DataReader& reader, std::string_view name) const {
    const auto field = std::ranges::find(fields, name, &Field::name);
    // Outside content a null counts as absent, and the field keeps what it has.
    if (!reader.Source().isContent && (field == fields.end() || reader.Value().IsNull())) return;
    if (field != fields.end()) return ReadKnownField(reader, *field);
    std::vector<std::string> known;
    for (const Field& other : fields) known.emplace_back(other.name);
    reader.Fail("unknown key; the keys here are: " + Join(known, ", "));
}

void FieldList::ReadKnownField(const DataReader& reader, const Field& field) {
    if (!reader.Source().keepsBadValue || !field.type->isSingleValue) return field.type->read(reader, field.value);
    try {
        field.type->read(reader, field.value); // a single value is assigned only once it has been read
    } catch (const DataError& error) {
        Log::Warning("A saved value cannot be read and keeps its default: {0}", error.what());
    }
}

Json FieldList::Write() const {
    Json object = Json::Object();
    for (const Field& field : fields) object.Set(field.name, field.type->write(field.value));
    return object;
}

void FieldList::CopyFrom(const FieldList& original, const CopyMap& copies) const {
    // Fields are paired by position, so both lists must hold the same fields in the same order.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].type->assign(fields[i].value, original.fields[i].value);
    // The values just copied may still refer to the original's objects, so this must come after
    // the assigns.
    Redirect(copies);
}

void FieldList::Redirect(const CopyMap& copies) const {
    for (const Field& field : fields) field.type->redirect(field.value, copies);
}

Tracked& detail::FindReference(const DataReader& path, bool (*accepts)(Tracked&), const std::type_info& type) {
    if (!path.Source().isContent) path.Fail("only shipped content can refer to scene objects");
    return PerRun<ReferenceFinder>().find(path, accepts, type);
}

void detail::ThrowNotWritable(const std::type_info& type) {
    throw std::logic_error(Format("a {0} cannot be written as JSON", TypeName(type)));
}

} // namespace kelp
