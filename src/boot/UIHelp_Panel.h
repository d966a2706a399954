#pragma once
// The help window's page.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Table_Help;

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// Shows one help page in the layout of its `help_form` (1 or 2): form 1 sets the title and
/// body, form 2 the image and body. Page 1 shows when it wakes; both help messages show theirs.
class UIHelp_Panel : public UIBase
{
public:
    std::vector<engine::Ref<engine::GameObject>> TypeWindow;
    engine::Ref<engine::ui::Text> TMP_Title;
    std::vector<engine::Ref<engine::ui::Text>> TMPs_Explain;
    std::vector<engine::Ref<engine::ui::Image>> Images_Help;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Nothing for the page already shown; a page no row has leaves the last one on screen.
    void ShowPage(int32_t id);

    int32_t CurrentIndex() const { return _curIndex; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::vector<std::shared_ptr<const Table_Help>> _listHelp;
    int32_t _curIndex = 0;
};
