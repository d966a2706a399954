#include "boot/download/UIContentsDownload_Popup01_Button_Close.h"

#include <memory>
#include <string>

#include "boot/download/ContentList.h"
#include "boot/download/UIContentsDownload.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"

void UIContentsDownload_Popup01_Button_Close::OnClickImpl() { GameUtil::ApplicationQuit(); }
