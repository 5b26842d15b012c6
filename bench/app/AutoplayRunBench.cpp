// The main job as a player's device would run it: `quimbly autoplay --all` in one process, from a
// fresh install. Counters: the child's CPU (user and system) and wall time in seconds, their
// ratio, the median level's CPU from the report (ms), and the resident memory (MB): the peak, and
// the most seen over the first and the last tenth of the run, which should stay flat.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace autoplay_run_bench {

namespace fs = std::filesystem;

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

/// The child's resident memory now, in MB; 0 once it is gone.
double ResidentMb(pid_t child) {
    std::ifstream statm("/proc/" + std::to_string(child) + "/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

/// The report's per-level CPU, in ms.
std::vector<double> LevelCpuMs(const fs::path& report) {
    std::vector<double> levels;
    std::ifstream in(report);
    const std::string field = "\"cpu_ms\":";
    for (std::string line; std::getline(in, line);) {
        std::size_t at = line.find(field);
        if (at != std::string::npos) levels.push_back(std::stod(line.substr(at + field.size())));
    }
    return levels;
}

double MostOf(const std::vector<double>& values, std::size_t first, std::size_t last) {
    return *std::max_element(values.begin() + static_cast<std::ptrdiff_t>(first),
                             values.begin() + static_cast<std::ptrdiff_t>(last));
}

void AllShippedLevelsInOneProcess(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "quimbly-autoplay-run-bench";
    const fs::path report = folder / "report.jsonl";
    for (auto _ : state) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        const auto start = std::chrono::steady_clock::now();
        pid_t child = fork();
        if (child == 0) {
            // The timeline is not what is measured here; the terminal would only slow the run.
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            execl(QUIMBLY_EXECUTABLE, QUIMBLY_EXECUTABLE, "autoplay", "--all", "--data-dir",
                  (folder / "data").c_str(), "--report", report.c_str(), nullptr);
            _exit(127);
        }
        std::vector<double> residentMb;
        int status = 0;
        rusage usage{};
        while (wait4(child, &status, WNOHANG, &usage) == 0) {
            residentMb.push_back(ResidentMb(child));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("quimbly autoplay --all did not pass every level");
            break;
        }
        std::vector<double> levels = LevelCpuMs(report);
        std::erase(residentMb, 0.0);
        if (levels.empty() || residentMb.empty()) {
            state.SkipWithError("no report or no memory samples");
            break;
        }
        std::sort(levels.begin(), levels.end());
        const double user = Seconds(usage.ru_utime);
        const double system = Seconds(usage.ru_stime);
        const std::size_t tenth = std::max<std::size_t>(1, residentMb.size() / 10);
        state.counters["levels"] = static_cast<double>(levels.size());
        state.counters["cpu_s"] = user + system;
        state.counters["user_s"] = user;
        state.counters["system_s"] = system;
        state.counters["wall_s"] = wall;
        state.counters["wall_per_cpu"] = wall / (user + system);
        state.counters["median_level_ms"] = levels[levels.size() / 2];
        state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
        state.counters["rss_first_mb"] = MostOf(residentMb, 0, tenth);
        state.counters["rss_last_mb"] =
            MostOf(residentMb, residentMb.size() - tenth, residentMb.size());
    }
    fs::remove_all(folder);
}

BENCHMARK(AllShippedLevelsInOneProcess)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace autoplay_run_bench
