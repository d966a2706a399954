#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/MessageListener.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"

enum class Type_ContentResources;

namespace engine::ui
{
class Text;
} // namespace engine::ui

class UICommonRewardSlot;

/// The logic of one kind, on the popup's object: fills the slots when shown (SetUIImpl),
/// acts on OK (Event_CurrencyTrade_Ok) and on the replies of its requests.
class UICurrencyTrade_Base : public MessageListener
{
public:
    void Set(std::shared_ptr<Msg_CurrencyTradeInfo> info, int32_t needCount, std::shared_ptr<Data_User> userData);
    void SetUI(UICommonRewardSlot* fromItem, engine::ui::Text* fromItemName, UICommonRewardSlot* toItem,
               engine::ui::Text* toItemName, engine::ui::Text* notice);
    /// The player model arrived after the request: the slots are drawn again with it.
    void SetUserModel(std::shared_ptr<Data_User> userData);

protected:
    void AddMessageListener() override;

    virtual void SetImpl() {}
    virtual void SetUIImpl() {}

    void SetFromInfo(int32_t currency, int32_t id, int32_t count);
    void SetToInfo(int32_t currency, int32_t id, int32_t count);
    void SetToInfo(Type_ContentResources contentsResource, int32_t key, int32_t count);
    void SetNotice(const std::string& text);
    /// Posts `packet` with Request_Net_Packet.
    template <class P> void Send(std::shared_ptr<P> packet);
    /// Pops the popup at once: its work is done.
    void Close();

    std::shared_ptr<Msg_CurrencyTradeInfo> _info;
    int32_t _needCount = 0;
    std::shared_ptr<Data_User> _userData;
    engine::Ref<UICommonRewardSlot> _fromItem;
    engine::Ref<engine::ui::Text> _fromItemName;
    engine::Ref<UICommonRewardSlot> _toItem;
    engine::Ref<engine::ui::Text> _toItemName;
    engine::Ref<engine::ui::Text> _notice;
};

template <class P> void UICurrencyTrade_Base::Send(std::shared_ptr<P> packet)
{
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(std::move(packet))));
}
