/*
 * Builds the filtered and sorted album, cuts it into rows for the list widget and reacts to the
 * messages that change or use it. User updates, sorting and faction checks all end in SetListInfo,
 * which rebuilds everything from the heroine table, the current user and the stored choices. The
 * resulting flat list also serves the next and previous steps of the detail view, so stepping
 * follows what the album shows. Replies to the two slot requests arrive in OnResponse, which plays
 * the reveal or opens a reward dialog. The diamond count remembered at each user update is the
 * baseline for one of those dialogs.
 */
#include "team/UICollection_ListTavrin.h"

#include "team/TavrinInfo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/ID_Currency.h"
#include "core/Msg_Popup_Reward.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_HeroAwakeReward.h"
#include "net/Packet_HeroRecruit.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonGachaCharacterProduction.h"

// Filters the rows by faction, joins each with the player's model if there is one, then sorts by
// grade. With `isLess` true, grades 3, 5, 3 come out as 5, 3, 3, the two 3s still in table order;
// with false, as 3, 3, 5.
TavrinList UICollection_ListTavrin::Build(const Data_User* user,
                                          const std::vector<std::shared_ptr<const Table_Character>>& rows,
                                          const std::vector<CollectionSortData>& sortList, bool isLess)
{
    // Seven entries let factions 1 to 6 index the array directly, leaving 0 unused. A faction
    // missing from `sortList` stays unchecked, so an empty `sortList` gives an empty album.
    bool checked[7] = {};
    for (const auto& entry : sortList)
    {
        const int type = static_cast<int>(entry.type);
        if (type >= 1 && type <= 6)
            checked[type] = entry.isCheck;
    }
    // The album runs at every model broadcast: the player's heroines are indexed once rather
    // than searched for each row. The first model of an id wins, as the model's own lookup.
    std::vector<std::pair<int32_t, const std::shared_ptr<Data_Character_Valkyrie>*>> models;
    // Without a user the index stays empty, and every entry is built from its table row alone. The
    // index stores addresses of the user's shared pointers, not copies, so it is meant for this
    // call only and the user's list must not change meanwhile.
    if (user)
    {
        models.reserve(user->Valkyries().size());
        for (const auto& valkyrie : user->Valkyries())
            if (valkyrie)
                models.emplace_back(valkyrie->ID(), &valkyrie);
        // Sorting by id is what allows the binary search below. It has to be stable: models with
        // the same id keep their order, and lower_bound lands on the first of them.
        std::stable_sort(models.begin(), models.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    TavrinList list;
    list.reserve(rows.size());
    for (const auto& row : rows)
    {
        // The range test comes before the array access, because a faction outside 1 to 6 has no
        // entry in `checked`.
        if (!row || row->affiliation < 1 || row->affiliation > 6 || !checked[row->affiliation])
            continue;
        auto info = std::make_shared<TavrinInfo>();
        info->ValTable = row;
        const auto found = std::lower_bound(models.begin(), models.end(), row->id,
                                            [](const auto& entry, int32_t id) { return entry.first < id; });
        // lower_bound gives the first id that is not smaller, which may be a different heroine.
        // With models 10 and 30, a search for 20 lands on 30, so the ids must be compared before
        // the model is used.
        if (found != models.end() && found->first == row->id)
            info->ValData = *found->second;
        list.push_back(std::move(info));
    }
    // Equal grades keep table order, so the album and the detail's stepping never reshuffle.
    std::stable_sort(list.begin(), list.end(),
                     [isLess](const auto& a, const auto& b)
                     { return isLess ? a->ValTable->grade > b->ValTable->grade : a->ValTable->grade < b->ValTable->grade; });
    return list;
}

std::shared_ptr<TavrinInfo> UICollection_ListTavrin::Step(const TavrinList& list, int32_t id, int step)
{
    if (list.empty())
        return nullptr;
    const auto count = static_cast<int>(list.size());
    // Entries are dereferenced without a null test, so a list passed in must hold none. Build
    // keeps to this by creating an object for each entry.
    const auto found = std::find_if(list.begin(), list.end(),
                                    [id](const auto& info) { return info->ValTable && info->ValTable->id == id; });
    // The shown heroine can be absent, for example after her faction was unchecked. Stepping then
    // enters the list from the end that matches the direction.
    if (found == list.end())
        return step > 0 ? list.front() : list.back();
    const int index = static_cast<int>(found - list.begin());
    // Adding `count` keeps the sum from going negative before the remainder is taken. In a list of
    // 5, going back from index 0 gives (0 - 1 + 5) % 5 = 4, and going on from index 4 gives (4 + 1
    // + 5) % 5 = 0. This holds for steps no lower than -count.
    return list[static_cast<size_t>((index + step + count) % count)];
}

void UICollection_ListTavrin::AwakeImpl()
{
    UIListVertical::AwakeImpl();
    _addContentSizeY = 80.0f;
    _affiliationSortList.clear();
    // All factions start checked. They are stored in the order 1 to 6, and the check-list handler
    // in OnMessage relies on this to find faction n at position n - 1.
    for (int type = 1; type <= 6; ++type)
        _affiliationSortList.push_back({static_cast<Type_Affiliation>(type), true});
}

void UICollection_ListTavrin::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    for (MessageID id : {MessageID::Event_Collection_Sort, MessageID::Event_Collection_Filter,
                         MessageID::Event_Story_OnClick_UnionSort, MessageID::Event_CollectionCharacterInfo_NextCharacter,
                         MessageID::Event_CollectionCharacterInfo_PrevCharacter, MessageID::Response_Net_Packet})
        AddListener(id);
}

void UICollection_ListTavrin::SetUserData(std::shared_ptr<Data_User> userData)
{
    // The base gets a copy of the pointer first, as the next line moves it away.
    UIListVertical::SetUserData(userData);
    UpdateUserData(std::move(userData));
}

void UICollection_ListTavrin::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    // A null user changes nothing: the previous user, diamond count and album are kept.
    if (!userData)
        return;
    _user = std::move(userData);
    // Remembers the diamonds before a reward request, so OnResponse can work out how many a reply
    // added.
    _preDiaCount = _user->Diamond();
    SetListInfo();
}

// Rebuilds the flat list, the rows and the count label together. A change to the user, the order
// or the checks shows only after this has run.
void UICollection_ListTavrin::SetListInfo()
{
    _listTavrin = Build(_user.get(), Table_Manager::Instance().GetDataList<Table_Character>().ToVector(),
                        _affiliationSortList, _isLess);
    // Each row gets its own list of up to RowCount entries, sharing the TavrinInfo objects with
    // the flat list. The min stops the last row at the end: 12 heroines give rows of 5, 5 and 2.
    DataList rows;
    for (size_t i = 0; i < _listTavrin.size(); i += RowCount)
        rows.emplace_back(std::make_shared<TavrinList>(
            _listTavrin.begin() + static_cast<std::ptrdiff_t>(i),
            _listTavrin.begin() + static_cast<std::ptrdiff_t>(std::min(i + RowCount, _listTavrin.size()))));
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(rows));
    // Both numbers of the label cover the filtered album, not the whole table. A heroine whose
    // model exists but is not enabled counts in the total but not as owned.
    const auto owned = std::count_if(_listTavrin.begin(), _listTavrin.end(),
                                     [](const auto& info) { return info->ValData && info->ValData->IsEnable(); });
    if (TMP_Count)
        TMP_Count->SetText(std::to_string(owned) + "/" + std::to_string(_listTavrin.size()));
}

void UICollection_ListTavrin::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Collection_Sort:
        // A message without a value sorts with the highest grade first.
        _isLess = data.ValueOr<bool>(true);
        SetListInfo();
        break;
    case MessageID::Event_Collection_Filter:
        if (const auto* type = data.As<Type_Affiliation>())
            _curFilterType = *type;
        SetListInfo();
        break;
    case MessageID::Event_Story_OnClick_UnionSort:
        if (const auto* type = data.As<Type_Affiliation>())
        {
            // Faction values start at 1 and positions at 0, so faction 3 toggles entry 2. A value
            // without an entry is dropped, with no message and no rebuild.
            const int index = static_cast<int>(*type) - 1;
            if (index < 0 || index >= static_cast<int>(_affiliationSortList.size()))
                return;
            auto& entry = _affiliationSortList[static_cast<size_t>(index)];
            entry.isCheck = !entry.isCheck;
            // The listeners receive a copy of the check list, so they cannot alter the one kept
            // here.
            SendMessage(MessageID::Call_Story_SetSort,
                        engine::Payload(std::make_shared<std::vector<CollectionSortData>>(_affiliationSortList)));
            SetListInfo();
        }
        break;
    case MessageID::Event_CollectionCharacterInfo_NextCharacter:
    case MessageID::Event_CollectionCharacterInfo_PrevCharacter:
        // The payload names the heroine now shown, and her neighbour is looked up by id. A heroine
        // the player has no model for can be stepped to as well, because ModelOrPreview supplies
        // what is sent. With an empty album nothing is sent.
        if (auto shown = data.As<Data_Character_Valkyrie>())
            if (auto next = Step(_listTavrin, shown->ID(),
                                 msgID == MessageID::Event_CollectionCharacterInfo_NextCharacter ? 1 : -1))
                SendMessage(MessageID::Call_CollectionCharacterInfo_SetValkyrieData,
                            engine::Payload(next->ModelOrPreview()));
        break;
    case MessageID::Response_Net_Packet:
        OnResponse(data);
        break;
    default:
        break;
    }
}

// Tells the reply types apart by trying each packet type on the payload. Other packets match
// neither and are ignored.
void UICollection_ListTavrin::OnResponse(const engine::Payload& data)
{
    if (auto recruit = data.As<Network::Packet_HeroRecruit>())
    {
        const auto reply = recruit->ResponseData();
        if (!reply || !reply->hero)
            return;
        const int32_t id = reply->hero->hero_id;
        auto row = Table_Manager::Instance().GetData<Table_Character>(id);
        if (!row)
            return;
        UICommonGachaCharacterProduction::CharInfo info;
        info.CharTable = row;
        // A recruit counts as new unless the user's model of her already has an Avatar above 0.
        // This decides whether the reward dialog follows the reveal.
        info.IsNew = true;
        if (_user)
            if (auto model = _user->GetValkyrie(id); model && model->Avatar > 0)
                info.IsNew = false;
        UICommonGachaCharacterProduction* production = Production.Get();
        if (production == nullptr)
            return;
        production->GameObject().SetActive(true);
        // The callback can run after this list is gone, so it holds a reference that it checks
        // instead of a bare `this`. The id and the new flag are captured by value for the same
        // reason.
        engine::Ref<UICollection_ListTavrin> self(this);
        const bool isNew = info.IsNew;
        production->Set({info},
                        [self, id, isNew]
                        {
                            UICollection_ListTavrin* list = self.Get();
                            if (list == nullptr)
                                return;
                            // For a heroine who was not new, the dialog shows one ValkyrieAvatar
                            // of her id. For a new one the reveal stands alone.
                            if (!isNew)
                            {
                                auto reward = std::make_shared<Msg_Popup_Reward>();
                                reward->AddRewardInfo(static_cast<int32_t>(ID_Currency::ValkyrieAvatar), id, 1, false);
                                list->SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(reward));
                            }
                            // Production is looked up again through the list instead of being
                            // captured, so it is tested before it is hidden.
                            if (list->Production)
                                list->Production->GameObject().SetActive(false);
                        },
                        false);
        return;
    }
    if (auto awake = data.As<Network::Packet_HeroAwakeReward>())
    {
        const auto reply = awake->ResponseData();
        if (!reply)
            return;
        // The dialog lists what the server granted; only a reply without a list falls back to
        // the diamonds it added, which also counts diamonds that arrived from elsewhere.
        auto reward = std::make_shared<Msg_Popup_Reward>();
        if (!reply->rewards.empty())
            for (const auto& granted : reply->rewards)
                reward->AddRewardInfo(granted.type, granted.id, granted.amount, false);
        else
            reward->AddRewardInfo(static_cast<int32_t>(ID_Currency::Diamond), 0, reply->cash - _preDiaCount, false);
        SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(reward));
        // The reply's total becomes the next baseline. If 1200 was remembered and the reply says
        // 1500, the fallback dialog shows 300, and a later reply is measured from 1500.
        _preDiaCount = reply->cash;
    }
}
