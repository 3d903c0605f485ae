#pragma once
#include <algorithm>
#include <vector>

namespace game::EventBusSystem {

// The registrations under one bus interface, in registration order. While a dispatch runs,
// a removal only empties its slot (nullptr) so no walk sees slots move; Cleanup purges them.
template <class TSubscriber> class SubscribersList {
  public:
    bool Executing = false;
    std::vector<TSubscriber*> List;

    bool NeedsCleanUp() const { return m_NeedsCleanUp; }

    // Appends, also when already registered and also during a dispatch.
    void Add(TSubscriber& subscriber) { List.push_back(&subscriber); }

    // Removes the first registration of the subscriber; absent -> nothing.
    void Remove(TSubscriber& subscriber) {
        auto slot = std::find(List.begin(), List.end(), &subscriber);
        if (slot == List.end())
            return;
        if (!Executing) {
            List.erase(slot);
            return;
        }
        m_NeedsCleanUp = true;
        *slot = nullptr;
    }

    void Cleanup() {
        if (!m_NeedsCleanUp)
            return;
        std::erase(List, nullptr);
        m_NeedsCleanUp = false;
    }

  private:
    bool m_NeedsCleanUp = false;
};

} // namespace game::EventBusSystem
