#pragma once
// The back-key stack of a screen: the back key runs the action on top without removing it; each
// action pops its own entry when it closes what it opened. One per screen, on a screen object;
// a second one destroys its own object. Dies with its screen.
//
// Something the platform draws over the whole game (an ad card, a share sheet) takes the back key
// before this stack sees it, through Input::SetBackKeyClaim: those cards belong to the engine and
// close themselves, so the game's stack is left as it was.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"

namespace ui {

class Hierarchy : public engine::Component, public engine::SceneSingleton<Hierarchy> {
public:
    using Action = std::function<void()>;
    using EntryId = std::uint64_t;

    // Puts the action on top; the id names this entry for Remove.
    EntryId Push(Action action);
    // Removes the entry on top, whatever it is.
    void Pop();
    // Removes this entry wherever it stands; false when it is gone already.
    bool Remove(EntryId entry);
    void Clear();

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Entry {
        EntryId id;
        Action action;
    };
    std::vector<Entry> entries;  // the newest last
    EntryId lastId = 0;
};

}  // namespace ui
