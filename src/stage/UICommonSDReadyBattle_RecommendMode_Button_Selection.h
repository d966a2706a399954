#pragma once
// Picks the team slot the recommended heroine goes into (Event_Recommend_Valkyries_Click).

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

class Table_Stage;
class UICommonCharacterSlot;

/// Picks the team slot the recommended heroine goes into (Event_Recommend_Valkyries_Click).
class UICommonSDReadyBattle_RecommendMode_Button_Selection : public UIButtonBase
{
public:
    int32_t Index = 0;

protected:
    void OnClickImpl() override;
};
