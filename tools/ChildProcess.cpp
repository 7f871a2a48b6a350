/*
 * Runs the current executable again as a child process. StartSelf hands back the process id at
 * once, while RunSelf waits for it and throws on any status but zero, death by a signal included.
 */
#include "ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace kelp {

pid_t StartSelf(const std::vector<std::string>& arguments) {
    std::vector<const char*> words{"kelpwood-dev"};
    for (const std::string& argument : arguments) words.push_back(argument.c_str());
    // posix_spawn finds the end of the arguments by this null.
    words.push_back(nullptr);
    pid_t process = 0;
    if (posix_spawn(&process, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(words.data()), environ) != 0)
        throw std::runtime_error("cannot start " + Join(arguments, " "));
    return process;
}

void RunSelf(const std::vector<std::string>& arguments) {
    int status = 0;
    if (waitpid(StartSelf(arguments), &status, 0) < 0 || status != 0)
        throw std::runtime_error(Join(arguments, " ") + " failed");
}

} // namespace kelp
