/*
 * Keeps the pieces chosen for sale, shows their total value and sends the sale request. Messages
 * add, replace or remove pieces by ID, and after each change Redraw brings the slots, the value
 * and the buttons in line with _listPiece. The pieces are shared pointers that also travel in the
 * messages, so their amounts are read here but not changed. After a sale is sent, the owned list
 * handles the reply, not this one.
 */
#include "shop/UIShopTrade_List_AddPiece.h"

#include "shop/UIShopTradeToken.h"
#include "shop/UIShopTrade_List_HasPiece.h"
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
#include "ui/kit/Theme.h"

namespace
{
using M = MessageID;
using PieceInfo = UIShopTrade_List_HasPiece::PieceInfo;
using PiecePtr = std::shared_ptr<PieceInfo>;
} // namespace

void UIShopTrade_List_AddPiece::AddMessageListener()
{
    UIListHorizontal::AddMessageListener();
    for (M id : {M::Event_Shop_Enter_TradePopup, M::Event_Shop_Trade_Add, M::Event_Shop_Trade_AllAdd,
                 M::Event_Shop_Trade_Release})
        AddListener(id);
    shop_goods::BindClick(Button_AllRelease.Get(), this, &UIShopTrade_List_AddPiece::OnClickAllRelease);
    shop_goods::BindClick(Button_Trade.Get(), this, &UIShopTrade_List_AddPiece::OnClickTrade);
}

void UIShopTrade_List_AddPiece::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListHorizontal::OnMessage(msgID, sender, data);
    // Pieces are matched by ID rather than by pointer, because the owned list makes new PieceInfo
    // objects each time it is built.
    const auto find = [this](int32_t id) {
        return std::find_if(_listPiece.begin(), _listPiece.end(), [id](const PiecePtr& p) { return p->ID == id; });
    };
    switch (msgID)
    {
    case M::Event_Shop_Enter_TradePopup:
        // Entering the popup starts an empty selection at the initial scroll position; before user
        // data has arrived the message is ignored.
        if (!_userData)
            break;
        _listPiece.clear();
        Redraw(true);
        break;
    case M::Event_Shop_Trade_Add:
        if (auto piece = data.As<PieceInfo>())
        {
            // Replacing an entry with the same ID keeps one slot per heroine, so her avatars
            // aren't counted twice in the value or the request.
            if (auto it = find(piece->ID); it != _listPiece.end())
                *it = piece;
            else
                _listPiece.push_back(piece);
            Redraw(false);
        }
        break;
    case M::Event_Shop_Trade_Release:
        if (auto piece = data.As<PieceInfo>())
        {
            auto it = find(piece->ID);
            if (it == _listPiece.end())
                break;
            *it = piece;
            // Equal amounts mean nothing of this piece is selected any more. With OriAmount 5, a
            // CurAmount of 4 keeps the entry and 5 removes it.
            if (piece->OriAmount == piece->CurAmount)
                _listPiece.erase(it);
            Redraw(false);
        }
        break;
    case M::Event_Shop_Trade_AllAdd:
        // A message without a list, such as the one from the separate add-all button, stops here.
        if (auto added = data.As<std::vector<PiecePtr>>())
        {
            for (const auto& piece : *added)
                if (auto it = find(piece->ID); it != _listPiece.end())
                    *it = piece;
                else
                    _listPiece.push_back(piece);
            Redraw(false);
        }
        break;
    default:
        break;
    }
}

void UIShopTrade_List_AddPiece::Redraw(bool resetPosition)
{
    // Set has to run once before SetSlots can replace the data. A reset goes through Reset and Set
    // again, while later changes use SetSlots alone.
    if (resetPosition)
    {
        Reset();
        Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, shop_goods::ListData(_listPiece));
    }
    else if (!IsSet())
        Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, shop_goods::ListData(_listPiece));
    else
        SetSlots(shop_goods::ListData(_listPiece));
    // The value is recomputed from the whole selection, so it can't drift from the list. Two
    // pieces with 3 and 1 selected at results of 10 and 50 give 3 * 10 + 1 * 50 = 80.
    int32_t value = 0;
    for (const auto& piece : _listPiece)
        if (piece->CharData)
            value += piece->Selected() * UIShopTrade_List_HasPiece::ExchangeResult(*piece->CharData);
    if (TMP_AddAmount)
    {
        TMP_AddAmount->SetText(std::to_string(value));
        TMP_AddAmount->SetColor(value < 1 ? Theme::AmountShort : engine::Color::White());
    }
    // One flag drives the hint, both button looks and the release-all dim, so they change
    // together.
    const bool empty = _listPiece.empty();
    kit::Show(InfoText, empty);
    kit::Show(OffButton, empty);
    kit::Show(OnButton, !empty);
    kit::Show(DimAllRelease, empty);
    if (Button_AllRelease)
        Button_AllRelease->SetInteractable(!empty);
    // An empty sale is never sent.
    if (Button_Trade)
        Button_Trade->SetInteractable(!empty);
}

void UIShopTrade_List_AddPiece::OnClickAllRelease()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    // The selection is emptied here because this list doesn't listen for AllRelease; the message
    // that follows is for the owned list, which puts its amounts back.
    _listPiece.clear();
    Redraw(false);
    SendMessage(M::Event_Shop_Trade_AllRelease);
}

void UIShopTrade_List_AddPiece::OnClickTrade()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    // Checked here as well as through the button's state, since this method is public and can be
    // called without a click.
    if (_listPiece.empty())
        return;
    auto packet = std::make_shared<Network::Packet_HeroesSell>();
    auto request = std::make_shared<Network::Packet_HeroesSell::Request_HeroesSell>();
    for (const auto& piece : _listPiece)
    {
        Network::Packet_HeroesSell::Heroes hero;
        hero.hero_id = piece->ID;
        // The request carries the number selected, not the number owned.
        hero.avatar = piece->Selected();
        request->heroes.push_back(hero);
    }
    packet->SetRequestData(request);
    SendMessage(M::Request_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
    // Cleared only after the request has copied the IDs and amounts. The owned list rebuilds
    // itself when the reply or the error comes back.
    _listPiece.clear();
    Redraw(false);
}
