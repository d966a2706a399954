#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "model/UITeamWindowRecords.h"
#include "core/MessageListener.h"

class UICommonSDImage;
namespace engine
{
class BoxCollider2D;
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// One heroine standing on a formation board: her figure, level or leader mark, power, and a
/// leader control. It walks to a new place when told to animate.
class UITeamEditorFormationSlot : public MessageListener
{
public:
    using SlotInfo = UITeamWindowRecords::SlotInfo;

    static constexpr float MoveDuration = 0.4f;
    static constexpr float MoveThreshold = 10.0f;

    engine::Ref<UICommonSDImage> SDRenderTexture;
    engine::Ref<engine::GameObject> LeaderMark;
    engine::Ref<engine::ui::Text> LeaderLevel;
    engine::Ref<engine::GameObject> InfoBar;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::GameObject> LeaderChange;
    int32_t Index = 0;

    void Set(int32_t index, const std::shared_ptr<SlotInfo>& characterInfo, float localpostion_x,
             float localpostion_y, float infoPos_x, float infoPos_y, bool ani);
    void SetCharacterInfo(const std::shared_ptr<SlotInfo>& characterInfo);
    void SetOrder(int index);
    void RemoveSDCharacter();
    /// False while inactive; else whether its box, flattened to depth 0, meets `bounds`.
    bool Intersects(const engine::Rect& bounds) const;
    void OnPress();
    void OnClickLeaderChange();
    const std::shared_ptr<SlotInfo>& CharacterInfo() const { return _characterInfo; }

protected:
    void AwakeImpl() override;
    void Start() override;
    void OnDestroyImpl() override;

private:
    std::shared_ptr<SlotInfo> _characterInfo;
    engine::Ref<engine::BoxCollider2D> _collider;
    float _leaderChangePosY = 0.0f;
    float _checkDragTime = 0.0f;
    bool _dragModeCheck = false;
    bool _dragMode = false;
    engine::tween::Tween _move;
};
