/*
 * Turns script text into calls on the driver. RunFile loads a file and hands it to Run, which goes
 * line by line; RunLine splits a line into words and calls the verb that the first one names. An
 * include comes back into RunFile, so openFiles is a stack, and Locate resolves paths against the
 * folder of its last entry.
 */
#include "drive/Script.h"

#include <fstream>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace kelp {

void Script::RunFile(const std::filesystem::path& file) {
    if (!is_regular_file(file)) throw std::runtime_error("there is no script " + file.string());
    // Canonical paths make two spellings of one file equal. Including a file twice in a row is
    // allowed, only nesting it is refused.
    if (std::ranges::count(openFiles, canonical(file)) > 0) throw std::runtime_error("a script includes itself");
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    openFiles.push_back(canonical(file));
    Run(std::string(std::istreambuf_iterator<char>(stream), {}), file.string());
    openFiles.pop_back();
}

void Script::Run(std::string_view text, const std::string& name) {
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("{0}:{1}: {2}\n  {3}", name, number, Trim(line), error.what()));
        }
    }
}

void Script::RunLine(std::string_view line) {
    Words words(line);
    if (words.IsEmpty()) return;
    const std::string name = words.Take();
    const Verb& verb = Verbs::Get(name, "verb");
    try {
        verb.run(*this, driver, words);
        words.ExpectEnd();
    } catch (const std::invalid_argument& error) {
        // Only std::invalid_argument, which marks a badly written line, gains the usage.
        throw std::runtime_error(Format("{0} (write: {1} {2})", error.what(), name, verb.usage));
    }
    Driver::ThrowOnFaults();
}

std::filesystem::path Script::Locate(const std::string& path) const {
    return openFiles.empty() ? std::filesystem::path(path) : openFiles.back().parent_path() / path;
}

Finding Script::Observe(Words words) {
    const bool isDenied = words.TakeIf("not");
    Finding finding = Conditions::Get(words.Take(), "condition")(*this, words);
    words.ExpectEnd();
    // Comparing the two flips the result under "not" and leaves it alone otherwise.
    finding.holds = finding.holds != isDenied;
    return finding;
}

} // namespace kelp
