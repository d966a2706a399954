#pragma once
// The object-scope variables of a graph object, which the program sets from outside
// (skill values) and every graph on the object reads by name.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/graph/Value.h"

namespace engine::graph
{

class GraphVariables : public Component
{
public:
    /// Forgets every variable.
    void Clear() { _values.clear(); }
    /// Declares a variable with a value (replacing an earlier declaration of the name).
    void Declare(std::string_view name, Value value) { _values.insert_or_assign(std::string(name), std::move(value)); }
    /// Sets a variable, declaring it when it is new.
    void Set(std::string_view name, Value value) { Declare(name, std::move(value)); }
    /// The variable's value; null when it is not declared.
    const Value* Get(std::string_view name) const
    {
        auto it = _values.find(name);
        return it == _values.end() ? nullptr : &it->second;
    }
    bool IsDefined(std::string_view name) const { return _values.find(name) != _values.end(); }
    size_t Count() const { return _values.size(); }
    /// The variable names in name order.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Value, std::less<>> _values;
};

} // namespace engine::graph
