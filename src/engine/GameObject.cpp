/*
 * Keeps the tree of objects consistent while it is built, moved, shown, hidden and torn down. Each
 * object is owned by one sibling list, its parent's children or its scene's roots, and caches two
 * inherited states: active in hierarchy and pending destruction. Create copies those states from
 * the parent, while SetActive and SetParent push changes down the subtree. Waking and destroying
 * are handed to the Engine, and structural changes move the generation counters that passes
 * compare.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine
{

GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene), _transform(*this) {}

GameObject::~GameObject()
{
    // Cleared before the members go, so whoever holds the token already sees this object as dead
    // while its children and components are being destroyed.
    _token->alive = false;
    // Children first, then components, so that nothing outlives what it hangs on.
    _children.clear();
    _components.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    Engine* engine = Engine::Current();
    assert(engine != nullptr && "GameObject::Create needs a running Engine");
    if (parent != nullptr)
    {
        auto owned = std::unique_ptr<engine::GameObject>(new GameObject(std::move(name), parent->_scene));
        GameObject* raw = owned.get();
        raw->_parent = parent;
        // Both inherited flags are copied here because they are otherwise refreshed only on a
        // change: a child made under a hidden parent starts with _activeSelf true but
        // _activeInHierarchy false.
        raw->_activeInHierarchy = parent->_activeInHierarchy;
        raw->_destroyPending = parent->_destroyPending; // goes with a parent that is going
        parent->_children.push_back(std::move(owned));
        parent->NotifyTree(TreeChange::Children);
        return raw;
    }
    Scene* scene = engine->_buildTarget ? engine->_buildTarget : engine->_activeScene;
    auto owned = std::unique_ptr<engine::GameObject>(new GameObject(std::move(name), scene));
    GameObject* raw = owned.get();
    scene->_roots.push_back(std::move(owned));
    // A new root has no parent to report, so the generation grows without a call to the observer.
    TreeMoved();
    return raw;
}

void GameObject::Destroy(GameObject* object)
{
    // An object pending with its parent is still queued itself: moved out, it goes anyway.
    if (object == nullptr || object->_destroySelf)
        return;
    if (Engine* e = Engine::Current())
    {
        e->QueueDestroy(object);
        object->NotifyTree(TreeChange::Destroyed);
    }
}

namespace
{
// A component with routines began or stopped being destroyed: the scheduler holds back or
// lets go of its waits before it judges them again.
void NoteRoutineOwner(uint32_t liveRoutines)
{
    if (liveRoutines != 0)
        if (Engine* e = Engine::Current())
            e->Routines().OwnersChanged();
}
} // namespace

// Leaves _destroySelf and each component's _destroyQueued alone; ClearInheritedDestroy relies on
// them to tell an inherited mark from an object's or component's own.
void GameObject::MarkDestroyPending()
{
    _destroyPending = true;
    for (auto& c : _components)
    {
        c->_destroyPending = true;
        NoteRoutineOwner(c->_liveRoutines);
    }
    for (auto& child : _children)
        child->MarkDestroyPending();
}

void GameObject::ClearInheritedDestroy()
{
    // An object destroyed in its own right stays marked, and stopping here keeps its descendants
    // marked too, since they go with it.
    if (_destroySelf)
        return;
    _destroyPending = false;
    for (auto& c : _components)
    {
        // Falls back to the component's own request: one queued by itself stays pending, the
        // others come back.
        c->_destroyPending = c->_destroyQueued;
        NoteRoutineOwner(c->_liveRoutines);
    }
    for (auto& child : _children)
        child->ClearInheritedDestroy();
}

void GameObject::WakeSubtree(Engine& engine)
{
    if (_destroyPending || !_activeInHierarchy)
        return;
    // Index loops that read the size again on each turn, since waking a component may add
    // components or children and reallocate the vectors.
    for (size_t i = 0; i < _components.size(); ++i)
        engine.ActivateComponent(_components[i].get());
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->WakeSubtree(engine);
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->_owner = this;
    if (auto* driver = dynamic_cast<const TransformDriver*>(raw))
        _transform.SetDriver(driver);
    if (_destroyPending)
        raw->_destroyPending = true;
    // Adding can only set bits, so an OR is enough here; taking a component away needs
    // RefreshPassKinds.
    _passKinds = static_cast<uint16_t>(_passKinds | raw->_passKinds);
    if (raw->_passKinds != 0 && !_children.empty())
        ++s_hierarchyGeneration;
    // Stored before it is registered, so a lookup on this object during registration already finds
    // it.
    _components.push_back(std::move(component));
    if (Engine* e = Engine::Current())
        e->RegisterComponent(raw);
    NotifyTree(TreeChange::Components);
}

// Rebuilt from zero because two components may share a bit: with kinds 1 and 3 the union is 3, and
// once the second is removed it must be 1, not 3 with its bits struck out.
void GameObject::RefreshPassKinds()
{
    _passKinds = 0;
    for (const auto& c : _components)
        _passKinds = static_cast<uint16_t>(_passKinds | c->_passKinds);
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    RefreshActiveInHierarchy();
    NotifyTree(TreeChange::Placed);
}

// Stops where the result does not change, because descendants depend on this object only through
// _activeInHierarchy. A child switched off itself stays false when its parent is shown, and its
// subtree is not visited. Objects pending destruction still update the flag but run no hooks.
void GameObject::RefreshActiveInHierarchy()
{
    const bool now = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    if (now == _activeInHierarchy)
        return;
    _activeInHierarchy = now;
    Engine* e = Engine::Current();
    if (e != nullptr && !_destroyPending)
    {
        // Index loop: a hook may add components to this object.
        for (size_t i = 0; i < _components.size(); ++i)
        {
            Component* c = _components[i].get();
            if (now)
                e->ActivateComponent(c);
            else
                e->DeactivateComponent(c);
            if (_activeInHierarchy != now)
                return; // a hook flipped the object back; that call finished the work
        }
    }
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->RefreshActiveInHierarchy();
}

// Chooses by _parent, so it names the list that holds this object only while _parent and the real
// owner agree; a root needs a scene.
std::vector<std::unique_ptr<engine::GameObject>>& GameObject::SiblingList()
{
    return _parent ? _parent->_children : _scene->_roots;
}

size_t GameObject::SiblingCount() const { return const_cast<GameObject*>(this)->SiblingList().size(); }

int GameObject::SiblingIndex() const
{
    const auto& list = const_cast<GameObject*>(this)->SiblingList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index)
{
    auto& list = SiblingList();
    const int from = SiblingIndex();
    if (from < 0 || list.empty())
        return;
    // The index counts in the finished list, as the object is taken out before it is put back. In
    // A B C D, moving B to 9 clamps to 3; erasing leaves A C D, and inserting at 3 gives A C D B.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to)
        return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
    ++s_hierarchyGeneration;
    NotifyTree(TreeChange::Order);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const
{
    for (const GameObject* o = _parent; o != nullptr; o = o->_parent)
        if (o == ancestor)
            return true;
    return false;
}

// Hands ownership to the caller: dropping the result destroys the object. _parent is left as it
// was, so the caller must set it afterwards.
std::unique_ptr<engine::GameObject> GameObject::DetachFromOwner()
{
    auto& list = SiblingList();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == this)
        {
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    return nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene)
{
    _scene = scene;
    for (auto& child : _children)
        child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays)
{
    if (parent == _parent || parent == this)
        return;
    // Hanging an object under its own descendant would close a loop in which the subtree owns
    // itself and no scene reaches it.
    if (parent != nullptr && parent->IsChildOf(this))
    {
        Log::Error("GameObject::SetParent: '" + parent->Name() + "' is a descendant of '" + _name + "'");
        return;
    }
    // Read while the old parent chain still stands; after the move the same local values would
    // give another position.
    const Vector3 world = _transform.Position();
    ++s_hierarchyGeneration;
    if (_parent != nullptr)
        _parent->NotifyTree(TreeChange::Children);
    // Must come before _parent changes, since the list to search is found through it.
    auto owned = DetachFromOwner();
    if (!owned)
        return;
    _parent = parent;
    if (parent != nullptr)
    {
        SetSceneRecursive(parent->_scene);
        parent->_children.push_back(std::move(owned));
    }
    else
    {
        _scene->_roots.push_back(std::move(owned));
    }
    _transform.Invalidate();
    if (worldPositionStays)
        _transform.SetPosition(world);
    // Rescued means that the mark came only from a former ancestor and the new place is not going
    // itself. Kept in a variable because ClearInheritedDestroy resets the flag it is computed
    // from, and the answer is needed again below.
    const bool rescued = _destroyPending && !_destroySelf && (parent == nullptr || !parent->_destroyPending);
    if (parent != nullptr && parent->_destroyPending && !_destroyPending)
        MarkDestroyPending();
    else if (rescued)
        ClearInheritedDestroy();
    // Runs after the destroy marks are settled, since it skips the hooks of pending objects. If
    // the active state did not change it does nothing, so a rescued subtree is woken separately.
    RefreshActiveInHierarchy();
    if (rescued)
        if (Engine* e = Engine::Current())
            WakeSubtree(*e);
    NotifyTree(TreeChange::Placed);
}

// Takes one name per turn: "Panel/Button" looks for Panel among the children, then for Button
// among Panel's. Only the first child of a matching name is followed, so a second Panel is never
// tried. An empty path gives null, and a trailing slash is ignored.
GameObject* GameObject::Find(std::string_view path) const
{
    const GameObject* current = this;
    while (!path.empty() && current != nullptr)
    {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->_children)
            if (child->_name == part)
            {
                next = child.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

// A child's whole subtree is searched before its next sibling, so a match deep under the first
// child wins over a direct second child of that name.
GameObject* GameObject::FindInChildren(std::string_view name) const
{
    for (const auto& child : _children)
    {
        if (child->_name == name)
            return child.get();
        if (GameObject* deeper = child->FindInChildren(name))
            return deeper;
    }
    return nullptr;
}

Scene* GameObject::GetScene() const { return _scene; }

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
    {
        Log::Error("GameObject::SetLayer: layer " + std::to_string(layer) + " of '" + _name + "' is not 0 to 31");
        return;
    }
    _layer = layer;
}

// An invalid layer changes nothing, but is logged once for each object of the subtree.
void GameObject::SetLayerRecursively(int layer)
{
    SetLayer(layer);
    for (auto& child : _children)
        child->SetLayerRecursively(layer);
}

} // namespace engine
