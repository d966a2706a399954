#pragma once
// One offered buff: its icon and explanation; a click chooses it.

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Table_Maze_random_buff;

namespace engine
{
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One offered buff: its icon and explanation; a click chooses it.
class UIBattleMazeBuffSelection_Button_Buff : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> BuffInfo;

    /// Keeps the row and shows its icon and its explanation with the value filled in: a rate
    /// (value type 0) as a percentage with one decimal, any other value with separators.
    void Set(std::shared_ptr<const Table_Maze_random_buff> table);
    const std::shared_ptr<const Table_Maze_random_buff>& BuffTable() const { return _buffTable; }

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<const Table_Maze_random_buff> _buffTable;
};
