#include <set>

#include "core/config/ScriptableSingleton.h"
#include "core/helpers/Utils.h"
#include "engine/base/Strings.h"
#include "engine/device/Cipher.h"

namespace kelp {

/// What people's names are made from, and those made so far.
class PersonNames : public ScriptableSingleton<PersonNames> {
public:
    KELP_FIELDS(male, female, family)

    const std::string& Pick(const std::vector<std::string>& names) {
        return names.at(random.Range(0, static_cast<int>(names.size())));
    }

    std::vector<std::string> male, female, family;
    std::set<std::string> given;
    RandomStream random{static_cast<std::uint64_t>(Clock::SinceEpoch().microseconds)};
};

KELP_SETTINGS(PersonNames);

std::string Utils::GetNameRandom(bool male) {
    PersonNames& names = PersonNames::Instance();
    const std::string first = Capitalize(names.Pick(male ? names.male : names.female));
    return Format("{0} {1}", first, Capitalize(names.Pick(names.family)));
}

std::string Utils::GetNameRandomNoRepeat(bool male, bool clearCache) {
    constexpr int HighestDigit = 8;
    PersonNames& names = PersonNames::Instance();
    if (clearCache) names.given.clear();
    std::string name = GetNameRandom(male);
    while (!names.given.insert(name).second) name += ToText(names.random.Range(0, HighestDigit + 1));
    return name;
}

std::string Utils::Capitalize(std::string_view str) {
    std::string word = ToLower(str);
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] += 'A' - 'a';
    return word;
}

std::vector<int> Utils::String2IntList(std::string_view value, char sperate) {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(value, sperate)) {
        const std::optional<int> number = ParseInt(piece);
        if (!number) throw std::invalid_argument(Format("\"{0}\" is no integer", piece));
        numbers.push_back(*number);
    }
    return numbers;
}

std::string Utils::Combine(std::string_view url1, std::string_view url2, std::string_view sp) {
    while (!sp.empty() && url1.ends_with(sp)) url1.remove_suffix(sp.size());
    while (!sp.empty() && url2.starts_with(sp)) url2.remove_prefix(sp.size());
    return Format("{0}{1}{2}", url1, sp, url2);
}

std::string Utils::EncryptAES256(std::string_view str, std::string_view key) {
    if (const std::optional<std::string> text = Cipher::Encipher(key, str)) return *text;
    throw std::invalid_argument("the key has the wrong length");
}

std::string Utils::DecryptAES256(std::string_view str, std::string_view key) {
    if (const std::optional<std::string> text = Cipher::Decipher(key, str)) return *text;
    throw std::invalid_argument("the text cannot be deciphered with this key");
}

} // namespace kelp
