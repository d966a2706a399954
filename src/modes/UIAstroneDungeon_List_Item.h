#pragma once
// One stage of a daily dungeon's ladder.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "modes/AstroneDungeonRules.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
}

/// Shows a stage's difficulty, name and icon; locked while the stage before it and itself are
/// both uncleared. A click selects the stage; the item marks itself when its stage is the
/// selected one.
class UIAstroneDungeon_List_Item : public UIListItemBase
{
public:
    /// A listed stage with the player model it is drawn for, and the dungeon listing it.
    class Info : public engine::PayloadObject
    {
    public:
        std::shared_ptr<const Table_Stage> TableStage;
        std::shared_ptr<Data_User> DataUser;
        TapAstrone Tab = TapAstrone::None;
    };

    engine::Ref<engine::ui::Text> TMP_Difficulty, TMP_StageName;
    engine::Ref<engine::ui::Image> Image_Icon;
    engine::Ref<engine::GameObject> Selected;
    /// 0 the locked icon, 1 to 3 the dungeons' own.
    std::array<std::string, 4> Sprites_Icon;
    /// By stage difficulty − 1.
    std::vector<engine::Color> Colors_Difficulty;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;

    bool IsLocked() const { return _locked; }
    const std::shared_ptr<Info>& ItemInfo() const { return _info; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowSelected();

    std::shared_ptr<Info> _info;
    int32_t _curID = 0;
    bool _locked = false;
};
