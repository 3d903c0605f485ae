#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

// A multicast notification. Handlers run synchronously in subscription order;
// a handler subscribed twice runs twice; Unsubscribe removes that handler's
// latest subscription and does nothing when it is absent. A raise walks the
// handler list as it was when the raise began, so handlers may re-enter.
// A handler's exception stops the raise and goes to the raiser.
template <class... Args> class Event {
  public:
    using Handler = Delegate<void(Args...)>;

    void Subscribe(Handler h) { _handlers.push_back(std::move(h)); }

    void Unsubscribe(const Handler& h) {
        auto it = std::find(_handlers.rbegin(), _handlers.rend(), h);
        if (it != _handlers.rend())
            _handlers.erase(std::next(it).base());
    }

    Event& operator+=(Handler h) {
        Subscribe(std::move(h));
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Unsubscribe(h);
        return *this;
    }

    void Invoke(Args... args) const {
        if (_handlers.empty())
            return;
        const std::vector<Handler> snapshot = _handlers;
        for (const Handler& h : snapshot)
            h(args...);
    }

    void Clear() { _handlers.clear(); }
    std::size_t Count() const { return _handlers.size(); }
    bool Empty() const { return _handlers.empty(); }

  private:
    std::vector<Handler> _handlers;
};

} // namespace engine
