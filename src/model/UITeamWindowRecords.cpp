/*
 * Builds the editor's formation and team records and answers queries on them. A formation joins a
 * table row, parsed once in the constructor into slot coordinates, with the player's own state.
 * Either may be null: the getters then return empty text, zero or null, except IsMaxLevel. The
 * team queries walk the slots in order and accept a missing slot, character or heroine.
 */
#include "model/UITeamWindowRecords.h"

#include <charconv>
#include <string_view>

#include "game/TextManager.h"
#include "model/Data_Character_Valkyrie.h"
#include "tables/Table_Formation_Info.h"

namespace
{

// Takes the text as a number if all of it is consumed, otherwise 1, which the caller turns into
// index 0: "2" gives 2, while "", "2a" and " 2" give 1.
int32_t ParseCoordinate(std::string_view text)
{
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 1;
}

} // namespace

UITeamWindowRecords::CharacterInfo::CharacterInfo(std::shared_ptr<Data_Character_Valkyrie> valkyrie,
                                                  bool leader)
    : Leader(leader), ValkyrieData(std::move(valkyrie))
{
}

UITeamWindowRecords::FormationInfo::FormationInfo(std::shared_ptr<const Table_Formation_Info> tableData,
                                                  std::shared_ptr<Data_Formation> data)
    : TableData(std::move(tableData)), _data(std::move(data))
{
    // Tests the member, because the parameter has been moved from by now.
    if (!TableData || TableData->character_formation_info.empty())
        return;
    std::string_view rest = TableData->character_formation_info;
    while (true)
    {
        // "2.3#4" gives XList {1, 3} and YList {2, 0}: the entry without a dot gets Y 0. Both
        // lists grow together, so one index means the same slot in both. A trailing '#' adds a
        // last entry (0, 0).
        const size_t hash = rest.find('#');
        const std::string_view entry = rest.substr(0, hash);
        const size_t dot = entry.find('.');
        XList.push_back(ParseCoordinate(entry.substr(0, dot)) - 1);
        YList.push_back(dot == std::string_view::npos ? 0 : ParseCoordinate(entry.substr(dot + 1)) - 1);
        if (hash == std::string_view::npos)
            break;
        rest.remove_prefix(hash + 1);
    }
}

int32_t UITeamWindowRecords::FormationInfo::ID() const
{
    return TableData ? TableData->id : 0;
}

std::string UITeamWindowRecords::FormationInfo::Name() const
{
    return TableData ? TextManager::Instance().GetText(TableData->name) : std::string();
}

std::string UITeamWindowRecords::FormationInfo::Information() const
{
    return TableData ? TextManager::Instance().GetText(TableData->information) : std::string();
}

std::string UITeamWindowRecords::FormationInfo::IconName() const
{
    return TableData ? TableData->image_file : std::string();
}

int32_t UITeamWindowRecords::FormationInfo::Level() const
{
    return _data ? _data->Level : 0;
}

int32_t UITeamWindowRecords::FormationInfo::Exp() const
{
    return _data ? _data->Exp : 0;
}

float UITeamWindowRecords::FormationInfo::ExpRate() const
{
    return _data ? _data->ExpRate() : 0.0f;
}

bool UITeamWindowRecords::FormationInfo::IsMaxLevel() const
{
    // A formation without player state counts as maxed; IsEnable tells the two cases apart.
    return _data ? _data->IsMaxLevel() : true;
}

int32_t UITeamWindowRecords::FormationInfo::OpenLevel() const
{
    return TableData ? TableData->open_level : 0;
}

std::shared_ptr<Data_Formation::PlaceInfo>
UITeamWindowRecords::FormationInfo::GetPlaceInfo(int32_t index) const
{
    return _data ? _data->GetPlaceInfo(index) : nullptr;
}

UITeamWindowRecords::TeamInfo::TeamInfo()
{
    for (int32_t i = 0; i < 4; ++i)
        SlotList.push_back(std::make_shared<SlotInfo>(i));
}

int32_t UITeamWindowRecords::TeamInfo::LeaderID() const
{
    // A leader mark without a heroine is skipped and the search goes on.
    for (const auto& slot : SlotList)
        if (slot && slot->CharacterInfo && slot->CharacterInfo->Leader && slot->CharacterInfo->ValkyrieData)
            return slot->CharacterInfo->ValkyrieData->ID();
    return 0;
}

std::vector<int32_t> UITeamWindowRecords::TeamInfo::CharacterIDs() const
{
    std::vector<int32_t> ids;
    // Empty slots add 0 rather than being skipped, so a position in the result stays the slot's
    // position.
    for (const auto& slot : SlotList)
        ids.push_back(slot && slot->CharacterInfo && slot->CharacterInfo->ValkyrieData
                          ? slot->CharacterInfo->ValkyrieData->ID()
                          : 0);
    return ids;
}

int32_t UITeamWindowRecords::TeamInfo::Power() const
{
    int32_t power = 0;
    for (const auto& slot : SlotList)
        if (slot && slot->CharacterInfo && slot->CharacterInfo->ValkyrieData)
            power += slot->CharacterInfo->ValkyrieData->Power;
    return power;
}
