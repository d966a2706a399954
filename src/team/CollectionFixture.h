#pragma once
// Test support for the heroine collection: eight heroines over six factions, voices for all
// but one, skins for two, and a player who owns some, holds pieces of others and has never
// heard of the rest.

#include <memory>
#include <string>
#include <vector>

#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Voice.h"
#include "team/CollectionTemplates.h"
#include "ui/UICommonTemplates.h"
#include "ui/GachaProductionTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace collection_testing
{

/// Heroines 1 to 8, table order, as (faction, grade): 1 (1,3), 2 (2,5), 3 (3,3), 4 (4,4),
/// 5 (5,2), 6 (6,3), 7 (1,5), 8 (2,4). The player owns 1 (awakening 5, reward open, new mark),
/// 2 (avatars 2, reward taken) and 4; holds 39 pieces of 3, 40 of 5 and 55 of 6; 7 and 8 are
/// not in the player's data. Heroine 2 has two skins (the player owns 21); heroine 8 has no
/// voice row.
template <class Base> class CollectionTestOf : public Base
{
protected:
    CollectionTestOf()
    {
        Base::UseTexts({{"KO", CollectionTexts()}});
        tables.Set<Table_Character>(
            "id,affiliation,grade,name,image_key,image_id,skill_id,skill2_id,special_skill_id,passive_id,"
            "leader_skill_id,age,like1,character_story\n"
            "1,1,3,hero_1,aster,1,11,12,13,14,15,18,profile_like,story_1\n2,2,5,hero_2,brielle,1,21,22,23,24,25,19,,\n"
            "3,3,3,hero_3,corra,1,31,32,33,34,35,20,,\n4,4,4,hero_4,delphine,2,41,42,43,44,45,21,,\n"
            "5,5,2,hero_5,esme,1,51,52,53,54,55,22,,\n6,6,3,hero_6,fenna,1,61,62,63,64,65,23,,\n"
            "7,1,5,hero_7,gwen,1,71,72,73,74,75,24,,\n8,2,4,hero_8,halle,1,81,82,83,84,85,25,,\n");
        std::string voices = "id,ingame_hit,ui_base,etc_logo,etc_intro\n";
        for (int id = 1; id <= 7; ++id)
            voices += std::to_string(id) + ",hit_a#hit_b#hit_c,base,logo,intro\n";
        tables.Set<Table_Voice>(voices);
        tables.Set<Table_Character_skin>("id,charactor_id,skin_name\n21,2,skin_21\n22,2,skin_22\n");
        tables.Load();
        RegisterCommonWidgetTemplates();
        RegisterGachaProductionTemplates();
        RegisterCollectionTemplates();
        SaveManager::SetString(SaveManager::Key::UserID, "u1");
        SaveManager::SetString(SaveManager::Key::NewValkyries, "1");
        builder.Level(10)
            .Hero({.id = 1, .level = 10, .awaken = 5, .awakenReward = true /* the server's flag: waiting */})
            .Hero({.id = 2, .level = 10, .awaken = 5, .avatars = 2})
            .Hero({.id = 3, .level = 0, .pieces = 39})
            .Hero({.id = 4, .level = 10})
            .Hero({.id = 5, .level = 0, .pieces = 40})
            .Hero({.id = 6, .level = 0, .pieces = 55});
        recorder = Base::Record({MessageID::Request_Net_Packet, MessageID::Call_Popup_ShowDialog_Reward,
                                 MessageID::Call_ContentNotice_Update, MessageID::Call_UI_Push,
                                 MessageID::Call_UI_MessageAfterPush, MessageID::Call_CollectionCharacterInfo_SetValkyrieData,
                                 MessageID::Event_CharacterInfo_SkinSelected, MessageID::Call_Audio_Voice_LastOne,
                                 MessageID::Call_Audio_Voice_Logo, MessageID::Call_Popup_ShowToast,
                                 MessageID::Call_InputEvent_Lock, MessageID::Call_InputEvent_Unlock,
                                 MessageID::Call_Story_SetSort});
    }

    /// The collection screens' captions: the heroines' names, tabs, buttons and factions.
    static std::string CollectionTexts()
    {
        std::string names;
        for (int id = 1; id <= 8; ++id)
            names += "hero_" + std::to_string(id) + "\tHero" + std::to_string(id) + "\n";
        names += "ui_collection_tab_album\tAlbum\nui_collection_tab_picture\tPhoto Book\n"
                 "ui_collection_sort_high\tGrade\nui_collection_recruit\tRecruit\nui_collection_awake_reward\tReward\n"
                 "ui_collection_tab_profile\tProfile\nui_collection_tab_skill\tSkills\nui_collection_voice\tVoice\n"
                 "ui_collection_skin\tSkins\nui_collection_story\tStory\n";
        for (int faction = 1; faction <= 6; ++faction)
            names += "ui_collection_faction_" + std::to_string(faction) + "\tFaction " + std::to_string(faction) + "\n";
        return names + "ui_popup_limit_skin\tNo skins\nprofile_like\tTea\n"
                       "story_1\tShe keeps the lighthouse on the northern cape and has never missed a night. "
                       "Sailors say her lamp turns twice when a storm is near, and they trust it more than "
                       "any chart. In winter she mends their nets and hears their stories by the fire.\n";
    }

    ~CollectionTestOf() override { SaveManager::DeleteKey(SaveManager::Key::NewValkyries); }

    /// Opens "UI/" + `name` under the canvas and hands it the player.
    engine::GameObject* Open(const char* name)
    {
        if (!player)
            player = builder.Build();
        player->SetDiamond(100);
        this->user->User = player;
        engine::GameObject* screen = engine::Templates::Instantiate(std::string("UI/") + name, Parent());
        recorder->SendMessageImmediate(MessageID::Event_Info_UserData, engine::Payload(player));
        recorder->SendMessageImmediate(MessageID::Event_UI_Showed, std::string(name));
        this->RunFrames(3);
        return screen;
    }
    void Send(MessageID id, engine::Payload data = {})
    {
        recorder->SendMessage(id, std::move(data));
        this->RunFrames(2);
    }
    /// The objects of type T that messages `id` carried, in order.
    template <class T> std::vector<std::shared_ptr<T>> SentObjects(MessageID id) const
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                if (auto p = m.data.template As<T>())
                    out.push_back(p);
        return out;
    }
    /// The boxed values of type T that messages `id` carried, in order.
    template <class T> std::vector<T> SentValues(MessageID id) const
    {
        std::vector<T> out;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                if (const T* p = m.data.template As<T>())
                    out.push_back(*p);
        return out;
    }

    /// Where screens are opened.
    virtual engine::GameObject* Parent() { return this->canvasObject; }

    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    std::shared_ptr<Data_User> player;
    BusRecorder* recorder = nullptr;
};

using CollectionTest = CollectionTestOf<ui_testing::UIFrameworkTest>;

} // namespace collection_testing
