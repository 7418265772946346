#include "Process.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

Environment currentEnvironment()
{
    Environment env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos)
            env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    return env;
}

Process::Process(const std::vector<std::string>& argv, const Environment& env, int keepFd, bool quiet,
                 const std::string& outputFile, int input, int output)
{
    std::vector<std::string> envStrings;
    for (const auto& [key, value] : env)
        envStrings.push_back(key + "=" + value);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const pid_t parent = getpid();
    id = fork();
    if (id < 0)
        throw std::runtime_error("fork failed");
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        if (quiet || !outputFile.empty()) {
            const int to = quiet ? open("/dev/null", O_WRONLY)
                                 : open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            dup2(to, STDOUT_FILENO);
            dup2(to, STDERR_FILENO);
        }
        if (input >= 0)
            dup2(input, STDIN_FILENO);
        if (output >= 0)
            dup2(output, STDOUT_FILENO);
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keepFd)
                close(fd);
        execvpe(args[0], args.data(), envp.data());
        _exit(127);
    }
}

Process::~Process()
{
    // Asked first, so that a display server removes its socket and lock.
    if (!running())
        return;
    kill(id, SIGTERM);
    if (!waitForExit(std::chrono::seconds(5))) {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
}

bool Process::running()
{
    if (status || id <= 0)
        return false;
    int raw = 0;
    if (waitpid(id, &raw, WNOHANG) != id)
        return true;
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return false;
}

std::optional<int> Process::waitForExit(std::chrono::milliseconds timeout)
{
    waitUntil([this] { return !running(); }, timeout);
    return status;
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "dreloT-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    dir = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::vector<std::string> TempDir::contents() const
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        found.push_back(std::filesystem::relative(entry.path(), dir).string());
    return found;
}
