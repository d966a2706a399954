/*
 * Shows one formation of the list and turns a click on it into a selection message. UpdateInfo
 * binds the item to its record and draws it; the selection message then reaches the items, and
 * each one marks or unmarks itself by comparing the record sent with its own. The ids of new
 * formations live in a saved string, which UpdateInfo reads and a successful click shortens.
 */
#include "team/UITeamFormationListSlot.h"

#include "ui/kit/Helpers.h"

#include <algorithm>
#include <string>

#include "core/SaveManager.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Text.h"
#include "missions/UICurrencyTrade.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

namespace
{

using FormationInfo = UITeamWindowRecords::FormationInfo;

} // namespace

// A formation item ----------------------------------------------------------------------------

std::vector<int32_t> UITeamFormationListSlot::NewFormationIds()
{
    std::vector<int32_t> ids;
    const std::string text = SaveManager::GetString(SaveManager::Key::NewFormations);
    size_t start = 0;
    // Text "3#17#" gives the parts "3", "17" and "", hence the ids 3 and 17. A missing '#' makes
    // end the text size, so start moves past it and the loop ends; an empty text yields no ids.
    while (start <= text.size())
    {
        const size_t end = std::min(text.find('#', start), text.size());
        const std::string part = text.substr(start, end - start);
        // The digit test keeps std::stoi from throwing on empty or non-numeric parts, and also
        // drops signed ones.
        if (!part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            ids.push_back(std::stoi(part));
        start = end + 1;
    }
    return ids;
}

void UITeamFormationListSlot::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_Team_SelectionFormation);
    AddListener(MessageID::Event_Team_SelectedTeamSlot);
}

void UITeamFormationListSlot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Team_SelectionFormation)
        SetSelected(_formationInfoInfo && data.As<FormationInfo>() == _formationInfoInfo);
    else if (msgID == MessageID::Event_Team_SelectedTeamSlot)
        SetSelected(false);
}

void UITeamFormationListSlot::SetSelected(bool selected)
{
    kit::Show(Selection, selected);
    if (auto* window = Window.Get())
        window->Transform().SetLocalPosition({0.0f, selected ? SelectionLocalPositionY : 0.0f, 0.0f});
}

void UITeamFormationListSlot::UpdateInfo()
{
    _formationInfoInfo = _data.As<FormationInfo>();
    if (!_formationInfoInfo)
        return;
    const auto& f = *_formationInfoInfo;
    if (auto* icon = Icon.Get())
        ui_sprite::Apply(*icon, ResourceLoad::GetIcon(f.IconName()));
    kit::SetText(Name, f.Name());
    if (f.IsEnable())
    {
        kit::Show(Lock, false);
        kit::SetText(Level, "Lv." + std::to_string(f.Level()));
        kit::Show(Equip, f.Equipped);
        // A redraw puts the selection back on the equipped formation, replacing a selection set by
        // message.
        SetSelected(f.Equipped);
    }
    else
    {
        kit::Show(Lock, true);
        kit::SetText(Level, {});
        kit::Show(Equip, false);
        SetSelected(false);
    }
    const auto ids = NewFormationIds();
    kit::Show(New, std::find(ids.begin(), ids.end(), f.ID()) != ids.end());
    if (f.PvP3vs3TeamNumber >= 1)
    {
        kit::Show(PvP3vs3, true);
        // When the text table yields nothing for the key, the bare number is shown.
        kit::SetText(PvP3vs3Number, kit::Text("ui_team_number").empty()
                                             ? std::to_string(f.PvP3vs3TeamNumber)
                                             : kit::Format("ui_team_number", f.PvP3vs3TeamNumber));
    }
    else
        kit::Show(PvP3vs3, false);
}

void UITeamFormationListSlot::OnClickImpl()
{
    if (!_formationInfoInfo)
        return;
    const auto& f = *_formationInfoInfo;
    // A formation used by a 3v3 sub-team ignores the click silently, before the lock is looked at.
    if (f.PvP3vs3TeamNumber > 0)
        return;
    if (!f.IsEnable())
    {
        SendMessage(MessageID::Call_Popup_ShowToast,
                    kit::Format("formaition_open_info", f.OpenLevel()));
        return;
    }
    // An item already selected stops here, so its new mark is not cleared by the click.
    if (auto* selection = Selection.Get(); selection && selection->ActiveSelf())
        return;
    auto ids = NewFormationIds();
    if (const auto it = std::find(ids.begin(), ids.end(), f.ID()); it != ids.end())
    {
        kit::Show(New, false);
        ids.erase(it);
        // The ids are joined again without the clicked one: 3, 17, 20 less 17 is saved as "3#20".
        std::string text;
        for (const int32_t id : ids)
            text += (text.empty() ? "" : "#") + std::to_string(id);
        SaveManager::SetString(SaveManager::Key::NewFormations, text);
        // The notice goes out only when the last new id is gone, and after the save, so listeners
        // that read the key find it empty.
        if (text.empty())
            SendMessage(MessageID::Call_ContentNotice_Update);
    }
    SendMessage(MessageID::Event_Team_SelectionFormation, engine::Payload(_formationInfoInfo));
}
