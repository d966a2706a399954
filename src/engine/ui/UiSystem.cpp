#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RenderBackend.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/WorldRendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui
{

namespace
{
bool Live(const GameObject& o) { return o.ActiveSelf() && !o.IsDestroyPending(); }

bool Counts(const Component& c) { return c.Enabled() && !c.IsDestroyPending(); }

// The first live component of one kind on `o`, by its pass-kind bit (no casts).
template <typename T>
T* FirstOf(const GameObject& o, uint16_t part)
{
    return o.FindByKind<T>(part);
}

// Pass 1 over a subtree that needs it: fitters, then the group that places the children,
// from the top down. The marks of what it visits are cleared as it goes, so that what the
// pass itself changes (a group placing its children, a fitter resizing) is looked at again
// in the next pass, which finds it settled.
void LayoutSizes(GameObject& o)
{
    if (!Live(o))
        return;
    if ((o.PassKinds() & (RectPart | FitterPart | LayoutGroupPart)) != 0)
    {
        ContentSizeFitter* fitter = nullptr;
        LayoutGroup* group = nullptr;
        for (const auto& c : o.Components())
        {
            const uint16_t kinds = c->PassKinds();
            if ((kinds & (RectPart | FitterPart | LayoutGroupPart)) == 0 || c->IsDestroyPending())
                continue;
            Component* comp = c.get();
            if ((kinds & RectPart) != 0)
                static_cast<RectTransform*>(comp)->ClearLayoutDirty();
            else if (!c->Enabled())
                continue;
            else if ((kinds & FitterPart) != 0)
                fitter = static_cast<ContentSizeFitter*>(comp);
            else if ((kinds & LayoutGroupPart) != 0)
                group = static_cast<LayoutGroup*>(comp);
        }
        if (fitter)
            fitter->Apply();
        if (group)
            group->SetLayout();
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        LayoutSizes(*o.GetChild(i));
}

// Pass 1 where it is needed: down the marked paths to the marked subtrees.
void LayoutMarked(GameObject& o)
{
    if (!Live(o))
        return;
    if (auto* rt = FirstOf<RectTransform>(o, RectPart))
    {
        if (rt->LayoutDirty())
        {
            LayoutSizes(o);
            return;
        }
        if (!rt->DescendantLayoutDirty())
            return;
        rt->ClearDescendantLayoutDirty();
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        LayoutMarked(*o.GetChild(i));
}

// Pass 2: the scroll views, which need the settled content sizes, in tree order.
void CollectScrollRects(GameObject& o, std::vector<ScrollRect*>& out)
{
    if (!Live(o))
        return;
    if ((o.PassKinds() & ScrollPart) != 0)
        for (const auto& c : o.Components())
            if ((c->PassKinds() & ScrollPart) != 0 && Counts(*c))
                out.push_back(static_cast<ScrollRect*>(c.get()));
    for (size_t i = 0; i < o.ChildCount(); ++i)
        CollectScrollRects(*o.GetChild(i), out);
}

// Pass 3: screen placements, from the top down, where the placement marks lead: a marked
// rectangle and everything below it (`force`), and the paths down to marked ones; the rest
// keeps the placement it has. A text measures its lines at the pixel size it is drawn at, so
// a new scale makes its preferred size one for the next pass.
void CachePlacements(GameObject& o, const Placement& parent, bool force)
{
    if (!Live(o))
        return;
    Placement here = parent;
    if (auto* rt = FirstOf<RectTransform>(o, RectPart))
    {
        if (force || rt->PlacementDirty())
        {
            here = rt->PlaceIn(parent);
            if ((o.PassKinds() & TextPart) != 0 && here.scale != rt->CachedPlacement().scale)
                rt->SetLayoutDirty();
            rt->CachePlacement(here);
            rt->ClearPlacementDirty();
            force = true;
        }
        else if (!rt->DescendantPlacementDirty())
            return;
        else
        {
            // Cleared before the children, so that a mark they set again stays for the next pass.
            here = rt->CachedPlacement();
            rt->ClearDescendantPlacementDirty();
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        CachePlacements(*o.GetChild(i), here, force);
}

struct NodeParts
{
    RectTransform* rect = nullptr;
    Mask* mask = nullptr;
    bool graphics = false;
};

// The parts of an object the canvas pass needs, and the canvas groups' effect on `alpha`
// and `blocks`, in one walk over its components. The graphics are visited again, in
// component order, by ForEachGraphic.
NodeParts Parts(const GameObject& o, float& alpha, bool& blocks)
{
    NodeParts p;
    constexpr uint16_t wanted = GraphicPart | RectPart | MaskPart | CanvasGroupPart;
    if ((o.PassKinds() & wanted) == 0)
        return p;
    for (const auto& c : o.Components())
    {
        const uint16_t kinds = c->PassKinds();
        if ((kinds & wanted) == 0 || !Counts(*c))
            continue;
        Component* comp = c.get();
        if ((kinds & GraphicPart) != 0)
            p.graphics = true;
        else if ((kinds & RectPart) != 0)
            p.rect = static_cast<RectTransform*>(comp);
        else if ((kinds & MaskPart) != 0)
            p.mask = static_cast<Mask*>(comp);
        else if ((kinds & CanvasGroupPart) != 0)
        {
            auto* grp = static_cast<CanvasGroup*>(comp);
            alpha = grp->IgnoreParentGroups() ? grp->Alpha() : alpha * grp->Alpha();
            blocks = grp->IgnoreParentGroups() ? grp->BlocksRaycasts() : blocks && grp->BlocksRaycasts();
        }
    }
    return p;
}

// The enabled graphics of `o` in component order; `fn` returns false to stop.
template <typename Fn>
void ForEachGraphic(const GameObject& o, Fn&& fn)
{
    const auto& components = o.Components();
    for (size_t i = 0; i < components.size(); ++i)
    {
        Component* c = components[i].get();
        if ((c->PassKinds() & GraphicPart) != 0 && Counts(*c))
            fn(static_cast<Graphic*>(c));
    }
}

void DrawNode(GameObject& o, RenderBackend& backend, float alpha, const Rect* clip)
{
    if (!Live(o))
        return;
    bool blocks = true;
    const NodeParts p = Parts(o, alpha, blocks);
    // A fully transparent group hides everything below it.
    if (alpha <= 0.0f)
        return;
    if (p.rect && p.graphics && !(p.mask && !p.mask->ShowMaskGraphic()))
        ForEachGraphic(o, [&](Graphic* g) {
            // One graphic that throws must not take the rest of the screen with it.
            try
            {
                g->Draw(backend, p.rect->CachedPlacement(), alpha);
            }
            catch (...)
            {
                Engine::LogException(std::current_exception(), "UI draw");
            }
        });
    Rect inner;
    const Rect* childClip = clip;
    if (p.mask && p.rect)
    {
        inner = p.rect->CachedScreenRect();
        if (clip)
            inner = Intersect(inner, *clip);
        backend.PushClip(inner);
        childClip = &inner;
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        DrawNode(*o.GetChild(i), backend, alpha, childClip);
    if (p.mask && p.rect)
        backend.PopClip();
}

void RaycastNode(GameObject& o, Vector2 point, bool blocks, bool inside, GameObject*& hit)
{
    if (!Live(o))
        return;
    float alpha = 1.0f;
    const NodeParts p = Parts(o, alpha, blocks);
    if (!p.rect)
    {
        for (size_t i = 0; i < o.ChildCount(); ++i)
            RaycastNode(*o.GetChild(i), point, blocks, inside, hit);
        return;
    }
    const Rect r = p.rect->CachedScreenRect();
    if (blocks && inside && p.graphics)
        ForEachGraphic(o, [&](Graphic* g) {
            if (g->RaycastTarget() && g->HitTest(point, r))
                hit = &o;
        });
    if (p.mask && !r.Contains(point))
        inside = false;
    // Nothing below a mask the point is outside of can be hit: skip the subtree.
    if (!inside && p.mask)
        return;
    for (size_t i = 0; i < o.ChildCount(); ++i)
        RaycastNode(*o.GetChild(i), point, blocks, inside, hit);
}

// The placement a root canvas's tree starts from, for the canvas object's own RectTransform.
Placement RootPlacement(const Canvas& canvas)
{
    return RectTransform::Of(canvas.GameObject()).PlaceAtRoot();
}

// For each camera that draws a root canvas, the plane of the last such canvas in drawing
// order (`canvases`), with that canvas: the camera's world nearer than the plane is drawn
// once, over it, so it is over every canvas the camera draws.
struct CameraPlane
{
    WorldRendering::Plane plane;
    const Canvas* last = nullptr;
};

std::vector<CameraPlane> CameraPlanes(const std::vector<Canvas*>& canvases)
{
    std::vector<CameraPlane> out;
    for (const Canvas* canvas : canvases)
    {
        const Camera* camera = canvas->WorldCamera();
        if (camera == nullptr)
            continue;
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const CameraPlane& p) { return p.plane.camera == camera; });
        if (it == out.end())
            it = out.insert(out.end(), CameraPlane{});
        *it = {{camera, canvas->PlaneDistance()}, canvas};
    }
    return out;
}

bool HasCanvas(const GameObject& o) { return FirstOf<Canvas>(o, CanvasPart) != nullptr; }

// The canvases and scroll views that count (enabled on an active object), followed as they
// are enabled and disabled (Engine::SetActivationObserver), and what the pass needs of them:
// the root canvases in scene order and each one's scroll views in tree order. Those are
// worked out again from the members alone, without a walk of the trees, when a member comes
// or goes, when objects change their places relative to each other (the hierarchy
// generation) and when a member is being destroyed; between such changes a frame costs
// nothing here. The first use in an engine finds the members by one walk.
struct Registry
{
    bool tracking = false;
    bool stale = true;
    uint64_t hierarchy = 0;
    std::vector<Component*> canvasMembers;
    std::vector<Component*> scrollMembers;
    std::vector<Canvas*> canvases;                // scene order
    std::vector<std::vector<ScrollRect*>> scrolls; // by canvas
};

void ObserveActivation(Engine& e, Component& c, bool enabled)
{
    Registry* r = e.FindLocal<Registry>();
    if (r == nullptr || !r->tracking)
        return;
    std::vector<Component*>& members = (c.PassKinds() & CanvasPart) != 0 ? r->canvasMembers : r->scrollMembers;
    if (enabled)
    {
        if (std::find(members.begin(), members.end(), &c) == members.end())
            members.push_back(&c);
    }
    else
        std::erase(members, &c);
    r->stale = true;
}

void CollectMembers(GameObject& o, Registry& r)
{
    if (!o.ActiveInHierarchy())
        return;
    if ((o.PassKinds() & (CanvasPart | ScrollPart)) != 0)
        for (const auto& c : o.Components())
            if ((c->PassKinds() & (CanvasPart | ScrollPart)) != 0 && c->IsActiveAndEnabled())
                ((c->PassKinds() & CanvasPart) != 0 ? r.canvasMembers : r.scrollMembers).push_back(c.get());
    for (size_t i = 0; i < o.ChildCount(); ++i)
        CollectMembers(*o.GetChild(i), r);
}

// Where an object stands in the loaded trees: its scene's place among the loaded scenes, then
// its sibling index at each level from its root down. Ordering by it is tree order.
std::vector<int> TreePlace(const GameObject& o, const std::vector<Scene*>& scenes)
{
    std::vector<int> place;
    for (const GameObject* at = &o; at != nullptr; at = at->Parent())
        place.push_back(at->SiblingIndex());
    const auto scene = std::find(scenes.begin(), scenes.end(), o.GetScene());
    place.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

// Whether the canvas pass reaches `o` from its root: nothing above it is being destroyed,
// holds a rectangle or an enabled canvas (below those everything belongs to their tree).
bool ReachedAsRoot(const GameObject& o)
{
    for (const GameObject* up = o.Parent(); up != nullptr; up = up->Parent())
    {
        if (up->IsDestroyPending() || FirstOf<RectTransform>(*up, RectPart) != nullptr)
            return false;
        if (auto* c = FirstOf<Canvas>(*up, CanvasPart); c && c->Enabled())
            return false;
    }
    return true;
}

template <typename T>
void SortByTreePlace(std::vector<T*>& items, const std::vector<Scene*>& scenes)
{
    std::vector<std::pair<std::vector<int>, T*>> keyed;
    keyed.reserve(items.size());
    for (T* item : items)
        keyed.push_back({TreePlace(item->GameObject(), scenes), item});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = keyed[i].second;
}

void Rebuild(Engine& e, Registry& r)
{
    const std::vector<Scene*> scenes = e.LoadedScenes();
    r.canvases.clear();
    for (Component* member : r.canvasMembers)
    {
        GameObject& o = member->GameObject();
        if (o.IsDestroyPending() || !ReachedAsRoot(o))
            continue;
        // The first canvas of an object stands for it, as the walk of the trees finds it.
        auto* first = FirstOf<Canvas>(o, CanvasPart);
        if (first == nullptr || !first->Enabled() ||
            std::find(r.canvases.begin(), r.canvases.end(), first) != r.canvases.end())
            continue;
        if (std::find(scenes.begin(), scenes.end(), o.GetScene()) == scenes.end())
            continue;
        r.canvases.push_back(first);
    }
    SortByTreePlace(r.canvases, scenes);
    std::vector<ScrollRect*> scrollViews;
    for (Component* member : r.scrollMembers)
        if (!member->IsDestroyPending())
            scrollViews.push_back(static_cast<ScrollRect*>(member));
    SortByTreePlace(scrollViews, scenes);
    r.scrolls.assign(r.canvases.size(), {});
    for (ScrollRect* scroll : scrollViews)
    {
        // Its root canvas: the one object on its way up that holds a root canvas, with
        // nothing being destroyed between.
        for (const GameObject* up = &scroll->GameObject(); up != nullptr && !up->IsDestroyPending();
             up = up->Parent())
        {
            const auto it = std::find_if(r.canvases.begin(), r.canvases.end(),
                                         [up](const Canvas* c) { return &c->GameObject() == up; });
            if (it != r.canvases.end())
            {
                r.scrolls[static_cast<size_t>(it - r.canvases.begin())].push_back(scroll);
                break;
            }
        }
    }
    r.hierarchy = GameObject::HierarchyGeneration();
    r.stale = false;
}

// Whether what the registry worked out still holds.
bool Current(const Registry& r)
{
    if (r.stale || r.hierarchy != GameObject::HierarchyGeneration())
        return false;
    for (const Canvas* c : r.canvases)
        if (c->GameObject().IsDestroyPending())
            return false;
    for (const auto& list : r.scrolls)
        for (const ScrollRect* s : list)
            if (s->IsDestroyPending())
                return false;
    return true;
}

Registry& CurrentRegistry(Engine& e)
{
    Registry& r = e.Local<Registry>();
    if (!r.tracking)
    {
        r.tracking = true;
        e.SetActivationObserver(CanvasPart | ScrollPart, ObserveActivation);
        for (Scene* s : e.LoadedScenes())
            for (GameObject* root : s->Roots())
                CollectMembers(*root, r);
    }
    if (!Current(r))
        Rebuild(e, r);
    return r;
}

// The registry's canvases in drawing order, each with its scroll views.
struct SortedCanvas
{
    Canvas* canvas;
    const std::vector<ScrollRect*>* scrolls;
};

std::vector<SortedCanvas> SortedCanvases(Engine& e)
{
    const Registry& r = CurrentRegistry(e);
    std::vector<SortedCanvas> out;
    out.reserve(r.canvases.size());
    for (size_t i = 0; i < r.canvases.size(); ++i)
        out.push_back({r.canvases[i], &r.scrolls[i]});
    // Sort orders may change without a tree change: sorted on each use.
    std::stable_sort(out.begin(), out.end(), [](const SortedCanvas& a, const SortedCanvas& b) {
        return a.canvas->SortingOrder() < b.canvas->SortingOrder();
    });
    return out;
}
} // namespace

Vector2 UiSystem::ScreenSize()
{
    if (Engine* e = Engine::Current())
        return e->Renderer().ScreenSize();
    return {1280.0f, 720.0f};
}

std::vector<Canvas*> UiSystem::RootCanvases()
{
    std::vector<Canvas*> out;
    Engine* e = Engine::Current();
    if (e == nullptr)
        return out;
    for (const SortedCanvas& c : SortedCanvases(*e))
        out.push_back(c.canvas);
    return out;
}

void UiSystem::UpdateLayout()
{
    Engine* e = Engine::Current();
    if (e == nullptr)
        return;
    // Read between frames, the placements include what only a drawn frame would have moved.
    e->PrepareDraw();
    const std::vector<SortedCanvas> canvases = SortedCanvases(*e);
    const Registry& registry = e->Local<Registry>();
    for (const SortedCanvas& entry : canvases)
    {
        Canvas* canvas = entry.canvas;
        GameObject& root = canvas->GameObject();
        RectTransform& rt = RectTransform::Of(root);
        const Placement p = RootPlacement(*canvas);
        // A new screen size or scale factor: everything on the canvas is laid out again.
        if (p.size != rt.CachedPlacement().size || p.scale != rt.CachedPlacement().scale)
            rt.SetLayoutDirty();
        LayoutMarked(root);
        // The layout pass above runs game code (fitters, groups) that may change the tree:
        // a list looked up again then, as the walk it replaces would have found it.
        std::vector<ScrollRect*> changed;
        const std::vector<ScrollRect*>* scrollRects = entry.scrolls;
        if (!Current(registry))
        {
            CollectScrollRects(root, changed);
            scrollRects = &changed;
        }
        for (ScrollRect* s : *scrollRects)
            if (s->IsActiveAndEnabled())
                s->UpdateLayoutState();
        const bool force = rt.PlacementDirty() || p != rt.CachedPlacement();
        if (!force && !rt.DescendantPlacementDirty())
            continue;
        rt.CachePlacement(p);
        rt.ClearPlacementDirty();
        for (size_t i = 0; i < root.ChildCount(); ++i)
            CachePlacements(*root.GetChild(i), p, force);
    }
}

namespace
{
// The canvases in drawing order, each followed by what its camera sees before the plane when
// it is that camera's last canvas.
void DrawCanvasList(RenderBackend& backend, const std::vector<Canvas*>& canvases,
                    const std::vector<CameraPlane>& planes)
{
    for (Canvas* canvas : canvases)
    {
        DrawNode(canvas->GameObject(), backend, CanvasGroup::EffectiveAlpha(canvas->GameObject()), nullptr);
        for (const CameraPlane& p : planes)
            if (p.last == canvas)
                WorldRendering::DrawBeforePlane(backend, p.plane);
    }
}
} // namespace

void UiSystem::DrawCanvases(RenderBackend& backend)
{
    const std::vector<Canvas*> canvases = RootCanvases();
    DrawCanvasList(backend, canvases, CameraPlanes(canvases));
}

GameObject* UiSystem::Raycast(Vector2 screenPosition)
{
    const auto canvases = RootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    {
        GameObject* hit = nullptr;
        GameObject& root = (*it)->GameObject();
        RaycastNode(root, screenPosition, CanvasGroup::EffectiveBlocksRaycasts(root), true, hit);
        if (hit)
            return hit;
    }
    return nullptr;
}

namespace
{
// The frame whose layout the raycasts use: the pass runs before the first pointer event of
// a frame, not again for each one (they all see the screen as the frame began).
struct InputLayout
{
    int64_t frame = -1;
};
} // namespace

void UiSystem::Install(Engine& engine)
{
    engine.InputData().raycaster = [](Vector2 position) -> GameObject* {
        InputLayout& layout = Engine::CurrentLocal<InputLayout>();
        if (layout.frame != Time::FrameCount())
        {
            layout.frame = Time::FrameCount();
            UpdateLayout();
        }
        return Raycast(position);
    };
    engine.SetRenderPass([](RenderBackend& backend) {
        Engine* e = Engine::Current();
        if (e == nullptr)
            return;
        // Nothing sees this frame: only the layout, which game code reads between frames.
        if (!backend.DrawsFrames())
        {
            UpdateLayout();
            return;
        }
        // The world first, as the engine's own pass would draw it; canvases go over it, and
        // what a canvas's camera sees nearer than the canvas's plane goes over the canvas.
        // The canvases and their cameras' planes are found once for the frame.
        const std::vector<Canvas*> canvases = RootCanvases();
        const std::vector<CameraPlane> cameraPlanes = CameraPlanes(canvases);
        std::vector<WorldRendering::Plane> planes;
        for (const CameraPlane& p : cameraPlanes)
            planes.push_back(p.plane);
        WorldRendering::Draw(backend, planes);
        for (Scene* s : e->LoadedScenes())
            for (GameObject* root : s->Roots())
                if (!HasCanvas(*root) && RectTransform::Find(*root) == nullptr)
                    Engine::RenderTree(*root, backend);
        UpdateLayout();
        DrawCanvasList(backend, canvases, cameraPlanes);
    });
}

void InstallUi(Engine& engine) { UiSystem::Install(engine); }

} // namespace engine::ui
