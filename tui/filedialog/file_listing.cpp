// SPDX-License-Identifier: MIT
#include "tui/filedialog/file_listing.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace {

enum : unsigned char { kFile = 0, kDirectory = 1, kParent = 2 };

// Up to eight bytes of a name as one big-endian word, ASCII capitals made
// small (eight at a time), missing bytes zero: comparing two such words
// orders like comparing the folded bytes one by one, a shorter name first.
// Reads eight bytes whatever n is: every block has room behind its end.
uint64_t FoldedWord(const unsigned char* p, size_t n) {
    uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::little)
        w = __builtin_bswap64(w);
    w = n == 0 ? 0 : w & (~uint64_t{0} << (8 * (8 - n)));
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHigh = 0x8080808080808080ULL;
    const uint64_t low7 = w & ~kHigh;
    const uint64_t atLeastA = low7 + kOnes * (0x80 - 'A');
    const uint64_t aboveZ = low7 + kOnes * (0x80 - 'Z' - 1);
    const uint64_t capital = atLeastA & ~aboveZ & ~w & kHigh;
    return w | (capital >> 2);
}

}  // namespace

void TFileListing::Add(std::string_view name, bool isDirectory) {
    // Names of entries never exceed 255 bytes; anything longer is cut so a
    // record always fits its length byte.
    const size_t length = std::min<size_t>(name.size(), 255);
    const size_t need = 2 + length;
    if (used_ + need > kBlockSize) {
        if (blocks_.size() >= (size_t{1} << (32 - kBlockShift)))
            throw std::bad_alloc();
        blocks_.push_back(std::make_unique_for_overwrite<unsigned char[]>(kBlockSize + kSlack));
        used_ = 0;
    }
    if (offsets_.size() == offsets_.capacity())
        offsets_.reserve(offsets_.empty() ? 1024 : offsets_.size() * 2);
    const uint32_t offset = static_cast<uint32_t>(((blocks_.size() - 1) << kBlockShift) | used_);
    unsigned char* r = blocks_.back().get() + used_;
    r[0] = static_cast<unsigned char>(length);
    r[1] = !isDirectory ? kFile : (name == ".." ? kParent : kDirectory);
    std::memcpy(r + 2, name.data(), length);
    used_ += need;
    offsets_.push_back(offset);
}

std::string_view TFileListing::Name(size_t i) const {
    const unsigned char* r = Record(offsets_[i]);
    return {reinterpret_cast<const char*>(r + 2), r[0]};
}

bool TFileListing::IsDirectory(size_t i) const {
    return Record(offsets_[i])[1] != kFile;
}

void TFileListing::Sort() {
    std::sort(offsets_.begin(), offsets_.end(), [this](uint32_t a, uint32_t b) {
        const unsigned char* ra = Record(a);
        const unsigned char* rb = Record(b);
        if (ra[1] != rb[1])
            return ra[1] < rb[1];
        const size_t na = ra[0], nb = rb[0];
        for (size_t i = 0; i < na || i < nb; i += 8) {
            const uint64_t wa = FoldedWord(ra + 2 + i, i < na ? std::min<size_t>(8, na - i) : 0);
            const uint64_t wb = FoldedWord(rb + 2 + i, i < nb ? std::min<size_t>(8, nb - i) : 0);
            if (wa != wb)
                return wa < wb;
        }
        return std::memcmp(ra + 2, rb + 2, na) < 0;  // same length here
    });
}
