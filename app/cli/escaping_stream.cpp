// SPDX-License-Identifier: MIT
#include "app/cli/escaping_stream.h"

#include "text/shown_input.h"

void TEscapingOutput::Put(std::string_view text) {
    pending_ += text;
    if (text.find('\n') != std::string_view::npos) {
        Pass(false);
    }
}

bool TEscapingOutput::Flush() {
    Pass(true);
    return to_.Flush();
}

void TEscapingOutput::Pass(bool all) {
    size_t done = 0;
    for (;;) {
        const size_t end = pending_.find('\n', done);
        if (end == std::string::npos && !(all && done < pending_.size())) {
            break;
        }
        const size_t stop = end == std::string::npos ? pending_.size() : end;
        to_ << EscapeControls(std::string_view(pending_).substr(done, stop - done));
        if (end != std::string::npos) {
            to_ << '\n';
        }
        done = end == std::string::npos ? pending_.size() : end + 1;
    }
    pending_.erase(0, done);
}
