#pragma once
// Part of the transcendence confirmation "Popup_Notice_Transcendence" and the grade change popups
// "UI_Transcendence_R" and "UI_Transcendence_SR".

#include <cstdint>
#include <memory>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class UICommonCharacterSlot;

namespace engine::ui
{
class Button;
class Text;
}

#define GC_LIST_UIWorkshop_Trans_GradeChange_Animation_GradeType(X) X(R, 0) X(SR, 1)

/// Plays its grade's sound when created; told the heroine, it closes after AnimationTime
/// seconds or at a tap, whichever comes first, and then gives the back key back.
class UIWorkshop_Trans_GradeChange_Animation : public UIButtonBase
{
public:
    GC_NESTED_ENUM(GradeType, GC_LIST_UIWorkshop_Trans_GradeChange_Animation_GradeType);
    static constexpr float AnimationTime = 10.0f;

    /// Set in the template.
    GradeType Grade = GradeType::R;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<Data_Character_Valkyrie>& DataValkyrie() const { return _dataValkyrie; }

protected:
    void Start() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
    void OnDestroyImpl() override;

private:
    void Next();

    std::shared_ptr<Data_Character_Valkyrie> _dataValkyrie;
    engine::tween::Tween _timer;
    bool _done = false;
};
