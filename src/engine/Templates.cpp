#include "engine/Templates.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine
{

namespace
{
struct TemplateRegistry
{
    std::map<std::string, Templates::Factory, std::less<>> byName;
};

std::map<std::string, Templates::Factory, std::less<>>& Registry()
{
    return Engine::CurrentLocal<TemplateRegistry>().byName;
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

void Templates::Clear() { Registry().clear(); }

} // namespace engine
