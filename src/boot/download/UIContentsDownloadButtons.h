#pragma once
// The buttons of the content download window and of its quality popup.

#include "core/Data_Asset.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Text;
}

/// Registers "UI/UIContentsDownload" and its quality popup "UI/UIContentsDownloadPopup01",
/// with placeholder art (and an empty "UI/UIIntro" while no title window is registered).
void RegisterContentDownloadTemplates();
