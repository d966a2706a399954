#pragma once

#include "core/Type_Affiliation.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
} // namespace engine

/// One entry of the faction check list: flips its own mark and posts
/// Event_Story_OnClick_UnionSort; Call_Story_InitSort checks it again.
class UICollection_UnionSortListItem : public UIButtonBase
{
public:
    Type_Affiliation union_Type = Type_Affiliation::None;
    bool isCheck = true;
    engine::Ref<engine::GameObject> CheckImg;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowCheck();
};
