/*
 * Draws one episode from the record its list put into the slot. UpdateInfo first writes the
 * condition text and works out the lock; a locked episode ends there with its cover, an open one
 * goes on to title, pictures, reward and marks. OnClickImpl relies on the _info and _locked that
 * the last UpdateInfo left behind.
 */
#include "story/UIStory_List_ItemLowStory.h"

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "story/StoryChapterRules.h"
#include "tables/Table_Character.h"
#include "tables/Table_Story_low.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"

void UIStory_List_ItemLowStory::UpdateInfo()
{
    _info = _data.As<LowStoryInfo>();
    if (!_info || !_info->LowStory)
        return;
    const Table_Story_low& episode = *_info->LowStory;
    const Data_User* user = _info->UserData.get();
    TextManager& texts = TextManager::Instance();
    const bool character = _info->StoryType == story_rules::CharacterChapter;
    // The image cell serves two purposes: here it is the key of the heroine, and further down, for
    // an episode outside a character chapter, the name of the mission picture.
    const story_rules::Heroine heroine = story_rules::FindHeroine(user, episode.image);
    std::string condition = texts.GetText("ui_open_level");
    if (character)
        condition =
            (heroine.model ? heroine.model->Name() + " " : std::string()) + texts.GetText("ui_open_awaken");
    if (engine::ui::Text* t = TMP_Condition.Get())
        t->SetText(story_rules::WithNumber(condition, _info->ConditionLevel));
    _locked = !story_rules::IsEpisodeOpen(_info->StoryType, _info->ConditionLevel, user, heroine);
    if (_locked)
    {
        kit::Show(Ables[0], false);
        kit::Show(Ables[1], true);
        // A locked episode gets the common LockImage instead of its own picture, and its button
        // stays off until a later UpdateInfo finds it open.
        story_rules::ShowPicture(Image_Mission, ResourceLoad::GetStoryMissionImage(LockImage));
        SetButtonEnable(false);
        return;
    }
    kit::Show(Ables[0], true);
    kit::Show(Ables[1], false);
    if (engine::ui::Text* t = Title.Get())
        t->SetText(texts.GetText(episode.title_name));
    if (character)
    {
        kit::Show(Character, true);
        kit::Show(Normal, false);
        story_rules::ShowPicture(
            Image_Character,
            heroine.row ? ResourceLoad::GetCharacterPotraitImage(heroine.row->image_key, 0) : nullptr);
        // The faction name is built into the picture name: a name of Abc gives mission_image_Abc_1
        // and, for the cover, mission_image_Abc_1_cover. Without a heroine row, faction number 0
        // is used.
        const std::string mission = "mission_image_" +
                                    story_rules::FactionName(heroine.row ? heroine.row->affiliation : 0,
                                                             story_rules::LarokSpelling::Mixed) +
                                    "_1";
        story_rules::ShowPicture(Image_CharacterMission, ResourceLoad::GetStoryMissionImage(mission));
        story_rules::ShowPicture(Image_CharacterMissionCover,
                                 ResourceLoad::GetStoryMissionImage(mission + "_cover"));
        // Image_Mission may still hold the lock picture or a main episode's picture from an
        // earlier draw, so it is given none here.
        story_rules::ShowPicture(Image_Mission, nullptr);
    }
    else
    {
        kit::Show(Normal, true);
        kit::Show(Character, false);
        story_rules::ShowPicture(Image_Mission, ResourceLoad::GetStoryMissionImage(episode.image));
    }
    // Without a user model no reward counts as due. The reward slot and the New mark share this
    // flag, so they appear and vanish together.
    const bool rewardDue = user != nullptr && !user->CheckRewardedStory(episode.id);
    if (UICommonRewardSlot* reward = Reward.Get())
    {
        reward->GameObject().SetActive(rewardDue);
        if (rewardDue)
            reward->Set(episode.reward_type, episode.reward_id, episode.reward_count, false, false);
    }
    kit::Show(New, rewardDue);
    kit::Show(Battle, episode.story_type == story_rules::BattleEpisode);
    // Needed after an earlier locked draw, which switched the button off.
    SetButtonEnable(true);
}

void UIStory_List_ItemLowStory::OnClickImpl()
{
    // The payload is the table row and not the whole record, because
    // UIStory_TabControl::StartEpisode reads a Table_Story_low from it.
    if (_info && _info->LowStory && !_locked)
        SendMessage(MessageID::Event_Story_LowstorySelect, engine::Payload(_info->LowStory));
}
