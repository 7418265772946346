// Starts two programs in turn, many times, each as a whole process, and
// reports the medians of wall time, CPU time and peak memory, and their
// ratios: startup_runner RUNS PROGRAM_A PROGRAM_B.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct TSample {
    double wallMs;
    double cpuMs;
    double maxRssMiB;
};

double Milliseconds(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One run, from fork to the parent's wait4; exits the runner if it fails.
TSample Run(const char* program)
{
    const double start = Now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        std::perror(program);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        std::perror("startup_runner");
        std::exit(1);
    }
    const double end = Now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not exit cleanly (status %d)\n", program, status);
        std::exit(1);
    }
    return {end - start, Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM_A PROGRAM_B\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const char* programs[2] = {argv[2], argv[3]};
    // Warm the page cache and the font cache before counting.
    for (int i = 0; i < 3; ++i)
        for (const char* p : programs)
            Run(p);
    std::vector<double> wall[2], cpu[2], rss[2];
    for (int i = 0; i < runs; ++i)
        for (int k = 0; k < 2; ++k) {
            // Alternate which goes first, so neither always follows the other.
            const int which = (i % 2 == 0) ? k : 1 - k;
            const TSample s = Run(programs[which]);
            wall[which].push_back(s.wallMs);
            cpu[which].push_back(s.cpuMs);
            rss[which].push_back(s.maxRssMiB);
        }
    std::printf("%d runs each, medians\n", runs);
    std::printf("%-32s %10s %10s %14s\n", "program", "wall ms", "CPU ms", "max RSS MiB");
    for (int k = 0; k < 2; ++k) {
        const std::string name = std::string(programs[k]).substr(std::string(programs[k]).rfind('/') + 1);
        std::printf("%-32s %10.1f %10.1f %14.1f\n", name.c_str(), Median(wall[k]), Median(cpu[k]), Median(rss[k]));
    }
    std::printf("%-32s %10.3f %10.3f %14.3f\n", "ratio A / B", Median(wall[0]) / Median(wall[1]),
                Median(cpu[0]) / Median(cpu[1]), Median(rss[0]) / Median(rss[1]));
    return 0;
}
