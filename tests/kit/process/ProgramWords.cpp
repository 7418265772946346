/*
 * Talks to a child program over two pipes, one line out and one line back for each word. The
 * constructor opens both pipes, the child is started on its ends, and started() then drops this
 * side's copies of them. ask() writes a word and collects output in pending until a whole line is
 * there; bytes beyond that line stay for the next call.
 */
#include "ProgramWords.h"

#include <poll.h>
#include <stdexcept>
#include <unistd.h>
#include <utility>

ProgramWords::ProgramWords()
{
    if (pipe(toProgram) != 0 || pipe(fromProgram) != 0)
        throw std::runtime_error("pipe failed");
}

ProgramWords::~ProgramWords()
{
    for (int fd : {toProgram[0], toProgram[1], fromProgram[0], fromProgram[1]})
        if (fd >= 0)
            close(fd);
}

void ProgramWords::started()
{
    // The -1 keeps the destructor from closing this number again, when it may already belong to
    // another file.
    close(std::exchange(toProgram[0], -1));
    // If this side kept a write end, read() would never report end of file after the program
    // exits, and ask() would sit out its timeout.
    close(std::exchange(fromProgram[1], -1));
}

std::optional<std::string> ProgramWords::ask(const std::string& word, std::chrono::milliseconds timeout)
{
    const std::string line = word + "\n";
    if (write(toProgram[1], line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (const auto end = pending.find('\n'); end != std::string::npos) {
            std::string answer = pending.substr(0, end);
            pending.erase(0, end + 1);
            return answer;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fromProgram[0], POLLIN, 0};
        // A negative timeout makes poll() wait forever, so used-up time is caught first; less than
        // a millisecond left counts as none.
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) != 1)
            return std::nullopt;
        char buffer[4096];
        const ssize_t n = read(fromProgram[0], buffer, sizeof buffer);
        if (n <= 0)
            return std::nullopt;
        pending.append(buffer, static_cast<std::size_t>(n));
    }
}
