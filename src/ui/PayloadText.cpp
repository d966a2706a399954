/*
 * Writes a payload as text by trying one type after another; the first type that matches decides
 * the form.
 */
#include "ui/PayloadText.h"

#include <cstdint>

#include <fmt/format.h>

namespace ui_payload
{

std::string PayloadText(const engine::Payload& data)
{
    if (const auto* text = data.As<std::string>())
        return *text;
    if (const auto* i = data.As<int32_t>())
        return std::to_string(*i);
    if (const auto* l = data.As<int64_t>())
        return std::to_string(*l);
    if (const auto* b = data.As<bool>())
        return *b ? "True" : "False";
    // The "{}" form is the shortest that reads back to the same value: 0.5 gives "0.5", where
    // std::to_string would give "0.500000".
    if (const auto* f = data.As<float>())
        return fmt::format("{}", *f);
    if (const auto* d = data.As<double>())
        return fmt::format("{}", *d);
    return {};
}

} // namespace ui_payload
