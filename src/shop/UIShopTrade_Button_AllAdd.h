#pragma once
// Part of the avatar sale popup "UIShop_TradeToken": the owned list of every heroine with avatars,
// the selection of avatars chosen for sale, and the trade that sells them for tokens.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class Text;
class Toggle;
} // namespace ui
} // namespace engine
class Data_Character_Valkyrie;

/// A separate add-all button: its click asks for add all without a list of its own, and a
/// release lifts its dim and enables it again.
class UIShopTrade_Button_AllAdd : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Dim;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
