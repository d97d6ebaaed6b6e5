#pragma once
// Holds and steps every running tween of the game. Owned by the frame loop; the Tween factory
// functions reach the current runner.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/math/Vec2.h"
#include "engine/scene/TweenTargets.h"

namespace engine {

class TweenRunner : public TweenTargets {
public:
    TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner() override;

    static TweenRunner& Current();

    void Step(float deltaTime);
    void KillTarget(GameObject& target) override;
    std::size_t runningCount() const { return running; }

    // What a tween animates, and one running tween: public so the Tween factories can describe
    // a tween before adding it.
    enum class Property : std::uint8_t { AnchoredPosition, Scale, Rotation, Alpha, Value };

    struct Record {
        GameObject* target = nullptr;
        RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        std::function<void(float)> setter;
        std::function<void()> onComplete;
        std::optional<AnimationCurve> curve;
        Vec2 from{};
        Vec2 to{};
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        std::uint64_t createdInStep = 0;
        std::uint32_t generation = 0;
        Property property = Property::Value;
        Ease ease = Ease::OutQuad;
        bool alive = false;
        bool started = false;
    };

    Tween Add(Record record);

private:
    friend class Tween;
    Record* Get(const Tween& handle);
    void Begin(Record& r);
    void Apply(Record& r, float progress);
    void Release(std::uint32_t slot);

    std::vector<Record> records;
    std::vector<std::uint32_t> freeSlots;
    std::uint64_t stepCount = 0;
    std::size_t running = 0;
};

}  // namespace engine
