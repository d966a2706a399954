/*
 * Runs the account ranking screen: the tab switch, the player's place, the grade ladder, the
 * reward claim and the attack-power list. The parts work together through messages: a tab tap goes
 * out as Event_Rank_ChangedTap, which both the window switch and the tab buttons hear. Player data
 * arrives through SetUserData and UpdateUserData, after which a part redraws from _userData. The
 * claim and the list send Request_Net_Packet and pick their own reply out of the
 * Response_Net_Packet traffic by packet class.
 */
#include "pvp/UIRankBoard.h"

#include <fmt/format.h>

#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "core/Type_Contents.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "net/Packet_RankingAttackPower.h"
#include "net/Packet_UserRankingReward.h"
#include "net/UserRankingInfo.h"
#include "pvp/PvPWidgets.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Account_rank_reward.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Package_reward.h"
#include "ui/RankText.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{

using Tap = UIRankTab::Tap;

/// The grade whose band is printed without decimals.
constexpr int32_t LastGrade = 11;
// Dividing a grade by this gives its tier and the remainder its step within the tier: grade 7 is
// tier 2, step 1, both counted from 0.
constexpr int32_t GradesPerTier = 3;

// The pointer is borrowed and null without a user or a ranking, so callers test it, use it at once
// and don't store it.
const Network::UserRankingInfo* RankingOf(const std::shared_ptr<Data_User>& user)
{
    return user && user->RankingInfo() ? user->RankingInfo().get() : nullptr;
}

/// Sprite `index` of `sprites` on `image`, hidden when there is none.
void ShowSprite(const engine::Ref<engine::ui::Image>& image, const std::vector<std::string>& sprites, int32_t index)
{
    engine::ui::Image* i = image.Get();
    if (i == nullptr)
        return;
    // The range is tested before the element is read, and an empty name counts as no sprite. With
    // three sprites, index 3 hides the image.
    const bool found = index >= 0 && static_cast<size_t>(index) < sprites.size() && !sprites[index].empty();
    if (found)
        i->SetSprite(sprites[index]);
    i->GameObject().SetActive(found);
}

// Gives null for a packet of another class and for one without response data, so after a single
// null test callers can read ResponseData.
template <class P> std::shared_ptr<P> ReplyOf(const engine::Payload& data)
{
    auto packet = std::dynamic_pointer_cast<P>(data.As<Network::Packet_Base>());
    return packet && packet->ResponseData() ? packet : nullptr;
}

} // namespace

// Tabs ------------------------------------------------------------------------------------------------

void UIRankTab::AwakeImpl()
{
    MessageListener::AwakeImpl();
    for (const auto& window : TapWindowList)
        kit::Show(window, false);
}

void UIRankTab::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Rank_ChangedTap);
}

void UIRankTab::Start()
{
    MessageListener::Start();
    // The first tab is opened by the same message as a tap, so the tab buttons light up too.
    // _current is still None here, so Grade isn't dropped as a repeat.
    SendMessage(MessageID::Event_Rank_ChangedTap, engine::Payload(Tap::Grade));
}

void UIRankTab::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Rank_ChangedTap)
        return;
    const auto* tab = data.As<Tap>();
    // A repeat of the open tab ends here, which also spares a second request for the user data.
    if (tab == nullptr || *tab == _current)
        return;
    const auto window = [this](Tap t) -> const engine::Ref<engine::GameObject>* {
        // Tabs count from 1 and windows from 0, so Rank (2) gives window 1. For None the
        // subtraction wraps to a huge index, which is out of range as well.
        const auto index = static_cast<size_t>(t) - 1;
        return t != Tap::None && index < TapWindowList.size() ? &TapWindowList[index] : nullptr;
    };
    if (const auto* old = window(_current))
        kit::Show(*old, false);
    // The tab changes even when it has no window; the old window is then hidden and nothing takes
    // its place.
    _current = *tab;
    if (const auto* shown = window(_current))
    {
        kit::Show(*shown, true);
        // The parts of a window shown for the first time wake now, after the push handed the
        // model round: ask for it again.
        SendMessage(MessageID::Call_Info_EventUserData);
    }
}

// The index is the Tap value itself, 1 for Grade and 2 for Rank, not a position in TapWindowList.
// The window changes when the message arrives in OnMessage.
void UIRankTab::OnClickTap(int32_t index)
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button_tab);
    SendMessage(MessageID::Event_Rank_ChangedTap, engine::Payload(static_cast<Tap>(index)));
}

void UIRank_Button_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Rank_ChangedTap);
}

void UIRank_Button_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Rank_ChangedTap)
        return;
    // Every button hears every change, so the one whose Tap matches turns on and the others turn
    // off without knowing of each other.
    if (const auto* tab = data.As<UIRankTab::Tap>())
    {
        kit::Show(On, *tab == Tap);
        kit::Show(Off, *tab != Tap);
    }
}

void UIRank_Button_Tap::OnClickImpl()
{
    SendMessage(MessageID::Event_Rank_ChangedTap, engine::Payload(Tap));
}

// The player's place ---------------------------------------------------------------------------------------

void UIRank_RankInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIRank_RankInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // The packet serves only as a signal here: the redraw takes its values from _userData.
    if (msgID == MessageID::Response_Net_Packet && pvp_ui::IsReplyOf(data, {Network::PacketID::Achievements}))
        Redraw();
}

void UIRank_RankInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    // Redraw reads _userData, not the argument, so it runs after the base has been given the new
    // data.
    Redraw();
}

void UIRank_RankInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Redraw();
}

void UIRank_RankInfo::Redraw()
{
    if (!_userData)
        return;
    kit::Show(Window, true);
    kit::SetText(Name, _userData->UserName());
    kit::SetText(GuildName, _userData->GuildName());
    kit::SetText(Level, std::to_string(_userData->Level()));
    kit::SetText(Power, GameUtil::ToPowerText(_userData->Power()));
    const Network::UserRankingInfo* ranking = RankingOf(_userData);
    // Without a ranking a default one stands in, so the rank texts are still drawn.
    const Network::UserRankingInfo empty;
    const Network::UserRankingInfo& r = ranking ? *ranking : empty;
    ShowSprite(RankGradeIcon, RankMarks, r.user_grade / GradesPerTier);
    TextManager& texts = TextManager::Instance();
    kit::SetText(CurrentRank, rank_text::RankText(r.user_rank));
    kit::SetText(BestRank, texts.GetText("ui_best_rank") + " : " + GameUtil::ToNumberText(r.best_user_rank));
}

// Grade rows --------------------------------------------------------------------------------------------------

std::string UIRank_Grade::StandardText(int32_t grade, float minStandard, float maxStandard)
{
    if (grade == LastGrade)
        return fmt::format("{}% - {}%", minStandard, maxStandard);
    // A band from 5 to 10 reads "5.0% - 10.0%".
    return fmt::format("{:.1f}% - {:.1f}%", minStandard, maxStandard);
}

std::string UIRank_Grade::IncomeText(int32_t gold)
{
    const std::string digits = fmt::format("{:04}", std::max(0, gold));
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i)
    {
        // A comma goes in where the digits left are a multiple of three: 12500 gets it at i = 2,
        // with 3 left, and reads "12,500". The i > 0 test keeps 500000 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return gold < 0 ? "-" + out : out;
}

void UIRank_Grade::SetGradeData(int32_t index, std::shared_ptr<const Table_Account_rank_reward> data, float minStandard)
{
    _data = std::move(data);
    if (!_data)
        return;
    // The shown number runs against the table index: index 11 shows 1 and index 1 shows 11.
    kit::SetText(Number, std::to_string(12 - _data->index));
    kit::SetText(Grade, GameUtil::GetContentName(Type_ContentResources::AccountGrade, _data->index).value_or(""));
    kit::SetText(Standard, StandardText(_data->index, minStandard, static_cast<float>(_data->min_per)));
    kit::SetText(Income, IncomeText(_data->gold));
    // The two backgrounds alternate by position in the list, not by grade.
    kit::Show(Back1, index % 2 == 0);
    kit::Show(Back2, index % 2 != 0);
    kit::SetText(RewardBox, TextManager::Instance().GetText(_data->reward_name));
}

void UIRank_GradeTable::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Marks and sprites pair up by position; a surplus in either list is left alone.
    for (size_t i = 0; i < Icon_Mark.size(); ++i)
        if (engine::ui::Image* image = Icon_Mark[i].Get(); image != nullptr && i < MarkImages.size())
            image->SetSprite(MarkImages[i]);
    // The rows in table order, each band from where the one before ended.
    const auto table = Table_Manager::Instance().GetDataList<Table_Account_rank_reward>();
    // Carries the end of one band to the start of the next. If the first rows have min_per 5 and
    // 12, their bands are 0 to 5 and 5 to 12, so the table order decides the result.
    int32_t lower = 0;
    size_t position = 0;
    for (const auto& row : table)
    {
        if (position >= GradeRows.size())
            break;
        if (UIRank_Grade* grade = GradeRows[position].Get())
            grade->SetGradeData(static_cast<int32_t>(position), row, static_cast<float>(lower));
        // This moves on even when the row's widget is unset, so the next band still starts in the
        // right place.
        lower = row->min_per;
        ++position;
    }
    // Widgets beyond the last table row are hidden.
    for (; position < GradeRows.size(); ++position)
        if (UIRank_Grade* grade = GradeRows[position].Get())
            grade->GameObject().SetActive(false);
}

void UIRank_GradeTable::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    Highlight();
}

void UIRank_GradeTable::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Highlight();
}

void UIRank_GradeTable::Highlight()
{
    const Network::UserRankingInfo* ranking = RankingOf(_userData);
    if (ranking == nullptr || ranking->user_grade < 0 || static_cast<size_t>(ranking->user_grade) >= Tiers.size())
        return;
    // The grade picks the picture and its step picks the sprite: grade 7 puts OnImages[1] on
    // Tiers[7].
    const size_t step = static_cast<size_t>(ranking->user_grade % GradesPerTier);
    if (engine::ui::Image* tier = Tiers[static_cast<size_t>(ranking->user_grade)].Get(); tier && step < OnImages.size())
        tier->SetSprite(OnImages[step]);
}

// The claim ------------------------------------------------------------------------------------------------------

void UIRank_Button_Reward::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIRank_Button_Reward::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(userData);
    Redraw();
}

void UIRank_Button_Reward::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(userData);
    Redraw();
}

void UIRank_Button_Reward::Redraw()
{
    const Network::UserRankingInfo* ranking = RankingOf(_userData);
    // The overlay is also the button's state: OnClickImpl ignores clicks while it is shown.
    kit::Show(Disable, ranking == nullptr || !ranking->user_reward_avail);
    if (UICommonRewardSlot* box = BoxIcon.Get())
        box->Set(ID_Currency::Box, (ranking ? ranking->user_grade : 0) / GradesPerTier + 1, 0, false, true);
}

void UIRank_Button_Reward::OnClickImpl()
{
    if (pvp_ui::IsShown(Disable))
        return;
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::AccountPop,
                                                 GameAnalyticsManager::Event2::RankReward, "");
    // Set before the request goes out, so the reply is accepted however soon it comes. OnMessage
    // ignores claim replies while this is false.
    _claiming = true;
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_UserRankingReward>())));
}

void UIRank_Button_Reward::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet || !_claiming)
        return;
    const auto reply = ReplyOf<Network::Packet_UserRankingReward>(data);
    // Replies to other requests end here and leave _claiming set, so the wait goes on.
    if (!reply)
        return;
    // Cleared before the popup opens, so one claim shows one popup.
    _claiming = false;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : reply->ResponseData()->rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
}

void UIRank_Button_RewardInfo::OnClickImpl()
{
    auto info = std::make_shared<Msg_RewardInfo>();
    const auto grades = Table_Manager::Instance().GetDataList<Table_Account_rank_reward>();
    const auto packages = Table_Manager::Instance().GetDataList<Table_Package_reward>();
    for (int32_t grade : Grades)
    {
        const auto row = std::find_if(grades.begin(), grades.end(), [grade](const auto& r) { return r->index == grade; });
        if (row == grades.end())
            continue;
        // Several package rows can share one id, so the whole table is scanned for each grade.
        for (const auto& content : packages)
        {
            if (content->id != (*row)->reward_id)
                continue;
            // A reward counts as listed when type and id both match, so one given by two grades
            // appears once. The amount is passed as 0 since the list merges grades.
            const bool listed = std::any_of(info->Rewards.begin(), info->Rewards.end(), [&content](const auto& r) {
                return r.Type == content->reward_type && r.ID == content->reward_id;
            });
            if (!listed)
                info->Rewards.push_back({content->reward_type, content->reward_id, 0});
        }
    }
    // The popup is pushed first and its content sent second, both immediately, so the order holds.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string("UIRewardInfo"));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Event_RewardInfo_Info, engine::Payload(info)));
}

// The attack-power ranking ----------------------------------------------------------------------------------------

void UIRank_List_RankTable::OnEnable()
{
    UIListVertical::OnEnable();
    // The flag isn't cleared again in this class, so going back to the tab doesn't repeat the
    // request.
    if (_requested)
        return;
    _requested = true;
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_RankingAttackPower>())));
}

void UIRank_List_RankTable::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIRank_List_RankTable::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const auto reply = ReplyOf<Network::Packet_RankingAttackPower>(data);
    if (!reply)
        return;
    DataList rows;
    for (const auto& ranker : reply->ResponseData()->ap_rankers)
    {
        // Each row gets its own Info object, which UpdateInfo later reads back from _data.
        auto info = std::make_shared<UIRank_ListItem_RankInfo::Info>();
        info->Rank = ranker.rank;
        info->RankGrade = ranker.grade;
        info->Level = ranker.level;
        info->Power = ranker.attack_power;
        info->Name = ranker.name;
        info->ProfileValkyrieID = ranker.profile_hero_id;
        info->ProfileValkyrieSkin = ranker.profile_hero_skin_id;
        info->GuildName = ranker.guild_name;
        rows.emplace_back(std::move(info));
    }
    // The old rows are reset first, so a later reply replaces the list.
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(rows));
}

void UIRank_ListItem_RankInfo::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    const auto info = _data.As<Info>();
    if (!info)
        return;
    pvp_ui::SetPlainLabel(Name, info->Name);
    pvp_ui::SetPlainLabel(GuildName, info->GuildName);
    ShowSprite(RankGradeIcon, Icons, info->RankGrade / GradesPerTier);
    kit::SetText(Level, std::to_string(info->Level));
    kit::SetText(Power, GameUtil::ToPowerText(info->Power));
    kit::Show(Rank1, info->Rank == 1);
    kit::Show(Rank2, info->Rank == 2);
    kit::Show(Rank3, info->Rank == 3);
    // Ranks 1 to 3 have their own objects; rank 4, and also 0 or less, is written as a number. All
    // four objects are set on each call, so no earlier rank stays visible.
    const bool plain = info->Rank < 1 || info->Rank > 3;
    kit::Show(Rank, plain);
    if (plain)
        kit::SetText(NormalRank, GameUtil::ToNumberText(info->Rank));
}

void UIRank_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}
