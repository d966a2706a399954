/*
 * Steps through a heroine's voice lines, one per click. The heroine message rebuilds the list
 * through VoicesOf and rewinds the index; the click handler sends the current name and moves on.
 * Names and logo flags sit in two vectors of equal length that share one index, so they must be
 * filled together.
 */
#include "team/UICollection_CharacterInfo_Button_Voice.h"

#include "team/UICollection_CharacterInfoParts.h"

#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Voice.h"
#include "ui/UICommonGlobal_Buttons.h"

using collection_info::ValkyrieOf;

std::vector<std::pair<std::string, bool>> UICollection_CharacterInfo_Button_Voice::VoicesOf(int32_t id)
{
    std::vector<std::pair<std::string, bool>> voices;
    std::shared_ptr<const Table_Voice> row;
    // The first row with the id wins and later duplicates are ignored. The shared pointer keeps
    // the row alive while the column pointers below point into it.
    for (const auto& candidate : Table_Manager::Instance().GetDataList<Table_Voice>())
        if (candidate && candidate->id == id)
        {
            row = candidate;
            break;
        }
    if (!row)
        return voices;
    // The order of this list is the play order.
    const std::string* columns[] = {&row->ingame_hit, &row->ingame_start, &row->ingame_move, &row->skill_1,
                                    &row->skill_2,    &row->ingame_dead,  &row->ingame_win,  &row->ingame_lose,
                                    &row->ui_base,    &row->ui_exceed,    &row->ui_lvup,     &row->ui_choice,
                                    &row->ui_get,     &row->etc_logo,     &row->etc_name,    &row->etc_legion,
                                    &row->etc_intro};
    for (const std::string* column : columns)
    {
        // Each column holds one or more names joined by "#"; an empty column is one empty name.
        size_t start = 0;
        while (true)
        {
            const size_t end = column->find('#', start);
            // The logo flag compares addresses, not text, so a name in etc_logo is flagged while
            // the same text in another column is not. As for the split, "a#b" yields "a" and "b",
            // and "a#" yields "a" and an empty name.
            voices.emplace_back(column->substr(start, end == std::string::npos ? std::string::npos : end - start),
                                column == &row->etc_logo);
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    return voices;
}

void UICollection_CharacterInfo_Button_Voice::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
}

void UICollection_CharacterInfo_Button_Voice::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
        return;
    auto valkyrie = ValkyrieOf(data);
    if (!valkyrie)
        return;
    _currentValkytireData = std::move(valkyrie);
    _index = 0;
    _voices.clear();
    _voiceLogoCheck.clear();
    for (auto& [name, logo] : VoicesOf(_currentValkytireData->ID()))
    {
        _voices.push_back(std::move(name));
        _voiceLogoCheck.push_back(logo);
    }
}

void UICollection_CharacterInfo_Button_Voice::OnClickImpl()
{
    // An empty list would also make the modulo below divide by zero.
    if (_voices.empty())
        return;
    const auto index = static_cast<size_t>(_index);
    SendMessage(_voiceLogoCheck[index] ? MessageID::Call_Audio_Voice_Logo : MessageID::Call_Audio_Voice_LastOne,
                _voices[index]);
    // With 17 voices, index 16 goes to 17 % 17 = 0, the first line again.
    _index = (_index + 1) % static_cast<int>(_voices.size());
}
