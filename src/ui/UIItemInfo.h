#pragma once
// The item information popup every reward cell opens.

#include <memory>
#include <string>

#include "core/Type_Attribution.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class UICommonItemNavigationList;
class UICommonRewardSlot;
struct Msg_ItemInfo;

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// A reward's icon, name, explanation (an enchant scroll lists its stats), the amount held
/// for diamonds, items and the arena coins, and its where-to-get and where-to-use places.
/// Taking a place closes the popup.
class UIItemInfo : public UIBase
{
public:
    engine::Ref<UICommonRewardSlot> ItemSlot;
    engine::Ref<engine::ui::Text> ItemName;
    engine::Ref<engine::ui::Text> ItemExplanation;
    engine::Ref<engine::ui::Text> ItemCount;
    engine::Ref<UICommonItemNavigationList> NavigationList;
    engine::Ref<UICommonItemNavigationList> UseNavigationList;
    engine::Ref<engine::GameObject> ItemCountText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    void Show();
    void Show(const Msg_ItemInfo& infoData, const Data_User& userData);

    /// A stat line: its name, then the value in blue with "+" when it is 1 or more, else in red.
    static std::string GetStatString(Type_Attribution attribution, int value);

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Msg_ItemInfo> _itemInfo;
};

/// The popup's close button.
class UIItemInfo_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
