#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<int32_t, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// The in-memory map both stores read from.
class PreferenceValues {
 public:
  PreferenceValues() = default;
  explicit PreferenceValues(const PreferenceMap& values) {
    for (const auto& [key, value] : values) Set(key, value);
  }
  bool Has(std::string_view key) const { return recent_.Find(values_, key) != nullptr; }

  template <class T>
  const T* Get(std::string_view key) const {
    Map::value_type* entry = recent_.Find(values_, key);
    return entry ? std::get_if<T>(&entry->second) : nullptr;
  }

  // Returns the stored entry's key so callers can remember it without another copy.
  const std::string& Set(std::string_view key, PreferenceValue value) {
    Map::value_type* entry = recent_.Find(values_, key);
    if (!entry)
      entry = recent_.Remember(key, *values_.emplace(std::string(key), std::move(value)).first);
    else
      entry->second = std::move(value);
    return entry->first;
  }

  // As Set for a number, without a value made and moved: countdowns are staged many times a
  // second.
  template <class T>
  const std::string& SetNumber(std::string_view key, T value) {
    Map::value_type* entry = recent_.Find(values_, key);
    if (!entry) return Set(key, value);
    if (T* kept = std::get_if<T>(&entry->second))
      *kept = value;
    else
      entry->second = value;
    return entry->first;
  }

  // As Set for a text, reusing the storage of the text it replaces: amounts hundreds of digits
  // long are rewritten several times a second.
  const std::string& SetText(std::string_view key, std::string_view text) {
    Map::value_type* entry = recent_.Find(values_, key);
    if (!entry)
      entry = recent_.Remember(key, *values_.emplace(std::string(key), std::string(text)).first);
    else if (auto* old = std::get_if<std::string>(&entry->second))
      old->assign(text);
    else
      entry->second = std::string(text);
    return entry->first;
  }

  const PreferenceValue* Find(std::string_view key) const {
    Map::value_type* entry = recent_.Find(values_, key);
    return entry ? &entry->second : nullptr;
  }

  const PreferenceMap& All() const { return values_; }

 private:
  using Map = PreferenceMap;

  // The entries last read or written, by a hash of their key: the game reads and writes the
  // same few keys again and again, and a map search compares long keys with common prefixes.
  // Entries are never erased, so a remembered entry stays valid; a copied or moved map starts
  // with nothing remembered, as its entries are its own.
  class RecentEntries {
   public:
    RecentEntries() = default;
    RecentEntries(const RecentEntries&) {}
    RecentEntries(RecentEntries&& other) noexcept { other.entries_ = {}; }
    RecentEntries& operator=(const RecentEntries&) {
      entries_ = {};
      return *this;
    }
    RecentEntries& operator=(RecentEntries&& other) noexcept {
      entries_ = {};
      other.entries_ = {};
      return *this;
    }

    Map::value_type* Find(const Map& map, std::string_view key) {
      Map::value_type*& entry = Slot(key);
      if (entry && entry->first == key) return entry;
      const auto it = map.find(key);
      // The map is the owner's own, and mutable through it: the entry is handed out as such.
      return it == map.end() ? nullptr : (entry = const_cast<Map::value_type*>(&*it));
    }
    Map::value_type* Remember(std::string_view key, Map::value_type& entry) { return Slot(key) = &entry; }

   private:
    Map::value_type*& Slot(std::string_view key) {
      // Eight bytes at a time: the keys are tens of bytes long and looked up many times a frame.
      uint64_t h = 0x9e3779b97f4a7c15ull ^ key.size();
      std::size_t i = 0;
      for (; i + 8 <= key.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, key.data() + i, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 29;
      }
      uint64_t tail = 0;
      for (std::size_t j = i; j < key.size(); ++j) tail = tail << 8 | static_cast<unsigned char>(key[j]);
      h = (h ^ tail) * 0xc4ceb9fe1a85ec53ull;
      h ^= h >> 32;
      return entries_[h % entries_.size()];
    }
    std::array<Map::value_type*, 512> entries_{};
  };

  Map values_;
  mutable RecentEntries recent_;
};

}  // namespace platform
