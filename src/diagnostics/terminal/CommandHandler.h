#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kelp {

/// How a typed word becomes a parameter of type T. Read throws std::invalid_argument for a word that is none.
template <class T>
struct CommandArgument {
    static constexpr bool IsOptional = false;
    static const char* Name();
    static T Read(const std::string& word);
};

template <class T>
struct CommandArgument<std::optional<T>> : CommandArgument<T> {
    static constexpr bool IsOptional = true;
};

/// A function that the shell can call with words. Its parameters are int, float, bool or std::string; the last ones
/// may be std::optional, and are then empty when they are left out.
class CommandHandler {
public:
    using Words = std::span<const std::string>;

    struct Parameter {
        std::string typeName;
        bool isOptional = false;
    };

    template <class... Args>
    CommandHandler(void (*function)(Args...))
        : parameters{{CommandArgument<Args>::Name(), CommandArgument<Args>::IsOptional}...},
          call([function]([[maybe_unused]] Words words) {
              std::apply(function, std::tuple<Args...>{Take<Args>(words)...});
          }) {}

    std::vector<Parameter> parameters;
    /// Words beyond the parameters are ignored.
    std::function<void(Words)> call;

private:
    template <class T>
    static T Take(Words& words) {
        if (words.empty()) return {};
        return CommandArgument<T>::Read(std::exchange(words, words.subspan(1)).front());
    }
};

} // namespace kelp
