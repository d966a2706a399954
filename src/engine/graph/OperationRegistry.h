#pragma once
// Operations that graphs call by name.
//
// Each subsystem registers the operations of its components with one explicit call at
// start-up; a graph's call step names an operation, and the loader picks the overload that
// the call's argument count and kinds fit. At run time a component operation runs on the
// component of its type found on the graph's own object. No reflection: the parameter,
// result and out-parameter types come from the C++ signature.
//
//   registry.Method("GetDamageInfo", &BoltMacro_Func_Skill::GetDamageInfo,
//                   {"target", "attackType", "checkAttributionValue", "resultDamage", "critical"});
//
// Parameters taken by value or const reference are inputs; non-const references (T&) are
// out-parameters, which the graph reads as named outputs of the call. Names are given for
// every parameter in signature order.

#include <array>
#include <cassert>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/graph/Value.h"
#include "engine/graph/ValueTraits.h"

namespace engine::graph
{

struct Parameter
{
    std::string name;
    TypeInfo type;
};

/// One registered operation (one overload of a name).
struct Operation
{
    /// Runs the operation `op` on `self` (null for free operations) with one value per
    /// input. Writes the result to `*result` unless it is null (it is for operations that
    /// return nothing) and each output to `*outs[k]`. On a wrong argument kind writes nothing
    /// and returns false with `badInput` set to the index of the input that did not convert.
    using Invoker = bool (*)(const Operation& op, Component* self, const Value* const* args, Value* result,
                             Value* const* outs, int& badInput);

    std::string name;
    /// The component type offering the operation; void for a free operation.
    std::type_index component = std::type_index(typeid(void));
    std::string componentName;
    Component* (*find)(GameObject& object) = nullptr;
    std::vector<Parameter> inputs;
    std::vector<Parameter> outputs;
    TypeInfo result = TypeInfo::Of(ValueKind::None);
    Invoker invoke = nullptr;
    /// What `invoke` calls: the member function or the free function, typed by `invoke`.
    std::shared_ptr<const void> callable;

    bool IsFree() const { return find == nullptr; }
    /// "Name(int a, float b) -> list, out int c" for error lines.
    std::string Signature() const;
};

namespace detail
{
template <typename A>
inline constexpr bool IsOutParam = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

template <typename... A>
struct ParamLayout
{
    static constexpr size_t Count = sizeof...(A);
    static constexpr std::array<bool, Count> isOut = {IsOutParam<A>...};
    /// Index of each parameter among the inputs or among the outputs.
    static constexpr std::array<size_t, Count> slot = [] {
        std::array<size_t, Count> s{};
        size_t in = 0, out = 0;
        for (size_t k = 0; k < Count; ++k)
            s[k] = isOut[k] ? out++ : in++;
        return s;
    }();
};

/// Converts the inputs, calls `call(storage...)`, and converts the result and outputs.
template <typename R, typename... A, typename Call>
bool InvokeTyped(const Call& call, const Value* const* args, Value* result, Value* const* outs, int& badInput)
{
    using Layout = ParamLayout<A...>;
    std::tuple<std::remove_cvref_t<A>...> storage;
    bool ok = true;
    [&]<size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                if (!ok || Layout::isOut[I])
                    return;
                using T = std::remove_cvref_t<std::tuple_element_t<I, std::tuple<A...>>>;
                if (!ValueTraits<T>::From(*args[Layout::slot[I]], std::get<I>(storage)))
                {
                    ok = false;
                    badInput = static_cast<int>(Layout::slot[I]);
                }
            }(),
            ...);
    }(std::index_sequence_for<A...>{});
    if (!ok)
        return false;
    if constexpr (std::is_void_v<R>)
        std::apply(call, storage);
    else
    {
        auto value = std::apply(call, storage);
        if (result != nullptr)
            *result = ValueTraits<std::remove_cvref_t<R>>::To(std::move(value));
    }
    [&]<size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                if constexpr (Layout::isOut[I])
                {
                    using T = std::remove_cvref_t<std::tuple_element_t<I, std::tuple<A...>>>;
                    *outs[Layout::slot[I]] = ValueTraits<T>::To(std::get<I>(storage));
                }
            }(),
            ...);
    }(std::index_sequence_for<A...>{});
    return true;
}
} // namespace detail

class OperationRegistry
{
public:
    /// The current engine's registry (engine-local state), which the game's graph library
    /// loads against; each subsystem registers its operations here at start-up. Tests may
    /// build registries of their own.
    static OperationRegistry& Current();

    /// Registers a component operation: `method` of component type C.
    template <typename C, typename R, typename... A>
    const Operation& Method(std::string name, R (C::*method)(A...), std::initializer_list<std::string_view> names)
    {
        return AddMethod<C, R, decltype(method), A...>(std::move(name), names, method);
    }
    template <typename C, typename R, typename... A>
    const Operation& Method(std::string name, R (C::*method)(A...) const, std::initializer_list<std::string_view> names)
    {
        return AddMethod<C, R, decltype(method), A...>(std::move(name), names, method);
    }

    /// Registers a free operation, which needs no component on the graph's object.
    template <typename R, typename... A>
    const Operation& Free(std::string name, std::function<R(A...)> fn, std::initializer_list<std::string_view> names)
    {
        using Fn = std::function<R(A...)>;
        Operation op = Describe<R, A...>(std::move(name), names);
        op.callable = std::make_shared<const Fn>(std::move(fn));
        op.invoke = [](const Operation& self, Component*, const Value* const* args, Value* result, Value* const* outs,
                       int& bad) {
            const Fn& f = *static_cast<const Fn*>(self.callable.get());
            return detail::InvokeTyped<R, A...>([&f](auto&... a) -> R { return f(a...); }, args, result, outs, bad);
        };
        return Add(std::move(op));
    }
    template <typename R, typename... A>
    const Operation& Free(std::string name, R (*fn)(A...), std::initializer_list<std::string_view> names)
    {
        return Free<R, A...>(std::move(name), std::function<R(A...)>(fn), names);
    }

    /// Adds a described operation (the typed forms above end here).
    const Operation& Add(Operation op);

    /// Every overload of `name` in registration order; null when none.
    const std::vector<std::shared_ptr<const Operation>>* Find(std::string_view name) const;
    /// A type named in graph files: the built-in kinds ("int", "list", ...) or an
    /// enumeration used by a registered operation (by its name).
    std::optional<TypeInfo> FindType(std::string_view name) const;
    /// The registry's generation: it changes with every registration, so a library of
    /// parsed graphs knows its cache is stale.
    uint64_t Generation() const { return _generation; }
    void Clear();

private:
    template <typename R, typename... A>
    Operation Describe(std::string name, std::initializer_list<std::string_view> names)
    {
        static_assert(((!std::is_rvalue_reference_v<A>)&&...), "graph operations take values, const T& or T& outputs");
        assert(names.size() == sizeof...(A) && "name every parameter of a graph operation");
        Operation op;
        op.name = std::move(name);
        if constexpr (!std::is_void_v<R>)
            op.result = ValueTraits<std::remove_cvref_t<R>>::Type();
        const std::array<TypeInfo, sizeof...(A)> types = {ValueTraits<std::remove_cvref_t<A>>::Type()...};
        const std::array<bool, sizeof...(A)> outs = {detail::IsOutParam<A>...};
        size_t k = 0;
        for (std::string_view n : names)
        {
            if (k >= types.size())
                break;
            (outs[k] ? op.outputs : op.inputs).push_back(Parameter{std::string(n), types[k]});
            ++k;
        }
        return op;
    }

    template <typename C, typename R, typename M, typename... A>
    const Operation& AddMethod(std::string name, std::initializer_list<std::string_view> names, M method)
    {
        static_assert(std::is_base_of_v<Component, C>, "component operations belong to components");
        Operation op = Describe<R, A...>(std::move(name), names);
        op.component = std::type_index(typeid(C));
        op.componentName = detail::ShortTypeName(typeid(C));
        op.find = [](GameObject& object) -> Component* { return object.GetComponent<C>(); };
        op.callable = std::make_shared<const M>(method);
        op.invoke = [](const Operation& self, Component* component, const Value* const* args, Value* result,
                       Value* const* outs, int& bad) {
            const M m = *static_cast<const M*>(self.callable.get());
            C* typed = static_cast<C*>(component);
            return detail::InvokeTyped<R, A...>([typed, m](auto&... a) -> R { return (typed->*m)(a...); }, args, result,
                                                outs, bad);
        };
        return Add(std::move(op));
    }

    std::map<std::string, std::vector<std::shared_ptr<const Operation>>, std::less<>> _operations;
    std::map<std::string, TypeInfo, std::less<>> _enumTypes;
    uint64_t _generation = 1;
};

} // namespace engine::graph
