#pragma once
namespace engine {
class Scene;
}

// The in-flight display over the shaft: the live score.
void AddHud(engine::Scene& scene);
