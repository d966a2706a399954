#include "guild/UIGuild_BuffStat.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "tables/Table_Guild_buff_info.h"

namespace
{
/// A stat value in hundredths of a percent with one decimal: 550 reads "5.5".
std::string Hundredths(int32_t value)
{
    return fmt::format("{:.1f}", value * 0.01);
}

/// Splits `text` at its line breaks.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}
} // namespace

void UIGuild_BuffStat::Set(int32_t level, const Table_Guild_buff_info& row, const Table_Guild_buff_info* nextRow)
{
    const std::string first = level == 0 ? std::string("0") : Hundredths(row.attribution1_value);
    const std::string second = level == 0 ? std::string("0") : Hundredths(row.attribution2_value);
    const auto lines = Lines(kit::Format(row.buff_explain, first, second));
    const Table_Guild_buff_info& next = nextRow ? *nextRow : row;
    for (size_t i = 0; i < std::max(lines.size(), BuffStatValue2.size()); ++i)
    {
        const bool shown = i < lines.size();
        if (i < BuffStatValue.size())
            kit::SetText(BuffStatValue[i], shown ? lines[i] : std::string());
        if (i >= BuffStatValue2.size() || !BuffStatValue2[i])
            continue;
        kit::SetText(BuffStatValue2[i],
                          shown ? Hundredths(i == 0 ? next.attribution1_value : next.attribution2_value) + "%" : "");
        // A buff of fewer stat lines than the popup has places leaves the rest out, box and all.
        if (engine::GameObject* box = BuffStatValue2[i]->GameObject().Parent())
            box->SetActive(shown);
    }
}
