#pragma once

#include <memory>
#include <vector>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class Table_Character_skin;
namespace engine
{
class GameObject;
} // namespace engine

/// Previews the heroine's skins through the skin popup; only skins the player owns (or the
/// default one) are taken.
class UICollection_CharacterInfo_Button_Skin : public UIButtonBase
{
public:
    static constexpr const char* PopupName = "UISkin_Popup";
    engine::Ref<engine::GameObject> Dim;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    bool HasSkins() const;

    std::shared_ptr<Data_Character_Valkyrie> _currentValkytireData;
    std::vector<std::shared_ptr<const Table_Character_skin>> _valkyrie_SkinData;
};
