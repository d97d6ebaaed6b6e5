#pragma once
// A list of subscribers called in subscription order. The list is copy-on-write: raising holds
// the list as it was, so a handler may subscribe or unsubscribe (itself included) while the
// event is being raised; the change applies from the next raise. Raising with no subscriber
// does nothing.
//
// Subscribe() keeps the handler for the event's whole life (a button's own listeners, panels
// wired to their own parts). SubscribeOwned() hands back a Subscription that removes the handler
// when it is reset or destroyed, for a subscriber that may die before the event.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using SubscriptionToken = std::uint64_t;

namespace detail {
struct EventSource {
    virtual ~EventSource() = default;
    virtual void Remove(SubscriptionToken token) = 0;
};
}  // namespace detail

// An owned subscription: the handler stays subscribed while this lives. Safe to outlive the event.
class [[nodiscard("a dropped subscription unsubscribes at once")]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventSource> source, SubscriptionToken token)
        : source(std::move(source)), token(token) {}
    Subscription(Subscription && other) noexcept
        : source(std::move(other.source)), token(std::exchange(other.token, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            source = std::move(other.source);
            token = std::exchange(other.token, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() {
        Reset();
    }

    void Reset() {
        if (const std::shared_ptr<detail::EventSource> held = source.lock()) held->Remove(token);
        source.reset();
        token = 0;
    }
    bool active() const {
        return token != 0 && !source.expired();
    }

private:
    std::weak_ptr<detail::EventSource> source;
    SubscriptionToken token = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(Handler handler) { Add(std::move(handler)); }

    Subscription SubscribeOwned(Handler handler) {
        const SubscriptionToken token = Add(std::move(handler));
        return Subscription(state, token);
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> held = state->subscribers;
        if (!held) return;
        for (const auto& entry : *held) entry.second(args...);
    }

    bool HasSubscribers() const { return state->subscribers != nullptr; }
    void Clear() { state->subscribers = nullptr; }

private:
    using List = std::vector<std::pair<SubscriptionToken, Handler>>;

    struct State : detail::EventSource {
        std::shared_ptr<const List> subscribers;
        SubscriptionToken lastToken = 0;

        void Remove(SubscriptionToken token) override {
            if (!subscribers) return;
            auto next = std::make_shared<List>();
            for (const auto& entry : *subscribers)
                if (entry.first != token) next->push_back(entry);
            subscribers = next->empty() ? nullptr : std::move(next);
        }
    };

    SubscriptionToken Add(Handler handler) {
        const std::shared_ptr<const List>& current = state->subscribers;
        auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
        const SubscriptionToken token = ++state->lastToken;
        next->emplace_back(token, std::move(handler));
        state->subscribers = std::move(next);
        return token;
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace engine
