/*
 * On waking, puts the named story background on the widget's own image, or deactivates the object.
 */
#include "story/UIAssetBundleStoryImage.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "resources/ResourceLoad.h"
#include "story/StoryStage.h"
#include "ui/UISprite.h"

void UIAssetBundleStoryImage::AwakeImpl()
{
    UIBase::AwakeImpl();
    auto* image = GetComponent<engine::ui::Image>();
    // The checks run left to right, so a picture is fetched only for a non-empty, allowed name.
    const bool shown = image != nullptr && !BackgroundName.empty() && story_stage::AllowedName(BackgroundName, "picture") &&
                       ui_sprite::Apply(*image, ResourceLoad::GetStoryBackgroundImage(BackgroundName));
    if (!shown)
        GameObject().SetActive(false);
}
