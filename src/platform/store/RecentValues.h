#pragma once
#include <array>
#include <cstddef>

namespace platform {

// The values made for the last N keys asked, for work the hot path would otherwise repeat
// (the same gains, frame sums and powers come back again and again). A key not among them
// takes the place of the oldest; Forget empties them all, for when what the values were
// made from changed.
template <class Key, class Value, std::size_t N>
class RecentValues {
 public:
  // The value kept for key, made by make(key, value) when it is not kept; value reuses the
  // storage of the one it replaces.
  template <class Make>
  const Value& Get(const Key& key, Make&& make) {
    for (const Entry& e : entries_)
      if (e.known && e.key == key) return e.value;
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % N;
    e.key = key;
    make(e.key, e.value);
    e.known = true;
    return e.value;
  }
  void Forget() {
    for (Entry& e : entries_) e.known = false;
  }

 private:
  struct Entry {
    Key key{};
    Value value{};
    bool known = false;
  };
  std::array<Entry, N> entries_{};
  std::size_t next_ = 0;
};

}  // namespace platform
