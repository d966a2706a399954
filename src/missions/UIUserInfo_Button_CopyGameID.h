#pragma once

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// Copies the game id to the clipboard, when its game id text is there.
class UIUserInfo_Button_CopyGameID : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Text> gameId;

protected:
    void OnClickImpl() override;
};
