/*
 * Keeps one page of a faction's rune research on screen and in step with the user's data. Choosing
 * a faction fetches its data and picks the page to open; the arrows move from there, and both
 * paths go through SetPage, which rebuilds the rune buttons and refreshes the completion rate.
 * After a study or a reward reply the figures are worked out again from currentAffiliationData and
 * currentPage, without rebuilding the grid. Until a faction with data has been chosen, the arrows
 * and the rate refresh do nothing.
 */
#include "workshop/UIWorkshopAffiliationPageInfo.h"

#include <algorithm>
#include <cmath>

#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "net/Packet_Base.h"
#include "resources/ResourceLoad.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UISprite.h"
#include "ui/UIWorkshopAffiliationRune.h"

namespace
{

void WritePageText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (auto* t = text.Get())
        t->SetText(value);
}

std::string FactionName(Type_Affiliation faction)
{
    return GameUtil::GetContentName(Type_ContentResources::Affiliation, static_cast<int32_t>(faction)).value_or("");
}

} // namespace

void UIWorkshopAffiliationPageInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Workshop_Affiliation_Click_Tap, MessageID::Event_Workshop_Affiliation_Click_Rune,
                         MessageID::Event_Workshop_Affiliation_Click_CloseSelectionInfo,
                         MessageID::Event_Workshop_Affiliation_Click_NextPage, MessageID::Event_Workshop_Affiliation_Click_PrevPage,
                         MessageID::Event_Workshop_Affiliation_RuneUpgradeResultUIApply, MessageID::Response_Net_Packet})
        AddListener(id);
}

void UIWorkshopAffiliationPageInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Workshop_Affiliation_Click_Tap:
        if (const auto* faction = data.As<Type_Affiliation>())
            SelectFaction(*faction);
        break;
    case MessageID::Event_Workshop_Affiliation_Click_Rune:
        currentRuneData = data.As<Data_Affiliation::Rune>();
        UpdateBonusStatNotice();
        break;
    case MessageID::Event_Workshop_Affiliation_Click_CloseSelectionInfo:
        // With no rune selected, the notice takes every rune of the page at its present level
        // instead of looking one study ahead.
        currentRuneData.reset();
        UpdateBonusStatNotice();
        break;
    case MessageID::Event_Workshop_Affiliation_Click_NextPage:
    case MessageID::Event_Workshop_Affiliation_Click_PrevPage:
        MovePage(msgID == MessageID::Event_Workshop_Affiliation_Click_NextPage);
        break;
    case MessageID::Event_Workshop_Affiliation_RuneUpgradeResultUIApply:
        UpdateRateInfo();
        UpdateBonusStatNotice();
        break;
    case MessageID::Response_Net_Packet:
        if (const auto packet = data.As<Network::Packet_Base>();
            packet && packet->PacketID == Network::PacketID::HouseReward)
            UpdateRateInfo();
        break;
    default:
        break;
    }
}

// Opens the first page that is unfinished or has a reward to collect, and the last page when there
// is none. With three pages, page 1 finished and collected and page 2 finished but uncollected,
// page 2 opens. Without data for the faction maxPage is 0, and SetPage(0) clears the grid and adds
// no buttons.
void UIWorkshopAffiliationPageInfo::SelectFaction(Type_Affiliation faction)
{
    currentAffiliation = faction;
    currentAffiliationData = _userData ? _userData->GetAffiliationData(faction) : nullptr;
    // Faction value 1 uses icon 0. A value of 0 wraps round to the largest size_t, so the size
    // check below also rejects it.
    const auto index = static_cast<size_t>(faction) - 1;
    if (auto* icon = AffiliationIcon.Get(); icon != nullptr && index < AffiliationIcons.size())
        ui_sprite::Apply(*icon, ResourceLoad::GetIcon(AffiliationIcons[index]));
    const std::string name = FactionName(faction);
    WritePageText(AffiliationName, name);
    WritePageText(ResearchCompleted, kit::FillPlaces(TextManager::Instance().GetText("ui_rune_research_completed"), {name}));
    WritePageText(PageNumber, std::to_string(currentPage) + TextManager::Instance().GetText("ui_grade"));
    maxPage = currentAffiliationData ? currentAffiliationData->MaxPage() : 0;
    int32_t first = maxPage;
    if (currentAffiliationData)
        for (int32_t page = 1; page <= maxPage; ++page)
            if (currentAffiliationData->GetUpgradeRatePerPage(page) < 1.0f || currentAffiliationData->EnableReward(page))
            {
                first = page;
                break;
            }
    // Forgets the page shown, because SetPage returns early on an equal number: going from page 2
    // of one faction to page 2 of another would otherwise keep the first faction's runes.
    currentPage = -1;
    SetPage(first);
    UpdateBonusStatNotice();
}

bool UIWorkshopAffiliationPageInfo::SetPage(int32_t page)
{
    if (page == currentPage)
        return false;
    currentPage = page;
    SendMessage(MessageID::Event_Workshop_Affiliation_UpdatedPage, page);
    // The buttons are destroyed through these references, so this has to come before the list is
    // cleared.
    for (const auto& rune : runes)
        if (auto* r = rune.Get())
            engine::GameObject::Destroy(&r->GameObject());
    runes.clear();
    const auto* list = currentAffiliationData ? currentAffiliationData->GetRunes(page) : nullptr;
    if (list != nullptr)
        for (const auto& rune : *list)
        {
            const engine::Vector2 pos = rune->Pos();
            engine::GameObject* grid = RunePosTransform.Get();
            const auto x = static_cast<size_t>(pos.x);
            const auto y = static_cast<size_t>(pos.y);
            engine::GameObject* column = grid != nullptr && pos.x >= 0 && x < grid->ChildCount() ? grid->GetChild(x) : nullptr;
            engine::GameObject* cell =
                column != nullptr && pos.y >= 0 && y < column->ChildCount() ? column->GetChild(y) : nullptr;
            if (cell == nullptr)
            {
                engine::Log::Error("Research rune " + std::to_string(rune->TableDataID()) + " has no grid cell");
                continue;
            }
            engine::GameObject* o = engine::Templates::Instantiate(RuneObject, cell);
            auto* button = o != nullptr ? o->GetComponent<UIWorkshopAffiliationRune>() : nullptr;
            if (button == nullptr)
                continue;
            button->Set(rune, false);
            runes.emplace_back(button);
        }
    UpdateRateInfo();
    WritePageText(PageNumber, std::to_string(page) + TextManager::Instance().GetText("ui_grade"));
    return true;
}

// The target is held between 1 and maxPage. On page 5 of 5 with the next page allowed, the target
// is 5 again, SetPage returns false, and no rune is selected anew.
void UIWorkshopAffiliationPageInfo::MovePage(bool next)
{
    if (!currentAffiliationData)
        return;
    int32_t target = 0;
    if (next)
    {
        if (!currentAffiliationData->CheckNextPageEnable(currentPage))
        {
            SendMessageImmediate(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_rune_pagelock"));
            return;
        }
        target = std::min(currentPage + 1, maxPage);
    }
    else
        target = std::max(currentPage - 1, 1);
    if (!SetPage(target))
        return;
    // Selects the new page's first rune by the same message as a click. This class listens for it
    // too, which is how the notice catches up with the page, as SetPage does not touch it.
    if (const auto* list = currentAffiliationData->GetRunes(target); list != nullptr && !list->empty())
        SendMessage(MessageID::Event_Workshop_Affiliation_Click_Rune, engine::Payload(list->front()));
}

void UIWorkshopAffiliationPageInfo::UpdateRateInfo()
{
    if (!currentAffiliationData)
        return;
    const float rate = currentAffiliationData->GetUpgradeRatePerPage(currentPage);
    // Rounded down, so 100% appears only once the page is really complete: a rate of 0.996 reads
    // 99%, while the bar gets the unrounded value.
    WritePageText(UpgardeRate, std::to_string(static_cast<int32_t>(std::floor(rate * 100.0f))) + "%");
    if (auto* bar = UpgardeProgressBar.Get())
        bar->SetValue(rate);
    // "<faction> research completed" is shown once every page of the faction is complete; it
    // stood on a faction at 0 %.
    bool complete = maxPage > 0;
    for (int32_t page = 1; complete && page <= maxPage; ++page)
        complete = currentAffiliationData->GetUpgradeRatePerPage(page) >= 1.0f;
    if (auto* done = ResearchCompleted.Get())
        done->GameObject().SetActive(complete);
    SendMessage(MessageID::Event_Workshop_Affiliation_PageRewardEnableCheck, currentAffiliationData->EnableReward(currentPage));
    SendMessage(MessageID::Event_Workshop_Affiliation_PageRewardedCheck, currentAffiliationData->CheckRewarded(currentPage));
}

// Compares two levels: m, the page's minimum level now, and a, the lowest level there would be
// after one more study of the selected rune. Levels 2, 3 and 3 with the first selected give m 2
// and a 3, so the text shows the step from 2 to 3. Selecting one of the others leaves a at 2, and
// the plain text for level 2 is shown.
void UIWorkshopAffiliationPageInfo::UpdateBonusStatNotice()
{
    WritePageText(BonusStatNotice, "");
    const auto* list = currentAffiliationData ? currentAffiliationData->GetRunes(currentPage) : nullptr;
    if (list == nullptr)
        return;
    int32_t a = 1000;
    for (const auto& rune : *list)
    {
        if (rune != currentRuneData)
            a = std::min(a, rune->Level);
        else if (!rune->IsMaxLevel())
            a = std::min(a, rune->Level + 1);
    }
    const int32_t m = currentAffiliationData->GetMinLevelByPage(currentPage);
    // At least one rune would still be unstudied, so no bonus is in reach and the notice stays
    // blank as set above.
    if (a < 1)
        return;
    const Type_Attribution stat = GameUtil_Rules::GetBonusStatByPage(currentAffiliation, currentPage);
    const int32_t first = GameUtil_Rules::GetBonusStatBaseValueByPage(currentAffiliation, currentPage);
    const int32_t step = GameUtil_Rules::GetBonusStatValueByPage(currentAffiliation, currentPage);
    const std::string statName = GameUtil::GetStatName(stat);
    // Level 1 gives the base value and each further level adds one step: with base 10 and step 5,
    // level 3 gives 20.
    auto value = [&](int32_t level) { return GameUtil::ToStatValueString(stat, first + (level - 1) * step, true); };
    TextManager& texts = TextManager::Instance();
    if (m == 0)
        WritePageText(BonusStatNotice, kit::FillPlaces(texts.GetText("ui_rune_bonus_first"), {statName, value(1)}));
    else if (m < a)
        WritePageText(BonusStatNotice,
              kit::FillPlaces(texts.GetText("ui_rune_bonus_levelup"),
                                       {std::to_string(m), statName, value(m), std::to_string(a), statName, value(a)}));
    else
        WritePageText(BonusStatNotice,
              kit::FillPlaces(texts.GetText("ui_rune_bonus"), {std::to_string(a), statName, value(a)}));
}
