// SPDX-License-Identifier: MIT
#include "config/ini_line_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "config/settings.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char kCtrlZ = '\x1A';

bool EndsLine(char c) {
    return c == '\r' || c == '\n' || c == kCtrlZ;
}

#if defined(__SSE2__)

// The first CR, LF or Ctrl-Z, sixteen bytes at a time while there is none.
const char* FindLineEnd(const char* p, const char* limit) {
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i ctrlZ = _mm_set1_epi8(kCtrlZ);
    while (limit - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i ends = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)), _mm_cmpeq_epi8(v, ctrlZ));
        if (const int mask = _mm_movemask_epi8(ends); mask != 0)
            return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
    return std::find_if(p, limit, EndsLine);
}

#else

// Whether any byte of w is zero (the classic bit trick).
constexpr bool HasZeroByte(uint64_t w) {
    // Subtracting one sets the top bit of a zero byte; ~w drops bytes whose top bit was already
    // set.
    return ((w - 0x0101010101010101ULL) & ~w & 0x8080808080808080ULL) != 0;
}

// The first CR, LF or Ctrl-Z, eight bytes at a time while there is none.
const char* FindLineEnd(const char* p, const char* limit) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    while (limit - p >= 8) {
        uint64_t w;
        std::memcpy(&w, p, sizeof w);
        if (HasZeroByte(w ^ (kOnes * '\r')) || HasZeroByte(w ^ (kOnes * '\n')) ||
            HasZeroByte(w ^ (kOnes * static_cast<unsigned char>(kCtrlZ)))) {
            break;
        }
        p += 8;
    }
    return std::find_if(p, limit, EndsLine);
}

#endif

}  // namespace

TIniLineReader::TIniLineReader(TByteSource& source)
    : source_(&source), chunk_(new char[kChunkSize]), data_(chunk_.get()) {}

TIniLineReader::TIniLineReader(std::string_view bytes)
    : data_(bytes.data()), end_(bytes.size()), atEnd_(true) {}

bool TIniLineReader::Fill() {
    if (atEnd_) {
        return false;
    }
    const ssize_t n = source_->Read(chunk_.get(), kChunkSize);
    if (n <= 0) {
        atEnd_ = true;
        failed_ = n < 0;
        return false;
    }
    pos_ = 0;
    end_ = static_cast<size_t>(n);
    return true;
}

bool TIniLineReader::Next(std::string_view& line) {
    line = {};
    long_.clear();
    cut_ = false;
    bool any = false;        // a line was started, even an empty one
    bool continued = false;  // it is collected in long_
    for (;;) {
        if (pos_ == end_ && !Fill()) {
            if (continued) {
                line = long_;
            }
            return any;
        }
        if (afterCr_) {
            afterCr_ = false;
            if (data_[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        const char* begin = data_ + pos_;
        const char* stop = FindLineEnd(begin, data_ + end_);
        const size_t length = static_cast<size_t>(stop - begin);
        pos_ += length;
        any = true;
        if (!continued && pos_ < end_) {
            // The whole line lies in the bytes at hand.
            line = std::string_view(begin, std::min(length, kTextMax));
            cut_ = length > kTextMax;
        } else {
            const size_t room = kTextMax - std::min(long_.size(), kTextMax);
            long_.append(begin, std::min(length, room));
            cut_ = cut_ || length > room;
            continued = true;
            if (pos_ == end_) {
                continue;  // the line goes on in the next chunk
            }
            line = long_;
        }
        const char terminator = data_[pos_++];
        if (terminator == kCtrlZ) {
            atEnd_ = true;
            pos_ = end_;
            return true;
        }
        afterCr_ = terminator == '\r';
        return true;
    }
}
