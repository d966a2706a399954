/*
 * Fills an operation registry with functions that need no component, each under an operation name
 * and with names for its arguments. Several names are registered twice, for int and for float, and
 * the graph loader picks between them by the static types of the arguments. Int sums, differences
 * and products go through Wrap, and int quotients through DivideInts.
 */
#include "engine/graph/FreeOperations.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/Random.h"

namespace engine::graph
{

namespace
{
// Integer arithmetic wraps on overflow, as the game's unchecked arithmetic does, without the
// undefined behaviour of signed overflow in C++.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// Throws on a zero divisor, because integer division by zero is undefined in C++. The float Divide
// has no such check and follows floating-point rules.
int32_t DivideInts(int32_t a, int32_t b)
{
    if (b == 0)
        throw std::domain_error("division by zero");
    // The quotient, 2147483648, does not fit an int32_t, so the minimum is returned, which is also
    // its wrapped value.
    if (a == std::numeric_limits<int32_t>::min() && b == -1)
        return a;
    return a / b;
}
} // namespace

void FreeOperations::Register(OperationRegistry& r)
{
    r.Free("Equal", +[](Value a, Value b) { return a.Equals(b); }, {"a", "b"});
    r.Free("NotEqual", +[](Value a, Value b) { return !a.Equals(b); }, {"a", "b"});

    r.Free("Less", +[](int32_t a, int32_t b) { return a < b; }, {"a", "b"});
    r.Free("Less", +[](float a, float b) { return a < b; }, {"a", "b"});
    r.Free("LessOrEqual", +[](int32_t a, int32_t b) { return a <= b; }, {"a", "b"});
    r.Free("LessOrEqual", +[](float a, float b) { return a <= b; }, {"a", "b"});
    r.Free("Greater", +[](int32_t a, int32_t b) { return a > b; }, {"a", "b"});
    r.Free("Greater", +[](float a, float b) { return a > b; }, {"a", "b"});
    r.Free("GreaterOrEqual", +[](int32_t a, int32_t b) { return a >= b; }, {"a", "b"});
    r.Free("GreaterOrEqual", +[](float a, float b) { return a >= b; }, {"a", "b"});

    // Widening one operand first keeps the sum exact until Wrap cuts it: 2147483647 + 1 gives
    // -2147483648.
    r.Free("Add", +[](int32_t a, int32_t b) { return Wrap(int64_t{a} + b); }, {"a", "b"});
    r.Free("Add", +[](float a, float b) { return a + b; }, {"a", "b"});
    r.Free("Subtract", +[](int32_t a, int32_t b) { return Wrap(int64_t{a} - b); }, {"a", "b"});
    r.Free("Subtract", +[](float a, float b) { return a - b; }, {"a", "b"});
    r.Free("Multiply", +[](int32_t a, int32_t b) { return Wrap(int64_t{a} * b); }, {"a", "b"});
    r.Free("Multiply", +[](float a, float b) { return a * b; }, {"a", "b"});
    r.Free("Divide", &DivideInts, {"a", "b"});
    r.Free("Divide", +[](float a, float b) { return a / b; }, {"a", "b"});

    r.Free("Not", +[](bool a) { return !a; }, {"a"});
    r.Free("And", +[](bool a, bool b) { return a && b; }, {"a", "b"});
    r.Free("Or", +[](bool a, bool b) { return a || b; }, {"a", "b"});

    // A value that is not a list counts as 0 instead of failing.
    r.Free("ListCount", +[](Value list) {
        const auto* items = list.IfList();
        return items != nullptr ? static_cast<int32_t>((*items)->size()) : 0;
    }, {"list"});

    // The random source is looked up at each draw, not at registration.
    r.Free("RandomRange", +[](int32_t min, int32_t max) { return Random::Current().Range(min, max); }, {"min", "max"});
    r.Free("RandomRange", +[](float min, float max) { return Random::Current().Range(min, max); }, {"min", "max"});
}

} // namespace engine::graph
