#pragma once

#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "heroine/EnchantChoice.h"

class UICharacterInfo_Equipment_Enchant_StatInfo;

/// The stat lines of the enchantment the piece carries of the picked row's type; after a
/// successful result, those of the picked row.
class UICharacterInfo_Equipment_Enchant_AppliedInfo : public MessageListener
{
public:
    std::vector<engine::Ref<UICharacterInfo_Equipment_Enchant_StatInfo>> StatInfos;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    EnchantChoice _choice;
};
