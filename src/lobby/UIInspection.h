#pragma once
// The maintenance screen, "UIInspection".

#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Text;
}

/// Opened by the user-state controller with the server's maintenance text delivered after the
/// push. The text is the server's: it is shown without markup, with each two-character "\n"
/// turned into a line break. The screen moves itself over everything, and its home-page button
/// quits: on maintenance there is no other way out.
class UIInspection : public UIBase
{
public:
    static constexpr const char* PopupName = "UIInspection";

    engine::Ref<engine::ui::Text> Text_Contents;
    engine::Ref<engine::ui::Text> Text_Subtitle;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickHomePage();

    /// `text` with every backslash-n pair replaced by a line break.
    static std::string WithLineBreaks(std::string_view text);

protected:
    void AddMessageListener() override;
};
