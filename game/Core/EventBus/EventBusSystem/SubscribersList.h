#pragma once
#include <cstddef>
#include <vector>

namespace game::EventBusSystem {

// The registrations under one bus interface, in registration order. Each slot also keeps
// its dispatch target, the subscriber already converted to the interface, so a raise
// never casts. While a dispatch runs, a removal only empties its slot (nullptr in both
// lists) so no walk sees slots move; Cleanup purges them.
template <class TSubscriber> class SubscribersList {
  public:
    bool Executing = false;
    std::vector<TSubscriber*> List;
    // Parallel to List: Targets[i] is what a dispatch hands to the action for List[i].
    std::vector<void*> Targets;

    bool NeedsCleanUp() const { return m_NeedsCleanUp; }

    // Appends, also when already registered and also during a dispatch; the subscriber is
    // its own target.
    void Add(TSubscriber& subscriber) { Add(subscriber, &subscriber); }
    // Appends with the target a dispatch gets for this registration.
    void Add(TSubscriber& subscriber, void* target) {
        List.push_back(&subscriber);
        Targets.push_back(target);
    }

    // Removes the first registration of the subscriber; absent -> nothing.
    void Remove(TSubscriber& subscriber) {
        std::size_t slot = 0;
        while (slot < List.size() && List[slot] != &subscriber)
            ++slot;
        if (slot == List.size())
            return;
        if (!Executing) {
            List.erase(List.begin() + static_cast<std::ptrdiff_t>(slot));
            Targets.erase(Targets.begin() + static_cast<std::ptrdiff_t>(slot));
            return;
        }
        m_NeedsCleanUp = true;
        List[slot] = nullptr;
        Targets[slot] = nullptr;
    }

    void Cleanup() {
        if (!m_NeedsCleanUp)
            return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < List.size(); ++i) {
            if (List[i] == nullptr)
                continue;
            List[kept] = List[i];
            Targets[kept] = Targets[i];
            ++kept;
        }
        List.resize(kept);
        Targets.resize(kept);
        m_NeedsCleanUp = false;
    }

  private:
    bool m_NeedsCleanUp = false;
};

} // namespace game::EventBusSystem
