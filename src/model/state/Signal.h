#pragma once
#include <deque>
#include <functional>
#include <utility>

namespace model {

// What the model tells whoever shows it: subscribers are called in the order they subscribed,
// and undo their subscription with the number Subscribe gave them.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  int Subscribe(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void Unsubscribe(int id) {
    for (Entry& e : handlers_)
      if (e.id == id) e.handler = nullptr;
    if (emitting_ == 0) std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
  }
  // By index and without a copy: a handler may subscribe (called from the next emit on) or
  // unsubscribe (not called again) as it is called, and an emit allocates nothing.
  void Emit(Args... args) {
    const std::size_t n = handlers_.size();
    ++emitting_;
    for (std::size_t i = 0; i < n && i < handlers_.size(); ++i) {
      // A deque keeps its elements in place as it grows.
      if (const Handler& h = handlers_[i].handler) h(args...);
    }
    --emitting_;
  }
  bool empty() const { return handlers_.empty(); }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::deque<Entry> handlers_;
  int lastId_ = 0;
  int emitting_ = 0;
};

}  // namespace model
