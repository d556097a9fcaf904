#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A multicast event whose subscriber list is immutable once published: adding or removing
// builds a new list and swaps it in by compare-and-swap, retrying when another thread got
// there first. A raise walks the list it loaded, so handlers that subscribe or unsubscribe
// (themselves or others) during a raise change only later raises.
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
    auto current = list_.load();
    std::shared_ptr<const List> next;
    do {
      auto grown = current ? std::make_shared<List>(*current) : std::make_shared<List>();
      grown->push_back(Entry{token, handler});
      next = std::move(grown);
    } while (!list_.compare_exchange_weak(current, next));
    return token;
  }

  // False when no handler holds the token (already removed, or never added).
  bool Remove(Token token) {
    auto current = list_.load();
    while (true) {
      if (!current) return false;
      auto shrunk = std::make_shared<List>();
      shrunk->reserve(current->size());
      for (const Entry& e : *current)
        if (e.token != token) shrunk->push_back(e);
      if (shrunk->size() == current->size()) return false;
      std::shared_ptr<const List> next;
      if (!shrunk->empty()) next = std::move(shrunk);
      if (list_.compare_exchange_weak(current, next)) return true;
    }
  }

  // Calls every handler in subscription order; nothing happens without subscribers.
  void Raise(Args... args) const {
    const auto snapshot = list_.load();
    if (!snapshot) return;
    for (const Entry& e : *snapshot) e.handler(args...);
  }

  std::size_t Count() const {
    const auto snapshot = list_.load();
    return snapshot ? snapshot->size() : 0;
  }

  void Clear() { list_.store(nullptr); }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  using List = std::vector<Entry>;

  std::atomic<std::shared_ptr<const List>> list_;
  std::atomic<Token> nextToken_{1};
};
