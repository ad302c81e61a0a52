// SPDX-License-Identifier: MIT
// Times "zux get" and "zux set" on the default file against the tools a
// script would otherwise use on the same file: grep for one key line and
// sed -i for one line; and zux set beside git config setting a value in a
// file of its own (a locked save by rename, as zux's). Every figure is whole processes, start to exit, in
// one run on one machine, so the ratios compare like with like.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 200;

// Runs the command with its output to /dev/null; false when it failed.
bool RunOnce(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const std::string& w : words) {
        argv.push_back(const_cast<char*>(w.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // grep exits 0 on a match; zux set and sed 0 on success.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct TFigure {
    double MedianUs = 0;
    double MeanUs = 0;
};

// Alternates between the commands given, so that a set really changes the
// file every time.
TFigure Time(const std::vector<std::vector<std::string>>& commands) {
    std::vector<double> us;
    us.reserve(kRuns);
    for (int i = 0; i < kRuns; ++i) {
        const auto& command = commands[static_cast<size_t>(i) % commands.size()];
        const auto start = std::chrono::steady_clock::now();
        if (!RunOnce(command)) {
            std::fprintf(stderr, "cli_bench: %s failed\n", command[0].c_str());
            std::exit(1);
        }
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    TFigure f;
    for (double v : us) {
        f.MeanUs += v / us.size();
    }
    std::nth_element(us.begin(), us.begin() + us.size() / 2, us.end());
    f.MedianUs = us[us.size() / 2];
    return f;
}

void Print(const char* what, const TFigure& f, const TFigure* peer) {
    std::printf("%-44s %9.0f us median %9.0f us mean", what, f.MedianUs, f.MeanUs);
    if (peer != nullptr) {
        std::printf("   %5.2fx the peer", f.MedianUs / peer->MedianUs);
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string zux = argc > 1 ? argv[1] : ZUX_BINARY;
    char pattern[] = "/tmp/zux-cli-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        return 1;
    }
    const std::string dir = pattern;
    const std::string file = dir + "/ZENTROVA.INI";
    if (!RunOnce({zux, "new", "-f", file})) {
        std::fprintf(stderr, "cli_bench: zux new failed\n");
        return 1;
    }
    std::printf("%d runs each on the default file (%ju bytes), whole processes\n", kRuns,
                static_cast<uintmax_t>(std::filesystem::file_size(file)));

    const TFigure grep = Time({{"grep", "-a", "^Mainboard......=", file}});
    const TFigure get = Time({{zux, "get", "-f", file, "Mainboard"}});
    Print("grep ^Mainboard......= (peer)", grep, nullptr);
    Print("zux get Mainboard", get, &grep);

    const TFigure sed = Time({{"sed", "-i", "s/^Mainboard......=Ja/Mainboard......=Nein/", file},
                              {"sed", "-i", "s/^Mainboard......=Nein/Mainboard......=Ja/", file}});
    const TFigure set = Time(
        {{zux, "set", "-f", file, "Mainboard=Nein"}, {zux, "set", "-f", file, "Mainboard=Ja"}});
    const TFigure same = Time({{zux, "set", "-f", file, "Mainboard=Ja"}});
    Print("sed -i one line (peer)", sed, nullptr);
    Print("zux set Mainboard (changes, safe save)", set, &sed);
    Print("zux set Mainboard (no change, no write)", same, &sed);

    const std::string gitFile = dir + "/config";
    if (RunOnce({"git", "config", "-f", gitFile, "zentrova.mainboard", "Ja"})) {
        const TFigure git = Time({{"git", "config", "-f", gitFile, "zentrova.mainboard", "Nein"},
                                  {"git", "config", "-f", gitFile, "zentrova.mainboard", "Ja"}});
        Print("git config -f FILE a value (peer)", git, nullptr);
        Print("zux set Mainboard (changes; goal <= 1.3 x)", set, &git);
    }

    std::filesystem::remove_all(dir);
    return 0;
}
