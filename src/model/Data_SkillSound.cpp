/*
 * Turns the split columns of one sound line into typed fields and can cut the extension off the
 * file name. Reading goes on past a bad column, so the usable fields are filled and one error line
 * shows the whole row.
 */
#include "model/Data_SkillSound.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "model/ModelMath.h"

Data_SkillSound::Data_SkillSound(std::span<const std::string_view> data)
{
    if (data.empty() || (data.size() == 1 && data[0].empty()))
        return;
    // Starts from the column count and is cleared by number() on unreadable text, so it is final
    // after column 9 is read. A line of 12 columns fills all fields but is not well formed.
    bool wellFormed = data.size() == ColumnCount;
    auto text = [&data](size_t column) { return column < data.size() ? std::string(data[column]) : std::string(); };
    auto number = [&data, &wellFormed](size_t column) {
        if (column >= data.size())
            return 0;
        if (auto value = ModelMath::ParseInt(data[column]))
            return *value;
        wellFormed = false;
        return 0;
    };
    CharKey = text(0);
    Type = number(1);
    AudioType = number(2);
    Random = number(3);
    AudiotypeOverlap = number(4);
    FileOverlap = number(5);
    PlayEvent = number(6);
    PlayDelay = number(7);
    Volume = number(8);
    Pitch = number(9);
    Resource = text(10);
    WellFormed = wellFormed;
    if (!wellFormed)
    {
        std::string line;
        for (size_t i = 0; i < data.size(); ++i)
            line += (i == 0 ? "" : ",") + std::string(data[i]);
        engine::Log::Error(
            fmt::format("Skill sound line is not {} columns of the expected kinds: {}", ColumnCount, line));
    }
}

void Data_SkillSound::UpdateResourceName()
{
    // Cuts at the first dot, so "hit.v2.wav" becomes "hit". A second call changes nothing.
    if (const size_t dot = Resource.find('.'); dot != std::string::npos)
        Resource.erase(dot);
}
