#pragma once
// The maze's choice of one of a few random buffs between phases, with its paid re-roll.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/view/panels/UIBattleMazeBuffSelection_Button_Buff.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Table_Maze_random_buff;

namespace Network
{
class Packet_DungeonBuffReset;
}

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The offer: hidden until the maze battle asks for it between phases, then a roll of distinct
/// rows by weight, one per button; rolled again on a paid re-roll, hidden once a buff is chosen.
class UIBattleMazeBuffSelection : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;
    std::vector<engine::Ref<UIBattleMazeBuffSelection_Button_Buff>> BuffButtons;

    /// The index of the row a draw `r` from [0, total) falls on: the first whose running sum
    /// of weights is above r, so a row of weight 0 is never taken. None when `r` lies beyond
    /// the total.
    static std::optional<size_t> PickByWeight(const std::vector<int32_t>& weights, int64_t r);

    /// Rolls the offer: up to one row per button, without repeats, drawn by `list_value`; it
    /// ends early when the rows left weigh nothing. Buttons without a row are hidden.
    void UpdateBuffs();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void Start() override;
    void AddMessageListener() override;
};
