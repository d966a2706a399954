/*
 * Lists the heroines whose avatars can be sold and tracks how many of each remain unselected.
 * SetUserData restores the grade toggles and then builds the list from the user's model; add-all
 * moves the pieces that pass the toggles into the selection through a message. Each PieceInfo is
 * shared with the selection list, so a change to CurAmount is seen by both. A sale's reply or
 * error discards these objects and builds new ones from the model.
 */
#include "shop/UIShopTrade_List_HasPiece.h"

#include "shop/UIShopTradeToken.h"
#include <algorithm>
#include "core/Msg_Popup_Reward.h"
#include "core/SaveManager.h"
#include "core/Type_ValkyrieGrade.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_HeroesSell.h"
#include "resources/ResourceLoad.h"
#include "shop/GachaShared.h"
#include "shop/ShopKeeperParts.h"
#include "shop/UIShopGoodsList.h"
#include "tables/Table_Character.h"
#include "tables/Table_Decomposition.h"
#include "tables/Table_Manager.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using PieceInfo = UIShopTrade_List_HasPiece::PieceInfo;
using PiecePtr = std::shared_ptr<PieceInfo>;

// ToggleKeys, ToggleGrades and Toggle_Grade are read with the same index, so their order and
// length must agree: index 0 is R, 1 is SR and 2 is SSR.
constexpr std::array<SaveManager::Key, 3> ToggleKeys = {
    SaveManager::Key::TradeToken_Check_R, SaveManager::Key::TradeToken_Check_SR,
    SaveManager::Key::TradeToken_Check_SSR};
constexpr std::array<Type_ValkyrieGrade, 3> ToggleGrades = {Type_ValkyrieGrade::R, Type_ValkyrieGrade::SR,
                                                           Type_ValkyrieGrade::SSR};
} // namespace

// Gives the tokens for one avatar of this heroine; the selection list multiplies it by the number
// selected. A grade without a row in Table_Decomposition is worth 0.
int32_t UIShopTrade_List_HasPiece::ExchangeResult(const Data_Character_Valkyrie& heroine)
{
    // The row whose grade matches: the table's order is not the grades' order.
    const int32_t grade = static_cast<int32_t>(heroine.OriginGrade());
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Decomposition>())
        if (row->character_grade == grade)
            return row->exchange_result;
    return 0;
}

void UIShopTrade_List_HasPiece::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    for (M id : {M::Event_Shop_Trade_Add, M::Event_Shop_Trade_Release, M::Event_Shop_Trade_AllRelease,
                 M::Response_Net_Packet, M::Response_Net_Error})
        AddListener(id);
    shop_goods::BindClick(Button_AllAdd.Get(), this, &UIShopTrade_List_HasPiece::OnClickAllAdd);
    for (size_t i = 0; i < Toggle_Grade.size(); ++i)
        if (auto* toggle = Toggle_Grade[i].Get())
        {
            // The callback holds a Ref and asks it for the list on each call, so a toggle that
            // fires when Get() returns null does nothing.
            engine::Ref<UIShopTrade_List_HasPiece> self(this);
            toggle->OnValueChanged().AddListener([self, i](bool on) {
                if (auto* list = self.Get())
                    list->OnToggle(i, on);
            });
        }
}

void UIShopTrade_List_HasPiece::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(userData);
    _userData = std::move(userData);
    // The toggles come first, so the add-all button already has its state when the list is drawn.
    InitToggles();
    Build();
}

void UIShopTrade_List_HasPiece::InitToggles()
{
    // While this flag is false OnToggle returns at once, so restoring the toggles neither plays
    // the click sound nor writes the settings back.
    _isInit = false;
    for (size_t i = 0; i < ToggleKeys.size(); ++i)
    {
        int32_t value = SaveManager::GetInt(ToggleKeys[i], ToggleNotSet);
        // The first time, a grade has no saved value: it is switched on and saved, so later
        // openings find an explicit choice.
        if (value == ToggleNotSet)
        {
            value = ToggleOn;
            SaveManager::SetInt(ToggleKeys[i], value);
        }
        if (auto* toggle = Toggle_Grade[i].Get())
            toggle->SetIsOnWithoutNotify(value == ToggleOn);
    }
    // Called directly because SetIsOnWithoutNotify doesn't raise the callback that would otherwise
    // refresh the button.
    UpdateAllAdd();
    _isInit = true;
}

void UIShopTrade_List_HasPiece::OnToggle(size_t index, bool on)
{
    if (!_isInit)
        return;
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    SaveManager::SetInt(ToggleKeys[index], on ? ToggleOn : ToggleOff);
    UpdateAllAdd();
}

void UIShopTrade_List_HasPiece::UpdateAllAdd()
{
    // One toggle that is on is enough to enable add-all; a missing toggle counts as off.
    const bool any = std::any_of(Toggle_Grade.begin(), Toggle_Grade.end(),
                                 [](const auto& toggle) { return toggle && toggle->IsOn(); });
    kit::Show(AllAddDIm, !any);
    if (Button_AllAdd)
        Button_AllAdd->SetInteractable(any);
}

void UIShopTrade_List_HasPiece::Build()
{
    // Without user data the list stays empty but is still drawn, which removes the slots of an
    // earlier build.
    _listPiece.clear();
    if (_userData)
    {
        std::vector<std::shared_ptr<const Table_Character>> rows;
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character>())
            rows.push_back(row);
        // Highest grade first, then lowest id: (grade 3, id 12), (4, 20), (4, 7) comes out as ids
        // 7, 20, 12. The table's own vector is left alone, as only the copied pointers are sorted.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a->grade != b->grade ? a->grade > b->grade : a->id < b->id;
        });
        // Heroines the user lacks, or holds with no avatars, get no piece. Both amounts start at
        // the avatar count, which means nothing is selected, so any earlier selection state is
        // dropped.
        for (const auto& row : rows)
            if (auto heroine = _userData->GetValkyrie(row->id); heroine && heroine->Avatar > 0)
                _listPiece.push_back(std::make_shared<PieceInfo>(PieceInfo{heroine, row->id, heroine->Avatar, heroine->Avatar}));
    }
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, shop_goods::ListData(_listPiece));
}

void UIShopTrade_List_HasPiece::Redraw(bool keepPosition)
{
    // SetSlots swaps the data under the current scroll position; the other branch starts the list
    // over.
    if (keepPosition)
        SetSlots(shop_goods::ListData(_listPiece));
    else
    {
        Reset();
        Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, shop_goods::ListData(_listPiece));
    }
}

void UIShopTrade_List_HasPiece::OnClickAllAdd()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    std::array<bool, 3> off{};
    // The toggles are read once, before the loop over the pieces. A missing toggle counts as off,
    // as it does in UpdateAllAdd.
    for (size_t i = 0; i < Toggle_Grade.size(); ++i)
        off[i] = !Toggle_Grade[i] || !Toggle_Grade[i]->IsOn();
    auto added = std::make_shared<std::vector<PiecePtr>>();
    for (const auto& piece : _listPiece)
    {
        const Type_ValkyrieGrade grade = piece->CharData ? piece->CharData->OriginGrade() : Type_ValkyrieGrade::N;
        bool pass = true;
        // A piece is left out only when its grade matches a toggle that is off. With R off and SR
        // and SSR on, R pieces stay behind, while a grade without a toggle passes.
        for (size_t i = 0; i < ToggleGrades.size(); ++i)
            if (off[i] && grade == ToggleGrades[i])
                pass = false;
        if (!pass)
            continue;
        // Zero left means the whole amount is selected, including what an earlier partial add had
        // left over. The selection list replaces entries by ID, so a piece it already holds isn't
        // doubled.
        piece->CurAmount = 0;
        added->push_back(piece);
    }
    // This list doesn't listen for AllAdd, so it redraws itself before telling the selection list.
    Redraw(true);
    SendMessage(M::Event_Shop_Trade_AllAdd, engine::Payload(added));
}

void UIShopTrade_List_HasPiece::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Event_Shop_Trade_Add:
    case M::Event_Shop_Trade_Release:
        // The amounts aren't copied from the message: the redraw shows what the pieces held here
        // contain, so the sender has to change the shared PieceInfo before sending. An ID not in
        // this list causes no redraw.
        if (auto piece = data.As<PieceInfo>())
            if (std::any_of(_listPiece.begin(), _listPiece.end(), [&](const PiecePtr& p) { return p->ID == piece->ID; }))
                Redraw(true);
        break;
    case M::Event_Shop_Trade_AllRelease:
        // Undoes every selection at once; the selection list has already emptied itself before
        // sending this message.
        for (const auto& piece : _listPiece)
            piece->CurAmount = piece->OriAmount;
        Redraw(true);
        break;
    case M::Response_Net_Packet: {
        const auto packet = data.As<Network::Packet_HeroesSell>();
        // Replies to other requests arrive under the same message and are dropped here.
        if (!packet || packet->PacketID != Network::PacketID::HeroesSell)
            break;
        auto popup = std::make_shared<Msg_Popup_Reward>();
        if (const auto reply = packet->ResponseData())
            for (const auto& reward : reply->rewards)
                popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
        SendMessageImmediate(M::Call_Popup_ShowDialog_Reward, engine::Payload(popup));
        // Build reads the avatar counts from _userData again, so the list shows what the model
        // holds at this moment.
        Build();
        break;
    }
    case M::Response_Net_Error:
        // The selection was emptied when the sale went out: the owned amounts go back to
        // what the player holds.
        if (auto packet = data.As<Network::Packet_HeroesSell>(); packet && packet->PacketID == Network::PacketID::HeroesSell)
            Build();
        break;
    default:
        break;
    }
}
