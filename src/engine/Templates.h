#pragma once
// Object templates: named factories that build object trees (screens, popups, units).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class GameObject;

/// The registry of templates by name ("UI/UIShop", "UI/SubUI/UIPopDialog",
/// "Valkyrie_Base"), one per engine. Each subsystem registers its own templates with one
/// explicit call at start-up, once the engine exists. A factory fills the root object it is
/// given with children and components.
class Templates
{
public:
    using Factory = std::function<void(GameObject& root)>;

    static void Register(std::string name, Factory factory);
    static bool Exists(std::string_view name);
    /// Builds the template under `parent` (null: a root of the active scene). The root is
    /// named after the last segment of the template name. The whole tree is built before any
    /// of its components wakes. Null for an unknown name.
    static GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
    static std::vector<std::string> Names();
    /// The name of the template that built `object` as its root; empty when no template did,
    /// or when the object is gone. Checks of what a run showed count templates by it, as the
    /// objects a template builds are often renamed ("Slot_3", "UIShop_12").
    static std::string_view TemplateOf(const GameObject& object);
    static void Clear();
};

} // namespace engine
