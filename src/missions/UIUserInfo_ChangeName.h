#pragma once
// The name change popup "UIUserInfo_ChangeNamePopUp".

#include <optional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class InputField;
class Text;
} // namespace ui
} // namespace engine

/// Checks a typed name on the device (empty, unchanged, length, banned words, characters, in
/// this order; the first failure is toasted and nothing is sent), then asks the server for
/// it. A taken name keeps the popup open; an accepted one closes it. The profile opens it in
/// its normal layout, the first-play tutorial in its tutorial layout, where the current name
/// is no placeholder and the accepted name lets the tutorial go on.
class UIUserInfo_ChangeName : public UIBase
{
public:
    static constexpr const char* PopupName = "UIUserInfo_ChangeNamePopUp";

    engine::Ref<engine::ui::InputField> Input;
    /// The placeholder text of `Input`.
    engine::Ref<engine::ui::Text> Placeholder;
    engine::Ref<engine::ui::Button> ChangeButton1;
    engine::Ref<engine::ui::Button> ChangeButton2;
    engine::Ref<engine::GameObject> Normal;
    engine::Ref<engine::GameObject> Tutorial;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void ChangeName();

    /// `text` without the white space at either end (ASCII white space and the ideographic
    /// space U+3000).
    static std::string TrimName(std::string_view text);
    /// The text key of the first local rule `name` (already trimmed) breaks, against the
    /// placeholder `current`; none when it may be sent. Lengths count UTF-16 units; a text
    /// that is not valid UTF-8 breaks the character rule.
    static std::optional<std::string> CheckName(std::string_view name, std::string_view current);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    /// What the placeholder shows while the input is not focused.
    std::string PlaceholderText() const;
    void ShowPlaceholder();
    bool _tutorial = false;
};

