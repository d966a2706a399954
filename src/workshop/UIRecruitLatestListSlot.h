#pragma once
// Part of the popup of the latest heroine productions, each with the recipe it used.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Table_Item;
class UICommonCharacterSlot;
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

/// One production of the list: the heroine and the materials spent. A tap hands the entry to
/// the recruit window as its recipe and closes the popup.
class UIRecruitLatestListSlot : public UIListItemBase
{
public:
    /// One history entry. Travels as a std::shared_ptr; a list of them as a
    /// std::shared_ptr<std::vector<Info>>.
    struct Info
    {
        std::string ValkyrieName;
        std::string ValkyrieResourceKey;
        int32_t ValkyrieGrade = 0;
        int32_t FactionID = 0;
        int32_t FactionMaterial = 0;
        int32_t BaseMaterial1 = 0;
        int32_t BaseMaterial2 = 0;
        int32_t BaseMaterial3 = 0;
        int32_t ValkyrieAvatar = 1;
    };
    using InfoList = std::vector<Info>;

    static constexpr float LoadCheckY = -5.0f;

    engine::Ref<UICommonCharacterSlot> CharacterSlot;
    engine::Ref<engine::ui::Image> FactionMaterialIcon;
    engine::Ref<engine::ui::Text> FactionMaterial;
    engine::Ref<UICommonRewardSlot> BaseMaterial1Slot;
    engine::Ref<UICommonRewardSlot> BaseMaterial2Slot;
    engine::Ref<UICommonRewardSlot> BaseMaterial3Slot;
    engine::Ref<engine::ui::Text> BaseMaterial1;
    engine::Ref<engine::ui::Text> BaseMaterial2;
    engine::Ref<engine::ui::Text> BaseMaterial3;
    engine::Ref<engine::ui::Text> InfoText;
    engine::Ref<engine::ui::Button> FactionMaterialButton;

    void UpdateInfo() override;
    /// The faction material's information popup; nothing without a faction item row.
    void OnClickFactionMaterial();

    const Info* Entry() const { return _info.get(); }
    bool HasFactionRow() const { return _factionRow != nullptr; }

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Info> _info;
    std::shared_ptr<const Table_Item> _factionRow;
};
