/*
 * Copies the names out, so the returned list is unaffected by later changes to the variables.
 */
#include "engine/graph/GraphVariables.h"

namespace engine::graph
{

std::vector<std::string> GraphVariables::Names() const
{
    std::vector<std::string> names;
    names.reserve(_values.size());
    for (const auto& [name, value] : _values)
        names.push_back(name);
    return names;
}

} // namespace engine::graph
