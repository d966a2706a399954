#pragma once
// The token grinder's own count stepper.

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui

/// Steps the token count of the heroine the point gauge handed it, between 1 and the smaller
/// of her tokens and 1000. The record is the gauge's own: the stepper changes its count in
/// place and tells the gauge, the list, the slots and the grinder.
class UIWorkshopGrinder_NumberInput : public UIBase
{
public:
    static constexpr int MinCount = 1;
    static constexpr int MaxCount = 1000;

    /// The heroine being counted. Travels as a std::shared_ptr.
    struct TokenData
    {
        int selectedCount = 0;
        int maxCount = 0;
        std::shared_ptr<Data_Character_Valkyrie> valkyrie;
    };

    engine::Ref<engine::ui::Button> BigMinusButton;
    engine::Ref<engine::ui::Button> MinusButton;
    engine::Ref<engine::ui::Button> PlusButton;
    engine::Ref<engine::ui::Button> BigPlusButton;
    engine::Ref<engine::ui::Button> NumberPad;
    engine::Ref<engine::ui::Text> NumberText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The step buttons' work: a new count from the current one.
    void Step(int (*next)(int count, int maxCount));
    void OpenNumberPad();
    const std::shared_ptr<TokenData>& Record() const { return _tokenData; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Publish();
    void ShowCount();

    std::shared_ptr<TokenData> _tokenData;
};
