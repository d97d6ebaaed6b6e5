#pragma once
// The layout step of the frame: after the tweens have moved things and before anything is drawn,
// every active layout group (a grid) places its children in its rectangle as it stands now; the
// walk goes down only where a layout group lies below. Drawing then only reads
// the scene, and a headless run lays out exactly like a windowed one.

namespace engine {

class Scene;

void ApplyLayouts(Scene& scene);

}  // namespace engine
