#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/DrawList.h"

namespace Engine {

class Canvas;
class Graphic;
class UiRect;

/// All the enabled canvases: each frame it rebuilds what is dirty in them and draws them.
class Canvases {
public:
    /// Since the start of the run.
    struct Counts {
        std::int64_t layouts = 0;
        std::int64_t meshes = 0;
    };

    /// Does this frame's rebuilding now, for code that needs sizes or vertices at once.
    static void Rebuild();
    static Counts GetRebuildCounts();

    /// What would be drawn now; valid until the next call.
    static const DrawList& CollectDraws();

    /// The graphics that take a touch at that point, the uppermost first.
    static std::vector<Ref<Graphic>> FindGraphicsAt(Vector2 screenPoint);

    // For canvases, graphics and layout.
    static void Add(Canvas& canvas);
    static void Remove(Canvas& canvas);
    static void QueueMesh(Graphic& graphic);
    static void QueueLayout(UiRect& root);

private:
    struct State;

    static State& GetState();
};

}  // namespace Engine
