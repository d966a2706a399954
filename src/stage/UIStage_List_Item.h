#pragma once
// One stage slot of the stage screen's row.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
}

class Data_Stage;
class Data_User;
class UICommonSDImage;

/// A stage of the row: cleared (a grey boss and the clear mark), playable (the team's leader
/// against the boss) or locked (the enter button disabled).
class UIStage_List_Item : public UIListItemBase
{
public:
    /// The record that opens the stage window (Event_Stage_Info).
    struct StageInfo : engine::PayloadObject
    {
        std::shared_ptr<Data_Stage> DataPreStage;
        std::shared_ptr<Data_Stage> DataStage;
        std::shared_ptr<Data_User> DataUser;
        int32_t Index = 0;
        bool IsBossStage = false;
    };

    enum class SlotState
    {
        Cleared,
        Playable,
        Locked,
    };

    static constexpr int32_t TutorialStageID = 1023;

    engine::Ref<engine::ui::Image> Image_Node;
    /// 0 cleared, 1 current, 2 locked, 3 boss.
    std::array<std::string, 4> Sprites_Node;
    std::vector<engine::Ref<engine::ui::Image>> Images_Box;
    engine::Ref<engine::ui::Text> TMP_StageName, TMP_Rareness, TMP_Level, TMP_Name;
    engine::Ref<UICommonSDImage> SD_Character, SD_Monster, SD_LockedMonster;
    engine::Ref<engine::GameObject> Clear, CharacterInfo, Box_Up, Box_Down;
    engine::Ref<engine::ui::Button> Button_Enter;

    /// Pushes the stage window "UIStage_Ready" and hands it `info` after the push.
    static void OpenStageWindow(MessageListener& sender, std::shared_ptr<StageInfo> info);
    /// Pushes the first-clear reward popup for `stage`.
    static void OpenFirstReward(MessageListener& sender, std::shared_ptr<Data_Stage> stage);
    /// The leader of the player's last played team: level, name and figure playing "Idle".
    static void DrawLeader(const Data_User* user, const engine::Ref<engine::ui::Text>& level,
                           const engine::Ref<engine::ui::Text>& name, const engine::Ref<UICommonSDImage>& figure);

    void UpdateInfo() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickEnter();
    void OnClickFirstReward();

    SlotState State() const { return _state; }
    const std::shared_ptr<StageInfo>& Info() const { return _info; }

protected:
    void AddMessageListener() override;
    void OnClickAudio() override {}

private:
    std::shared_ptr<StageInfo> _info;
    SlotState _state = SlotState::Locked;
};
