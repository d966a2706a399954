#pragma once
// The rune research page reward button.

#include "core/Type_Affiliation.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// Claims the current page's reward once it is earned, previews the page's three rewards
/// before that, and shows the claimed stamp (and no longer reacts) afterwards.
class UIWorkshopAffiliation_Button_PageReward : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::GameObject> NewNotice;
    engine::Ref<engine::GameObject> ClearStamp;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Preview();

    Type_Affiliation currentAffilation = Type_Affiliation::None;
    int32_t currentPage = 0;
};
