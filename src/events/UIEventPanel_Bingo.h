#pragma once
// The bingo panel of the event window: the board of 25 boxes, its line and all-open rules, the
// animations of the server's replies and the effects on the lobby canvas.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "events/UIEventPanelBase.h"

class UICommonRewardSlot;
namespace Network
{
struct BingoInfo;
} // namespace Network
namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

namespace bingo
{

constexpr int BoardSize = 5;
constexpr int SlotCount = BoardSize * BoardSize;
constexpr int LineCount = 12;

/// The five slots of line `line` (rows 0 to 4, columns 5 to 9, diagonals 10 and 11) in walk order.
std::array<int32_t, BoardSize> LineSlots(int line);
/// The neighbours a bomb at `slot` reveals, in the order they open: left, right, up, down.
std::vector<int32_t> BombNeighbours(int32_t slot);
/// Whether a board from the server can be drawn: exactly 25 slots.
bool IsWholeBoard(const Network::BingoInfo* board);

} // namespace bingo

/// The bingo panel (the `Event_info` row "UIEventPanel_Bingo"): the coin line, the next
/// all-bingo reward, choose mode and the dims of the action buttons.
class UIEventPanel_Bingo : public UIEventPanelBase
{
public:
    static constexpr int32_t MaxAllClearCount = 9;

    engine::Ref<engine::GameObject> SelectDim;
    engine::Ref<engine::ui::Text> MyCoin;
    engine::Ref<engine::ui::Text> RewardText;
    engine::Ref<UICommonRewardSlot> RewardSlot;
    bool AllClearBingo = false;
    std::shared_ptr<Network::BingoInfo> BingoData;

    void SetUserDataPanel(std::shared_ptr<Data_User> userData) override;
    void SetEventData(std::shared_ptr<Data_EventBase> data) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void OnClickSelectOutside();
    void UpdateString();
    void SetAllBingoRewardText(const Network::BingoInfo& board);
    void UpdateButtonActive(bool dimIsActive);
    void OnClickGetRewardButton();
    void UpdateBingoData(std::shared_ptr<Network::BingoInfo> board) { BingoData = std::move(board); }

protected:
    void AddMessageListener() override;
    void OnDisable() override;
};

/// The text of `key` with its `{0}` set to `number`; the text as it stands when it does not format.
std::string BingoNumberText(const char* key, int32_t number);
