#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/kit/Theme.h"

class Data_Team_Valkyrie;
class UICommonContentNotice;
namespace engine
{
class GameObject;
namespace ui
{
class InputField;
class Text;
} // namespace ui
} // namespace engine

/// One of the player's normal teams: its name (renamed through the name input), power and
/// warning; a locked look for an index the player has no team at.
class UITeamSlot : public UIBase
{
public:
    int32_t Index = 0;
    engine::Ref<engine::GameObject> EnableWindow;
    engine::Ref<engine::GameObject> SelectionWindow;
    engine::Ref<engine::GameObject> LockWindow;
    engine::Ref<engine::ui::Text> TeamPower;
    engine::Ref<engine::ui::InputField> TeamNameInput;
    engine::Ref<engine::ui::Text> TeamNameInput_Text;
    engine::Ref<engine::ui::Text> TeamName;
    engine::Color EnableFontColor = engine::Color::White();
    engine::Color DisableFontColor = Theme::SlotDisabledText;
    engine::Ref<UICommonContentNotice> ContentNotice;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    /// The end of editing the name input: a trimmed, allowed and changed name is sent.
    void OnEndEditName(const std::string& text);
    void OnClickSlot();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void ReadTeam();
    void Draw();
    void SetWarning(bool shown);

    std::shared_ptr<Data_Team_Valkyrie> _teamData;
    std::string _originTeamName;
    bool _selected = false;
};
