/*
 * Draws the account level reward track and the package offers, and turns taps into claim and
 * purchase messages. The panel passes one shared Data_User to the track and to the goods list. The
 * track merges the free and package reward tables into a sorted list, builds a node per entry and
 * hands the nodes with a free reward to the scroll button. A claim leaves a node as a packet
 * request; the track hears the reply, shows the rewards popup and rebuilds itself from the same
 * model. The goods list filters shop rows by what the user already has.
 */
#include "missions/UIAccountReward.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "net/Packet_LevelReward.h"
#include "net/Packet_UserLevelPremiumReward.h"
#include "net/UserActivityInfo.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Account_reward.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Package_account_reward.h"
#include "tables/Table_Shop.h"
#include "ui/UISprite.h"
#include "ui/kit/Rewards.h"

namespace
{

using Network::PacketID;
using engine::ui::RectTransform;

// RewardHalf the screen: the node or bar end scrolls to the screen's middle.
constexpr float RewardHalf = 0.5f;
// Time for a scroll as long as the content is wide; ScrollTo scales it down for shorter distances.
constexpr float RewardMoveTime = 3.0f;
constexpr float RewardMinScrollX = 0.01f;
// The scroll target sits this far left of the screen's middle.
constexpr float RewardScrollInset = 400.0f;
// Counts consecutive ids from two bases, the charm items and the shop rows, so a change here
// affects package claims, the goods list and purchase matching together.
constexpr int32_t RewardPackages = 3;

// A reference that is not set is skipped, so a prefab may leave the part out. The button, tint and
// item helpers below do the same.
void RewardShow(const engine::Ref<engine::GameObject>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

void RewardEnable(const engine::Ref<engine::ui::Button>& button, bool enabled)
{
    if (button)
        button->SetInteractable(enabled);
}

void RewardTint(const engine::Ref<engine::ui::Image>& icon, const engine::Ref<engine::ui::Text>& count, engine::Color color)
{
    if (icon)
        icon->SetColor(color);
    if (count)
        count->SetColor(color);
}

void RewardShowItem(const engine::Ref<engine::ui::Image>& icon, const engine::Ref<engine::ui::Text>& count, int32_t type,
                int32_t id, int32_t amount)
{
    if (count)
        count->SetText(std::to_string(amount));
    // The count is already written by now, so a missing icon does not stop the amount from
    // showing.
    if (!icon)
        return;
    const auto sprite = GameUtil::GetRewardSprite(type, id);
    if (sprite)
        ui_sprite::Apply(*icon, ResourceLoad::GetIcon(sprite->name));
}

void RewardToast(MessageListener& sender, const char* key)
{
    sender.SendMessageImmediate(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText(key));
}

} // namespace

// A node ---------------------------------------------------------------------------------------

void UIAccountReward_Reward::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // The click handlers hold a Ref and test it when they run, instead of capturing a raw this.
    engine::Ref<UIAccountReward_Reward> self = this;
    if (Reward)
        Reward->OnClick().AddListener([self] {
            if (self)
                self->GetReward();
        });
    if (Button_PackageReward)
        Button_PackageReward->OnClick().AddListener([self] {
            if (self)
                self->OnClickPackageReward();
        });
}

// Looks at the free row alone: a node with just a package row gives 0, although its label shows
// RewardLevel.
int32_t UIAccountReward_Reward::GetRewardLevel() const
{
    return _rewardData.TableReward ? _rewardData.TableReward->account_level : 0;
}

// Hides both reward halves and their effects and disables both buttons first, then turns on what
// the rows and the user's progress allow. With no model the node stays at its level label.
void UIAccountReward_Reward::SetRewardData(const RewardInfo& info, std::shared_ptr<Data_User> userData)
{
    _rewardData = info;
    _userData = std::move(userData);
    RewardShow(RewardFX, false);
    RewardShow(SpRewardFX, false);
    RewardShow(NormalReward, false);
    RewardShow(PackageReward, false);
    if (Text_rewardLevel)
        Text_rewardLevel->SetText("Lv" + std::to_string(info.RewardLevel));
    RewardEnable(Reward, false);
    RewardEnable(Button_PackageReward, false);
    IsGetLevel = false;
    if (!_userData)
        return;
    const Data_User& user = *_userData;
    const engine::Color dim = EnableColor.empty() ? engine::Color(0.5f, 0.5f, 0.5f, 1) : EnableColor.front();
    const engine::Color white(1, 1, 1, 1);

    if (const auto& row = info.TableReward)
    {
        RewardShow(NormalReward, true);
        RewardShowItem(Image_rewardIcon, Text_rewardCount, row->reward_type, row->reward_id, row->reward_count);
        RewardTint(Image_rewardIcon, Text_rewardCount, user.Level() < row->account_level ? dim : white);
        // LevelReward works as a high-water mark: at 10, the rows for 5 and 10 show the badge and
        // 15 stays open. The button is enabled even below the required level, so that a tap can
        // reach the explaining toast in GetReward.
        const bool open = user.LevelReward() < row->account_level;
        RewardEnable(Reward, open);
        RewardShow(GetBadge, !open);
    }
    if (const auto& row = info.TablePackageReward)
    {
        RewardShow(PackageReward, true);
        RewardShowItem(Image_PackageIcon, Text_PackageCount, row->reward_type, row->reward_id, row->reward_count);
        RewardTint(Image_PackageIcon, Text_PackageCount, dim);
        RewardShow(PackageGetBadge, false);
        const auto& taken = user.LevelPRewardIds();
        // Package claims are kept as a list of levels, not a high-water mark, so having taken
        // level 20 says nothing about level 10.
        if (std::find(taken.begin(), taken.end(), row->account_level) != taken.end())
        {
            RewardShow(PackageGetBadge, true);
            RewardShow(SpRewardFX, false);
        }
        else if (user.Level() >= info.RewardLevel)
        {
            // The package opens when the user holds at least one charm item whose range value1 to
            // value2, both ends included, covers the row's level. A charm for 1 to 30 opens row 30
            // but not row 31. One match is enough, so the search stops there.
            for (int32_t k = 0; k < RewardPackages; ++k)
            {
                const int32_t itemID = _levelCharmID + k;
                const auto item = Table_Manager::Instance().GetData<Table_Item>(itemID);
                if (!item || item->value1 > row->account_level || row->account_level > item->value2 ||
                    user.GetItemCount(itemID) < 1)
                    continue;
                RewardTint(Image_PackageIcon, Text_PackageCount, white);
                RewardEnable(Button_PackageReward, true);
                RewardShow(SpRewardFX, true);
                break;
            }
        }
    }
    // Has to run before the effect is set, because it decides IsGetLevel. It ignores the user's
    // own level, which is why the next line tests that separately.
    AcquirableCheck();
    RewardShow(RewardFX, IsGetLevel && user.Level() >= info.RewardLevel);
}

// Finds whether this row is the next free one in table order, so free rewards are taken one after
// another. With rows 5, 10, 15 and 5 taken, row 10 passes because its predecessor is not above 5;
// row 15 fails because 10 is still untaken; row 5 fails because it is not above 5.
void UIAccountReward_Reward::AcquirableCheck()
{
    if (!_rewardData.TableReward || !_userData)
        return;
    const int32_t level = _rewardData.TableReward->account_level;
    const int32_t taken = _userData->LevelReward();
    const auto rows = Table_Manager::Instance().GetDataList<Table_Account_reward>();
    const auto first =
        std::find_if(rows.begin(), rows.end(), [level](const auto& row) { return row && row->account_level == level; });
    if (first != rows.end() && first != rows.begin() && (*(first - 1))->account_level > taken)
    {
        IsGetLevel = false;
        return;
    }
    IsGetLevel = level > taken;
}

// Sends the claim when the row is next in order and the level is reached. Otherwise a toast tells
// the two refusals apart: warning_2 when the level is reached but the row is not next, warning_1
// when the level is too low.
void UIAccountReward_Reward::GetReward()
{
    if (!_rewardData.TableReward || !_userData)
        return;
    const bool reached = _userData->Level() >= _rewardData.TableReward->account_level;
    if (IsGetLevel && reached)
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_LevelReward>())));
    else
        RewardToast(*this, reached ? "ui_account_reward_warning_2" : "ui_account_reward_warning_1");
}

// Unlike the free claim, whose packet is built without arguments, this request names the account
// level it wants.
void UIAccountReward_Reward::OnClickPackageReward()
{
    if (!_rewardData.TablePackageReward)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(
                    std::make_shared<Network::Packet_UserLevelPremiumReward>(_rewardData.TablePackageReward->account_level))));
}

// The track ------------------------------------------------------------------------------------

void UIAccountReward_ProgressBar::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIAccountReward_ProgressBar::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    SetRewardData(_userData);
}

// Same redraw as SetUserData but without the base class step; the level reward panel enters here.
void UIAccountReward_ProgressBar::SetRewardList(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    SetRewardData(_userData);
}

// Joins the two tables by account level. Free rows 5 and 10 with package rows 10 and 20 give three
// entries: 5 free, 10 with both, 20 with a package alone.
std::vector<UIAccountReward_Reward::RewardInfo> UIAccountReward_ProgressBar::BuildEntries()
{
    using Info = UIAccountReward_Reward::RewardInfo;
    std::vector<Info> entries;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Account_reward>())
        if (row)
            entries.push_back(Info{row->account_level, row, nullptr});
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Package_account_reward>())
    {
        if (!row)
            continue;
        const auto same = std::find_if(entries.begin(), entries.end(),
                                       [&row](const Info& e) { return e.RewardLevel == row->account_level; });
        // A further package row for the same level replaces the one stored before it.
        if (same != entries.end())
            same->TablePackageReward = row;
        else
            entries.push_back(Info{row->account_level, nullptr, row});
    }
    // Package-only entries were appended after the free ones, so the list must be sorted before
    // positions on the track are taken from the index.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Info& a, const Info& b) { return a.RewardLevel < b.RewardLevel; });
    return entries;
}

// Rebuilds the track from nothing: destroys the old nodes, creates new ones under the filled bar,
// then sizes the track, the scroll content and the bar. A null model counts as level 0, and the
// nodes then stay without rewards.
void UIAccountReward_ProgressBar::SetRewardData(std::shared_ptr<Data_User> userData)
{
    if (!ProgressbarFront)
        return;
    engine::GameObject& front = ProgressbarFront->GameObject();
    for (size_t i = 0; i < front.ChildCount(); ++i)
        engine::GameObject::Destroy(front.GetChild(i));
    _nodes.clear();
    const auto entries = BuildEntries();
    std::vector<engine::Ref<UIAccountReward_Reward>> free;
    int32_t reached = 0;
    const int32_t level = userData ? userData->Level() : 0;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        // Counted before the node is created, so the bar keeps its length even if an entry ends up
        // without a node.
        if (entries[i].RewardLevel <= level)
            ++reached;
        engine::GameObject* o = engine::Templates::Instantiate(PrefebReward, &front);
        auto* node = o != nullptr ? o->GetComponent<UIAccountReward_Reward>() : nullptr;
        if (node == nullptr)
            continue;
        RectTransform& rect = RectTransform::Of(*o);
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        // The place comes from the index, not the level: entries for 5, 10 and 50 stand at one,
        // two and three intervals. An entry without a node leaves its gap.
        rect.SetAnchoredPosition({IntervalReward * static_cast<float>(i + 1), 0});
        o->Transform().SetLocalScale({1, 1, 1});
        node->SetRewardData(entries[i], userData);
        _nodes.emplace_back(node);
        if (node->HasFreeReward())
            free.emplace_back(node);
    }
    const auto n = static_cast<float>(entries.size());
    const float length = IntervalReward * n;
    if (auto* own = GameObject().GetComponent<RectTransform>())
        own->SetSizeDelta({length, own->SizeDelta().y});
    if (ProgressScrollView && ProgressScrollView->Content())
    {
        RectTransform& content = *ProgressScrollView->Content();
        // Adds a sixteenth of the screen width as a margin behind the last node, for example 120
        // on a screen 1920 wide.
        content.SetSizeDelta({length + static_cast<float>(engine::Application::ScreenWidth()) * RewardHalf * 0.125f,
                              content.SizeDelta().y});
    }
    // A track without rows has an empty bar.
    const float share = entries.empty() ? 0.0f : std::min(static_cast<float>(reached) / n, 1.0f);
    // The filled part ends exactly at the last reached node: with 4 of 10 entries reached, 0.4 of
    // ten intervals is four intervals, which is where the fourth node stands.
    ProgressbarFront->SetSizeDelta({share * length, ProgressbarFront->SizeDelta().y});
    // The button's former list refers to nodes destroyed above, so it must get the new list on
    // each rebuild.
    if (BtnUnacquire)
        BtnUnacquire->SetListReward(std::move(free), userData);
}

void UIAccountReward_ProgressBar::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const auto packet = data.As<Network::Packet_Base>();
    // Replies to other requests arrive under the same message and are dropped here.
    if (!packet || (packet->PacketID != PacketID::LevelReward && packet->PacketID != PacketID::UserLevelPremiumReward))
        return;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    // The cast gives null for a packet of another type, so each of the two blocks adds rewards for
    // its own reply.
    if (const auto free = std::dynamic_pointer_cast<Network::Packet_LevelReward>(packet); free && free->ResponseData())
        kit::AddRewards(*popup, free->ResponseData()->rewards);
    if (const auto package = std::dynamic_pointer_cast<Network::Packet_UserLevelPremiumReward>(packet);
        package && package->ResponseData())
        kit::AddRewards(*popup, package->ResponseData()->rewards);
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
    // Redraws after the popup request, so badges, buttons and the unacquired list follow the
    // model's state after the claim.
    SetRewardData(_userData);
}

// The scroll buttons ---------------------------------------------------------------------------

void UIAccountReward_Button_ProgressPoint::ScrollTo(float x)
{
    // A tap during a running scroll is ignored, not queued.
    if (_isMoving || !ScrollView || !ScrollView->Content())
        return;
    // The content moves left to show later nodes, so useful targets are negative. Zero or more
    // would lie before the start of the track and becomes a tiny fixed offset.
    if (x >= 0)
        x = RewardMinScrollX;
    RectTransform* content = ScrollView->Content();
    const engine::Vector2 from = content->AnchoredPosition();
    const float width = content->SizeDelta().x;
    // Keeps the speed even over different distances: moving 1000 on content 4000 wide takes a
    // quarter of RewardMoveTime, 0.75. A width of zero gives no duration instead of a division by
    // zero.
    const float duration = width > 0 ? std::fabs(x - from.x) / width * RewardMoveTime : 0.0f;
    engine::Ref<RectTransform> target = content;
    engine::Ref<UIAccountReward_Button_ProgressPoint> self = this;
    // Set before the tween starts, so that its completion handler is the later write and can
    // release the lock.
    _isMoving = true;
    _move = engine::tween::To([target] { return target ? target->AnchoredPosition() : engine::Vector2{}; },
                              [target](engine::Vector2 v) {
                                  if (target)
                                      target->SetAnchoredPosition(v);
                              },
                              {x, from.y}, duration)
                .SetEase(engine::tween::Ease::OutBack)
                .OnComplete([self] {
                    if (self)
                        self->_isMoving = false;
                });
}

void UIAccountReward_Button_ProgressPoint::OnClickImpl()
{
    if (!ProgressbarFront)
        return;
    // On a screen 1920 wide with a bar of 3000, the target is 960 - 3000 - 400 = -2440. A bar of
    // 200 gives 360, which ScrollTo turns into the start position.
    ScrollTo(static_cast<float>(engine::Application::ScreenWidth()) * RewardHalf - ProgressbarFront->SizeDelta().x - RewardScrollInset);
}

void UIAccountReward_Button_UnacquiredPoint::SetListReward(std::vector<engine::Ref<UIAccountReward_Reward>> nodes,
                                                           std::shared_ptr<Data_User> userData)
{
    _listReward = std::move(nodes);
    // A null model keeps the earlier one, while the node list is replaced either way.
    if (userData)
        _userData = std::move(userData);
}

void UIAccountReward_Button_UnacquiredPoint::OnClickImpl()
{
    MoveUnacquiredPoint(false, nullptr);
}

// Looks up the free row after the last one taken and scrolls to its node. The force flag lifts
// just the level test; a running scroll, an empty list or a missing model still ends the call
// silently.
void UIAccountReward_Button_UnacquiredPoint::MoveUnacquiredPoint(bool force, std::shared_ptr<Data_User> userData)
{
    if (userData)
        _userData = std::move(userData);
    if (_isMoving || _listReward.empty() || !_userData)
        return;
    const auto rows = Table_Manager::Instance().GetDataList<Table_Account_reward>();
    if (rows.empty())
        return;
    const int32_t taken = _userData->LevelReward();
    const auto at =
        std::find_if(rows.begin(), rows.end(), [taken](const auto& row) { return row && row->account_level == taken; });
    // With rows 5, 10, 15: 10 taken leads to 15, a value not in the table such as 0 leads to 5,
    // and 15 taken stays at 15 because the step is held at the last row.
    const auto target = at == rows.end() ? rows.begin() : std::min(at + 1, rows.end() - 1);
    const int32_t targetLevel = (*target)->account_level;
    for (const auto& node : _listReward)
    {
        if (!node || node->GetRewardLevel() != targetLevel || (!force && _userData->Level() < targetLevel))
            continue;
        ScrollTo(static_cast<float>(engine::Application::ScreenWidth()) * RewardHalf -
                 RectTransform::Of(node->GameObject()).AnchoredPosition().x - RewardScrollInset);
        return;
    }
    // Reached when no listed node has the target level, or when the user is still below it and
    // force is off.
    RewardToast(*this, "ui_acquire_cant");
}

// The goods ------------------------------------------------------------------------------------

void UIAccountReward_GoodsInfo::AwakeImpl()
{
    MessageListener::AwakeImpl();
    engine::Ref<UIAccountReward_GoodsInfo> self = this;
    if (Button_Buy)
        Button_Buy->OnClick().AddListener([self] {
            // Without a shop row there is no product to ask for, so the click does nothing, not
            // even a sound.
            if (!self || !self->_info)
                return;
            self->SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
            self->SendMessage(MessageID::Request_Shop_Commodity, self->_info->product_id);
        });
}

void UIAccountReward_GoodsInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Response_Shop_Commodity);
}

void UIAccountReward_GoodsInfo::SetGoodsInfo(std::shared_ptr<const Table_Shop> info)
{
    // Stored before the null test, so passing null also disarms the buy button, while the old
    // texts stay in place.
    _info = std::move(info);
    if (!_info)
        return;
    if (TMP_Name)
        TMP_Name->SetText(kit::Text(_info->name));
    if (TMP_Explain)
        TMP_Explain->SetText(kit::Text(_info->expain));
    if (TMP_Cost)
        TMP_Cost->SetText(_info->currency + _info->amount);
    if (Image_Icon)
        ui_sprite::Apply(*Image_Icon, ResourceLoad::GetIcon(_info->image_file));
}

void UIAccountReward_GoodsInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Shop_Commodity)
        return;
    const std::string productID = data.ValueOr(std::string());
    // Only the three packages' purchases open the result here: a purchase made elsewhere is
    // its own screen's to show.
    for (int32_t k = 0; k < RewardPackages; ++k)
    {
        const auto row = Table_Manager::Instance().GetData<Table_Shop>(UIAccountReward_GoodsList::_firstShopID + k);
        // A payload without a string becomes an empty id, which must not match a row whose
        // product_id is empty too.
        if (!row || productID.empty() || row->product_id != productID)
            continue;
        // The popup is pushed first; the row id then follows in a message meant for delivery after
        // the push.
        SendMessage(MessageID::Call_UI_Push, std::string("UIShop_ResultPopup"));
        SendMessage(MessageID::Call_UI_MessageAfterPush,
                    engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Event_Shop_Result_First, row->id)));
        return;
    }
}

void UIAccountReward_GoodsList::AwakeImpl()
{
    UIBase::AwakeImpl();
    engine::Ref<UIAccountReward_GoodsList> self = this;
    if (Button_Next)
        Button_Next->OnClick().AddListener([self] {
            if (self)
                self->OnClickNext();
        });
    if (Button_Pre)
        Button_Pre->OnClick().AddListener([self] {
            if (self)
                self->OnClickPre();
        });
}

void UIAccountReward_GoodsList::SetUserInfo(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    SetGoodsList();
}

void UIAccountReward_GoodsList::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    SetGoodsList();
}

// Works out which packages are still on offer and starts again at the first. With no model
// everything stays hidden; with nothing left to sell the AllBuy object appears instead of the
// goods.
void UIAccountReward_GoodsList::SetGoodsList()
{
    _goodsList.clear();
    if (GoodsInfo)
        GoodsInfo->GameObject().SetActive(false);
    RewardShow(Pre, false);
    RewardShow(Next, false);
    RewardShow(AllBuy, false);
    _curIndex = 0;
    if (!_userData)
        return;
    const Data_User& user = *_userData;
    const auto& activity = user.ActivityInfo();
    for (int32_t k = 0; k < RewardPackages; ++k)
    {
        const auto row = Table_Manager::Instance().GetData<Table_Shop>(_firstShopID + k);
        if (!row)
            continue;
        // A package drops out for any one of three reasons: a recorded purchase of its row, its
        // goods2 item in the user's possession, or its product in the vault.
        const bool counted =
            activity && std::any_of(activity->shop_purchases2.begin(), activity->shop_purchases2.end(),
                                    [&row](const auto& count) { return count.data_id == row->id; });
        const bool held = user.GetItemCount(row->goods2_id) > 0;
        const bool waiting = user.VaultData() && user.VaultData()->HasVault(row->product_id);
        if (!counted && !held && !waiting)
            _goodsList.push_back(row);
    }
    if (_goodsList.empty())
    {
        RewardShow(AllBuy, true);
        return;
    }
    if (GoodsInfo)
        GoodsInfo->GameObject().SetActive(true);
    // Paging makes sense from two packages upwards.
    RewardShow(Pre, _goodsList.size() > 1);
    RewardShow(Next, _goodsList.size() > 1);
    ShowCurrent();
}

void UIAccountReward_GoodsList::ShowCurrent()
{
    // The index is valid because SetGoodsList resets it to 0 and the paging methods keep it below
    // the list size.
    if (GoodsInfo && !_goodsList.empty())
        GoodsInfo->SetGoodsInfo(_goodsList[static_cast<size_t>(_curIndex)]);
}

void UIAccountReward_GoodsList::OnClickNext()
{
    if (_goodsList.empty())
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // Wraps at the end: with three packages, index 2 goes to 0.
    _curIndex = (_curIndex + 1) % static_cast<int32_t>(_goodsList.size());
    ShowCurrent();
}

void UIAccountReward_GoodsList::OnClickPre()
{
    if (_goodsList.empty())
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    const auto size = static_cast<int32_t>(_goodsList.size());
    // Adding size first keeps the left side from going negative, since C++ would give -1 % 3 = -1.
    // From index 0 of three this gives 2.
    _curIndex = (_curIndex + size - 1) % size;
    ShowCurrent();
}

// The panel ------------------------------------------------------------------------------------

void UIEventPanel_LevelReward::SetUserDataPanel(std::shared_ptr<Data_User> userData)
{
    // The base call comes first because the parts below are filled from the _userData member, not
    // from the argument.
    UIEventPanelBase::SetUserDataPanel(userData);
    if (ProgressBar)
        ProgressBar->SetRewardList(_userData);
    if (TMP_Level && _userData)
        TMP_Level->SetText(std::to_string(_userData->Level()));
    if (GoodsList)
        GoodsList->SetUserInfo(_userData);
}
