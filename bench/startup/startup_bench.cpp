// Start-up benchmark: time from exec to the first painted main window, and the
// peak resident memory, for Paliwex and for a minimal Qt Widgets program built
// in the same tree, alternating runs of the two, printing medians and ratios.
//
//   bench_startup [RUNS [BASELINE PROGRAM]]
//
// Without paths it runs the two programs built beside it.
//
// Both programs are linked with the first-paint probe. The platform is the
// caller's QT_QPA_PLATFORM (offscreen when unset and there is no DISPLAY).

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double startupMs;
    double peakRssMiB;
};

std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

bool RunOnce(const char* program, Sample& sample) {
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    const std::string fdVar = "PALIWEX_PROBE_FD=" + std::to_string(fds[1]);
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "PALIWEX_PROBE_FD=", 17) != 0) {
            env.push_back(*e);
        }
    }
    env.push_back(const_cast<char*>(fdVar.c_str()));
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};

    // Qt's warnings on the offscreen platform would drown the figures.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);

    const std::int64_t start = MonotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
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
        std::fprintf(stderr, "%s: no painted window reported (status %d)\n", program, status);
        return false;
    }
    sample.startupMs = static_cast<double>(painted - start) / 1e6;
    sample.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is KiB
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 1 && argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s [RUNS [BASELINE PROGRAM]]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const char* programs[2] = {argc == 4 ? argv[2] : BASELINE_PROGRAM,
                               argc == 4 ? argv[3] : PALIWEX_PROGRAM};
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");

    std::vector<double> time[2], rss[2];
    // One warm-up run each so both start from a warm page cache.
    for (int i = -1; i < runs; ++i) {
        for (int p = 0; p < 2; ++p) {
            Sample s{};
            if (!RunOnce(programs[p], s)) {
                return 1;
            }
            if (i >= 0) {
                time[p].push_back(s.startupMs);
                rss[p].push_back(s.peakRssMiB);
            }
        }
    }

    const double t0 = Median(time[0]), t1 = Median(time[1]);
    const double m0 = Median(rss[0]), m1 = Median(rss[1]);
    // The fastest run of each is the least disturbed by the rest of the
    // machine; on a busy one it is the steadier ratio.
    const double b0 = *std::min_element(time[0].begin(), time[0].end());
    const double b1 = *std::min_element(time[1].begin(), time[1].end());
    std::printf("start-up benchmark, platform %s, %d runs each\n",
                platform != nullptr ? platform : "default", runs);
    std::printf("  %-10s %16s %14s %14s\n", "", "start-up median", "fastest", "peak memory");
    std::printf("  %-10s %13.1f ms %11.1f ms %10.1f MiB\n", "baseline", t0, b0, m0);
    std::printf("  %-10s %13.1f ms %11.1f ms %10.1f MiB\n", "paliwex", t1, b1, m1);
    std::printf("  %-10s %14.3f x %12.3f x %12.3f x   (targets: 1.15 x start-up, 1.10 x memory)\n",
                "ratio", t1 / t0, b1 / b0, m1 / m0);
    return 0;
}
