/*
 * Fills the heroine slots from the '#'-separated id list of one raid stage. The opening message
 * supplies the raid model, and the left, right and index messages move this panel's own _curIndex
 * through the helpers that UIGuild_Coope_Info uses too. SetRecommand then reads the stage row at
 * that index, so it has to run after the index has changed.
 */
#include "guild/UIGuild_CopRecomValkyrie.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include <fmt/format.h>

#include "game/GameUtil.h"
#include "engine/Log.h"
#include "model/Data_GuildRaid.h"
#include "tables/Table_Character.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonCharacterSlot.h"
#include "guild/UIGuild_CooperativeParts.h"
#include "guild/UIGuild_Cooperative.h"

using guild_raid::ID;
using guild_raid::RaidOf;
using guild_raid::StageCount;
using guild_raid::StageIndexOf;

void UIGuild_CopRecomValkyrie::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_GuildCooperative_Call_GuildData, ID::Event_Call_RaidStageInfo_Left,
                  ID::Event_Call_RaidStageInfo_Right, ID::Call_RaidStageInfo_Index})
        AddListener(id);
}

void UIGuild_CopRecomValkyrie::OnMessage(MessageID msgID, MessageListener* sender,
                                         const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_GuildCooperative_Call_GuildData:
        _raidData = RaidOf(data);
        SetRecommand();
        break;
    case ID::Event_Call_RaidStageInfo_Left:
        _curIndex = guild_raid::MoveLeft(_curIndex, StageCount(_raidData));
        SetRecommand();
        break;
    case ID::Event_Call_RaidStageInfo_Right:
        _curIndex = guild_raid::MoveRight(_curIndex, StageCount(_raidData));
        SetRecommand();
        break;
    case ID::Call_RaidStageInfo_Index:
        // A refused index leaves _curIndex unwritten, so there is nothing to draw again.
        if (StageIndexOf(data, _raidData, "UIGuild_CopRecomValkyrie", _curIndex))
            SetRecommand();
        break;
    default:
        break;
    }
}

void UIGuild_CopRecomValkyrie::SetRecommand()
{
    if (!_raidData || _curIndex < 0 || _curIndex >= StageCount(_raidData))
        return;
    const Table_Guild_raid_info& row = *_raidData->RaidInfo[static_cast<size_t>(_curIndex)];
    const std::string_view ids = row.recommand_id;
    size_t slot = 0;
    size_t start = 0;
    // An empty list is kept out, as it would otherwise count as one empty id. Start may equal the
    // size: after the trailing '#' of "1001#" one empty part is still read, and it blanks a slot.
    while (start <= ids.size() && !ids.empty())
    {
        // After the last '#' find returns npos, which min turns into the end of the list. For
        // "1001#1002" the ends are 4 and 9, and start then becomes 10, which stops the loop.
        const size_t end = std::min(ids.find('#', start), ids.size());
        const std::string_view part = ids.substr(start, end - start);
        start = end + 1;
        // Tested before a slot is taken, so surplus ids lead to one warning and not to a subscript
        // past the slots.
        if (slot >= RecommandSlot.size())
        {
            engine::Log::Warning(
                fmt::format("raid stage {}: more recommended heroines \"{}\" than the lobby's {} slots",
                            row.stage_id, row.recommand_id, RecommandSlot.size()));
            break;
        }
        // The slot is used up before the id is parsed, so a bad id leaves a gap and the later ids
        // keep their places. An unbound slot counts as well.
        UICommonCharacterSlot* cell = RecommandSlot[slot++].Get();
        int32_t id = 0;
        // from_chars reports bad or overflowing numbers through the error code and stops at the
        // first character that does not fit. For "2x" it reads 2 without an error, so rest is also
        // compared with the end of the part.
        const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        const auto character = error == std::errc() && rest == part.data() + part.size()
                                   ? Table_Manager::Instance().GetData<Table_Character>(id)
                                   : nullptr;
        if (!character)
        {
            // Not a heroine id, or one without a heroine row: the slot stays blank.
            engine::Log::Warning(
                fmt::format("raid stage {}: recommended heroine \"{}\" is not a heroine; left blank",
                            row.stage_id, part));
            if (cell != nullptr)
                cell->SetBlank();
            continue;
        }
        if (cell != nullptr)
            cell->Set(character->grade, GameUtil::GetCharacter_ResourceKey(id), 0, 0);
    }
}
