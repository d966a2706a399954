#pragma once
// The values that flow through graphs: arguments of events and operations, variables and
// step results.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Ref.h"

namespace engine
{
class Component;
class GameObject;
} // namespace engine

namespace engine::graph
{

/// What a value holds. `Any` appears only in type descriptions (a parameter that takes
/// every value, a variable whose kind is known only at run time).
enum class ValueKind : uint8_t
{
    None,
    Bool,
    Int,
    Float,
    String,
    Enum,
    Object,       // a shared object of the program (a target list, a card)
    List,         // an ordered list of values, shared by reference like the program's lists
    EngineObject, // a weak handle to a GameObject or a Component
    Any,
};

std::string_view KindName(ValueKind kind);

/// The name table of one enumeration as graphs see it. Enumerations without a name table
/// take numbers only.
struct EnumInfo
{
    std::string name;
    std::vector<std::pair<std::string, int32_t>> entries;

    std::optional<int32_t> FromName(std::string_view valueName) const;
    std::string_view NameOf(int32_t value) const;
};

/// The static type of a parameter, result, variable or operand.
struct TypeInfo
{
    ValueKind kind = ValueKind::Any;
    /// The C++ type for Object and EngineObject kinds (void when any object fits).
    std::type_index type = std::type_index(typeid(void));
    const EnumInfo* enumInfo = nullptr;

    static TypeInfo Of(ValueKind kind) { return TypeInfo{kind, std::type_index(typeid(void)), nullptr}; }
    /// "int", "float", "Type_SkillEditor_Target", "object", ...
    std::string Name() const;
    bool operator==(const TypeInfo& o) const { return kind == o.kind && type == o.type && enumInfo == o.enumInfo; }
};

/// A graph value. Lists and objects are shared by reference; engine objects are weak
/// handles, so a value holding a destroyed object reads as none.
class Value
{
public:
    using List = std::vector<Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : _data(v) {}
    Value(int32_t v) : _data(v) {}
    Value(float v) : _data(v) {}
    Value(const char* v) : _data(std::string(v)) {}
    Value(std::string v) : _data(std::move(v)) {}
    Value(std::string_view v) : _data(std::string(v)) {}

    static Value MakeEnum(const EnumInfo* info, int32_t number);
    static Value MakeList(List items);
    static Value MakeList(std::shared_ptr<List> items);
    template <typename T>
    static Value MakeObject(std::shared_ptr<T> object)
    {
        Value v;
        if (object)
            v._data = ObjectData{std::type_index(typeid(T)),
                                 std::const_pointer_cast<void>(std::static_pointer_cast<const void>(object))};
        return v;
    }
    static Value MakeHandle(GameObject* object);
    static Value MakeHandle(Component* component);

    /// The kind of what is held; a handle to a destroyed object is None.
    ValueKind Kind() const;
    bool IsNone() const { return Kind() == ValueKind::None; }

    const bool* IfBool() const { return std::get_if<bool>(&_data); }
    const int32_t* IfInt() const { return std::get_if<int32_t>(&_data); }
    const float* IfFloat() const { return std::get_if<float>(&_data); }
    const std::string* IfString() const { return std::get_if<std::string>(&_data); }
    /// The number of an enumeration value, when this holds one of `info`'s (any enum when
    /// `info` is null).
    const int32_t* IfEnum(const EnumInfo* info = nullptr) const;
    const EnumInfo* EnumType() const;
    const std::shared_ptr<List>* IfList() const { return std::get_if<std::shared_ptr<List>>(&_data); }
    /// The object when it is exactly of type T; null otherwise.
    template <typename T>
    std::shared_ptr<T> AsObject() const
    {
        const ObjectData* o = std::get_if<ObjectData>(&_data);
        if (o == nullptr || o->type != std::type_index(typeid(T)))
            return nullptr;
        return std::static_pointer_cast<T>(o->ptr);
    }
    std::optional<std::type_index> ObjectType() const;
    /// The live engine object held, or null.
    GameObject* AsGameObject() const;
    Component* AsComponent() const;

    /// Value equality: numbers compare across int and float, enums by type and number,
    /// objects and handles by identity, lists by identity.
    bool Equals(const Value& other) const;
    /// A short text for log lines.
    std::string DebugText() const;

private:
    struct EnumData
    {
        const EnumInfo* info;
        int32_t number;
    };
    struct ObjectData
    {
        std::type_index type;
        std::shared_ptr<void> ptr;
    };
    /// A weak handle to a GameObject or (when `component`) a Component.
    struct HandleData
    {
        std::shared_ptr<const LifeToken> token;
        void* ptr = nullptr;
        bool component = false;
        bool Alive() const { return token && token->alive; }
    };

    std::variant<std::monostate, bool, int32_t, float, std::string, EnumData, ObjectData, std::shared_ptr<List>,
                 HandleData>
        _data;
};

} // namespace engine::graph
