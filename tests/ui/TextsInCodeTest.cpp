#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/Strings.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

namespace fs = std::filesystem;

/// Ideographs, kana and hangul. Punctuation alone is not a language: the line breaker lists Chinese commas.
bool IsCjk(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FA1F);
}

bool HasCjk(std::string_view text) {
    return std::ranges::any_of(DecodeUtf8(text), IsCjk);
}

/// A log line is for developers, whatever its language.
bool IsLogCall(std::string_view callee) {
    static const std::set<std::string_view> logs = {"Log::Info",         "Log::Warning", "Log::Error",
                                                    "Log::Write",        "VDebug::Log",  "VDebug::LogError",
                                                    "VDebug::LogWarning"};
    return logs.contains(callee);
}

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
}

/// The name called by the parenthesis at `open`, such as "Log::Info".
std::string_view CalleeBefore(std::string_view code, std::size_t open) {
    std::size_t end = open;
    while (end > 0 && code[end - 1] == ' ') --end;
    std::size_t begin = end;
    while (begin > 0 && IsNamePart(code[begin - 1])) --begin;
    return code.substr(begin, end - begin);
}

/// Whether the quote at `quote` separates digits, as in 10'000, rather than opening a character.
bool IsDigitSeparator(std::string_view code, std::size_t quote) {
    std::size_t begin = quote;
    while (begin > 0 && (IsNamePart(code[begin - 1]) || code[begin - 1] == '.') && code[begin - 1] != ':') --begin;
    return begin < quote && std::isdigit(static_cast<unsigned char>(code[begin]));
}

/// The lines of the string literals in C++ code that hold CJK characters, except those handed to a log call.
/// Comments, character literals and digit separators are passed over.
std::vector<int> LinesWithCjkLiterals(std::string_view code) {
    std::vector<int> lines;
    std::vector<bool> isInLogCall; // one for each open parenthesis
    int line = 1;
    const auto find = [&](std::size_t from, std::string_view what) {
        const std::size_t found = std::min(code.find(what, from), code.size());
        line += static_cast<int>(std::count(code.begin() + from, code.begin() + found, '\n'));
        return found;
    };
    const auto check = [&](std::size_t begin, std::size_t end, int at) {
        const bool isLogged = std::find(isInLogCall.begin(), isInLogCall.end(), true) != isInLogCall.end();
        if (!isLogged && HasCjk(code.substr(begin, end - begin))) lines.push_back(at);
    };
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        const std::string_view rest = code.substr(i);
        const int at = line;
        if (c == '\n') {
            ++line;
        } else if (rest.starts_with("//")) {
            i = find(i, "\n") - 1;
        } else if (rest.starts_with("/*")) {
            i = find(i, "*/") + 1;
        } else if (c == '"' && i > 0 && code[i - 1] == 'R') {
            const std::size_t open = std::min(code.find('(', i), code.size() - 1);
            const std::string close = ")" + std::string(code.substr(i + 1, open - i - 1)) + "\"";
            const std::size_t end = find(open + 1, close);
            check(open + 1, end, at);
            i = end + close.size() - 1;
        } else if (c == '"' || (c == '\'' && !IsDigitSeparator(code, i))) {
            std::size_t end = i + 1;
            while (end < code.size() && code[end] != c) end += code[end] == '\\' ? 2 : 1;
            check(i + 1, std::min(end, code.size()), at);
            i = end;
        } else if (c == '(') {
            isInLogCall.push_back(IsLogCall(CalleeBefore(code, i)));
        } else if (c == ')' && !isInLogCall.empty()) {
            isInLogCall.pop_back();
        }
    }
    return lines;
}

TEST(TextsInCode, TheScanFindsChineseLiteralsButNotCommentsOrLogLines) {
    struct Case {
        const char* code;
        std::vector<int> lines;
    } cases[] = {
        {"text->SetText(\"通过战斗\");", {1}},
        {"// 需要LV\n/* 需要\n LV */ Show(\"LV\");", {}},
        {"Log::Info(\"阶段：{0}\", x);\nLog::Error(Format(\"错误 {0}\", Name(\"a\")));\nShow(\"天赋\");", {3}},
        {"int n = 10'000; char q = '\"'; Show(\"水晶\");", {1}},
        {"auto a = R\"x(\n\"需要\")x\";\nconst char* b = \"\\\"需要\";", {1, 3}},
        {"Show(U\"，。？！\");", {}},
        {"VDebug::Log (\"你好\");\nShow(\"こんにちは\");", {2}},
    };
    for (const Case& test : cases) EXPECT_EQ(LinesWithCjkLiterals(test.code), test.lines) << test.code;
}

/// A player sees the texts of the strings tables, in the language they chose. Only the hidden diagnostics and the log
/// may write Chinese into the code.
TEST(TextsInCode, NoChineseWhereAPlayerCanSeeIt) {
    const fs::path src = SourceFolder() / "src";
    std::vector<std::string> hits;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& file = entry.path();
        const fs::path relative = file.lexically_relative(src);
        if (*relative.begin() == "diagnostics" || (file.extension() != ".cpp" && file.extension() != ".h")) continue;
        std::stringstream read;
        read << std::ifstream(file).rdbuf();
        const std::string code = read.str();
        const std::vector<std::string_view> lines = Split(code, '\n');
        std::vector<int> found = LinesWithCjkLiterals(code);
        found.erase(std::unique(found.begin(), found.end()), found.end());
        for (const int line : found)
            hits.push_back(Format("src/{0}:{1}: {2}", relative.string(), line, Trim(lines[line - 1])));
    }
    EXPECT_TRUE(hits.empty()) << "Chinese in the code, where the English game would show it; give it a tag:\n"
                              << Join(hits, "\n");
}

} // namespace
} // namespace kelp
