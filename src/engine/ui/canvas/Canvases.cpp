/*
 * Keeps the list of canvases and the queues of dirty layouts and meshes in one shared state, and
 * works them off each frame. Rebuild runs in the layout phase: it fits the canvases to the screen,
 * then alternates layouts and meshes until the rounds are used up. Painting and hit tests go
 * through WalkAll, which takes the canvases by sorting order with a DrawWalk or a HitWalk. Neither
 * rebuilds first, so they see the state that the last Rebuild left.
 */
#include "engine/ui/canvas/Canvases.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/FlatPainter.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

/// Rebuilding may make more dirty. What is still dirty after this many rounds waits for the next frame.
constexpr int MostRounds = 8;

class DrawWalk final : public CanvasWalk {
public:
    explicit DrawWalk(DrawList& list) : _list(list) {}

private:
    using enum DrawList::Masking;

    void Visit(Graphic& graphic, const Cover& cover) override {
        if (cover.groups.alpha > 0 && graphic.GetRenderer().tint.a > 0) Draw(graphic, cover, Keep, true);
    }

    // Not skipped when transparent, unlike in Visit: what is below still needs the mask to be
    // added, and LeaveMask removes it again.
    void EnterMask(Graphic& graphic, const Mask& mask, const Cover& cover) override {
        Draw(graphic, cover, Add, mask.showGraphic);
    }

    void LeaveMask(Graphic& graphic, const Cover& cover) override { Draw(graphic, cover, Remove, false); }

    void Draw(Graphic& graphic, const Cover& cover, DrawList::Masking masking, bool isVisible) {
        const CanvasRenderer& renderer = graphic.GetRenderer();
        Matrix toScreen = graphic.GetTransform().GetLocalToWorld();
        // Rounds the position to whole pixels: 10.4 becomes 10 and 10.5 becomes 11.
        if (renderer.snapsToPixels) toScreen[3] = glm::floor(toScreen[3] + 0.5f);
        // The mask's own cover does not count the mask itself, so its removal adds one to match
        // its contents: an outermost mask is added at depth 0, its children draw at 1, and it is
        // removed at 1.
        _list.Add(renderer.mesh, toScreen, renderer.tint.WithAlpha(renderer.tint.a * cover.groups.alpha),
                  {renderer.texture.get(), renderer.material.get(), cover.clip, cover.maskDepth + (masking == Remove),
                   masking, isVisible});
    }

    DrawList& _list;
};

class HitWalk final : public CanvasWalk {
public:
    explicit HitWalk(Vector2 point) : _point(point) {}

    std::vector<Ref<Graphic>> candidates;

private:
    void Visit(Graphic& graphic, const Cover& cover) override {
        if (graphic.IsRayCastTarget() && cover.groups.blocksRayCasts && cover.clip.Contains(_point) &&
            graphic.GetUiRect().Contains(_point))
            candidates.push_back(Share(&graphic));
    }

    Vector2 _point;
};

}  // namespace

struct Canvases::State {
    State() {
        FrameLoop::Add(FramePhase::Layout, Rebuild);
        Display::AddPainter(Display::Pass::Interface, [this](RenderTexture& screen) {
            if (!painter) painter.emplace();
            painter->Paint(CollectDraws(), screen);
        });
    }

    /// Those of one sorting order come in the order they were enabled.
    void WalkAll(CanvasWalk& walk) {
        sorted.clear();
        for (Canvas* canvas : canvases) {
            if (!canvas->IsOverrideSorting() && !canvas->IsRoot()) continue;
            // Goes in after those of equal order: orders 5, 0, 0 end as 0, 0, 5 with the two zeros
            // in their old sequence.
            sorted.insert(std::ranges::upper_bound(sorted, canvas->GetSortingOrder(), {}, &Canvas::GetSortingOrder),
                          canvas);
        }
        for (const Canvas* canvas : sorted) walk.Walk(*canvas);
    }

    void RebuildLayouts() {
        // Takes the queue away first, so that what is queued during the loop lands in a new one
        // for the next round.
        for (const Ref<UiRect>& root : std::exchange(dirtyLayouts, {})) {
            if (!Alive(root)) continue;
            ++counts.layouts;
            Guarded([&] { Layout::Rebuild(*root); });
        }
    }

    void RebuildMeshes() {
        for (const Ref<Graphic>& graphic : std::exchange(dirtyGraphics, {}))
            Guarded([&] { counts.meshes += graphic->Rebuild(); });
    }

    std::vector<Canvas*> canvases, sorted;
    std::vector<Ref<UiRect>> dirtyLayouts;
    std::vector<Ref<Graphic>> dirtyGraphics;
    bool isRebuilding = false;
    Counts counts;
    DrawList draws;
    std::optional<FlatPainter> painter;
};

void Canvases::Rebuild() {
    State& state = GetState();
    // A rebuild called from within a rebuild does nothing.
    if (std::exchange(state.isRebuilding, true)) return;
    const ScopeExit leave([&] { state.isRebuilding = false; });

    for (size_t i = 0; i < state.canvases.size(); ++i) state.canvases[i]->FitScreen();
    for (int round = 0; round < MostRounds; ++round) {
        state.RebuildLayouts();
        // Vertices depend on sizes, so meshes wait until no layout is dirty. The last round makes
        // them regardless, or a layout that never settles would hold them back for good.
        if (state.dirtyLayouts.empty() || round == MostRounds - 1) state.RebuildMeshes();
    }
}

Canvases::Counts Canvases::GetRebuildCounts() {
    return GetState().counts;
}

const DrawList& Canvases::CollectDraws() {
    State& state = GetState();
    state.draws.Clear();
    DrawWalk walk(state.draws);
    state.WalkAll(walk);
    return state.draws;
}

std::vector<Ref<Graphic>> Canvases::FindGraphicsAt(Vector2 screenPoint) {
    HitWalk walk(screenPoint);
    GetState().WalkAll(walk);
    std::erase_if(walk.candidates, [&](const Ref<Graphic>& graphic) { return !graphic->IsHitAt(screenPoint); });
    // The walk finds them in drawing order, where later ones cover earlier ones.
    std::ranges::reverse(walk.candidates);
    return std::move(walk.candidates);
}

// Keeps a bare pointer, so a canvas must be removed before it is destroyed.
void Canvases::Add(Canvas& canvas) {
    GetState().canvases.push_back(&canvas);
}

void Canvases::Remove(Canvas& canvas) {
    std::erase(GetState().canvases, &canvas);
}

void Canvases::QueueMesh(Graphic& graphic) {
    GetState().dirtyGraphics.push_back(Share(&graphic));
}

void Canvases::QueueLayout(UiRect& root) {
    auto& dirty = GetState().dirtyLayouts;
    if (std::ranges::find(dirty, &root, &Ref<UiRect>::get) == dirty.end()) dirty.push_back(Share(&root));
}

Canvases::State& Canvases::GetState() {
    return Lasting<State>();
}

}  // namespace Engine
