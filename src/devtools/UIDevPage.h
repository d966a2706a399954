#pragma once
// The developer page "UIOnlyDevPage": changes the test account's currencies, items, heroine
// pieces and avatars through the server (alpha server only, development builds only).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"
#include "devtools/UIDevSubButton.h"
#include "devtools/UIDevSubButtonList.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine
namespace Network
{
class Packet_UserEmergency;
}

class UIDevPage;

/// The page: one tab per kind (the request's `type`), the current amount of the chosen kind,
/// step controls that add to the amount to apply, and the apply button that sends one
/// `Packet_UserEmergency` at a time. The reply's model update redraws the amount and allows
/// the next request; so does the error of the page's own request.
class UIDevPage : public UIBase
{
public:
    static constexpr int32_t TabDiamond = 1;
    static constexpr int32_t TabGold = 2;
    static constexpr int32_t TabHeart = 3;
    static constexpr int32_t TabItem = 6;
    static constexpr int32_t TabValkyriePiece = 8;
    static constexpr int32_t TabValkyrieAvatar = 9;
    static constexpr int32_t TabCashDiamond = 101;

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> CurrentValue;
    engine::Ref<engine::ui::Text> ApplyValue;
    engine::Ref<engine::GameObject> SubTapWindow;
    engine::Ref<engine::GameObject> TapButtons;
    engine::Ref<engine::GameObject> ValueWindow;
    std::vector<engine::Vector2> ValueWindowPosList;
    std::string EnableTapImage;
    std::string DisableTapImage;
    engine::Ref<UIDevSubButtonList> DevSubButtonList;
    std::array<engine::Color, 2> TapButtonColor{};
    std::array<int, 2> TapButtonFontSize{};

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    void OnClickTap(int32_t id);
    void OnClickSubTap(int32_t id);
    void ValueChanged(int32_t value);
    void OnClickApply();
    std::shared_ptr<UIDevSubButton::Info> GetSelectedInfo() const;
    void UpdateCurrentValue();
    void UpdateSubTap();

    /// The tab button index of tab `id` (0 for a tab outside the page's table).
    static int TabButtonIndex(int32_t id);
    /// The second line of the amount: "(+110)", "(0)", "(-90)" with its colour and size tags.
    static std::string ApplyLine(int64_t current, int32_t apply);

    int32_t CurrentTab() const { return _currentTab; }
    int32_t Amount() const { return _applyValue; }
    bool Pending() const { return _pending != nullptr; }
    const std::vector<std::shared_ptr<UIDevSubButton::Info>>& Entries() const { return _entries; }

protected:
    void AddMessageListener() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

private:
    int32_t _currentTab = TabDiamond;
    int64_t _currentValue = 0;
    int32_t _applyValue = 0;
    std::vector<std::shared_ptr<UIDevSubButton::Info>> _entries;
    std::shared_ptr<Network::Packet_UserEmergency> _pending;
};

/// Registers the page's template "UIOnlyDevPage" and its sub-button's.
void RegisterDevPageTemplates();

namespace dev_page
{
/// A tab's or a sub-button's label drawn selected (1) or not (0): the page's text colour and size.
void DrawLabel(engine::ui::Text* text, const UIDevPage& page, bool selected);
} // namespace dev_page
