#pragma once
// A list of subscribers called in subscription order. The list is copy-on-write: raising holds
// the list as it was, so a handler may subscribe or unsubscribe (itself included) while the
// event is being raised; the change applies from the next raise. Raising with no subscriber
// does nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using SubscriptionToken = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] SubscriptionToken Subscribe(Handler handler) {
        auto next = subscribers ? std::make_shared<List>(*subscribers) : std::make_shared<List>();
        const SubscriptionToken token = ++lastToken;
        next->emplace_back(token, std::move(handler));
        subscribers = std::move(next);
        return token;
    }

    void Unsubscribe(SubscriptionToken token) {
        if (!subscribers) return;
        auto next = std::make_shared<List>();
        for (const auto& entry : *subscribers)
            if (entry.first != token) next->push_back(entry);
        subscribers = next->empty() ? nullptr : std::move(next);
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> held = subscribers;
        if (!held) return;
        for (const auto& entry : *held) entry.second(args...);
    }

    bool HasSubscribers() const { return subscribers != nullptr; }
    void Clear() { subscribers = nullptr; }

private:
    using List = std::vector<std::pair<SubscriptionToken, Handler>>;
    std::shared_ptr<const List> subscribers;
    SubscriptionToken lastToken = 0;
};

}  // namespace engine
