#pragma once

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UIMaterialString;

/// The gold cost of every calculation against the gold held.
class UICharacterInfo_Equipment_GoldInfo : public UIBase
{
public:
    engine::Ref<UIMaterialString> GoldValueText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
