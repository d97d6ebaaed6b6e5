/*
 * Animates properties by stepping a pool of records, one per tween. The factories fill a Record
 * and pass it to Add, which picks a slot and returns a handle of slot plus generation; the
 * handle's setters reach the record through Get, which rejects a handle whose tween is gone. Step
 * takes live records through delay, Begin, Apply and completion, and Release frees the slot for
 * reuse. A runner must exist before a factory or KillAll is called, since they go through Current.
 */
#include "engine/anim/TweenRunner.h"

#include <cassert>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
TweenRunner* current = nullptr;
// Elapsed times are sums of float frame steps: a tween of 0.5 s at 1/30 s a frame ends on its
// fifteenth step even when the sum lands a hair short.
constexpr float TIME_EPSILON = 1e-5f;

// Brings the turn into (-180, 180], so the result may lie outside 0..360: from 350 to 10, fmod
// gives -340, the turn becomes 20 and the tween runs to 370.
float ShortestTurnFrom(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return from + delta;
}
}  // namespace

TweenRunner::TweenRunner() {
    records.reserve(256);
    freeSlots.reserve(256);
    current = this;
}

TweenRunner::~TweenRunner() {
    if (current == this) current = nullptr;
}

TweenRunner& TweenRunner::Current() {
    assert(current && "Tween: no TweenRunner exists; tweens run only inside a running game");
    return *current;
}

Tween TweenRunner::Add(Record record) {
    std::uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(records.size());
        records.emplace_back();
    }
    // The slot's old record still holds its last generation, so it must be read before the
    // overwrite. The step up makes handles to the previous tween fail in Get.
    const std::uint32_t generation = records[slot].generation + 1;
    record.generation = generation;
    record.alive = true;
    record.createdInStep = stepCount;
    if (record.target) ++record.target->liveTweens;
    records[slot] = std::move(record);
    ++running;
    return Tween(this, slot, generation);
}

TweenRunner::Record* TweenRunner::Get(const Tween& handle) {
    if (handle.slot >= records.size()) return nullptr;
    Record& r = records[handle.slot];
    return r.alive && r.generation == handle.generation ? &r : nullptr;
}

// Takes a slot that is alive: a second release would list it twice and hand it to two tweens. The
// callbacks are cleared to free what they captured, while generation stays for Add to count on
// from.
void TweenRunner::Release(std::uint32_t slot) {
    Record& r = records[slot];
    if (r.target) --r.target->liveTweens;
    r.alive = false;
    r.setter = nullptr;
    r.onComplete = nullptr;
    r.curve.reset();
    freeSlots.push_back(slot);
    --running;
}

// Property::Value keeps the from that its factory set. A rotation's target is rewritten here
// because the short way depends on the angle at the start.
void TweenRunner::Begin(Record& r) {
    r.started = true;
    switch (r.property) {
        case Property::AnchoredPosition:
            r.from = r.rect->anchoredPosition;
            break;
        case Property::Scale:
            r.from = r.rect->localScale;
            break;
        case Property::Rotation:
            r.from.x = r.rect->rotation;
            r.to.x = ShortestTurnFrom(r.from.x, r.to.x);
            break;
        case Property::Alpha:
            r.from.x = r.graphic->color.alphaFraction();
            break;
        case Property::Value:
            break;
    }
}

void TweenRunner::Apply(Record& r, float progress) {
    const Vec2 value = Lerp(r.from, r.to, progress);
    switch (r.property) {
        case Property::AnchoredPosition:
            r.rect->anchoredPosition = value;
            break;
        case Property::Scale:
            r.rect->localScale = value;
            break;
        case Property::Rotation:
            r.rect->rotation = value.x;
            break;
        case Property::Alpha:
            r.graphic->color.SetAlphaFraction(value.x);
            break;
        case Property::Value:
            if (r.setter) r.setter(value.x);
            break;
    }
}

void TweenRunner::Step(float deltaTime) {
    ++stepCount;
    // Slots appended during the loop lie past this count; reused ones below it are caught by
    // createdInStep.
    const std::size_t count = records.size();
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        Record& r = records[slot];
        // Tweens made during this step (by a completion callback) start at the next one.
        if (!r.alive || r.createdInStep == stepCount) continue;
        r.elapsed += deltaTime;
        if (!r.started) {
            // With a 0.5 s delay and 0.2 s steps, the third step reaches 0.6 and the tween begins
            // at 0.1.
            if (r.elapsed + TIME_EPSILON < r.delay) continue;
            r.elapsed -= r.delay;  // the leftover time carries into the tween itself
            Begin(r);
        }
        // A zero duration passes the test at once, so the division is not reached with it.
        const float t = r.elapsed + TIME_EPSILON >= r.duration ? 1.0f : r.elapsed / r.duration;
        // A finished tween gets exactly 1, so it lands on its target even if the curve ends
        // elsewhere.
        const float progress =
            t >= 1.0f ? 1.0f : (r.curve ? r.curve->Evaluate(t) : Evaluate(r.ease, t));
        // Copied before Apply, since afterwards r may refer to moved storage and the slot may hold
        // another tween.
        const std::uint32_t generation = r.generation;
        Apply(r, progress);
        // A setter may have added tweens (growing the list) or killed this one.
        Record& after = records[slot];
        if (!after.alive || after.generation != generation || t < 1.0f) continue;
        // Moved out before Release, which clears it. When the callback runs, the tween is already
        // inactive and its slot is free, so a tween started there may take the same slot.
        std::function<void()> onComplete = std::move(after.onComplete);
        Release(slot);
        if (onComplete) onComplete();
    }
}

// Stops as soon as liveTweens falls to zero, which relies on Add and Release keeping that count
// exact.
void TweenRunner::KillTarget(GameObject& target) {
    for (std::uint32_t slot = 0; slot < records.size() && target.liveTweens > 0; ++slot)
        if (records[slot].alive && records[slot].target == &target) Release(slot);
}

// --- Tween handle and factories ---

namespace {
// The record of a tween that animates a property of a rectangle.
TweenRunner::Record RectRecord(TweenRunner::Property property, RectTransform& rect, Vec2 to,
                               float seconds) {
    TweenRunner::Record r;
    r.property = property;
    r.target = &rect.gameObject();
    r.rect = &rect;
    r.to = to;
    r.duration = seconds;
    return r;
}
}  // namespace

Tween Tween::Move(RectTransform& rect, Vec2 toAnchoredPosition, float seconds) {
    return TweenRunner::Current().Add(
        RectRecord(TweenRunner::Property::AnchoredPosition, rect, toAnchoredPosition, seconds));
}

Tween Tween::Scale(RectTransform& rect, Vec2 toScale, float seconds) {
    return TweenRunner::Current().Add(
        RectRecord(TweenRunner::Property::Scale, rect, toScale, seconds));
}

Tween Tween::Scale(RectTransform& rect, float toUniformScale, float seconds) {
    return Scale(rect, Vec2{toUniformScale, toUniformScale}, seconds);
}

Tween Tween::Rotate(RectTransform& rect, float toDegrees, float seconds) {
    return TweenRunner::Current().Add(
        RectRecord(TweenRunner::Property::Rotation, rect, {toDegrees, 0.0f}, seconds));
}

Tween Tween::Fade(Graphic& graphic, float toAlpha, float seconds) {
    TweenRunner::Record r;
    r.property = TweenRunner::Property::Alpha;
    r.target = &graphic.gameObject();
    r.graphic = &graphic;
    r.to = {toAlpha, 0};
    r.duration = seconds;
    return TweenRunner::Current().Add(std::move(r));
}

// Without an owner, KillTarget cannot reach the tween; it ends by completing or through its
// handle.
Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> setter,
                   GameObject* owner) {
    TweenRunner::Record r;
    r.property = TweenRunner::Property::Value;
    r.target = owner;
    r.setter = std::move(setter);
    r.from = {from, 0};
    r.to = {to, 0};
    r.duration = seconds;
    return TweenRunner::Current().Add(std::move(r));
}

void Tween::KillAll(GameObject& target) {
    TweenRunner::Current().KillTarget(target);
}

// Like the other setters, does nothing on an empty handle or one whose tween has ended, and
// returns the handle for chaining. The ease has no effect once a curve is set.
Tween& Tween::SetEase(Ease ease) {
    if (auto* r = runner ? runner->Get(*this) : nullptr) r->ease = ease;
    return *this;
}

Tween& Tween::SetCurve(AnimationCurve curve) {
    if (auto* r = runner ? runner->Get(*this) : nullptr) r->curve = std::move(curve);
    return *this;
}

// Counts only until the tween begins; Step does not read it afterwards.
Tween& Tween::SetDelay(float seconds) {
    if (auto* r = runner ? runner->Get(*this) : nullptr) r->delay = seconds;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* r = runner ? runner->Get(*this) : nullptr) r->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    if (runner && runner->Get(*this)) runner->Release(slot);
}

bool Tween::IsActive() const {
    return runner && runner->Get(*this) != nullptr;
}

}  // namespace engine
