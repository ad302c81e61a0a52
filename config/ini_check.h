// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_names.h"

// What the reader makes of a file that differs from what its lines say: a
// value it does not take or changes, a key line it ignores or that is
// missing, a key that stands twice, bytes it stops at. The command line's
// check and the editor's list of changes show these; nothing here opens a
// file or shows a box.

// What kind of finding it is. Scripts match on the code's name (zux check
// --json), so a name, once given, stays; the names are listed with their
// meaning in the manual pages.
enum class TFindingCode : unsigned char {
    EmptyFile,
    NoKeyLines,
    MissingKey,
    DuplicateKey,
    UnknownKey,
    NotAKeyLine,
    BlankBeforeEquals,
    KeyPadding,
    IndentedKey,
    BadYesNo,
    BadScreenMode,
    FileNameCut,
    EmptyAddress,
    BadAddress,
    AddressNotSet,
    BadDumpRange,
    DumpBackwards,
    DumpNotSet,
    DumpCut,
    ControlByte,
    CtrlZ,
    OtherVersion,
    Utf8File,
    HeaderRewritten,
    LineRewritten,
    LineDropped,
    MoreFindings,  // the last: a new code goes after it, with its row in the table of names
};

using TFindingCodeName = TCodeName<TFindingCode>;

// Every code with its name, in the order of the enumeration.
std::span<const TFindingCodeName> FindingCodeNames();
std::string_view FindingCodeName(TFindingCode code);

struct TIniFinding {
    std::optional<unsigned> Line;    // 1-based, as the reader counts lines; none: the whole file
    std::optional<std::string> Key;  // the key as the command line names it (UTF-8), if one applies
    std::string Text;                // German, UTF-8, without the file name or line in front
    TFindingCode Code;
    friend bool operator==(const TIniFinding&, const TIniFinding&) = default;
};

// Every finding for the file's bytes, those with a line in line order. With
// `all`, also every line that the next save does not write as it stands
// (the writer writes its own layout). Empty: the file reads as written.
std::vector<TIniFinding> CheckIniBytes(std::string_view bytes, bool all);
