#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Type_Affiliation.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListVertical.h"

class Data_Character_Valkyrie;
class Data_User;
class Table_Character;
class UICommonGachaCharacterProduction;
namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// A faction tab: posts Event_Collection_Filter with its faction and shows `On` exactly while
/// the posted faction is its own.
class UICollection_Tab_Filter : public UIButtonBase
{
public:
    Type_Affiliation Type = Type_Affiliation::None;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
