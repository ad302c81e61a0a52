// SPDX-License-Identifier: MIT
#include "app/cli/escaping_stream.h"

#include "text/shown_input.h"

TEscapingBuffer::int_type TEscapingBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    pending_ += traits_type::to_char_type(c);
    return c == '\n' && !Pass(false) ? traits_type::eof() : c;
}

std::streamsize TEscapingBuffer::xsputn(const char* s, std::streamsize n) {
    pending_.append(s, static_cast<size_t>(n));
    return Pass(false) ? n : 0;
}

int TEscapingBuffer::sync() {
    return Pass(true) && to_.pubsync() == 0 ? 0 : -1;
}

bool TEscapingBuffer::Pass(bool all) {
    size_t done = 0;
    bool ok = true;
    for (;;) {
        const size_t end = pending_.find('\n', done);
        if (end == std::string::npos && !(all && done < pending_.size())) {
            break;
        }
        const size_t stop = end == std::string::npos ? pending_.size() : end;
        const std::string shown =
            EscapeControls(std::string_view(pending_).substr(done, stop - done)) +
            (end == std::string::npos ? "" : "\n");
        ok = ok && to_.sputn(shown.data(), static_cast<std::streamsize>(shown.size())) ==
                       static_cast<std::streamsize>(shown.size());
        done = end == std::string::npos ? pending_.size() : end + 1;
    }
    pending_.erase(0, done);
    return ok;
}
