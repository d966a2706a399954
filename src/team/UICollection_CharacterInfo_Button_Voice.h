#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumName.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;

/// Plays the heroine's voice lines one after another, wrapping after the last.
class UICollection_CharacterInfo_Button_Voice : public UIButtonBase
{
public:
    /// The voice names of `id` in play order, each with whether it is a logo call.
    static std::vector<std::pair<std::string, bool>> VoicesOf(int32_t id);

    int Index() const { return _index; }
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _currentValkytireData;
    int _index = 0;
    std::vector<std::string> _voices;
    std::vector<bool> _voiceLogoCheck;
};
