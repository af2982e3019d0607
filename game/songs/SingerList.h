#pragma once
// SingerList: the singers of one note, handed out on every hit. A stage has a handful of singers
// per side, so the list lives inline and only a crowd larger than that goes to the heap.

#include <array>
#include <cstddef>
#include <vector>

namespace game {

class Singer;

/// A short list of singers, in order; iterates like a vector.
class SingerList {
public:
    /// Singers held without a heap allocation.
    static constexpr std::size_t INLINE = 8;

    void push_back(Singer* singer) {
        if (size_ < INLINE) {
            inline_[size_++] = singer;
            return;
        }
        if (spill_.empty()) spill_.assign(inline_.begin(), inline_.end());
        spill_.push_back(singer);
        ++size_;
    }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    Singer* front() const { return data()[0]; }
    Singer* operator[](std::size_t i) const { return data()[i]; }
    Singer* const* begin() const { return data(); }
    Singer* const* end() const { return data() + size_; }
    /// The same singers as a vector.
    std::vector<Singer*> ToVector() const { return {begin(), end()}; }

private:
    Singer* const* data() const { return spill_.empty() ? inline_.data() : spill_.data(); }

    std::array<Singer*, INLINE> inline_{};
    std::vector<Singer*> spill_;
    std::size_t size_ = 0;
};

} // namespace game
