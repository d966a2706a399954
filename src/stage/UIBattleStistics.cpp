#include "stage/UIBattleStistics.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/UIStateInfoManager.h"
#include "stage/StageWidgets.h"
#include "ui/RankText.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"



using Key = UIStateInfoManager::Key;

namespace
{

constexpr const char* NamelessSide = "ENEMY";
constexpr const char* NamelessAllyKey = "ui_ally";

int32_t ValueOf(const StaisticsMember& member, int32_t category)
{
    return category >= 0 && static_cast<size_t>(category) < member.Value.size()
               ? member.Value[static_cast<size_t>(category)]
               : 0;
}

/// Adds `ratio` to the side's running sum and, when the sum is near 100 by rounding, moves
/// the first row's share by 0.01 so that the side's shares add up to 100.00.
void Correct(float& firstRatio, float& sum, float ratio)
{
    sum += ratio;
    if (sum >= 100.005f || (sum >= 99.99f && sum < 99.995f))
    {
        const float step = sum > 100.0f ? -0.01f : 0.01f;
        firstRatio += step;
        sum += step;
    }
}

/// The share text: up to two decimals, no trailing zeros ("0.##").
std::string ShareText(float ratio)
{
    std::string text = fmt::format("{:.2f}", ratio);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

} // namespace

// List -------------------------------------------------------------------------------------------

float UIBattleStaistics_List::PercentToFloat(float value, float multiplier)
{
    // nearbyint rounds in the default mode, halves to the even neighbour.
    return static_cast<float>(std::nearbyint(value * multiplier * multiplier)) / multiplier;
}

std::vector<std::shared_ptr<UIBattleStaistics_List::Info>>
UIBattleStaistics_List::BuildRows(const StaisticsTeam& ally, const StaisticsTeam& enemy, int32_t category)
{
    const size_t rows = std::max(ally.MemberList.size(), enemy.MemberList.size());
    auto total = [category](const StaisticsTeam& team) {
        int64_t sum = 0;
        for (const auto& member : team.MemberList)
            sum += ValueOf(member, category);
        return sum == 0 ? int64_t{1} : sum;
    };
    const int64_t allyTotal = total(ally);
    const int64_t enemyTotal = total(enemy);
    std::vector<std::shared_ptr<Info>> out;
    float allySum = 0.0f;
    float enemySum = 0.0f;
    for (size_t i = 0; i < rows; ++i)
    {
        auto info = std::make_shared<Info>();
        // The row being built is the first row while i is 0.
        Info& first = i == 0 ? *info : *out.front();
        if (i < ally.MemberList.size())
        {
            info->AllyMember = ally.MemberList[i];
            info->AllyValueRatio = PercentToFloat(
                static_cast<float>(ValueOf(ally.MemberList[i], category)) / static_cast<float>(allyTotal), 100.0f);
            Correct(first.AllyValueRatio, allySum, info->AllyValueRatio);
        }
        if (i < enemy.MemberList.size())
        {
            info->EnermyMember = enemy.MemberList[i];
            info->EnermyValueRatio = PercentToFloat(
                static_cast<float>(ValueOf(enemy.MemberList[i], category)) / static_cast<float>(enemyTotal), 100.0f);
            Correct(first.EnermyValueRatio, enemySum, info->EnermyValueRatio);
        }
        info->Type = category;
        info->Rank = static_cast<int32_t>(i) + 1;
        out.push_back(std::move(info));
    }
    return out;
}

void UIBattleStaistics_List::SetListInfo(const StaisticsTeam& ally, const StaisticsTeam& enemy, int32_t category)
{
    _rows = BuildRows(ally, enemy, category);
    _scrolls = static_cast<int>(_rows.size()) > ScrollLockCount;
    DataList data;
    for (const auto& row : _rows)
        data.emplace_back(row);
    Reset();
    Set(StartX, StartY, 0.0f, SpacingY, 1, std::move(data));
    if (auto* scroll = FindScrollRect())
        scroll->SetVertical(_scrolls);
}

// Cells ------------------------------------------------------------------------------------------

void UIBattleStaistics_List_Item::SetMemberInfo(const StaisticsMember& member, float ratio, int32_t category)
{
    if (Member)
    {
        Member->Set(member.Info.Grade, GameUtil::GetCharacter_ResourceKey(member.Info.ID), member.Info.Skin, 0);
        Member->SetDead(member.IsDead);
    }
    if (ProgressBar)
        ProgressBar->SetValue(ratio * 0.01f);
    kit::SetText(Percent, ShareText(ratio) + "%");
    kit::SetText(Value, GameUtil::NumberToText(ValueOf(member, category)));
    for (const auto& kill : KillObject)
        if (kill)
            kill->GameObject().SetActive(false);
    // Kills beyond the portraits are left out.
    const size_t shown = std::min(member.KillInfos.size(), KillObject.size());
    for (size_t i = 0; i < shown; ++i)
        if (UICommonCharacterSlot* slot = KillObject[i].Get())
        {
            const auto& killed = member.KillInfos[i];
            slot->GameObject().SetActive(true);
            slot->Set(killed.Grade, GameUtil::GetCharacter_ResourceKey(killed.ID), killed.Skin, 0);
        }
}

void UIBattleStaistict_List_ItemPare::UpdateInfo()
{
    const auto info = Data().As<UIBattleStaistics_List::Info>();
    if (!info)
        return;
    auto fill = [&](const engine::Ref<UIBattleStaistics_List_Item>& cell, const std::optional<StaisticsMember>& member,
                    float ratio) {
        if (!cell)
            return;
        cell->GameObject().SetActive(member.has_value());
        if (member)
            cell->SetMemberInfo(*member, ratio, info->Type);
    };
    fill(AllyMember, info->AllyMember, info->AllyValueRatio);
    fill(EnermyMember, info->EnermyMember, info->EnermyValueRatio);
    kit::SetText(Rank, rank_text::RankText(info->Rank));
}

std::string UIBattleStaistics_TeamInfo::PowerText(int32_t power)
{
    std::string text = GameUtil::NumberToText(power);
    if (power >= 0 && power < 1000)
        text = "0," + fmt::format("{:03}", power);
    return text;
}

void UIBattleStaistics_TeamInfo::SetTeamInfo(const StaisticsTeam& team, bool win, bool ally)
{
    kit::Show(Win, win);
    kit::Show(Lose, !win);
    if (Name)
    {
        // Other players' names are shown as they are, never read as markup.
        Name->SetRichText(false);
        Name->SetText(!team.Name.empty() ? team.Name
                      : ally            ? TextManager::Instance().GetText(NamelessAllyKey)
                                        : std::string(NamelessSide));
    }
    if (GuildName)
    {
        GuildName->SetRichText(false);
        GuildName->SetText(team.GuildName);
    }
    kit::SetText(Power, PowerText(team.Power));
}

// Popup ------------------------------------------------------------------------------------------

void UIBattleStistics::AwakeImpl()
{
    UIBase::AwakeImpl();
    kit::Show(MainWindow, false);
    kit::Show(PvP3vs3_NextButton, false);
    kit::Show(PvP3vs3_PrevButton, false);
    kit::SetText(Title, TextManager::Instance().GetText("ui_battle_staistics"));
}

void UIBattleStistics::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (const MessageID id : {MessageID::Event_BattleStaistics_PvP3vs3, MessageID::Response_BattleStaistics_Info,
                               MessageID::Event_BattleStaistics_Info, MessageID::Event_BattleStaistics_CategoryChange})
        AddListener(id);
}

void UIBattleStistics::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_BattleStaistics_PvP3vs3:
        _pvp3vs3 = true;
        kit::Show(PvP3vs3_NextButton, true);
        kit::Show(PvP3vs3_PrevButton, true);
        break;
    case MessageID::Response_BattleStaistics_Info:
    case MessageID::Event_BattleStaistics_Info:
        if (auto record = data.As<Msg_BattleStaistics>())
            ShowRecord(std::move(record));
        break;
    case MessageID::Event_BattleStaistics_CategoryChange:
        if (const auto* tab = data.As<int32_t>(); tab && *tab != _curTab)
            SwitchTab(*tab);
        break;
    default: break;
    }
}

void UIBattleStistics::ShowRecord(std::shared_ptr<Msg_BattleStaistics> record)
{
    _staisticsInfo = std::move(record);
    if (AllyTeamInfo)
        AllyTeamInfo->SetTeamInfo(_staisticsInfo->AllyTeam, _staisticsInfo->IsWin, true);
    if (EnermyTeamInfo)
        EnermyTeamInfo->SetTeamInfo(_staisticsInfo->EnermyTeam, !_staisticsInfo->IsWin);
    TextManager& texts = TextManager::Instance();
    kit::SetText(BattleTime, texts.GetText("ui_total_battletime") + " : " + GameUtil::ToTimeString_Type1(_staisticsInfo->Time));
    kit::Show(MainWindow, true);
    SwitchTab(0);
    const engine::Payload stored = UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_Staistics_Index);
    if (_pvp3vs3)
        if (const auto* index = stored.As<int32_t>())
            kit::SetText(Title, kit::FillPlaces(texts.GetText("ui_team_number"), {std::to_string(*index + 1)}) + " " +
                               texts.GetText("ui_battle_staistics"));
}

void UIBattleStistics::SwitchTab(int32_t tab)
{
    for (const auto& image : TapButtnoEnableBack)
        if (image)
            image->SetEnabled(false);
    for (const auto& image : TapButtnoDisableBack)
        if (image)
            image->SetEnabled(true);
    const auto at = static_cast<size_t>(tab);
    if (tab >= 0 && at < TapButtnoEnableBack.size() && TapButtnoEnableBack[at])
        TapButtnoEnableBack[at]->SetEnabled(true);
    if (tab >= 0 && at < TapButtnoDisableBack.size() && TapButtnoDisableBack[at])
        TapButtnoDisableBack[at]->SetEnabled(false);
    _curTab = tab;
    if (!_staisticsInfo)
        return;
    auto& ally = _staisticsInfo->AllyTeam.MemberList;
    auto& enemy = _staisticsInfo->EnermyTeam.MemberList;
    if (!ally.empty() && !enemy.empty())
    {
        // The record's own lists are reordered, highest value first.
        auto byValue = [tab](const StaisticsMember& a, const StaisticsMember& b) {
            return ValueOf(a, tab) > ValueOf(b, tab);
        };
        std::stable_sort(ally.begin(), ally.end(), byValue);
        std::stable_sort(enemy.begin(), enemy.end(), byValue);
    }
    if (List)
        List->SetListInfo(_staisticsInfo->AllyTeam, _staisticsInfo->EnermyTeam, tab);
}

// Buttons ----------------------------------------------------------------------------------------

void UIBattleStistics_Button::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(UIBattleStistics::WindowName));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Request_BattleStaistics_Info, engine::Payload()));
}

void UIBattleStistics_Button_Category::OnClickImpl()
{
    SendMessage(MessageID::Event_BattleStaistics_CategoryChange, Category);
}

void UIBattleStisticsPvP3vs3_Button::OnClickImpl()
{
    auto& store = UIStateInfoManager::Instance();
    const auto list = store.GetInfo(Key::PvP3vs3_Staistics).As<StaisticsList>();
    if (!list || list->empty())
        return;
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(UIBattleStistics::WindowName));
    store.SetInfo(Key::PvP3vs3_Staistics_Index, int32_t{0});
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_BattleStaistics_PvP3vs3, engine::Payload()));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_BattleStaistics_Info,
                                                   engine::Payload(list->front())));
}

void StepPvP3vs3Staistics(MessageListener& sender, int32_t step)
{
    auto& store = UIStateInfoManager::Instance();
    // The payload is kept while its value is read.
    const engine::Payload stored = store.GetInfo(Key::PvP3vs3_Staistics_Index);
    const auto* index = stored.As<int32_t>();
    const auto list = store.GetInfo(Key::PvP3vs3_Staistics).As<StaisticsList>();
    if (!index || !list || list->empty())
        return;
    const auto count = static_cast<int32_t>(list->size());
    const int32_t next = ((*index + step) % count + count) % count;
    store.SetInfo(Key::PvP3vs3_Staistics_Index, next);
    sender.SendMessage(MessageID::Event_BattleStaistics_Info, engine::Payload((*list)[static_cast<size_t>(next)]));
}
