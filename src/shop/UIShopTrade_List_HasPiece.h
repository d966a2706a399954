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

/// The owned list, with its grade toggles and the add-all button.
class UIShopTrade_List_HasPiece : public UIListVertical
{
public:
    /// One heroine, shared by both lists: the same object moves between them.
    struct PieceInfo
    {
        std::shared_ptr<Data_Character_Valkyrie> CharData;
        int32_t ID = 0;
        int32_t OriAmount = 0; // avatars owned when the list was built
        int32_t CurAmount = 0; // left in the owned list; the rest are selected
        int32_t Selected() const { return OriAmount - CurAmount; }
    };

    /// The stored values of the grade toggles.
    static constexpr int32_t ToggleNotSet = 0;
    static constexpr int32_t ToggleOff = 1;
    static constexpr int32_t ToggleOn = 2;

    static constexpr float SlotStart_X = 58.2f;
    static constexpr float SlotStart_Y = -58.3f;
    static constexpr float SlotSpace_X = 118.8f;
    static constexpr float SlotSpace_Y = 118.7f;
    static constexpr int ListLine = 3;

    /// R, SR and SSR.
    std::array<engine::Ref<engine::ui::Toggle>, 3> Toggle_Grade;
    engine::Ref<engine::ui::Button> Button_AllAdd;
    engine::Ref<engine::GameObject> AllAddDIm;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void OnClickAllAdd();

    const std::vector<std::shared_ptr<PieceInfo>>& Pieces() const { return _listPiece; }
    /// The tokens one avatar of the heroine sells for: `exchange_result` of the decomposition
    /// row of her origin grade (0 without one).
    static int32_t ExchangeResult(const Data_Character_Valkyrie& heroine);

protected:
    void AddMessageListener() override;

private:
    void Build();
    void Redraw(bool keepPosition);
    void InitToggles();
    void OnToggle(size_t index, bool on);
    void UpdateAllAdd();

    std::vector<std::shared_ptr<PieceInfo>> _listPiece;
    bool _isInit = false;
};
