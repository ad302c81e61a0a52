// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "tui/filedialog/file_entry.h"

// The entries of a listed directory, packed: the names lie one after
// another in large blocks and each entry costs one 32-bit offset besides its
// name, so a directory of a million files takes a few dozen bytes per entry
// and no allocation of its own per name.
class TFileListing {
  public:
    TFileListing() = default;
    TFileListing(TFileListing&&) noexcept = default;
    TFileListing& operator=(TFileListing&&) noexcept = default;

    // Throws std::bad_alloc when memory runs out (also when the offsets
    // would overflow).
    void Add(std::string_view name, bool isDirectory);
    // Files first, then directories, ".." last; each by name without regard
    // to ASCII case, ties in byte order.
    void Sort();

    size_t size() const { return offsets_.size(); }
    bool empty() const { return offsets_.empty(); }
    std::string_view Name(size_t i) const;
    bool IsDirectory(size_t i) const;
    // The entry as a value of its own (for the one on show, and for tests).
    TFileEntry operator[](size_t i) const { return {std::string(Name(i)), IsDirectory(i)}; }
    TFileEntry back() const { return (*this)[size() - 1]; }

    class const_iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TFileEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TFileEntry;
        const_iterator(const TFileListing* l, size_t i) : l_(l), i_(i) {}
        TFileEntry operator*() const { return (*l_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }

      private:
        const TFileListing* l_;
        size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

  private:
    static constexpr size_t kBlockShift = 16;
    static constexpr size_t kBlockSize = size_t{1} << kBlockShift;
    // Bytes behind a block's end that may be read (never used), so names
    // are compared eight bytes at a time.
    static constexpr size_t kSlack = 8;
    // A record: length byte, kind byte, the name's bytes.
    const unsigned char* Record(uint32_t offset) const {
        return blocks_[offset >> kBlockShift].get() + (offset & (kBlockSize - 1));
    }

    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    size_t used_ = kBlockSize;  // bytes taken in the last block
    std::vector<uint32_t> offsets_;
};
