#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/BigInteger.h"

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
  // A copy or a move takes every value as text; amounts not yet written out are written first.
  PreferenceValues(const PreferenceValues& other) : values_(other.All()) {}
  PreferenceValues(PreferenceValues&& other) noexcept
      : values_((other.SettleAll(), std::move(other.values_))), recent_(std::move(other.recent_)) {}
  PreferenceValues& operator=(const PreferenceValues& other) {
    if (this != &other) {
      pending_.Clear();
      values_ = other.All();
      recent_ = RecentEntries();
    }
    return *this;
  }
  PreferenceValues& operator=(PreferenceValues&& other) noexcept {
    if (this != &other) {
      other.SettleAll();
      pending_.Clear();
      values_ = std::move(other.values_);
      recent_ = std::move(other.recent_);
    }
    return *this;
  }
  ~PreferenceValues() = default;

  bool Has(std::string_view key) const { return recent_.Find(values_, key) != nullptr; }

  template <class T>
  const T* Get(std::string_view key) const {
    Map::value_type* entry = recent_.Find(values_, key);
    if (!entry) return nullptr;
    if constexpr (std::is_same_v<T, std::string>) Settle(*entry);
    return std::get_if<T>(&entry->second);
  }

  // Returns the stored entry's key so callers can remember it without another copy.
  const std::string& Set(std::string_view key, PreferenceValue value) {
    Map::value_type* entry = recent_.Find(values_, key);
    if (!entry) {
      entry = recent_.Remember(key, *values_.emplace(std::string(key), std::move(value)).first);
    } else {
      Forget(*entry);
      entry->second = std::move(value);
    }
    return entry->first;
  }

  // An amount's text, written out only when it is read (Get, Find, All, a copy): holdings
  // hundreds of digits long change several times a second, and are read as text far less often.
  const std::string& SetAmount(std::string_view key, const BigInteger& value) {
    Map::value_type* entry = recent_.Find(values_, key);
    if (!entry) entry = recent_.Remember(key, *values_.emplace(std::string(key), std::string()).first);
    auto* text = std::get_if<std::string>(&entry->second);
    if (!text) text = &entry->second.emplace<std::string>();
    text->clear();
    pending_.Keep(*entry, value);
    return entry->first;
  }

  // As Set for a number, without a value made and moved: countdowns are staged many times a
  // second.
  template <class T>
  const std::string& SetNumber(std::string_view key, T value) {
    Map::value_type* entry = recent_.Find(values_, key);
    if (!entry) return Set(key, value);
    if (T* kept = std::get_if<T>(&entry->second)) {
      *kept = value;
    } else {
      Forget(*entry);
      entry->second = value;
    }
    return entry->first;
  }

  // As Set for a text, reusing the storage of the text it replaces: amounts hundreds of digits
  // long are rewritten several times a second.
  const std::string& SetText(std::string_view key, std::string_view text) {
    Map::value_type* entry = recent_.Find(values_, key);
    if (!entry) {
      entry = recent_.Remember(key, *values_.emplace(std::string(key), std::string(text)).first);
    } else if (auto* old = std::get_if<std::string>(&entry->second)) {
      Forget(*entry);
      old->assign(text);
    } else {
      entry->second = std::string(text);
    }
    return entry->first;
  }

  const PreferenceValue* Find(std::string_view key) const {
    Map::value_type* entry = recent_.Find(values_, key);
    if (entry) Settle(*entry);
    return entry ? &entry->second : nullptr;
  }

  const PreferenceMap& All() const {
    SettleAll();
    return values_;
  }

 private:
  using Map = PreferenceMap;

  // Amounts whose text is not written yet. A pending entry holds an empty text, so a text that
  // is not empty needs no look here. Entries are never erased, so the pointers stay valid.
  class PendingAmounts {
   public:
    static constexpr std::size_t kSlots = 16;  // the holdings of both maps, and room for a few more
    PendingAmounts() = default;
    PendingAmounts(const PendingAmounts&) = delete;
    PendingAmounts& operator=(const PendingAmounts&) = delete;

    void Keep(Map::value_type& entry, const BigInteger& value) {
      std::size_t i = IndexOf(entry);
      if (i == count_) {
        if (count_ == kSlots) Write(0);
        i = count_++;
        slots_[i].entry = &entry;
      }
      slots_[i].value = value;
    }
    // Writes the entry's text if it is pending.
    void Settle(Map::value_type& entry) {
      if (count_ == 0) return;
      const auto* text = std::get_if<std::string>(&entry.second);
      if (!text || !text->empty()) return;
      if (const std::size_t i = IndexOf(entry); i < count_) Write(i);
    }
    void SettleAll() {
      while (count_ > 0) Write(count_ - 1);
    }
    // The entry is about to be overwritten: its amount is no longer wanted.
    void Forget(const Map::value_type& entry) {
      if (count_ == 0) return;
      if (const std::size_t i = IndexOf(entry); i < count_) Remove(i);
    }
    void Clear() { count_ = 0; }

   private:
    struct Slot {
      Map::value_type* entry = nullptr;
      BigInteger value;
    };
    std::size_t IndexOf(const Map::value_type& entry) const {
      std::size_t i = 0;
      while (i < count_ && slots_[i].entry != &entry) ++i;
      return i;
    }
    void Write(std::size_t i) {
      std::string& text = std::get<std::string>(slots_[i].entry->second);
      slots_[i].value.AppendTo(text);
      Remove(i);
    }
    void Remove(std::size_t i) {
      --count_;
      if (i != count_) {
        slots_[i].entry = slots_[count_].entry;
        std::swap(slots_[i].value, slots_[count_].value);  // keeps both storages
      }
    }
    std::array<Slot, kSlots> slots_{};
    std::size_t count_ = 0;
  };

  void Settle(Map::value_type& entry) const { pending_.Settle(entry); }
  void SettleAll() const { pending_.SettleAll(); }
  void Forget(const Map::value_type& entry) { pending_.Forget(entry); }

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
  mutable PendingAmounts pending_;
};

}  // namespace platform
