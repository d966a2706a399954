#pragma once
// The awakening and rebirth tabs of the heroine info window: their cost panels and request
// buttons, the information popups, and the two result screens with their star sequences.

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
class UICommonCharacterSlot;
namespace engine::ui
{
class Image;
} // namespace engine::ui

/// Root of the awakening tab: the card, the request, the result screen and the content-unlock
/// notice once per tooltip and user after the result screen has closed.
class UICharacterInfo_Upgrade : public UIBase
{
public:
    static constexpr const char* ResultName = "UICharacterInfo_Upgrade_AwakeResult";

    engine::Ref<engine::GameObject> Awaken;
    engine::Ref<engine::GameObject> MaxAwaken;
    engine::Ref<engine::ui::Image> AwakenBadge;
    engine::Ref<UICommonCharacterSlot> CharacterSlot1;
    engine::Ref<UICommonCharacterSlot> CharacterSlot2;
    std::vector<std::string> AwakenSprites;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void Start() override;
    void OnDisable() override;

private:
    void Draw();
    void OpenContentUnlock();

    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
};
