// SPDX-License-Identifier: MIT
// A save that has to wait for another writer's lock keeps the screen alive:
// the clock goes on and the status line says what the save waits for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "config/in_place_journal.h"
#include "tests/app/app_support.h"
#include "tui/core/keys.h"

namespace {

// Keeps what the status line and the clock said while a save waited.
class TWatchingTerminal : public THeadlessTerminal {
  public:
    void Present(const TScreenBuffer& screen, TPoint cursor, TCursorShape shape) override {
        THeadlessTerminal::Present(screen, cursor, shape);
        const std::string status = RowText(Size().Y - 1);
        if (status.find("wartet auf ") != std::string::npos) {
            WaitLine = status;
            ClocksWhileWaiting.insert(Text(Size().X - 10, 0, 10));
        }
    }
    std::string WaitLine;
    std::set<std::string> ClocksWhileWaiting;
};

TEST(SaveWaitTest, EditorRedrawsWhileItWaitsForTheLock) {
    TTempCwd dir;
    const std::string path = dir.Sub("ZENTROVA.INI");
    WriteIniFixture(path, SampleRecord());
    TWatchingTerminal term;
    std::time_t now = 1700000000;
    TConfigApp app(term, term, [&] { return now++; });
    ASSERT_EQ(app.State().Record.IniPath, path);
    app.State().Record.GraphicsOpts ^= 1;

    // Another writer holds the lock for a moment.
    const int held = ::open(path.c_str(), O_WRONLY);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &whole), 0);
    std::thread release([held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        ::close(held);
    });
    int step = 0;
    term.OnEmpty = [&](THeadlessTerminal& t) {
        if (step == 0)
            t.PushKey(GetCtrlCode(U'S'));
        else if (step == 1)
            t.PushKey(kbAltX);
        ++step;
    };
    app.Run();
    release.join();
    // The path as far as the status line has room for it, its file's name
    // whole.
    EXPECT_NE(term.WaitLine.find("wartet auf /"), std::string::npos) << term.WaitLine;
    EXPECT_NE(term.WaitLine.find(path.substr(path.rfind('/')) + " (ein anderes Programm"),
              std::string::npos)
        << term.WaitLine;
    EXPECT_GE(term.ClocksWhileWaiting.size(), 2u);
    ASSERT_TRUE(app.FinalSave().has_value());
    EXPECT_TRUE(static_cast<bool>(*app.FinalSave()));
    EXPECT_EQ(ReadBack(path).GraphicsOpts, app.State().Record.GraphicsOpts);
}

// A file torn by a save that was killed is mended by the next save, and the
// line on leaving says so.
TEST(SaveWaitTest, MendedFileIsToldOnLeaving) {
    TTempCwd dir;
    const std::string path = dir.Sub("ZENTROVA.INI");
    WriteIniFixture(path, SampleRecord());
    const std::string old = ReadBytes(path);
    std::string shorter = old;
    const size_t no = shorter.find("=Nein\r\n");
    ASSERT_NE(no, std::string::npos);
    shorter.replace(no, 7, "=Ja\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    TFileSystem fs;
    const auto journal =
        BeginInPlaceRewrite(fs, dir.Path() + "/", "ZENTROVA.INI", info, old, shorter);
    ASSERT_TRUE(journal.has_value());
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_EQ(::pwrite(fd, shorter.data(), shorter.size(), 0),
              static_cast<ssize_t>(shorter.size()));
    ::close(fd);

    THeadlessTerminal term;
    TConfigApp app(term, term, [] { return std::time_t{1700000000}; });
    term.OnEmpty = [](THeadlessTerminal& t) { t.PushKey(kbAltX); };
    app.Run();
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(app.ExitLine().rfind("Konfiguration repariert: " + path + ": ", 0), 0u)
        << app.ExitLine();
    EXPECT_NE(app.ExitLine().find(*journal), std::string::npos) << app.ExitLine();
}

}  // namespace
