/*
 * Runs the season buff popup, where tabs choose a season and a list shows its dates and buffs.
 * Tabs and list do not call each other: a tab sends its season type as a message, the tabs compare
 * it with their own to mark themselves, and the list rebuilds its rows. The tab for Now sends the
 * first message when it awakes, which gives the list its opening page. A season may reach the list
 * before the player model does, so the page is then built a second time.
 */
#include "pvp/UIPvPSeasonBuff.h"

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_User.h"
#include "pvp/PvPWidgets.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Skill_info_pvp.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{

using SeasonType = UIPvP_Popup_SeasonBuff_Tap::SeasonType;


} // namespace

// A tab --------------------------------------------------------------------------------------------

void UIPvP_Popup_SeasonBuff_Tap::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    ShowSelected(SeasonTime == SeasonType::Now);
    if (SeasonTime == SeasonType::Now)
        SendMessage(MessageID::Evnet_PvP_Click_SeasonBuff_Type, engine::Payload(SeasonTime));
}

void UIPvP_Popup_SeasonBuff_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Evnet_PvP_Click_SeasonBuff_Type);
}

void UIPvP_Popup_SeasonBuff_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // A payload that is not a season type leaves the marks unchanged.
    if (msgID == MessageID::Evnet_PvP_Click_SeasonBuff_Type)
        if (const auto* season = data.As<SeasonType>())
            ShowSelected(*season == SeasonTime);
}

void UIPvP_Popup_SeasonBuff_Tap::OnClickImpl()
{
    // Tapping the selected tab sends the message as well; the list drops the repeat.
    SendMessage(MessageID::Evnet_PvP_Click_SeasonBuff_Type, engine::Payload(SeasonTime));
}

void UIPvP_Popup_SeasonBuff_Tap::ShowSelected(bool selected)
{
    kit::Show(Enable, selected);
    kit::Show(Normal, !selected);
}

// The list -------------------------------------------------------------------------------------------

void UIPvP_Popup_SeasonBuff_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Evnet_PvP_Click_SeasonBuff_Type);
}

void UIPvP_Popup_SeasonBuff_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Evnet_PvP_Click_SeasonBuff_Type)
        return;
    const auto* season = data.As<SeasonType>();
    // While no season is chosen, nothing counts as a repeat. Afterwards a message for the page
    // already shown ends here and saves a rebuild.
    if (season == nullptr || (_seasonType != SeasonType::None && _seasonType == *season))
        return;
    _seasonType = *season;
    Build(*season);
}

void UIPvP_Popup_SeasonBuff_List::Build(SeasonType season)
{
    ++_builds;
    kit::Show(BuffEmpty, false);
    kit::Show(SeasonTimeObject, false);
    const auto info = _userData ? _userData->PvPSeasonInfo() : nullptr;
    // Records whether season data was there for this build; if not, SetUserData knows the page has
    // to be built again.
    _builtWithModel = info != nullptr;
    // Any value other than Next is drawn as the current season.
    const bool next = season == SeasonType::Next;
    // The model always holds both lists; the mark is for a season without any.
    const auto* buffs = info ? (next ? &info->NextPvPBuffTables : &info->PvPBuffTables) : nullptr;
    if (info)
    {
        kit::Show(SeasonTimeObject, true);
        kit::SetText(SeasonTimeText,
                         GameUtil::ToShortDateText(next ? info->NextSeasonStartDate : info->SeasonStartDate) + " ~ " +
                             GameUtil::ToShortDateText(next ? info->NextSeasonEndDate : info->SeasonEndDate));
    }
    if (buffs == nullptr)
        kit::Show(BuffEmpty, true);
    DataList rows;
    if (buffs != nullptr)
        for (const auto& buff : *buffs)
            if (buff)
                rows.emplace_back(buff);
    // These calls run even with no rows, so a page without buffs still replaces the one before it.
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(rows));
}

void UIPvP_Popup_SeasonBuff_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    // Build reads _userData, which this class does not set itself, so the base call comes first.
    // Once a page was built with season data, a new model does not rebuild it here.
    UIListVertical::SetUserData(userData);
    // A page chosen before the model arrived is drawn once it is there.
    if (_seasonType != SeasonType::None && !_builtWithModel)
        Build(_seasonType);
}

// A row ------------------------------------------------------------------------------------------------

void UIPvP_Popup_SeasonBuff_ListItem::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    const auto buff = _data.As<Table_Skill_info_pvp>();
    if (!buff)
        return;
    // The pack keeps the season buff icons with the skill images, not in the icon bundle.
    if (engine::ui::Image* icon = Icon.Get())
    {
        // When no image can be applied, the icon object is hidden so that no wrong or blank
        // picture stands beside the texts, which are still written.
        const bool found = ui_sprite::Apply(*icon, ResourceLoad::GetSkillImage(buff->skill_icon));
        icon->GameObject().SetActive(found);
    }
    TextManager& texts = TextManager::Instance();
    kit::SetText(BuffName, texts.GetText(buff->skill_name));
    kit::SetText(BuffExpl, texts.GetText(buff->skill_expl));
}
