// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

// Runs a program on a fresh pseudo terminal and watches it through a terminal
// emulator, so a test sees the screen a user would see: text, colours,
// cursor, and the modes the program switched on or left behind.
//
// Everything waits on the program's output with a deadline; nothing sleeps
// for a fixed time except the pause after a lone Esc, which must outlast the
// program's own Esc timeout to be read as Esc and not as Alt+key.
class TTermSession {
  public:
    struct Options {
        std::string Program;  // path of the binary
        std::vector<std::string> Args;
        std::string Cwd;  // working directory of the child (empty: unchanged)
        // Added or overridden. TERM defaults to xterm-256color, LANG and LC_ALL
        // to C.UTF-8; COLUMNS and LINES are removed so the pty size counts.
        std::vector<std::pair<std::string, std::string>> Env;
        int Cols = 80, Rows = 25;
        // Resize() resizes the emulator with the pty. Runs that throw sizes
        // at the program and do not read the screen keep the emulator at its
        // first size: libvterm 0.1 has been seen to crash on the output of a
        // program that was squeezed to a few cells.
        bool EmulatorFollowsResize = true;
        // Whether the pty starts with Ctrl+C, Ctrl+Z and Ctrl+Backslash
        // raising signals (ISIG), as a shell leaves it. Random input keeps
        // coming after the program has given the terminal back on its way
        // out; without ISIG those bytes cannot stop or kill it then.
        bool KeyboardSignals = true;
        // Starts the program with SIGHUP ignored, as nohup and some session
        // managers do.
        bool IgnoreHangUp = false;
        // The answer to the version query (XTVERSION, CSI > 0 q), which the
        // emulator itself leaves unanswered; sent the moment the query is
        // read, before the emulator's answers to what follows it, as xterm
        // answers. Empty: no answer, as from most terminals.
        std::string VersionAnswer;
    };

    explicit TTermSession(Options options);
    ~TTermSession();
    TTermSession(const TTermSession&) = delete;
    TTermSession& operator=(const TTermSession&) = delete;

    // Input, as the terminal would send it.
    void Send(std::string_view bytes);
    // "Enter" "Esc" "Tab" "Shift+Tab" "Space" "Up" "Down" "Left" "Right"
    // "Home" "End" "Del" "Ins" "Backspace" "PgUp" "PgDn" "F1".."F12"
    // "Alt+<key>" (letter, digit or any of the names above), "Ctrl+<letter>".
    // Cursor keys follow the cursor-key mode the program selected, exactly as
    // an xterm does. An unknown name throws std::invalid_argument.
    void Key(std::string_view name);
    void Type(std::string_view utf8);
    // Left press and release at a 0-based cell, in the mouse protocol the
    // program enabled (nothing is sent when it enabled none, like a real
    // terminal).
    void Click(int x, int y);
    // Press at one cell, move to another with the button held, release there.
    void Drag(int x0, int y0, int x1, int y1);

    // Waiting. Both pump the program's output while they wait.
    bool WaitForText(std::string_view utf8, int timeoutMs = 5000);
    bool WaitUntil(const std::function<bool()>& pred, int timeoutMs = 5000);
    // Waits until the program has written nothing for quietMs. Returns false
    // when it kept writing until timeoutMs.
    bool WaitQuiet(int quietMs, int timeoutMs = 5000);
    // Reads whatever output arrives within timeoutMs; true if any did.
    bool Pump(int timeoutMs = 0);

    // The screen.
    std::string Row(int y) const;  // UTF-8 text of a row, trailing blanks kept
    std::string Screen() const;    // all rows joined with '\n'
    // The first row showing a text, or -1.
    int RowOf(std::string_view utf8) const;
    // The cell column where a text first starts on a row, or -1.
    int ColumnOf(int y, std::string_view utf8) const;
    // The screen with the clock (row 0, the last nine columns) blanked.
    std::string ScreenWithoutClock() const;
    struct Cell {
        char32_t Ch;
        // 0-15 palette index where possible (a colour of the 256 that shows
        // one of the 16 in its VGA shade counts as that one), -1 default.
        int Fg;
        int Bg;
        bool Bold;
    };
    Cell CellAt(int x, int y) const;
    // The cell's colours as a PC text attribute (foreground in bits 0-3,
    // background in bits 4-7, bit 7 a bright background), the form the
    // framework's colour table uses; -1 when a colour is the default or not
    // one of the 16.
    int AttrAt(int x, int y) const;
    // The terminal palette index (ANSI order) of a PC colour 0-15: PC blue
    // is ANSI 4, PC red ANSI 1, PC cyan ANSI 6, PC brown ANSI 3.
    static int AnsiFromPc(int pc) { return (pc & 0x0A) | ((pc & 1) << 2) | ((pc & 4) >> 2); }
    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    struct Cursor {
        int X, Y;
        bool Visible;
    };
    Cursor CursorPos() const;

    // The modes the program left the terminal in (tracked by the emulator).
    bool AltScreen() const { return altScreen_; }
    bool CursorVisible() const { return cursorVisible_; }
    bool MouseReporting() const { return mouseMode_ != 0; }
    // The window title, if the program (or bytes it let through) set one.
    const std::string& Title() const { return title_; }
    // True when the screen, cursor and modes are as a shell expects them:
    // main screen, cursor shown, no mouse reports, normal cursor keys and
    // keypad, default attributes.
    bool TerminalRestored() const;

    // The child.
    bool WaitExit(int timeoutMs, int* exitStatus);  // status as from waitpid
    bool Running();
    pid_t Pid() const { return pid_; }
    void Signal(int sig);
    // Closes the terminal's side of the pty, as a terminal window that is
    // closed does; nothing is read or sent after it.
    void HangUp();

    size_t BytesReceived() const { return raw_.size(); }
    void Resize(int cols, int rows);
    std::string Raw() const { return raw_; }
    // Nanoseconds (steady clock) when the last output byte arrived.
    int64_t LastOutputNs() const { return lastOutputNs_; }

    static int64_t NowNs();

    // libvterm 0.1 moves the cursor one cell too far after REP (CSI n b) that
    // ends in the last column, so the next character wraps early; xterm and
    // tmux do not. The emulator gets REP expanded into the characters it
    // stands for (Raw() keeps the bytes as sent). Public for other readers of
    // a program's byte stream.
    class TRepExpander {
      public:
        std::string Filter(const char* bytes, size_t len);

      private:
        enum class State { Ground, Esc, Csi, String, StringEsc } state_ = State::Ground;
        std::string csi_;
        std::string last_;   // the last graphic character, UTF-8
        std::string glyph_;  // a UTF-8 character being collected
        size_t need_ = 0;
    };

  private:
    void Spawn(const Options& options);
    void Feed(const char* bytes, size_t len);
    void WritePending();
    void FlushTerminalReplies();
    void SendMouse(int x, int y, int button, bool pressed);
    static int OnSetTermProp(int prop, void* value, void* user);

    Options options_;
    pid_t pid_ = -1;
    int master_ = -1;
    bool eof_ = false;
    bool writing_ = false;
    bool exited_ = false;
    int exitStatus_ = 0;
    int cols_, rows_;
    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    std::string raw_;
    std::string toChild_;  // bytes waiting for room in the pty
    std::string replies_;  // what the emulator answers or encodes for the child
    int64_t lastOutputNs_ = 0;
    bool altScreen_ = false;
    bool cursorVisible_ = true;
    int mouseMode_ = 0;
    std::string title_;

    TRepExpander rep_;
};
