#pragma once
// Engine objects: a named node of a scene tree that carries components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine
{

class Scene;
class Engine;

/// A node of a scene: a name, an active flag, a parent and ordered children, a transform and
/// components. Objects are owned by their parent, or by their scene when they are roots;
/// game code holds them through raw pointers for the current call and through Ref<T> across
/// frames. Destroy() is deferred to the end of the frame.
class GameObject
{
public:
    /// Creates an object under `parent`, or as a root of the scene being built (or the active
    /// scene) when `parent` is null. Requires a running Engine.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    /// Marks the object and its subtree for destruction at the end of the frame; from now on
    /// the frame passes skip it. A descendant moved out from under it before then (SetParent)
    /// is not destroyed, unless it was destroyed itself; an object created under it goes
    /// with it. Null is ignored.
    static void Destroy(GameObject* object);
    void Destroy() { Destroy(this); }

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Activating runs Awake (first time) and OnEnable of the subtree's enabled components;
    /// deactivating runs OnDisable and stops their routines.
    void SetActive(bool active);

    /// True once Destroy() was called on this object or an ancestor.
    bool IsDestroyPending() const { return _destroyPending; }

    GameObject* Parent() const { return _parent; }
    /// Moves this object under `parent` (null: a root of its scene) as the last child.
    /// With `worldPositionStays` the world position is kept, otherwise the local one.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    size_t ChildCount() const { return _children.size(); }
    GameObject* GetChild(size_t index) const
    {
        return index < _children.size() ? _children[index].get() : nullptr;
    }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    bool IsChildOf(const GameObject* ancestor) const;

    /// A descendant by a '/'-separated path of child names ("Panel/Button"), inactive
    /// objects included; null when not found.
    GameObject* Find(std::string_view path) const;
    /// The first descendant (depth first, sibling order) named `name`, inactive included.
    GameObject* FindInChildren(std::string_view name) const;

    engine::Transform& Transform() { return _transform; }
    const engine::Transform& Transform() const { return _transform; }

    /// The render and physics layer (0 to 31): cameras draw, and pointer and ray tests see,
    /// the layers their masks hold. A new object is on layer 0.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// Sets the layer of this object and of every descendant.
    void SetLayerRecursively(int layer);
    Scene* GetScene() const;

    /// Adds a component of type T, constructed with `args`. Awake and OnEnable run at once
    /// when the object is active (or when a BuildScope ends), as a new component would.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->_hasUpdate = Component::HasUpdate<T>();
        raw->_hasLateUpdate = Component::HasLateUpdate<T>();
        raw->_hasPrepareDraw = Component::HasPrepareDraw<T>();
        Attach(std::move(owned));
        return raw;
    }

    /// The first component of type T (or derived from T) on this object; null if none.
    template <typename T>
    T* GetComponent() const
    {
        for (const auto& c : _components)
            if (!c->_destroyPending)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (!c->_destroyPending)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        return out;
    }

    /// The first T on this object or its descendants, depth first; inactive objects only
    /// when `includeInactive`.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !_activeInHierarchy)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (const auto& child : _children)
            if (T* t = child->template GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    /// The first T on this object or its ancestors.
    template <typename T>
    T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o != nullptr; o = o->_parent)
            if (T* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }

    /// Components in the order they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The union of the PassKinds of the components attached (those pending destruction
    /// included until they are removed): a pass skips an object that has none of its kinds.
    uint16_t PassKinds() const { return _passKinds; }
    /// The first component not pending destruction whose PassKinds hold `kind`, as T (the
    /// class that declares that kind); null if none. GetComponent<T> without the casts.
    template <typename T>
    T* FindByKind(uint16_t kind) const
    {
        if ((_passKinds & kind) == 0)
            return nullptr;
        for (const auto& c : _components)
            if ((c->_passKinds & kind) != 0 && !c->_destroyPending)
                return static_cast<T*>(c.get());
        return nullptr;
    }

    std::shared_ptr<const LifeToken> Token() const { return _token; }

    /// Told of every change to an object's place in the tree (created under a parent, moved,
    /// reordered, destroyed), to its active state and to its components (added, enabled,
    /// disabled, destroyed), with the object changed; for a new child, with its parent. One
    /// for the process: the UI toolkit sets it to mark the layouts those changes touch.
    /// What changed: the object was placed in the tree or shown or hidden (`Placed`); its
    /// list of children (`Children`: one made under it or moved out); its place among its
    /// siblings (`Order`); its components (`Components`); it is going (`Destroyed`).
    enum class TreeChange : uint8_t
    {
        Placed,
        Children,
        Order,
        Components,
        Destroyed
    };
    using TreeObserver = void (*)(GameObject& changed, TreeChange change);
    static void SetTreeObserver(TreeObserver observer) { s_treeObserver = observer; }
    /// A number that grows with every such change, and with every root object made or moved
    /// between scenes: a pass that keeps what it found in the tree (the UI's root canvases
    /// and scroll views) looks again only when it moved on.
    static uint64_t TreeGeneration() { return s_treeGeneration; }
    /// A number that grows only when objects change their places relative to each other:
    /// moved to another parent, another sibling index or another scene, a scene loaded or
    /// unloaded, or a component with pass kinds added to or destroyed on an object with
    /// children (what lies above the objects below it changed). Objects made, shown, hidden
    /// or destroyed leave it as it is.
    static uint64_t HierarchyGeneration() { return s_hierarchyGeneration; }

private:
    friend class Engine;
    friend class Scene;
    friend class Component;

    GameObject(std::string name, Scene* scene);

    void Attach(std::unique_ptr<Component> component);
    size_t SiblingCount() const;
    std::vector<std::unique_ptr<engine::GameObject>>& SiblingList();
    std::unique_ptr<engine::GameObject> DetachFromOwner();
    void RefreshActiveInHierarchy();
    void MarkDestroyPending();
    /// Clears the destruction this subtree inherited from a former ancestor.
    void ClearInheritedDestroy();
    /// Wakes and enables what ClearInheritedDestroy brought back.
    void WakeSubtree(Engine& engine);
    void SetSceneRecursive(Scene* scene);
    void RefreshPassKinds();
    void NotifyTree(TreeChange change)
    {
        ++s_treeGeneration;
        if (s_treeObserver != nullptr)
            s_treeObserver(*this, change);
    }
    static void TreeMoved() { ++s_treeGeneration; }
    static void HierarchyMoved()
    {
        ++s_treeGeneration;
        ++s_hierarchyGeneration;
    }

    static inline TreeObserver s_treeObserver = nullptr;
    static inline uint64_t s_treeGeneration = 0;
    static inline uint64_t s_hierarchyGeneration = 0;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !_activeInHierarchy)
            return;
        for (const auto& c : _components)
            if (!c->_destroyPending)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        for (const auto& child : _children)
            child->template CollectInChildren<T>(out, includeInactive);
    }

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
    int _layer = 0;
    uint16_t _passKinds = 0;
    bool _destroySelf = false; // Destroy() was called on this object, not only on an ancestor
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<engine::GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    engine::Transform _transform;
    std::shared_ptr<LifeToken> _token = std::make_shared<LifeToken>();
};

} // namespace engine

/// Forwards to the owning object (declared on Component, defined here where GameObject is
/// complete).
template <typename T>
T* engine::Component::GetComponent() const
{
    return _owner->template GetComponent<T>();
}
