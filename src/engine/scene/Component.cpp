/*
 * Passes a component's requests on to its object and to the scene's routine scheduler. The owner
 * is set only when GameObject attaches the component, so none of these may be called from a
 * constructor.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"

namespace engine {

RectTransform& Component::rectTransform() const {
    return owner->rectTransform();
}

Scene& Component::scene() const {
    return owner->scene();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner->activeInHierarchy()) {
        Log::Warning("A timed sequence cannot start on inactive object ", owner->Path());
        return 0;
    }
    // Passing the component along ties the routine to it, for StopAllRoutines.
    return scene().routines().Start(std::move(routine), *this);
}

void Component::StopRoutine(RoutineId id) {
    scene().routines().Stop(id);
}

void Component::StopAllRoutines() {
    scene().routines().StopAllOf(*this);
}

}  // namespace engine
