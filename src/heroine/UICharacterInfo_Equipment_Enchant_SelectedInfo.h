/*
 * Declares a listener that shows a picked enchantment's stats on the lines set in StatInfos.
 */
#pragma once

#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class UICharacterInfo_Equipment_Enchant_StatInfo;

/// The stat lines of the picked row.
class UICharacterInfo_Equipment_Enchant_SelectedInfo : public MessageListener
{
public:
    // ShowEnchantStats fills the first four and blanks any further ones.
    std::vector<engine::Ref<UICharacterInfo_Equipment_Enchant_StatInfo>> StatInfos;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
