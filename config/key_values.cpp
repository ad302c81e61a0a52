#include "config/key_values.h"

#include <string_view>

#include "config/ini_format.h"
#include "config/ini_layout.h"
#include "text/cp437.h"

std::vector<std::string> KeyValues(const TSettings& s) {
    const std::string file = FormatIniFile(s);
    std::vector<std::string> values;
    values.reserve(IniKeyLines().size());
    size_t start = 0;
    for (const TIniLine& line : IniLayout()) {
        const size_t end = file.find("\r\n", start);
        const std::string_view text = std::string_view(file).substr(start, end - start);
        start = end + 2;
        switch (line.Kind) {
            case TLineKind::Header:
            case TLineKind::Comment:
            case TLineKind::Empty:
                break;
            default:
                values.push_back(Cp437ToUtf8(text.substr(line.Text.AsWritten.size() + 1)));
                break;
        }
    }
    return values;
}
