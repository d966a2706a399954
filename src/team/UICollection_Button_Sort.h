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

/// The sort direction button: flips the direction, shows `Less` or `Greater`, and posts
/// Event_Collection_Sort.
class UICollection_Button_Sort : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Less;
    engine::Ref<engine::GameObject> Greater;

protected:
    void OnClickImpl() override;

private:
    bool _isLess = true;
};
