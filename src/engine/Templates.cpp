#include "engine/Templates.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine
{

namespace
{
// A root a template built: the template's name (a key of the registry) while the object
// lives. An address reused by a later object reads as that object's own entry or, expired, as
// none.
struct BuiltRoot
{
    std::weak_ptr<const LifeToken> life;

    bool Gone() const
    {
        const auto token = life.lock();
        return token == nullptr || !token->alive;
    }
    const std::string* name = nullptr;
};

struct TemplateRegistry
{
    std::map<std::string, Templates::Factory, std::less<>> byName;
    std::unordered_map<const GameObject*, BuiltRoot> built;
    size_t prunedAt = 0; // the size after the last sweep of expired entries
};

TemplateRegistry& TemplateState() { return Engine::CurrentLocal<TemplateRegistry>(); }

std::map<std::string, Templates::Factory, std::less<>>& Registry() { return TemplateState().byName; }

void RememberRoot(TemplateRegistry& state, const GameObject& root, const std::string& name)
{
    // Destroyed roots are swept once the table has doubled since the last sweep, so it holds
    // about as many entries as live roots.
    if (state.built.size() >= 2 * std::max<size_t>(state.prunedAt, 256))
    {
        std::erase_if(state.built, [](const auto& entry) { return entry.second.Gone(); });
        state.prunedAt = state.built.size();
    }
    state.built[&root] = BuiltRoot{root.Token(), &name};
}
} // namespace

void Templates::Register(std::string name, Factory factory) { Registry()[std::move(name)] = std::move(factory); }

bool Templates::Exists(std::string_view name) { return Registry().find(name) != Registry().end(); }

GameObject* Templates::Instantiate(std::string_view name, GameObject* parent)
{
    auto it = Registry().find(name);
    Engine* engine = Engine::Current();
    if (it == Registry().end() || engine == nullptr)
        return nullptr;
    std::string_view leaf = name;
    if (auto slash = leaf.rfind('/'); slash != std::string_view::npos)
        leaf = leaf.substr(slash + 1);
    engine->BeginBuild();
    GameObject* root = GameObject::Create(std::string(leaf), parent);
    RememberRoot(TemplateState(), *root, it->first);
    Engine::Guard("template factory", [&] { it->second(*root); });
    engine->EndBuild();
    return root;
}

std::vector<std::string> Templates::Names()
{
    std::vector<std::string> out;
    for (const auto& [k, v] : Registry())
        out.push_back(k);
    return out;
}

std::string_view Templates::TemplateOf(const GameObject& object)
{
    if (Engine::Current() == nullptr)
        return {};
    const auto& built = TemplateState().built;
    const auto it = built.find(&object);
    if (it == built.end() || it->second.Gone() || it->second.life.lock() != object.Token())
        return {};
    return *it->second.name;
}

void Templates::Clear()
{
    TemplateState().built.clear();
    TemplateState().byName.clear();
}

} // namespace engine
