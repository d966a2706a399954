#pragma once
// The panel of a heroine team: a row of character cells, the formation icon and level.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

class UICommonCharacterSlot;

/// A row of heroine cells, one per team position, with the formation's icon and level.
class UICommonTeamInfo : public engine::Component
{
public:
    std::vector<engine::Ref<UICommonCharacterSlot>> InfoSlots;
    engine::Ref<engine::ui::Image> FormationIcon;
    engine::Ref<engine::ui::Text> FormationLevel;

    /// Fills cell `index`; an index outside the row is ignored.
    void Set(int index, int level, int grade, int awaken, int rebirth, const std::string& resourceKey, int skin,
             bool leader, int upgrade);
    void SetBlank(int index);
    /// The formation's icon from its table row; a formation without a row changes nothing.
    void SetFormationInfo(int formationID, int level);
    void SetFormationInfo(const std::string& formationIcon, int level);

private:
    UICommonCharacterSlot* Slot(int index) const;
};
