#pragma once
// One team slot standing on the placement grid.

#include <memory>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "team/UITeamTap.h"

class UICommonSDImage;
namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// Shows slot `SlotInfo.SlotIndex` of the edited team: the heroine's animated figure (loaded
/// only once the editor has been shown), her level, a leader or normal frame, or the empty
/// look. While a heroine is being placed every slot shows `Change` and its selection button;
/// a tap places her here, or chooses this slot's heroine as leader in leader-change mode.
class UITeamCharacterSlot : public MessageListener
{
public:
    engine::Ref<UICommonSDImage> CharRenderImage;
    engine::Ref<engine::ui::Text> Level1;
    engine::Ref<engine::ui::Text> Level2;
    engine::Ref<engine::GameObject> Normal;
    engine::Ref<engine::GameObject> Leader;
    engine::Ref<engine::GameObject> Empty;
    engine::Ref<engine::GameObject> Cell;
    engine::Ref<engine::GameObject> Shadow;
    engine::Ref<engine::GameObject> Change;
    engine::Ref<engine::GameObject> CharacterEdit;
    engine::Ref<engine::GameObject> SelectionButton;
    engine::Ref<engine::GameObject> TeamEditButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Shows `slotInfo`, loading the figure anew.
    void SetSlot(std::shared_ptr<UITeamWindowRecords::SlotInfo> slotInfo);
    /// Shows the same slot again; the figure reloads only when it changed.
    void UpdateSlot();
    /// Places the buttons `offset` above where they started.
    void SetButtonOffset(float offset);
    void OnClickSelection(bool sound = true);
    void OnClickTeamEdit();
    const std::shared_ptr<UITeamWindowRecords::SlotInfo>& SlotInfo() const { return _slotInfo; }
    const std::shared_ptr<UITeamWindowRecords::CharacterInfo>& CharacterInfo() const
    {
        return _currentCharacterInfo;
    }

protected:
    void AddMessageListener() override;

private:
    void Draw();
    void ShowFigure();
    void RestoreEditButton();
    void HidePlacement();

    std::shared_ptr<UITeamWindowRecords::SlotInfo> _slotInfo;
    std::shared_ptr<UITeamWindowRecords::CharacterInfo> _currentCharacterInfo;
    bool leaderChangeMode = false;
    UITeamTap::Tap _currentTap = UITeamTap::Tap::None;
    float _selectionButtonOriginPosY = 0.0f;
    float _teamEditButtonOriginPosY = 0.0f;
    bool _originsRead = false;
    bool _init = false;
};
