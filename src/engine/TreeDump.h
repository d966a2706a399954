#pragma once
// A readable text form of object trees, for headless tests and debugging.

#include <string>

namespace engine
{

class GameObject;
class Scene;

/// One line per object, indented two spaces per level: the name, "(inactive)" when it is
/// inactive itself, then each component as "[Type]" or "[Type: debug text]".
std::string DumpTree(const GameObject& root);
/// Every root of the scene, in order.
std::string DumpScene(const Scene& scene);
/// The demangled class name of a component, without namespaces or enclosing scopes.
std::string ComponentTypeName(const class Component& component);

} // namespace engine
