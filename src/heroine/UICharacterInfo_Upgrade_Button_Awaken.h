#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class Table_Advancement_cost;
class UIMaterialImage;
class UIMaterialString;

/// The awaken button: the max-level notice below her maximum level, `Disable` while a
/// material is short, and the gold check before the request.
class UICharacterInfo_Upgrade_Button_Awaken : public UIButtonBase
{
public:
    engine::Ref<UIMaterialString> GoldValue;
    engine::Ref<UIMaterialImage> GoldBack;
    engine::Ref<engine::GameObject> Normal;
    engine::Ref<engine::GameObject> MaxLevelNotcie;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Draw();

    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<const Table_Advancement_cost> _cost;
};
