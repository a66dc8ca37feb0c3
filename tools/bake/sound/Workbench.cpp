/*
 * Gives each object a fresh folder of its own, runs programs one at a time while catching their
 * output in a file there, and deletes the folder with all it holds at the end. Files that are
 * still needed must be read before the object goes.
 */
#include "bake/sound/Workbench.h"

#include "bake/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace quillomo {

Workbench::Workbench() {
    std::string name = std::filesystem::temp_directory_path() / "quillomo-bake-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a temporary folder");
    folder_ = name;
}

Workbench::~Workbench() {
    // With an error code the removal reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string Workbench::run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    // The pointers lead into `command`, which is this method's own copy and outlives the start of
    // the child.
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = file("output.txt");
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // This must follow the opening above, or errors would go to the old output.
    posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int refusal = posix_spawnp(&child, arguments[0], &redirection, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (refusal != 0)
        throw std::runtime_error("cannot start " + command[0]);

    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(command[0] + " failed: " + readFile(log));
    return readFile(log);
}

} // namespace quillomo
