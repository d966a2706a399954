/*
 * Walks object trees depth first, appending one line per object to a single string shared by the
 * whole recursion, so a parent's line precedes those of its children.
 */
#include "engine/TreeDump.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine
{

namespace
{
void Dump(const GameObject& o, int depth, std::string& out)
{
    // Returning here leaves out the whole subtree, not just this object's line.
    if (o.IsDestroyPending())
        return;
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += o.Name();
    if (!o.ActiveSelf())
        out += " (inactive)";
    for (const auto& c : o.Components())
    {
        if (c->IsDestroyPending())
            continue;
        out += " [";
        out += ComponentTypeName(*c);
        const std::string text = c->DebugText();
        if (!text.empty())
        {
            out += ": ";
            out += text;
        }
        if (!c->Enabled())
            out += " (disabled)";
        out += "]";
    }
    out += '\n';
    // Children are listed under an inactive object too; at depth 2 a line starts with four spaces.
    for (size_t i = 0; i < o.ChildCount(); ++i)
        Dump(*o.GetChild(i), depth + 1, out);
}
} // namespace

std::string ComponentTypeName(const Component& component)
{
    int status = 0;
    // The demangler allocates the name with malloc, so it is copied into `result` before being
    // freed; on failure the raw type name stands in.
    char* name = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    std::string result = (status == 0 && name) ? name : typeid(component).name();
    std::free(name);
    // The class's own name: namespaces and enclosing scopes only make the dump noisy.
    if (result.find('<') == std::string::npos)
        if (size_t colon = result.rfind("::"); colon != std::string::npos)
            result.erase(0, colon + 2);
    // A template name keeps its scopes, as its last "::" may lie inside the arguments: cutting
    // a::Box<b::Item> there would leave "Item>".
    return result;
}

std::string DumpTree(const GameObject& root)
{
    std::string out;
    Dump(root, 0, out);
    return out;
}

std::string DumpScene(const Scene& scene)
{
    std::string out;
    for (GameObject* root : scene.Roots())
        Dump(*root, 0, out);
    return out;
}

} // namespace engine
