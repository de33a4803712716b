// Start-up benchmark: from exec to the first painted main window, for Paliwex,
// for the same window written by hand on Qt (handwritten.cpp) and for a
// one-label Qt program (baseline.cpp), all built in the same tree and run in
// turn, one of each after another, so that the machine's load falls on all
// three alike. For each: the median and fastest wall time, the median CPU time
// (user + system), the median peak resident memory, and, under callgrind, the
// instructions executed from exec to the first paint (the probe ends the
// process there, so callgrind's total is that figure).
//
//   bench_startup [RUNS [CALLGRIND_RUNS [ONE_LABEL HANDWRITTEN PROGRAM]]]
//
// RUNS defaults to 31, CALLGRIND_RUNS to 3 (0: none; without valgrind on the
// PATH there are none). Each is linked with the first-paint probe. The
// platform is the caller's QT_QPA_PLATFORM (offscreen when unset and there is
// no DISPLAY).

#include <algorithm>
#include <array>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kPrograms = 3;
constexpr std::array<const char*, kPrograms> kNames = {"one label", "by hand", "paliwex"};

struct Sample {
    double startupMs = 0;
    double cpuMs = 0;
    double peakRssMiB = 0;
};

std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

double Ms(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// Runs `argv` (argv[0] a path) with the probe's descriptor and waits for its
// report and its end.
bool RunOnce(const std::vector<std::string>& command, Sample& sample) {
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    const std::string fdVar = "PALIWEX_PROBE_FD=" + std::to_string(fds[1]);
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "PALIWEX_PROBE_", 14) != 0) {
            env.push_back(*e);
        }
    }
    env.push_back(const_cast<char*>(fdVar.c_str()));
    env.push_back(nullptr);
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);

    // Qt's warnings on the offscreen platform (and callgrind's) would drown
    // the figures.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);

    const std::int64_t start = MonotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        std::fprintf(stderr, "%s: cannot start: %s\n", argv[0], std::strerror(spawned));
        return false;
    }
    std::int64_t painted = 0;
    const ssize_t got = read(fds[0], &painted, sizeof painted);
    close(fds[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (got != static_cast<ssize_t>(sizeof painted) || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: no painted window reported (status %d)\n", command.back().c_str(),
                     status);
        return false;
    }
    sample.startupMs = static_cast<double>(painted - start) / 1e6;
    sample.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
    sample.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is KiB
    return true;
}

// The instructions callgrind counted in a run of `program`, or -1.
double Instructions(const char* program) {
    char file[] = "/tmp/bench_startup_callgrind_XXXXXX";
    const int fd = mkstemp(file);
    if (fd < 0) {
        return -1;
    }
    close(fd);
    Sample ignored;
    const bool ran = RunOnce(
        {"valgrind", "--tool=callgrind", std::string("--callgrind-out-file=") + file, program},
        ignored);
    double total = -1;
    std::ifstream out(file);
    for (std::string line; ran && std::getline(out, line);) {
        if (line.rfind("totals: ", 0) == 0 || line.rfind("summary: ", 0) == 0) {
            total = std::strtod(line.c_str() + line.find(' ') + 1, nullptr);
        }
    }
    std::remove(file);
    return total;
}

bool ValgrindFound() {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "";
    for (std::size_t from = 0; from <= dirs.size();) {
        const std::size_t to = std::min(dirs.find(':', from), dirs.size());
        if (access((dirs.substr(from, to - from) + "/valgrind").c_str(), X_OK) == 0) {
            return true;
        }
        from = to + 1;
    }
    return false;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 1 && argc != 2 && argc != 3 && argc != 6) {
        std::fprintf(stderr, "usage: %s [RUNS [CALLGRIND_RUNS [ONE_LABEL HANDWRITTEN PROGRAM]]]\n",
                     argv[0]);
        return 2;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const int callgrindRuns = argc > 2 ? std::max(0, std::atoi(argv[2])) : 3;
    const std::array<const char*, kPrograms> programs = {argc == 6 ? argv[3] : BASELINE_PROGRAM,
                                                         argc == 6 ? argv[4] : HANDWRITTEN_PROGRAM,
                                                         argc == 6 ? argv[5] : PALIWEX_PROGRAM};
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");

    std::array<std::vector<double>, kPrograms> time, cpu, rss, instructions;
    // One warm-up run each so that all start from a warm page cache.
    for (int i = -1; i < runs; ++i) {
        for (int p = 0; p < kPrograms; ++p) {
            Sample s;
            if (!RunOnce({programs[p]}, s)) {
                return 1;
            }
            if (i >= 0) {
                time[p].push_back(s.startupMs);
                cpu[p].push_back(s.cpuMs);
                rss[p].push_back(s.peakRssMiB);
            }
        }
    }
    const bool counted = callgrindRuns > 0 && ValgrindFound();
    for (int i = 0; counted && i < callgrindRuns; ++i) {
        for (int p = 0; p < kPrograms; ++p) {
            const double count = Instructions(programs[p]);
            if (count < 0) {
                std::fprintf(stderr, "%s: callgrind counted nothing\n", programs[p]);
                return 1;
            }
            instructions[p].push_back(count);
        }
    }

    double loadAverage[3] = {};
    getloadavg(loadAverage, 3);
    std::printf("start-up benchmark, platform %s, %d runs each in turn, load average %.2f\n",
                platform != nullptr ? platform : "default", runs, loadAverage[0]);
    std::printf("  %-10s %12s %10s %10s %12s %16s\n", "", "wall median", "fastest", "CPU",
                "peak memory", "instructions");
    for (int p = 0; p < kPrograms; ++p) {
        std::printf("  %-10s %9.1f ms %7.1f ms %7.1f ms %8.1f MiB %14.2f M\n", kNames[p],
                    Median(time[p]), *std::min_element(time[p].begin(), time[p].end()),
                    Median(cpu[p]), Median(rss[p]), Median(instructions[p]) / 1e6);
    }
    // The program against each baseline; the fastest run is the least
    // disturbed by the rest of the machine.
    for (int base = 1; base >= 0; --base) {
        const auto ratio = [&](const std::array<std::vector<double>, kPrograms>& figure) {
            const double b = Median(figure[base]);
            return b > 0 ? Median(figure[2]) / b : 0.0;
        };
        const double fastest = *std::min_element(time[2].begin(), time[2].end()) /
                               *std::min_element(time[base].begin(), time[base].end());
        std::printf("  paliwex / %-9s %6.3f x %7.3f x %7.3f x %9.3f x %13.3f x\n", kNames[base],
                    ratio(time), fastest, ratio(cpu), ratio(rss), ratio(instructions));
    }
    std::printf(
        "  (targets against the window by hand: instructions 1.01 x, wall median 1.02 x)\n");
    return 0;
}
