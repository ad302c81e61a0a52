// SPDX-License-Identifier: MIT
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app_e2e/zux_run.h"
#include "tests/support/path_shown.h"
#include "tests/support/throwaway_users.h"

namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// The bytes the program writes for a record.
std::string FileOf(const TSettings& s, const std::string& scratch) {
    EXPECT_TRUE(WriteRecord(s, scratch));
    std::string bytes = ReadBytes(scratch);
    std::filesystem::remove(scratch);
    return bytes;
}

TSettings Sample() {
    TSettings s = DefaultRecord();
    s.GraphicsOpts = ClearBit(s.GraphicsOpts, 0);
    s.ExtraFileNames[0] = "C:\\CONFIG.SYS";
    return s;
}

// The screen's rows run together, as the shell's output would read without
// the terminal's wrapping (rows are padded to the width first).
std::string Unwrapped(const std::string& screen, size_t width) {
    std::string out;
    size_t start = 0;
    while (start <= screen.size()) {
        size_t end = screen.find('\n', start);
        if (end == std::string::npos)
            end = screen.size();
        std::string row = screen.substr(start, end - start);
        size_t cells = 0;
        for (unsigned char c : row) cells += (c & 0xC0) != 0x80;
        if (cells < width)
            row.append(width - cells, ' ');
        out += row;
        start = end + 1;
    }
    return out;
}

// The text inside a box's side frames, each row trimmed and the rows joined:
// a message as the box wrapped it.
std::string BoxText(const std::string& screen) {
    const std::string side = "║";
    std::string text;
    std::istringstream rows(screen);
    for (std::string row; std::getline(rows, row);) {
        const size_t left = row.find(side);
        const size_t right = row.rfind(side);
        if (left == std::string::npos || right == left)
            continue;
        std::string inner = row.substr(left + side.size(), right - left - side.size());
        const size_t first = inner.find_first_not_of(' ');
        if (first != std::string::npos)
            text += inner.substr(first, inner.find_last_not_of(' ') + 1 - first);
    }
    return text;
}

class AppEndToEnd : public TZuxRun {
  protected:
    // Waits for the end of the run; true when it ended with exit code 0.
    bool EndsCleanly() {
        int status = 0;
        if (!session_->WaitExit(5000, &status))
            return false;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // Replaces what an input line holds by typing.
    void Retype(size_t oldChars, std::string_view text) {
        session_->Key("End");
        for (size_t i = 0; i < oldChars; ++i) session_->Key("Backspace");
        session_->Type(text);
    }
    // From the missing-file dialog: the key opens a dialog showing the
    // marker, whose name field holds oldChars characters; the file typed
    // there is loaded, and Alt+X writes it back in place and nowhere else.
    void LoadThroughDialogAndSave(const std::string& directory, const std::string& file,
                                  std::string_view key, std::string_view marker,
                                  std::string_view title, size_t oldChars) {
        ASSERT_EQ(::mkdir(Sub(directory).c_str(), 0755), 0);
        const std::string path = Sub(directory + "/" + file);
        const std::string original = FileOf(Sample(), Sub("scratch"));
        { std::ofstream(path, std::ios::binary) << original; }
        TTermSession& s = Start();
        ASSERT_TRUE(s.WaitForText("Fehlende Konfigurationsdatei")) << s.Screen();
        s.Type(key);
        ASSERT_TRUE(s.WaitForText(marker)) << s.Screen();
        Retype(oldChars, path);
        s.Key("Enter");
        ASSERT_TRUE(s.WaitUntil([&] {
            return s.Screen().find("Fehlende Konfigurationsdatei") == std::string::npos &&
                   s.Screen().find(title) == std::string::npos;
        })) << s.Screen();
        s.Key("Alt+X");
        ASSERT_TRUE(EndsCleanly());
        EXPECT_EQ(ReadBytes(path), original);
        EXPECT_FALSE(Exists(Sub("ZENTROVA.INI")));
    }
};

// Alt+X whose save fails: the error box, acknowledged, and the program
// still running.
// Below the fixed line the box names the file as the user gave it, and why.
void SaveFailsAndGoesOn(TTermSession& s, const std::string& path, std::string_view reason) {
    s.Key("Alt+X");
    ASSERT_TRUE(s.WaitForText("Fehler beim Erstellen der Datei")) << s.Screen();
    EXPECT_TRUE(s.WaitUntil([&] { return NamesPath(BoxText(s.Screen()), "", path); })) << s.Screen();
    EXPECT_TRUE(s.WaitForText(reason)) << s.Screen();
    s.Key("Enter");
    ASSERT_TRUE(
        s.WaitUntil([&] { return s.Screen().find("Fehler beim Erstellen") == std::string::npos; }));
    EXPECT_TRUE(s.Running());
}

TEST_F(AppEndToEnd, StartsWithFileAndSavesItUnchanged) {
    const std::string original = FileOf(Sample(), Sub("scratch"));
    { std::ofstream(Sub("ZENTROVA.INI"), std::ios::binary) << original; }
    TTermSession& s = Start();
    ASSERT_TRUE(s.WaitForText("Beenden mit Speichern")) << s.Screen();
    EXPECT_EQ(s.Screen().find("Fehlende Konfigurationsdatei"), std::string::npos);
    EXPECT_NE(s.Row(0).find("Optionen"), std::string::npos);
    struct stat before {};
    ASSERT_EQ(::stat(Sub("ZENTROVA.INI").c_str(), &before), 0);
    s.Key("Alt+X");
    ASSERT_TRUE(EndsCleanly());
    EXPECT_EQ(ReadBytes(Sub("ZENTROVA.INI")), original);
    EXPECT_TRUE(s.TerminalRestored());
    // Nothing to change: nothing written, and the shell is told so.
    struct stat after {};
    ASSERT_EQ(::stat(Sub("ZENTROVA.INI").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_FALSE(Exists(Sub("ZENTROVA.BAK")));
    EXPECT_TRUE(NamesPath(Unwrapped(s.Screen(), 80), "Konfiguration unverändert: ", Sub("ZENTROVA.INI")))
        << s.Screen();
}

// A file with a line the user added by hand: Alt+X writes the program's
// layout, keeps the previous bytes as ZENTROVA.BAK with the file's mode, and
// the shell shows both paths once the program's screen is gone.
TEST_F(AppEndToEnd, SaveKeepsTheBackupAndNamesBothFiles) {
    const std::string written = FileOf(Sample(), Sub("scratch"));
    const std::string original = written + "; von Hand hinzugefügt\r\n";
    { std::ofstream(Sub("ZENTROVA.INI"), std::ios::binary) << original; }
    ASSERT_EQ(::chmod(Sub("ZENTROVA.INI").c_str(), 0640), 0);
    TTermSession& s = Start();
    ASSERT_TRUE(s.WaitForText("Beenden mit Speichern")) << s.Screen();
    s.Key("Alt+X");
    ASSERT_TRUE(EndsCleanly());
    EXPECT_EQ(ReadBytes(Sub("ZENTROVA.INI")), written);
    EXPECT_EQ(ReadBytes(Sub("ZENTROVA.BAK")), original);
    struct stat backup {};
    ASSERT_EQ(::stat(Sub("ZENTROVA.BAK").c_str(), &backup), 0);
    EXPECT_EQ(backup.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);
    EXPECT_TRUE(s.TerminalRestored());
    EXPECT_FALSE(s.AltScreen());
    // One row of the shell's screen: both paths whole where they fit, else
    // the backup beside the file by its name, the file's path whole where
    // that fits, else shortened in its middle, the file's name whole.
    const std::string full = "Konfiguration gespeichert: " + Sub("ZENTROVA.INI") +
                             " (vorige Fassung: " + Sub("ZENTROVA.BAK") + ")";
    const std::string shorter =
        "Konfiguration gespeichert: " + Sub("ZENTROVA.INI") + " (vorige Fassung: ZENTROVA.BAK)";
    const int row = s.RowOf("Konfiguration gespeichert: /");
    ASSERT_GE(row, 0) << s.Screen();
    std::string line = s.Row(row);
    line.erase(line.find_last_not_of(' ') + 1);
    if (full.size() <= 80) {
        EXPECT_EQ(line, full);
    } else if (shorter.size() <= 80) {
        EXPECT_EQ(line, shorter);
    } else {
        EXPECT_TRUE(line.ends_with("…/ZENTROVA.INI (vorige Fassung: ZENTROVA.BAK)")) << line;
    }
}

TEST_F(AppEndToEnd, CreateWithDefaults) {
    TTermSession& s = Start();
    ASSERT_TRUE(s.WaitForText("Fehlende Konfigurationsdatei")) << s.Screen();
    s.Key("Enter");  // "Datei erstellen" has the focus
    ASSERT_TRUE(s.WaitForText("Standardwerte wurden gesetzt")) << s.Screen();
    s.Key("Enter");
    ASSERT_TRUE(s.WaitUntil([&] {
        return s.Screen().find("Fehlende Konfigurationsdatei") == std::string::npos;
    })) << s.Screen();
    EXPECT_FALSE(Exists(Sub("ZENTROVA.INI")));
    s.Key("Alt+X");
    ASSERT_TRUE(EndsCleanly());
    EXPECT_EQ(ReadBytes(Sub("ZENTROVA.INI")), FileOf(DefaultRecord(), Sub("scratch")));
}

TEST_F(AppEndToEnd, TypePathWithUmlauts) {
    LoadThroughDialogAndSave("Daten äöü", "meine.ini", "p", "C:\\ZENTROVA\\ZENTROVA.INI",
                             "Pfad eintragen", 24);
}

TEST_F(AppEndToEnd, BrowseForFile) {
    LoadThroughDialogAndSave("sub", "Zentrova.ini", "d", "Konfigurationsdatei wählen",
                             "Konfigurationsdatei wählen", 5);
}

// A typed path of 1000 characters that names no file: the box shortens it
// in the middle, so its end and the end of the message stay on the screen.
TEST_F(AppEndToEnd, LongPathInAMessageIsShortenedInTheMiddle) {
    const std::string path = "/" + std::string(975, 'x') + "/Daten/fehlt-hier.ini";
    TTermSession& s = Start();
    ASSERT_TRUE(s.WaitForText("Fehlende Konfigurationsdatei")) << s.Screen();
    s.Type("p");
    ASSERT_TRUE(s.WaitForText("C:\\ZENTROVA\\ZENTROVA.INI")) << s.Screen();
    Retype(24, path);
    s.Key("Enter");
    ASSERT_TRUE(s.WaitForText("existiert nicht!")) << s.Screen();
    EXPECT_TRUE(s.WaitForText("/Daten/fehlt-hier.ini")) << s.Screen();
    EXPECT_TRUE(s.WaitForText("xxx...xxx")) << s.Screen();
    s.Key("Enter");
    ASSERT_TRUE(
        s.WaitUntil([&] { return s.Screen().find("existiert nicht") == std::string::npos; }));
    EXPECT_TRUE(s.Running());
}

TEST_F(AppEndToEnd, ExitWithoutSavingRestoresTheTerminal) {
    TTermSession& s = Start();
    ASSERT_TRUE(s.WaitForText("Fehlende Konfigurationsdatei")) << s.Screen();
    s.Key("Alt+F4");
    ASSERT_TRUE(s.WaitForText("Beenden ohne Änderungen zu")) << s.Screen();
    s.Key("Esc");
    ASSERT_TRUE(s.WaitUntil(
        [&] { return s.Screen().find("Beenden ohne Änderungen") == std::string::npos; }));
    EXPECT_TRUE(s.Running());
    s.Key("Alt+F4");
    ASSERT_TRUE(s.WaitForText("Beenden ohne Änderungen zu")) << s.Screen();
    s.Type("j");
    ASSERT_TRUE(EndsCleanly());
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
    EXPECT_TRUE(s.TerminalRestored());
    EXPECT_FALSE(s.AltScreen());
}

TEST_F(AppEndToEnd, FailedSaveShowsTheErrorAndKeepsRunning) {
    ASSERT_EQ(::mkdir(Sub("weg").c_str(), 0755), 0);
    const std::string path = Sub("weg/ZENTROVA.INI");
    { std::ofstream(path, std::ios::binary) << FileOf(Sample(), Sub("scratch")); }
    TTermSession& s = Start();
    ASSERT_TRUE(s.WaitForText("Fehlende Konfigurationsdatei")) << s.Screen();
    s.Type("p");
    ASSERT_TRUE(s.WaitForText("C:\\ZENTROVA\\ZENTROVA.INI")) << s.Screen();
    Retype(24, path);
    s.Key("Enter");
    ASSERT_TRUE(s.WaitUntil([&] {
        return s.Screen().find("Fehlende Konfigurationsdatei") == std::string::npos;
    })) << s.Screen();
    std::filesystem::remove_all(Sub("weg"));
    ASSERT_NO_FATAL_FAILURE(SaveFailsAndGoesOn(s, path, "Das Verzeichnis existiert nicht."));
    ASSERT_EQ(::mkdir(Sub("weg").c_str(), 0755), 0);
    s.Key("Alt+X");
    // The file it was loaded from is gone: asked before a new one is made.
    ASSERT_TRUE(s.WaitForText("gelöscht")) << s.Screen();
    s.Type("j");
    ASSERT_TRUE(EndsCleanly());
    EXPECT_EQ(ReadBytes(path), FileOf(Sample(), Sub("scratch")));
}

// A directory the user may not write to: the save fails, the file stays as
// it was, and the program goes on until the user leaves.
TEST_F(AppEndToEnd, ReadOnlyDirectoryKeepsRunning) {
    if (::geteuid() != 0 || !Exists("/usr/bin/setpriv"))
        GTEST_SKIP() << "needs root to drop privileges with setpriv";
    if (!TThrowawayUsers::Reachable(dir_))
        GTEST_SKIP() << "the temporary directory is out of other users' reach";
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    // A line added by hand: the save has something to change (the same
    // bytes would need no write at all).
    const std::string original = FileOf(Sample(), Sub("scratch")) + "; von Hand\r\n";
    { std::ofstream(Sub("ZENTROVA.INI"), std::ios::binary) << original; }
    // The file itself would let anyone write: only the directory refuses.
    ASSERT_EQ(::chmod(Sub("ZENTROVA.INI").c_str(), 0666), 0);
    TTermSession::Options o;
    o.Program = "/usr/bin/setpriv";
    o.Args = {"--reuid=65534", "--regid=65534", "--clear-groups", "--", ZUX_BINARY};
    o.Cwd = dir_;
    session_ = std::make_unique<TTermSession>(o);
    TTermSession& s = *session_;
    ASSERT_TRUE(s.WaitForText("Beenden mit Speichern")) << s.Screen();
    ASSERT_NO_FATAL_FAILURE(
        SaveFailsAndGoesOn(s, Sub("ZENTROVA.INI"), "Das Verzeichnis ist schreibgeschützt."));
    s.Key("Alt+F4");
    ASSERT_TRUE(s.WaitForText("Beenden ohne Änderungen zu")) << s.Screen();
    s.Type("j");
    ASSERT_TRUE(EndsCleanly());
    EXPECT_EQ(ReadBytes(Sub("ZENTROVA.INI")), original);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

// SIGTERM while the new content is being flushed (strace delivers it as the
// first fsync begins): the program dies by the signal, the terminal is given
// back, the old file is as it was and no temporary file is left.
TEST_F(AppEndToEnd, SignalDuringTheSaveLeavesNothingBehind) {
    if (!Exists("/usr/bin/strace"))
        GTEST_SKIP() << "needs strace to deliver the signal inside the save";
    const std::string original = FileOf(Sample(), Sub("scratch")) + "; von Hand\r\n";
    { std::ofstream(Sub("ZENTROVA.INI"), std::ios::binary) << original; }
    TTermSession::Options o;
    o.Program = "/usr/bin/strace";
    o.Args = {"-qq",
              "-o",
              "/dev/null",
              "-e",
              "trace=fsync",
              "-e",
              "inject=fsync:signal=SIGTERM:when=1",
              ZUX_BINARY};
    o.Cwd = dir_;
    session_ = std::make_unique<TTermSession>(o);
    TTermSession& s = *session_;
    ASSERT_TRUE(s.WaitForText("Beenden mit Speichern")) << s.Screen();
    s.Key("Alt+X");
    int status = 0;
    ASSERT_TRUE(s.WaitExit(5000, &status));
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        GTEST_SKIP() << "strace cannot trace here (exit " << WEXITSTATUS(status) << ")";
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_TRUE(s.TerminalRestored());
    EXPECT_EQ(ReadBytes(Sub("ZENTROVA.INI")), original);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"ZENTROVA.INI"});
}

TEST(AppWithoutTerminal, SaysSoOnOneLineAndFails) {
    char errName[] = "/tmp/zux-stderr-XXXXXX";
    int fd = ::mkstemp(errName);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const std::string command =
        std::string("'") + ZUX_BINARY + "' </dev/null >/dev/null 2>'" + errName + "'";
    int status = std::system(command.c_str());
    std::string err = ReadBytes(errName);
    ::unlink(errName);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

}  // namespace
