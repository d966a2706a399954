#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "modes/UISearch_Portrait_ListItem.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
} // namespace engine::ui
class UICommonSDImage;

/// A party slot: empty, or one heroine with her figure, name and level; a tap on a filled
/// slot lets her go.
class UISearch_Button_SearchMember : public UIButtonBase
{
public:
    /// The slot's state, reused for every message of the slot.
    struct MemberState
    {
        bool Enrolled = false;
        /// The `Index` of the heroine it holds or last held.
        int32_t Index = 0;
    };

    /// The figure index of the slot.
    int32_t Index = 0;
    engine::Ref<engine::GameObject> MemberGroup;
    engine::Ref<engine::GameObject> EmptySlot, EnrolledSlot;
    engine::Ref<UICommonSDImage> UICharacter;
    engine::Ref<engine::ui::Text> Level, Name;

    /// Takes the heroine when the slot is empty; false when it holds one already.
    bool Take(const std::shared_ptr<UISearch_Portrait_ListItem::Info>& info);
    /// Lets the heroine go; nothing when empty.
    void Drop();
    const std::shared_ptr<UISearch_Portrait_ListItem::Info>& Held() const { return _info; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowFaces();

    std::shared_ptr<UISearch_Portrait_ListItem::Info> _info;
    std::shared_ptr<MemberState> _state = std::make_shared<MemberState>();
};
