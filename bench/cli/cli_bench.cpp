// SPDX-License-Identifier: MIT
// Times "zux get" and "zux set" on the default file against the tools a
// script would otherwise use on the same file: grep for one key line and
// sed -i for one line; and zux set beside git config setting a value in a
// file of its own (a locked save by rename, as zux's). Every figure is whole
// processes, start to exit, in one run on one machine, so the ratios compare
// like with like. The set against git config is timed twice, side by side:
// on a disk, where zux's flushes cost what the device takes for them and git
// makes none, and on tmpfs, where a flush costs nothing and what is left is
// the work of the two programs themselves.
#include <fcntl.h>
#include <linux/magic.h>
#include <spawn.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 200;
// The figure with a goal: more turns, so that a machine shared with other
// work moves its median less.
constexpr int kSetRuns = 1000;

using TCommand = std::vector<std::string>;

// Runs the command with its output to /dev/null; false when it failed.
bool RunOnce(const TCommand& words) {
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
    // grep exits 0 on a match; zux set, sed and git config 0 on success.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double TimedRunUs(const TCommand& command) {
    const auto start = std::chrono::steady_clock::now();
    if (!RunOnce(command)) {
        std::fprintf(stderr, "cli_bench: %s failed\n", command[0].c_str());
        std::exit(1);
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

struct TFigure {
    double MedianUs = 0;
    double MeanUs = 0;
};

TFigure Summed(std::vector<double> us) {
    TFigure f;
    for (double v : us) {
        f.MeanUs += v / static_cast<double>(us.size());
    }
    std::nth_element(us.begin(), us.begin() + static_cast<long>(us.size() / 2), us.end());
    f.MedianUs = us[us.size() / 2];
    return f;
}

// Each list of commands is run in turn (so that a set really changes the
// file every time); with two lists, the programs take turns too, so that a
// machine that gets busier halfway slows both alike.
std::vector<TFigure> Time(const std::vector<std::vector<TCommand>>& programs, int runs = kRuns) {
    std::vector<std::vector<double>> us(programs.size());
    for (int i = 0; i < runs; ++i) {
        for (size_t p = 0; p < programs.size(); ++p) {
            const auto& commands = programs[p];
            us[p].push_back(TimedRunUs(commands[static_cast<size_t>(i) % commands.size()]));
        }
    }
    std::vector<TFigure> figures;
    for (auto& times : us) {
        figures.push_back(Summed(std::move(times)));
    }
    return figures;
}

void Print(const char* what, const TFigure& f, const TFigure* peer) {
    std::printf("%-44s %9.0f us median %9.0f us mean", what, f.MedianUs, f.MeanUs);
    if (peer != nullptr) {
        std::printf("   %5.2fx the peer", f.MedianUs / peer->MedianUs);
    }
    std::printf("\n");
}

bool OnTmpfs(const std::string& dir) {
    struct statfs info {};
    return ::statfs(dir.c_str(), &info) == 0 && info.f_type == TMPFS_MAGIC;
}

// A fresh directory under the first candidate that is (or is not) tmpfs.
std::optional<std::string> MakeDirectory(const std::vector<std::string>& candidates, bool tmpfs) {
    for (const std::string& parent : candidates) {
        if (parent.empty() || OnTmpfs(parent) != tmpfs) {
            continue;
        }
        std::string pattern = parent + "/zux-cli-bench-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            return pattern;
        }
    }
    return std::nullopt;
}

struct TSetFigures {
    TFigure Git;
    TFigure Zux;
};

// zux set and git config, taking turns, each changing a value every time.
std::optional<TSetFigures> TimeSetAgainstGit(const std::string& zux, const std::string& dir) {
    const std::string file = dir + "/ZENTROVA.INI";
    const std::string gitFile = dir + "/config";
    if (!RunOnce({zux, "new", "-f", file}) ||
        !RunOnce({"git", "config", "-f", gitFile, "zentrova.mainboard", "Ja"})) {
        return std::nullopt;
    }
    const auto figures = Time(
        {{{zux, "set", "-f", file, "Mainboard=Nein"}, {zux, "set", "-f", file, "Mainboard=Ja"}},
         {{"git", "config", "-f", gitFile, "zentrova.mainboard", "Nein"},
          {"git", "config", "-f", gitFile, "zentrova.mainboard", "Ja"}}},
        kSetRuns);
    return TSetFigures{figures[1], figures[0]};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string zux = argc > 1 ? argv[1] : ZUX_BINARY;
    const char* tmpdir = std::getenv("TMPDIR");
    const std::string here = std::filesystem::path(argv[0]).parent_path().string();
    const std::vector<std::string> parents = {tmpdir != nullptr ? tmpdir : "", "/tmp",
                                              here.empty() ? "." : here, "/var/tmp", "/dev/shm"};
    const std::optional<std::string> dir = MakeDirectory(parents, false);
    if (!dir) {
        std::fprintf(stderr, "cli_bench: no directory to work in\n");
        return 1;
    }
    const std::string file = *dir + "/ZENTROVA.INI";
    if (!RunOnce({zux, "new", "-f", file})) {
        std::fprintf(stderr, "cli_bench: zux new failed\n");
        return 1;
    }
    std::printf("%d runs each on the default file (%ju bytes), whole processes\n", kRuns,
                static_cast<uintmax_t>(std::filesystem::file_size(file)));

    const auto grepAndGet = Time(
        {{{"grep", "-a", "^Mainboard......=", file}}, {{zux, "get", "-f", file, "Mainboard"}}});
    Print("grep ^Mainboard......= (peer)", grepAndGet[0], nullptr);
    Print("zux get Mainboard", grepAndGet[1], &grepAndGet[0]);

    // sed on a file of its own, so that each really changes a line.
    const std::string sedFile = *dir + "/SED.INI";
    std::filesystem::copy_file(file, sedFile);
    const auto sedAndSet = Time(
        {{{"sed", "-i", "s/^Mainboard......=Ja/Mainboard......=Nein/", sedFile},
          {"sed", "-i", "s/^Mainboard......=Nein/Mainboard......=Ja/", sedFile}},
         {{zux, "set", "-f", file, "Mainboard=Nein"}, {zux, "set", "-f", file, "Mainboard=Ja"}}});
    const TFigure same = Time({{{zux, "set", "-f", file, "Mainboard=Ja"}}})[0];
    Print("sed -i one line (peer)", sedAndSet[0], nullptr);
    Print("zux set Mainboard (changes, safe save)", sedAndSet[1], &sedAndSet[0]);
    Print("zux set Mainboard (no change, no write)", same, &sedAndSet[0]);
    std::filesystem::remove_all(*dir);

    // The two file systems side by side: the disk the rest ran on and tmpfs.
    const std::optional<std::string> disk = MakeDirectory(parents, false);
    const std::optional<std::string> memory = MakeDirectory(parents, true);
    std::optional<TSetFigures> onDisk;
    std::optional<TSetFigures> inMemory;
    if (disk) {
        onDisk = TimeSetAgainstGit(zux, *disk);
        std::filesystem::remove_all(*disk);
    }
    if (memory) {
        inMemory = TimeSetAgainstGit(zux, *memory);
        std::filesystem::remove_all(*memory);
    }
    if (!onDisk && !inMemory) {
        std::printf("zux set against git config: not measured (no git, or no directory)\n");
        return 0;
    }
    std::printf(
        "\nzux set (lock, new file and backup flushed) against git config -f FILE, "
        "one value changed each time, %d runs each:\n",
        kSetRuns);
    std::printf("%-28s %22s %22s\n", "", "on disk", "on tmpfs");
    auto cell = [](const std::optional<TSetFigures>& f, bool zuxRow) {
        char text[64] = "not measured";
        if (f) {
            const TFigure& mine = zuxRow ? f->Zux : f->Git;
            if (zuxRow) {
                std::snprintf(text, sizeof text, "%.0f us %5.2fx", mine.MedianUs,
                              mine.MedianUs / f->Git.MedianUs);
            } else {
                std::snprintf(text, sizeof text, "%.0f us", mine.MedianUs);
            }
        }
        return std::string(text);
    };
    std::printf("%-28s %22s %22s\n", "git config (peer), median", cell(onDisk, false).c_str(),
                cell(inMemory, false).c_str());
    std::printf("%-28s %22s %22s\n", "zux set, median", cell(onDisk, true).c_str(),
                cell(inMemory, true).c_str());
    std::printf(
        "goal: zux set at most 1.3 x git config on tmpfs (the work of both programs; "
        "on a disk zux's flushes add what the device takes)\n");
    return 0;
}
