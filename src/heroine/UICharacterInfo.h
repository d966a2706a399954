#pragma once
// The heroine info window "UICharacterInfo_01": one owned heroine with her marks, figure and
// illustration, over the tab host.

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui
class Data_Character_Valkyrie;
class ObjectSpawnPool;
class UICommonIllustImage;
class UICommonSDImage;

/// Shows whatever heroine Event_CharacterInfo_ValkyrieData brings; it never looks one up.
/// The figure and the illustration are loaded late, on real time, and a newer heroine
/// cancels a load still pending, so of a quick run of heroines only the last is loaded. The
/// first heroine selects the stats tab; an opener's own tab message comes later and wins.
class UICharacterInfo : public UIBase
{
public:
    static constexpr float ShowDelay_SD = 0.3f;
    static constexpr float ShowDelay_Illust = 0.2f;
    static constexpr float IllustFadeInDuration = 0.2f;
    static constexpr float LevelUpFxDuration = 2.0f;
    static constexpr const char* LevelUpFxName_Back = "fx_ui_levelupbgeff_b";
    static constexpr const char* LevelUpFxName_Front = "fx_ui_levelupbgeff_f";

    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> SkinName;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Text> Lv;
    engine::Ref<engine::ui::Image> Grade;
    engine::Ref<UICommonIllustImage> Illust;
    engine::Ref<engine::ui::Image> AwakeMark;
    /// Its children are the rebirth stars, in order.
    engine::Ref<engine::GameObject> Rebirth;
    std::vector<std::string> GradeMarkSprites;
    engine::Ref<UICommonSDImage> CommonSDImage;
    engine::Ref<engine::GameObject> LevelUpEffect1;
    engine::Ref<engine::GameObject> LevelUpEffect2;
    engine::Ref<ObjectSpawnPool> LevelUpFxPool;
    std::vector<std::string> AwakeSprites;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<Data_Character_Valkyrie>& ValkyrieData() const { return _valkyrieData; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void SetValkyrieData(std::shared_ptr<Data_Character_Valkyrie> valkyrie);
    void SetBaseInfo();
    void SetMarks();
    void PlayLevelUpFx();
    void SpawnLevelUpFx(const char* name, const engine::Ref<engine::GameObject>& parent);

    std::shared_ptr<Data_Character_Valkyrie> _valkyrieData;
    bool _init = false;
    engine::tween::Tween _sdTween;
    engine::tween::Tween _illustTween;
};
