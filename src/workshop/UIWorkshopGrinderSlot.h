#pragma once
// One slot of the token grinder's machine.

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
namespace engine
{
class GameObject;
namespace skeleton
{
class SkeletonGraphic;
}
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Shows a chosen heroine's token and count. Filling it starts its effect (the start
/// animation once, then the idle one in a loop, both numbered by the slot's place from 1);
/// a click on a filled slot takes the heroine out of the selection.
class UIWorkshopGrinderSlot : public UIButtonBase
{
public:
    static constexpr const char* AnimationKey_Idle = "slot{0}_idle";
    static constexpr const char* AnimationKey_Start = "slot{0}_start";

    int Index = 0;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Image> TokenImage;
    engine::Ref<engine::skeleton::SkeletonGraphic> SlotFx;
    engine::Ref<engine::ui::Text> Value;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Fills the slot, or empties it without a heroine.
    void Set(std::shared_ptr<Data_Character_Valkyrie> valkyrie, int count);
    void Reset() { Set(nullptr, 0); }
    void SetValue(int count);
    const std::shared_ptr<Data_Character_Valkyrie>& ValkyrieData() const { return _valkyrieData; }
    int SelectedCount() const { return _selectedCount; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;

private:
    void ClearFx();

    std::shared_ptr<Data_Character_Valkyrie> _valkyrieData;
    int _selectedCount = 0;
    std::string _animationName_Idle;
    std::string _animationName_Start;
    bool _fxPlay = false;
};
