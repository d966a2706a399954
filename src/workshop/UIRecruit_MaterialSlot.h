#pragma once
// Part of the recruit window's production panel: the recipe's material and faction slots, the owned
// material buttons, the left information panel and the production, random, history and close
// buttons.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Type_Affiliation.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One of the recipe's three base material slots.
class UIRecruit_MaterialSlot : public UIButtonBase
{
public:
    enum class Material
    {
        Material_Type1 = 0,
        Material_Type2 = 1,
        Material_Type3 = 2
    };

    Material MaterialType = Material::Material_Type1;
    engine::Ref<engine::GameObject> Empty;
    engine::Ref<engine::GameObject> Production;
    engine::Ref<engine::GameObject> Added;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::ui::Text> Count;
    std::vector<engine::Ref<engine::ui::Image>> Icons;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t ItemID() const { return static_cast<int32_t>(MaterialType) + 1; }

protected:
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;
};
