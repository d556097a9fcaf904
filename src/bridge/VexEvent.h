#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// A multicast event whose subscriber list is immutable once published: adding or removing
// builds a new list and swaps it in under a short lock. A raise walks the list it took, so
// handlers that subscribe or unsubscribe (themselves or others) during a raise change only
// later raises, and no handler runs under the lock. (A lock rather than an atomic
// shared_ptr: the standard library's atomic one is a lock too, but one that the thread
// sanitizer cannot see.)
template <class... Args>
class VexEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  constexpr VexEvent() noexcept = default;
  VexEvent(const VexEvent&) = delete;
  VexEvent& operator=(const VexEvent&) = delete;

  // Returns the token that removes this handler; an empty handler is not added (token 0).
  Token Add(Handler handler) {
    if (!handler) return 0;
    const Token token = nextToken_.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard lock(mutex_);
    auto grown = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    grown->push_back(Entry{token, std::move(handler)});
    list_ = std::move(grown);
    return token;
  }

  // False when no handler holds the token (already removed, or never added).
  bool Remove(Token token) {
    std::lock_guard lock(mutex_);
    if (!list_) return false;
    auto shrunk = std::make_shared<List>();
    shrunk->reserve(list_->size());
    for (const Entry& e : *list_)
      if (e.token != token) shrunk->push_back(e);
    if (shrunk->size() == list_->size()) return false;
    if (shrunk->empty()) {
      list_.reset();
    } else {
      list_ = std::move(shrunk);
    }
    return true;
  }

  // Calls every handler in subscription order; nothing happens without subscribers.
  void Raise(Args... args) const {
    const auto snapshot = Snapshot();
    if (!snapshot) return;
    for (const Entry& e : *snapshot) e.handler(args...);
  }

  std::size_t Count() const {
    const auto snapshot = Snapshot();
    return snapshot ? snapshot->size() : 0;
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    list_.reset();
  }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  using List = std::vector<Entry>;

  std::shared_ptr<const List> Snapshot() const {
    std::lock_guard lock(mutex_);
    return list_;
  }

  mutable std::mutex mutex_;
  std::shared_ptr<const List> list_;
  std::atomic<Token> nextToken_{1};
};
