/*
 * Runs the formation tab: the effect panel, the formation list and its items, the level-up button,
 * and the detail button with its popup. Event_Team_UpdateTeamInfo ties them together, since panel,
 * list and both buttons each keep the team it carries. Items and list stepping announce a choice
 * with Event_Team_SelectionFormation. A level-up goes from click to charge dialog, through a
 * currency trade if diamonds are short, to a network request; the response sends the team out
 * again so the views redraw.
 */
#include "team/UITeamFormationTab.h"

#include "ui/kit/Helpers.h"

#include <algorithm>
#include <string>

#include "core/ID_Currency.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Charge.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/UICurrencyTrade.h"
#include "model/Data_User.h"
#include "net/Packet_FormationExpUpgrade.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Formation_Info.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UISprite.h"

namespace
{

using FormationInfo = UITeamWindowRecords::FormationInfo;
using TeamInfo = UITeamWindowRecords::TeamInfo;

// Counts heroes placed, not list entries, so a team of four slots with one empty gives 3.
int32_t FilledSlots(const TeamInfo& team)
{
    return static_cast<int32_t>(std::count_if(team.SlotList.begin(), team.SlotList.end(),
                                              [](const auto& slot) { return slot && slot->CharacterInfo; }));
}

// The price comes from the server settings on each call. The button label, the dialog and the
// balance check all use it, so they agree as long as the setting stays the same.
int32_t FormationExpCash()
{
    return GameDefine::Instance().ServerSetting.formation_exp_cash;
}

} // namespace

// The effect panel ----------------------------------------------------------------------------

void UITeamFormationSettingTap::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Team_UpdateTeamInfo);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UITeamFormationSettingTap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Team_UpdateTeamInfo)
    {
        // The held team survives a message without one, so Redraw works from the latest valid
        // team.
        if (auto team = data.As<TeamInfo>())
            _currentTeamInfo = team;
        Redraw();
    }
    else if (msgID == MessageID::Event_TextManager_ChangedLanguage)
        Redraw();
}

// The factor is level - 1 because the base value already covers level 1: a base of 200 with 25 per
// level gives 200 at level 1 and 225 at level 2.
int32_t UITeamFormationSettingTap::EffectAt(const Table_Formation_Info& row, int32_t level)
{
    return row.defalut_value + row.level_up_value * (level - 1);
}

void UITeamFormationSettingTap::Redraw()
{
    if (!_currentTeamInfo)
        return;
    const int32_t filled = FilledSlots(*_currentTeamInfo);
    // Exactly four heroines open the comparison view; any other count shows the check marks.
    const bool full = filled == 4;
    const auto& formation = _currentTeamInfo->Formation;
    // This branch returns early because everything below reads the formation or its table row.
    if (!formation || !formation->TableData)
    {
        kit::Show(NotFull, true);
        kit::Show(Full, false);
        kit::SetText(FormationEffectName, {});
        kit::SetText(FormationLevel, {});
        kit::SetText(FormationExp, {});
        if (auto* bar = ExpBar.Get())
            bar->SetValue(0.0f);
        return;
    }
    const Table_Formation_Info& row = *formation->TableData;
    kit::SetText(FormationEffectName, formation->Name());
    const int32_t level = formation->Level();
    if (full)
    {
        kit::Show(Full, true);
        kit::Show(NotFull, false);
        kit::Show(PreStat, true);
        const std::string stat = GameUtil::GetStatName(static_cast<Type_Attribution>(row.effect));
        const std::string current = GameUtil::ToPercentString_Float2(EffectAt(row, level));
        std::string nextLevel;
        std::string nextValue;
        // The arrow and the next column are hidden at the top level and must be shown again in the
        // other branch, as the same objects serve every formation.
        if (formation->IsMaxLevel())
        {
            kit::Show(Arrow, false);
            kit::Show(NextStat, false);
            nextValue = kit::Text("ui_maxlevel");
        }
        else
        {
            kit::Show(Arrow, true);
            kit::Show(NextStat, true);
            nextLevel = std::to_string(level + 1);
            nextValue = GameUtil::ToPercentString_Float2(EffectAt(row, level + 1));
        }
        // The apply type picks the side named in the text: 1 is the ally label, any other value
        // the enemy label.
        kit::SetText(CurrentStatValue, kit::Text(row.apply_type == 1 ? "ui_ally" : "ui_enemy") + " " + stat +
                                      (row.defalut_value >= 1 ? " +" : " ") + current);
        kit::SetText(Full_CurrentStatNameValue, stat);
        kit::SetText(Full_NextStatNameValue, stat);
        kit::SetText(Full_CurrentStatLevel, std::to_string(level));
        kit::SetText(Full_NextStatLevel, nextLevel);
        kit::SetText(Full_CurrentStatValue, current);
        kit::SetText(Full_NextStatValue, nextValue);
    }
    else
    {
        kit::Show(Full, false);
        kit::Show(NotFull, true);
        if (auto* checks = NotFull_SlotCheck.Get())
        {
            // The cast makes both sides signed. With 3 filled, children 0 to 2 are switched on and
            // the rest off.
            for (size_t k = 0; k < checks->ChildCount(); ++k)
                checks->GetChild(k)->SetActive(static_cast<int32_t>(k) < filled);
        }
        kit::SetText(NotFull_SlotValue, std::to_string(filled) + "/4");
    }
    kit::SetText(FormationLevel, "Lv" + std::to_string(level));
    if (auto* bar = ExpBar.Get())
        bar->SetValue(formation->ExpRate());
    kit::SetText(FormationExp, GameUtil::RateToPercentString(formation->ExpRate()));
}

// The formation list --------------------------------------------------------------------------

void UITeamFormationList::AddMessageListener()
{
    UIListHorizontal::AddMessageListener();
    // The notice and language messages only refresh the existing items; the other list and team
    // messages rebuild the row.
    for (MessageID id : {MessageID::Event_Team_FormationInfo, MessageID::Event_Team_UpdateFormation,
                         MessageID::Event_Team_UpdateTeamInfo, MessageID::Event_TeamFormation_Click_Next,
                         MessageID::Event_TeamFormation_Click_Prev, MessageID::Call_ContentNotice_Update,
                         MessageID::Event_TextManager_ChangedLanguage})
        AddListener(id);
}

void UITeamFormationList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListHorizontal::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Team_FormationInfo:
        if (auto list = data.As<FormationList>())
            _formationList = list;
        Rebuild();
        break;
    case MessageID::Event_Team_UpdateFormation: Rebuild(); break;
    case MessageID::Event_Team_UpdateTeamInfo:
        if (auto team = data.As<TeamInfo>())
            _currentTeamInfo = team;
        // The row is rebuilt on a team change because the order depends on the 3v3 team numbers
        // and the items show the equipped mark.
        Rebuild();
        break;
    case MessageID::Event_TeamFormation_Click_Next: Step(1); break;
    case MessageID::Event_TeamFormation_Click_Prev: Step(-1); break;
    case MessageID::Call_ContentNotice_Update:
    case MessageID::Event_TextManager_ChangedLanguage: UpdateInfos(); break;
    default: break;
    }
}

// The sort is stable, so formations with equal team number and open level keep their order between
// rebuilds and do not swap places on screen.
void UITeamFormationList::Sort(FormationList& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b)
                     {
                         if (a->PvP3vs3TeamNumber != b->PvP3vs3TeamNumber)
                             return a->PvP3vs3TeamNumber < b->PvP3vs3TeamNumber;
                         return a->OpenLevel() < b->OpenLevel();
                     });
}

void UITeamFormationList::Rebuild()
{
    if (!_formationList)
        return;
    // Sorting happens in the shared list itself, so Step sees the same order as the row.
    Sort(*_formationList);
    DataList items;
    for (const auto& formation : *_formationList)
        items.emplace_back(formation);
    // Reset and the layout values are needed once; later rebuilds go through SetSlots with new
    // items only.
    if (!_create)
    {
        Reset();
        Set(SlotStartX, SlotStartY, SlotSpaceX, 0.0f, 1, std::move(items));
        _create = true;
    }
    else
        SetSlots(std::move(items));
}

void UITeamFormationList::Step(int step)
{
    // Stepping starts from the team's formation, so without a list, a team or a formation there is
    // no starting point.
    if (!_formationList || !_currentTeamInfo || !_currentTeamInfo->Formation)
        return;
    const auto& list = *_formationList;
    const auto found = std::find(list.begin(), list.end(), _currentTeamInfo->Formation);
    if (found == list.end())
        return;
    const int count = static_cast<int>(list.size());
    const int start = static_cast<int>(found - list.begin());
    // The index wraps at both ends: with 4 entries, +1 from 3 gives (3 + 1 + 4) % 4 = 0, and -1
    // from 0 gives 3. Disabled formations are passed over. With a single entry the first index
    // equals start and the loop never runs.
    for (int i = (start + step + count) % count; i != start; i = (i + step + count) % count)
        if (list[static_cast<size_t>(i)]->IsEnable())
        {
            SendMessage(MessageID::Event_Team_SelectionFormation, engine::Payload(list[static_cast<size_t>(i)]));
            return;
        }
}

// A formation item ----------------------------------------------------------------------------

std::vector<int32_t> UITeamFormationListSlot::NewFormationIds()
{
    std::vector<int32_t> ids;
    const std::string text = SaveManager::GetString(SaveManager::Key::NewFormations);
    size_t start = 0;
    while (start <= text.size())
    {
        // For the last part find returns npos, and std::min turns it into the text size so that
        // substr and the next start stay meaningful.
        const size_t end = std::min(text.find('#', start), text.size());
        const std::string part = text.substr(start, end - start);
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
    // Each bound item compares itself with the chosen record, so one message both marks the new
    // choice and clears the old one.
    if (msgID == MessageID::Event_Team_SelectionFormation)
        SetSelected(_formationInfoInfo && data.As<FormationInfo>() == _formationInfoInfo);
    else if (msgID == MessageID::Event_Team_SelectedTeamSlot)
        SetSelected(false);
}

// The selected window is raised by SelectionLocalPositionY and otherwise returned to 0, so
// repeated calls do not add up.
void UITeamFormationListSlot::SetSelected(bool selected)
{
    kit::Show(Selection, selected);
    if (auto* window = Window.Get())
        window->Transform().SetLocalPosition({0.0f, selected ? SelectionLocalPositionY : 0.0f, 0.0f});
}

void UITeamFormationListSlot::UpdateInfo()
{
    // An item whose data is not a formation keeps its old look but holds no record, and
    // OnClickImpl then ignores it.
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
        SetSelected(f.Equipped);
    }
    else
    {
        kit::Show(Lock, true);
        kit::SetText(Level, {});
        kit::Show(Equip, false);
        // A locked formation is never drawn as selected, even if its record says it is equipped.
        SetSelected(false);
    }
    const auto ids = NewFormationIds();
    kit::Show(New, std::find(ids.begin(), ids.end(), f.ID()) != ids.end());
    if (f.PvP3vs3TeamNumber >= 1)
    {
        kit::Show(PvP3vs3, true);
        kit::SetText(PvP3vs3Number, kit::Text("ui_team_number").empty()
                                             ? std::to_string(f.PvP3vs3TeamNumber)
                                             : kit::Format("ui_team_number", f.PvP3vs3TeamNumber));
    }
    else
        kit::Show(PvP3vs3, false);
}

// The checks run from silent to spoken refusal: a formation taken by a 3v3 sub-team does nothing,
// a locked one tells the player its open level, and one already selected is not sent again. Only a
// click that passes all three can clear the new mark and select.
void UITeamFormationListSlot::OnClickImpl()
{
    if (!_formationInfoInfo)
        return;
    const auto& f = *_formationInfoInfo;
    if (f.PvP3vs3TeamNumber > 0)
        return;
    if (!f.IsEnable())
    {
        SendMessage(MessageID::Call_Popup_ShowToast,
                    kit::Format("formaition_open_info", f.OpenLevel()));
        return;
    }
    if (auto* selection = Selection.Get(); selection && selection->ActiveSelf())
        return;
    auto ids = NewFormationIds();
    if (const auto it = std::find(ids.begin(), ids.end(), f.ID()); it != ids.end())
    {
        // The mark is hidden directly, because the notice message below is sent only when no new
        // ids remain.
        kit::Show(New, false);
        ids.erase(it);
        std::string text;
        for (const int32_t id : ids)
            text += (text.empty() ? "" : "#") + std::to_string(id);
        SaveManager::SetString(SaveManager::Key::NewFormations, text);
        // UITeamFormationList listens to this message too and refreshes its items, which then read
        // the shortened list; the save must therefore come first.
        if (text.empty())
            SendMessage(MessageID::Call_ContentNotice_Update);
    }
    SendMessage(MessageID::Event_Team_SelectionFormation, engine::Payload(_formationInfoInfo));
}

// The level-up button -------------------------------------------------------------------------

void UITeam_Button_FormationUpgrade::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Team_UpdateTeamInfo);
    AddListener(MessageID::Response_Net_Packet);
}

void UITeam_Button_FormationUpgrade::OnDestroyImpl()
{
    // A pending hide of the effect is cancelled when the button goes away.
    _fxTimer.Kill();
    UIButtonBase::OnDestroyImpl();
}

// Shared by the display and the click, so a click can only open the dialog in the state where the
// price is shown. A missing team or formation counts as no.
bool UITeam_Button_FormationUpgrade::CanLevelUp() const
{
    return _teamInfo && _teamInfo->Formation && _teamInfo->Formation->IsEnable() &&
           !_teamInfo->Formation->IsMaxLevel();
}

void UITeam_Button_FormationUpgrade::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Team_UpdateTeamInfo)
    {
        if (auto team = data.As<TeamInfo>())
            _teamInfo = team;
        // The missing formation is tested first, since CanLevelUp is also false for it and would
        // otherwise show the maximum label.
        if (!_teamInfo || !_teamInfo->Formation)
        {
            kit::Show(MaxLevel, false);
            kit::Show(Normal, false);
        }
        else if (!CanLevelUp())
        {
            kit::Show(MaxLevel, true);
            kit::Show(Normal, false);
        }
        else
        {
            kit::SetText(Cost, GameUtil::ToNumberText(FormationExpCash()));
            kit::Show(Normal, true);
            kit::Show(MaxLevel, false);
        }
        return;
    }
    if (msgID != MessageID::Response_Net_Packet)
        return;
    // The response arrives as its base type, and the packet id tells whether it answers a
    // formation upgrade.
    auto packet = data.As<Network::Packet_Base>();
    if (!packet || packet->PacketID != Network::PacketID::FormationExpUpgrade)
        return;
    // While the effect is showing, a further response does not restart it; the timer already
    // running hides it.
    if (auto* fx = ExpFx.Get(); fx && !fx->ActiveSelf())
    {
        fx->SetActive(true);
        // The timer outlives this call, so it reaches the effect through a Ref that is tested
        // before use.
        engine::Ref<engine::GameObject> shown(fx);
        _fxTimer = engine::tween::DelayedCall(
            FxDuation,
            [shown]
            {
                if (auto* o = shown.Get())
                    o->SetActive(false);
            },
            true);
    }
    // Sending the held team again makes the panel, the list and this button read level and
    // experience afresh. This button receives it in the first branch, which returns, so the
    // message does not repeat itself.
    if (_teamInfo)
        SendMessage(MessageID::Event_Team_UpdateTeamInfo, engine::Payload(_teamInfo));
}

void UITeam_Button_FormationUpgrade::OnClickImpl()
{
    if (!CanLevelUp())
        return;
    auto charge = std::make_shared<Msg_Popup_Charge>();
    charge->Title = kit::Text("ui_information");
    charge->Text = kit::Text("ui_popup_meteor_use_notice");
    charge->CurrencyID = ID_Currency::Diamond;
    charge->Cost = FormationExpCash();
    // The dialog answers later, when the button may already be destroyed; the Ref lets the
    // callback notice that and do nothing.
    engine::Ref<UITeam_Button_FormationUpgrade> self(this);
    charge->CallBack = [self](bool yes, int32_t)
    {
        if (auto* button = self.Get())
            button->OnChargeAnswer(yes);
    };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Charge, engine::Payload(charge));
}

void UITeam_Button_FormationUpgrade::OnChargeAnswer(bool yes)
{
    if (!yes)
        return;
    const int32_t cost = FormationExpCash();
    // A balance equal to the cost is enough. With a cost of 100, holding 100 sends the request at
    // once and holding 99 opens the currency trade.
    if (_userData && _userData->Diamond() < cost)
    {
        // The popup is pushed first and its data follows in a delivery message, because the data
        // is meant for the popup that this push opens.
        SendMessage(MessageID::Call_UI_Push_Popup, std::string(UICurrencyTrade::PopupName));
        auto info = std::make_shared<Msg_CurrencyTradeInfo>();
        info->TradeType = static_cast<int32_t>(UICurrencyTrade::Type_Trade::FormationExp);
        // The whole cost is passed, not the shortfall: holding 30 against a cost of 100 still
        // gives 100.
        info->Count = cost;
        engine::Ref<UITeam_Button_FormationUpgrade> self(this);
        // A completed trade goes straight to the request, without a second dialog or balance
        // check.
        info->TradeComplete = [self]
        {
            if (auto* button = self.Get())
                button->SendRequest();
        };
        SendMessage(MessageID::Call_UI_MessageAfterPush,
                    std::make_shared<Msg_DeliveryData>(MessageID::Call_CurrencyTrade_SetInfo, engine::Payload(info)));
        return;
    }
    SendRequest();
}

// The formation is read at sending time, after the dialog or trade has finished, so the team is
// tested again here instead of relying on the check made at the click.
void UITeam_Button_FormationUpgrade::SendRequest()
{
    if (!_teamInfo || !_teamInfo->Formation)
        return;
    // The pointer is declared as the base packet type so that the payload carries that type, the
    // one OnMessage also uses to read packets.
    std::shared_ptr<Network::Packet_Base> packet =
        std::make_shared<Network::Packet_FormationExpUpgrade>(_teamInfo->Formation->ID());
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(packet));
}

// The detail button and popup -----------------------------------------------------------------

void UITeam_Button_FormationDetail::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Team_UpdateTeamInfo);
}

void UITeam_Button_FormationDetail::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Team_UpdateTeamInfo)
        if (auto team = data.As<UITeamWindowRecords::TeamInfo>())
            _teamInfo = team;
}

void UITeam_Button_FormationDetail::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(PopupName));
    // The team may still be null if no update has arrived; the popup then shows empty texts and no
    // cells.
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_TeamFormation_TeamInfo, engine::Payload(_teamInfo)));
}

void UITeam_Formation::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_TeamFormation_TeamInfo);
}

void UITeam_Formation::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_TeamFormation_TeamInfo)
        return;
    auto team = data.As<UITeamWindowRecords::TeamInfo>();
    const auto formation = team ? team->Formation : nullptr;
    kit::SetText(Name, formation ? formation->Name() : std::string());
    kit::SetText(Description, formation ? formation->Information() : std::string());
    // All cells are cleared before the formation is tested, so a null formation leaves an empty
    // grid and a new one does not mix with the last.
    for (size_t i = 0; i < Cells.size(); ++i)
        kit::Show(Cells[i], false);
    if (!formation)
        return;
    // The two lists are read in pairs, and the shorter one sets how many positions are drawn.
    for (size_t k = 0; k < formation->XList.size() && k < formation->YList.size(); ++k)
    {
        // Each X value spans four cells: X 1 and Y 2 give 1 * 4 + 2 = 6. A negative result becomes
        // a huge size_t and fails the range test below, like an index past the end.
        const size_t cell = static_cast<size_t>(formation->XList[k] * 4 + formation->YList[k]);
        if (cell < Cells.size())
            kit::Show(Cells[cell], true);
    }
}
