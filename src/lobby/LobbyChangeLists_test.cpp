// The lists of the lobby customisation screen: the heroine list's sort keys, order and
// favourites filter with collated names, a tap and a skin choice through the shared skin
// popup, the wallpaper list's order, locks and new marks, the music list's first track, and
// the use button of the wallpaper presentation popup.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_LobbyCharacterSelection.h"
#include "core/SaveManager.h"
#include "core/Type_Navigation.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "heroine/HeroineTemplates.h"
#include "heroine/HeroineView.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "lobby/LobbyChangeTemplates.h"
#include "lobby/LobbyNameCollation.h"
#include "lobby/UILobbyBackgroundRewardPopup_Button_Use.h"
#include "lobby/UILobbyChangeBackGroundList.h"
#include "lobby/UILobbyChangeBackGround_ListItem.h"
#include "lobby/UILobbyChangeMusicList.h"
#include "lobby/UILobbyChangeMusic_ListItem.h"
#include "lobby/UILobbyChangeTap.h"
#include "lobby/UILobbyChangeValkyrieList.h"
#include "lobby/UILobbyChangeValkyrieListItem.h"
#include "lobby/UILobbyChange_Button_BgOrder.h"
#include "lobby/UILobbyChange_Button_Favourit.h"
#include "lobby/UILobbyChange_Button_Order.h"
#include "lobby/UILobbyChange_Button_Skin.h"
#include "lobby/UILobbyChange_Button_SortType.h"
#include "lobby/UILobbyChange_Button_Tap.h"
#include "lobby/UILobbyChange_Manager.h"
#include "lobby/UILobbyChange_NewSkinNotice.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "model/testing/ModelTables.h"
#include "net/HeroInfo.h"
#include "net/UserActivityInfo.h"
#include "net/UserInfo.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Background_music_info.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;
using SaveKey = SaveManager::Key;
using Heroines = UILobbyChangeValkyrieList;
using Tap = UILobbyChangeTap::Tap;

/// Heroines 1 to 4 with names whose collated order is not their code-point order ("Bea" <
/// "Zora" < "adele" < "Émile" by code point). Heroines 2 and 4 share grade 3 and heroine 1 has two
/// skins, one of them owned. Wallpapers 1 to 5, of which 1, 2 and 5 are owned; 3 is the
/// limited one and 4 is locked with its own note. Three tracks.
class LobbyChangeListsTest : public ui_testing::UIFrameworkTest
{
protected:
    // The saves, texts and tables go in first, then the templates, the player and last the
    // recorder. The texts have to be loaded before Open, because the screen's builder looks up its
    // captions while it is being instantiated.
    LobbyChangeListsTest()
    {
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveKey::UserID, "user-1");
        TutorialDataManager::Instance().IsTutorialPlay = false;
        // The later toast checks compare against these strings: "No skins" for a heroine without
        // skins and "Recruit more" for wallpaper 4. Changing a value here means changing the
        // expectation there.
        UseTexts({{"EN", "name_1\tadele\nname_2\tZora\nname_3\tÉmile\nname_4\tBea\n"
                         "skin_1\tSummer\nskin_2\tWinter\nui_popup_limit_skin\tNo skins\n"
                         "wp_1\tOne\nwp_2\tTwo\nwp_3\tThree\nwp_4\tFour\nwp_5\tFive\n"
                         "limit_3\tEvent only\nlimit_4\tRecruit more\n"
                         "bgm_1\tFirst\nbgm_2\tSecond\nbgm_3\tThird\n"}},
                 TextManager::Language::EN);
        // The columns are chosen so that each sort key gives a different order. High to low, grade
        // gives 5, 4, 3, 3 and affiliation gives 3, 2, 1, 1, so both keys also contain a tie.
        tables.Set<Table_Character>("id,grade,name,image_key,affiliation\n"
                                    "1,5,name_1,aster,2\n2,3,name_2,brielle,3\n3,4,name_3,corra,1\n"
                                    "4,3,name_4,delphine,1\n");
        tables.Set<Table_Character_skin>(
            "id,charactor_id,skin_name,image_key\n1,1,skin_1,s1\n2,1,skin_2,s2\n");
        // Only row 3 has `limited` set, and only rows 3 and 4 carry a note. The unowned wallpapers
        // are exactly these two, so a locked tap always has a text to show.
        tables.Set<Table_Background_img_info>("index,name,thumbnail,iimit_string,limited,resource\n"
                                              "1,wp_1,thumb_1,,0,LobbyBackground_01\n"
                                              "2,wp_2,thumb_2,,0,LobbyBackground_02\n"
                                              "3,wp_3,thumb_3,limit_3,1,LobbyBackground_03\n"
                                              "4,wp_4,thumb_4,limit_4,0,LobbyBackground_04\n"
                                              "5,wp_5,thumb_5,,0,LobbyBackground_05\n");
        tables.Set<Table_Background_music_info>(
            "index,name,resource\n1,bgm_1,bgm_a\n2,bgm_2,bgm_b\n3,bgm_3,bgm_c\n");
        tables.Load();
        RegisterCommonWidgetTemplates();
        RegisterHeroineTemplates();
        RegisterLobbyChangeTemplates();
        Network::UserInfo login;
        login.level = 10;
        player = std::make_shared<Data_User>();
        player->SetLoginData(login);
        player->SetActivityInfo(std::make_shared<Network::UserActivityInfo>());
        std::vector<Network::HeroInfo> heroes;
        for (int32_t id : {1, 2, 3, 4})
        {
            Network::HeroInfo hero;
            hero.hero_id = id;
            hero.level = 1;
            hero.max_level = 30;
            hero.skill_levels = {1, 1, 1};
            heroes.push_back(hero);
        }
        player->SetValkyrieInfos(heroes, false);
        // Skin 1 stays unowned on purpose of the fixture: the skin popup test needs one choice
        // that is refused and one that is accepted.
        player->SetValkyrieSkinIDs({2});
        player->SetWallpaperIDs({1, 2, 5});
        // Despite the key's name, the list holds the wallpapers already seen. With only "1" in it,
        // the owned wallpapers 2 and 5 still count as new, and a tap on 5 adds "5" to it.
        SaveManager::SetString(SaveKey::New_LobbyBack, "1");
        user->User = player;
        // The ids the tests count or read back. A test that looks at a further message needs its
        // id added here.
        recorder =
            Record({M::Request_Net_Packet, M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush, M::Call_UI_Pop,
                    M::Call_Popup_ShowToast, M::Event_CharacterInfo_SkinSelected,
                    M::Event_LobbyChange_Click_BackGround, M::Event_LobbyChange_ChangeBackground,
                    M::Event_LobbyChange_ChangeBGM, M::Call_ContentNotice_Update, M::Call_Navigation_Goto});
    }

    /// The screen as the screen loader pushes it, on the tab `tap`: made, given the model
    /// at once, and kept hidden a few frames (the heroine tab opens meanwhile) before it shows.
    void Open(Tap tap = Tap::TavrinList)
    {
        screen = engine::Templates::Instantiate("UI/UILobby_Change_01", canvasObject);
        recorder->SendMessageImmediate(M::Event_Info_UserData, player);
        screen->SetActive(false);
        RunFrames(2);
        screen->SetActive(true);
        RunFrames(2);
        if (tap != Tap::TavrinList)
        {
            // The other tabs are reached by a message after the heroine tab has opened, so every
            // test passes through the heroine tab first.
            MessageManager::SendMessage(M::Event_LobbyChange_ChagedTap, tap);
            RunFrames(2);
        }
        // Drops what the opening itself sent, so that a test's counts start at zero with its first
        // click.
        recorder->Clear();
    }

    template <class T> T* Find() const
    {
        // Inactive objects are searched too, since the windows of tabs that are not open and the
        // hidden marks would otherwise not be found. With several matches the first one wins, so
        // this suits types that occur once on the screen.
        const auto all = screen->GetComponentsInChildren<T>(true);
        return all.empty() ? nullptr : all.front();
    }

    /// The pooled item of list `L` whose entry `matches`.
    template <class Item, class L, class F> Item* ItemOf(F&& matches) const
    {
        // An item is tied to an entry only through its current index and data, so tests look it up
        // again for each use rather than keep the pointer over a reorder. A negative index means
        // the item shows no entry and is passed over. The list itself must exist, as it is not
        // checked here; a missing entry gives null, which Click reports.
        for (const auto& ref : Find<L>()->Pool())
            if (auto* item = dynamic_cast<Item*>(ref.Get()); item && item->Index() >= 0)
                if (const auto info = item->Data().template As<typename Item::Info>(); info && matches(*info))
                    return item;
        return nullptr;
    }

    UILobbyChangeValkyrieListItem* Heroine(int32_t id) const
    {
        return ItemOf<UILobbyChangeValkyrieListItem, Heroines>([id](const auto& info)
                                                               { return info.Valkyrie->ID() == id; });
    }
    UILobbyChangeBackGround_ListItem* Wallpaper(int32_t index) const
    {
        return ItemOf<UILobbyChangeBackGround_ListItem, UILobbyChangeBackGroundList>(
            [index](const auto& info) { return info.Img_Info->index == index; });
    }
    UILobbyChangeMusic_ListItem* Track(int32_t index) const
    {
        return ItemOf<UILobbyChangeMusic_ListItem, UILobbyChangeMusicList>(
            [index](const auto& info) { return info.Music_Info->index == index; });
    }

    /// A click, and frames past the button's repeat guard.
    void Click(UIButtonBase* button)
    {
        // A fatal assertion leaves only this helper, not the calling test. The test goes on after
        // a null button, and its next expectations will usually fail as well.
        ASSERT_NE(button, nullptr);
        button->OnClick();
        RunFrames(20);
    }

    /// The payload of the last recorded message `id` (empty without one).
    engine::Payload Last(MessageID id) const
    {
        // Searches from the newest message back. An empty payload has no value to dereference, so
        // callers first assert the message count or the typed pointer.
        for (auto it = recorder->Messages().rbegin(); it != recorder->Messages().rend(); ++it)
            if (it->id == id)
                return it->data;
        return {};
    }

    std::shared_ptr<Msg_LobbyCharacterSelection> Stored() const
    {
        // The defaults of -1 tell "never saved" apart from 0, which is a real value for the skin:
        // the default look. The save is read at the moment of the call, so call it again after
        // each click.
        return std::make_shared<Msg_LobbyCharacterSelection>(
            Msg_LobbyCharacterSelection{SaveManager::GetInt(SaveKey::Lobby_Character, -1),
                                        SaveManager::GetInt(SaveKey::Lobby_Character_Skin, -1)});
    }

    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> player;
    BusRecorder* recorder = nullptr;
    // Null until Open has run. Find, ItemOf and the lookups built on them need it, so a test that
    // skips Open can't use them.
    engine::GameObject* screen = nullptr;
};

TEST_F(LobbyChangeListsTest, TheHeroineListCyclesItsSortKeysOrdersAndFilters)
{
    Open();
    auto* list = Find<Heroines>();
    auto* sort = Find<UILobbyChange_Button_SortType>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(sort, nullptr);
    // Gives the position of the one active sort label, -1 if none is active and 99 if two or more
    // are. Comparing the result with a single position therefore also proves that the other labels
    // are hidden.
    const auto shownSort = [sort]
    {
        int shown = -1;
        for (size_t i = 0; i < sort->SortTypes.size(); ++i)
            if (sort->SortTypes[i]->ActiveSelf())
                shown = shown == -1 ? static_cast<int>(i) : 99;
        return shown;
    };
    EXPECT_EQ(list->SortType(), Heroines::Type_Sort::Grade);
    EXPECT_EQ(shownSort(), 0);
    // Grade high to low; heroines 2 and 4 of the same grade by descending id.
    EXPECT_EQ(list->ShownIDs(), (std::vector<int32_t>{1, 3, 4, 2}));

    // Three clicks go once round the cycle, and each row starts from the state the row before
    // left, so the rows can't be reordered. For affiliation, heroine 2 has 3, heroine 1 has 2, and
    // heroines 3 and 4 share 1; the tie puts the higher id first, giving 2, 1, 4, 3.
    const struct
    {
        Heroines::Type_Sort sort;
        std::vector<int32_t> down;
    } clicks[] = {
        {Heroines::Type_Sort::Affiliation, {2, 1, 4, 3}},
        // Collated, high to low: Zora, Émile, Bea, adele (code points would put Émile first).
        {Heroines::Type_Sort::Name, {2, 3, 4, 1}},
        {Heroines::Type_Sort::Grade, {1, 3, 4, 2}},
    };
    for (const auto& c : clicks)
    {
        SCOPED_TRACE(EnumToString(c.sort));
        Click(sort);
        EXPECT_EQ(list->SortType(), c.sort);
        EXPECT_EQ(shownSort(), static_cast<int>(c.sort));
        EXPECT_EQ(list->ShownIDs(), c.down);
    }

    // Up reverses the keys and the ties alike.
    auto* order = Find<UILobbyChange_Button_Order>();
    Click(order);
    EXPECT_EQ(list->OrderType(), Heroines::Type_Order::Up);
    EXPECT_TRUE(order->Up->ActiveSelf());
    EXPECT_FALSE(order->Down->ActiveSelf());
    // This is {1, 3, 4, 2} read backwards. The two heroines of grade 3 now lead, and between them
    // the lower id comes first.
    EXPECT_EQ(list->ShownIDs(), (std::vector<int32_t>{2, 4, 3, 1}));
    // Two clicks take the key from Grade past Affiliation to Name. The direction stays Up
    // throughout: changing the key does not reset it.
    Click(sort);
    Click(sort);
    EXPECT_EQ(list->ShownIDs(), (std::vector<int32_t>{1, 4, 3, 2})) << "adele, Bea, Émile, Zora";

    // The filter keeps every flag other than 0.
    SaveManager::SetInt(heroine_view::FavoriteKey(3), 1);
    // The value 2 shows that the filter tests for "not 0" rather than for 1. Heroine 1 has an
    // explicit 0 and heroine 2 has no key at all, and both must drop out.
    SaveManager::SetInt(heroine_view::FavoriteKey(4), 2);
    SaveManager::SetInt(heroine_view::FavoriteKey(1), 0);
    auto* favorite = Find<UILobbyChange_Button_Favourit>();
    // The flags above were saved after the screen had opened, so the filter has to work from their
    // present values and not from those at opening.
    Click(favorite);
    EXPECT_TRUE(favorite->On->ActiveSelf());
    // The filter keeps the sort in force, which is still Name going up: Bea (4) comes before Émile
    // (3).
    EXPECT_EQ(list->ShownIDs(), (std::vector<int32_t>{4, 3}));
    Click(favorite);
    EXPECT_FALSE(favorite->On->ActiveSelf());
    EXPECT_EQ(list->ShownIDs().size(), 4u);
}

TEST(LobbyNameCollation, CollatesInTheTextLanguageAndFallsBackToCodePoints)
{
    using L = TextManager::Language;
    // Uppercase "Z" is U+005A and lowercase "a" is U+0061, while "É" is U+00C9. Plain code points
    // thus put every capital of A to Z before the small letters and accented letters after both.
    EXPECT_LT(lobby_collation::CompareCodePoints("Zora", "adele"), 0);
    EXPECT_LT(lobby_collation::CompareCodePoints("adele", "Émile"), 0);
    EXPECT_EQ(lobby_collation::CompareCodePoints("Bea", "Bea"), 0);
    // The checks above need no collator and run on every machine. Those below depend on one, so
    // without it the test ends as skipped instead of failed.
    if (!lobby_collation::HasCollator(L::EN))
        GTEST_SKIP() << "no collator on this machine";
    // In each row `a` must sort before `b`. "Émile" before "Zora" is the row that code points
    // would get wrong in English, since U+00C9 is above U+005A. "Bea" and "bea2" differ in case
    // and in length, and the shorter one has to come first.
    const struct
    {
        L language;
        const char* a;
        const char* b;
    } before[] = {
        {L::EN, "adele", "Émile"},
        {L::EN, "Émile", "Zora"},
        {L::EN, "Bea", "bea2"},
        // Traditional Chinese orders by strokes: 布 (5) before 佩 (8), which the code points
        // put the other way round; the content's own names.
        {L::TW, "布莉艾兒", "佩特拉"},
        {L::KO, "가나", "나가"},
    };
    for (const auto& c : before)
    {
        SCOPED_TRACE(std::string(c.a) + " < " + c.b);
        EXPECT_LT(lobby_collation::Compare(c.a, c.b, c.language), 0);
        // The swapped call must give the opposite sign. A comparison that answered "less" both
        // ways would pass the line above and still break a sort.
        EXPECT_GT(lobby_collation::Compare(c.b, c.a, c.language), 0);
    }
    // 布 is U+5E03 and 佩 is U+4F69, so by code point the first name is the greater one. This
    // confirms that the row for Traditional Chinese really tells the two comparisons apart.
    EXPECT_GT(lobby_collation::CompareCodePoints("布莉艾兒", "佩特拉"), 0);
}

TEST_F(LobbyChangeListsTest, ATapGivesTheDefaultLookAndASkinChoiceClosesThePopupWithoutARequest)
{
    // Saved before Open so that the screen starts with heroine 1 already chosen and wearing skin
    // 2.
    SaveManager::SetInt(SaveKey::Lobby_Character, 1);
    SaveManager::SetInt(SaveKey::Lobby_Character_Skin, 2);
    SaveManager::SetString(SaveKey::Event_NewSkin, "0");
    Open();
    auto* mark = Find<UILobbyChange_NewSkinNotice>();
    auto* skin = Find<UILobbyChange_Button_Skin>();
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(mark->Newmark->ActiveSelf()) << "skin 2 is owned and was never picked";
    EXPECT_TRUE(skin->SkinOnObj->ActiveSelf());

    // A tap on the heroine who already wears skin 2 puts her default look on.
    Click(Heroine(1));
    // The id is unchanged and only the skin goes from 2 to 0, so a tap on the current heroine is
    // not ignored.
    EXPECT_EQ(Stored()->ID, 1);
    EXPECT_EQ(Stored()->Skin, 0);

    // Another heroine without skins: the button says so and the mark goes.
    Click(Heroine(3));
    EXPECT_EQ(Stored()->ID, 3);
    EXPECT_FALSE(skin->SkinOnObj->ActiveSelf());
    EXPECT_FALSE(mark->Newmark->ActiveSelf());
    // The selection has to move, not merely appear: the old heroine's frame must go off as the new
    // one's comes on.
    EXPECT_TRUE(Heroine(3)->CharacterSlot->Selection->ActiveSelf());
    EXPECT_FALSE(Heroine(1)->CharacterSlot->Selection->ActiveSelf());
    recorder->Clear();
    Click(skin);
    // The skin button still reacts without skins, but it answers with a toast and must not push an
    // empty popup.
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u);
    ASSERT_EQ(recorder->Count(M::Call_Popup_ShowToast), 1u);
    EXPECT_EQ(*Last(M::Call_Popup_ShowToast).As<std::string>(), "No skins");

    // Back to heroine 1 and her skin popup, pushed as the screen loader would.
    Click(Heroine(1));
    recorder->Clear();
    Click(skin);
    ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UISkin_Popup", canvasObject);
    // Nothing pushes popups in this test, so it plays that part itself. A recorded
    // Msg_DeliveryData wraps a message meant for the popup; it is unwrapped and sent only now,
    // because the popup has to exist to receive it.
    for (const auto& m : recorder->Messages())
        if (auto delivery = m.data.As<Msg_DeliveryData>())
            recorder->SendMessageImmediate(delivery->SendMessageID, delivery->SendMessageData);
    RunFrames(2);
    // Finds a popup entry by its object path, with null for a missing one. The slot number matches
    // the skin number for the two skins used here, which the check on slot 2 confirms. Renaming an
    // object on that path breaks the lookup.
    const auto slot = [popup](int index)
    {
        engine::GameObject* o = popup->Find("Frame/Body/SkinList/Content/Slot_" + std::to_string(index));
        return o ? o->GetComponent<UICharacterInfo_Button_SkinList_item>() : nullptr;
    };
    ASSERT_NE(slot(2), nullptr);
    EXPECT_EQ(slot(2)->SkinIndex(), 2);

    // Skin 1 is not owned: refused, the popup stays.
    recorder->Clear();
    Click(slot(1));
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u);
    const auto refusal = Last(M::Event_CharacterInfo_SkinSelected);
    // This asserts that the message carries a bool at all; the next line checks its value. False
    // is the refusal.
    ASSERT_TRUE(refusal.As<bool>());
    EXPECT_FALSE(*refusal.As<bool>());
    EXPECT_EQ(Stored()->Skin, 0);

    // Skin 2 is: stored at once, the popup closes, and no request goes out.
    recorder->Clear();
    Click(slot(2));
    EXPECT_EQ(Stored()->ID, 1);
    EXPECT_EQ(Stored()->Skin, 2);
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
    // The lobby look lives in the local save, so choosing a skin here must not send anything to
    // the server.
    EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 0u);
    // Her entry now carries that skin: tapping her again keeps it.
    Click(Heroine(1));
    // At the start of this test the same tap reset skin 2 to 0. The difference is that the skin
    // has now been chosen through the popup, and a tap applies the skin held by the list entry.
    EXPECT_EQ(Stored()->Skin, 2);
}

TEST_F(LobbyChangeListsTest, WallpapersOrderOwnedFirstLockedOnesToastAndUnseenOnesLoseTheirMark)
{
    // Wallpaper 5 is stored, owned and not yet seen. That combination is needed below to show that
    // marking as seen and choosing are separate steps.
    SaveManager::SetInt(SaveKey::Lobby_Image, 5);
    Open(Tap::BackGround);
    auto* list = Find<UILobbyChangeBackGroundList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->OrderType(), UILobbyChangeBackGroundList::Type_Order::Up);
    // Owned wallpapers 1, 2, 5 come first, then the locked 3 and 4, each group by rising index.
    EXPECT_EQ(list->ShownIndexes(), (std::vector<int32_t>{1, 2, 5, 3, 4}));
    auto* order = Find<UILobbyChange_Button_BgOrder>();
    Click(order);
    EXPECT_TRUE(order->Down->ActiveSelf());
    EXPECT_FALSE(order->Up->ActiveSelf());
    // Down reverses inside each group only. A plain reversal of the whole list would give 4, 3, 5,
    // 2, 1 and put the locked ones on top.
    EXPECT_EQ(list->ShownIndexes(), (std::vector<int32_t>{5, 2, 1, 4, 3}));

    UILobbyChange_Button_Tap* tabButton = nullptr;
    // All tab buttons share one type, so Find would return just the first; the right one is picked
    // by its Tap value.
    for (auto* button : screen->GetComponentsInChildren<UILobbyChange_Button_Tap>(true))
        if (button->Tap == Tap::BackGround)
            tabButton = button;
    ASSERT_NE(tabButton, nullptr);
    // The tab's mark sums up its wallpapers: it is on while at least one owned wallpaper is
    // unseen, here 2 and 5.
    EXPECT_TRUE(tabButton->NewMark->ActiveSelf());

    // `locked` follows ownership alone, and `limited` adds the event panel, so 4 is locked without
    // one. Wallpapers 3 and 4 are not in the seen list either, yet they carry no mark: a mark
    // needs an owned wallpaper.
    const struct
    {
        int32_t index;
        bool locked, limited, markBefore;
    } draws[] = {{1, false, false, false},
                 {2, false, false, true},
                 {3, true, true, false},
                 {4, true, false, false},
                 {5, false, false, true}};
    for (const auto& d : draws)
    {
        SCOPED_TRACE(d.index);
        auto* item = Wallpaper(d.index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Lock->ActiveSelf(), d.locked);
        EXPECT_EQ(item->Eventpanel->ActiveSelf(), d.limited);
        EXPECT_EQ(item->NoticeMark->ActiveSelf(), d.markBefore);
    }

    // Locked: its note, nothing else.
    recorder->Clear();
    Click(Wallpaper(4));
    ASSERT_EQ(recorder->Count(M::Call_Popup_ShowToast), 1u);
    EXPECT_EQ(*Last(M::Call_Popup_ShowToast).As<std::string>(), "Recruit more");
    EXPECT_EQ(recorder->Count(M::Event_LobbyChange_Click_BackGround), 0u);
    // The default of 0 differs from 5, so this also fails if the key has been lost.
    EXPECT_EQ(SaveManager::GetInt(SaveKey::Lobby_Image, 0), 5);

    // The stored one, unseen: seen now, but it is not chosen again.
    recorder->Clear();
    Click(Wallpaper(5));
    EXPECT_FALSE(Wallpaper(5)->NoticeMark->ActiveSelf());
    EXPECT_TRUE(SaveManager::ContainsStringListItem(SaveKey::New_LobbyBack, "5"));
    // One update for one newly seen wallpaper. The repeated tap at the end of this test expects
    // none, so the message is tied to the change and not to the tap.
    EXPECT_EQ(recorder->Count(M::Call_ContentNotice_Update), 1u);
    EXPECT_EQ(recorder->Count(M::Event_LobbyChange_Click_BackGround), 0u);
    EXPECT_TRUE(tabButton->NewMark->ActiveSelf()) << "2 is still unseen";

    // Another owned, unseen one: seen, chosen and stored; the wallpaper rebuilds.
    recorder->Clear();
    Click(Wallpaper(2));
    EXPECT_FALSE(Wallpaper(2)->NoticeMark->ActiveSelf());
    EXPECT_FALSE(tabButton->NewMark->ActiveSelf());
    EXPECT_EQ(recorder->Count(M::Event_LobbyChange_Click_BackGround), 1u);
    EXPECT_EQ(recorder->Count(M::Event_LobbyChange_ChangeBackground), 1u);
    EXPECT_EQ(SaveManager::GetInt(SaveKey::Lobby_Image, 0), 2);
    // Seen and stored: a second tap changes nothing.
    recorder->Clear();
    Click(Wallpaper(2));
    EXPECT_EQ(recorder->Count(M::Call_ContentNotice_Update), 0u);
    EXPECT_EQ(recorder->Count(M::Event_LobbyChange_Click_BackGround), 0u);
}

TEST_F(LobbyChangeListsTest, TheMusicListStartsOnTrackThreeAndSwitchesTheLobbyMusic)
{
    // Track 3 below must come from the default, which holds only while nothing has been saved.
    ASSERT_FALSE(SaveManager::HasKey(SaveKey::Lobby_BGM));
    Open(Tap::Music);
    // Opening the tab writes the default into the save. The fallback here is 0, so reading 3
    // proves that it was stored and not just displayed.
    EXPECT_EQ(SaveManager::GetInt(SaveKey::Lobby_BGM, 0), 3);
    auto* list = Find<UILobbyChangeMusicList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ShownIndexes(), (std::vector<int32_t>{1, 2, 3}));
    // Reports whether a track has the chosen look and checks that its state is consistent. A
    // mixture, such as the selection mark together with BgmOn, makes both `look` and `free` false,
    // and the inequality then fails. The chosen track's button must be disabled and its disc
    // playing; every other track needs the reverse. The track must exist, as the item is not
    // checked for null.
    const auto chosen = [this](int32_t index)
    {
        auto* item = Track(index);
        const bool look =
            item->SelectionMark->ActiveSelf() && item->BgmOff->ActiveSelf() && !item->BgmOn->ActiveSelf();
        const bool free =
            !item->SelectionMark->ActiveSelf() && !item->BgmOff->ActiveSelf() && item->BgmOn->ActiveSelf();
        EXPECT_NE(look, free) << "track " << index << " shows both looks";
        EXPECT_EQ(item->Button->Interactable(), !look) << "track " << index;
        EXPECT_EQ(item->DOcdobj->IsPlaying(), look) << "track " << index;
        return look;
    };
    EXPECT_TRUE(chosen(3));
    EXPECT_FALSE(chosen(1));

    Click(Track(1));
    EXPECT_EQ(SaveManager::GetInt(SaveKey::Lobby_BGM, 0), 1);
    EXPECT_EQ(recorder->Count(M::Event_LobbyChange_ChangeBGM), 1u);
    EXPECT_TRUE(chosen(1));
    EXPECT_FALSE(chosen(3));
    // With tracks 1 and 3 this covers the whole table, so exactly one track has the chosen look
    // after the switch.
    EXPECT_FALSE(chosen(2));
}

TEST_F(LobbyChangeListsTest, ThePresentationPopupsUseButtonOpensTheCustomisationScreen)
{
    // The popup works without the customisation screen, so Open is not called and `screen` stays
    // null.
    engine::GameObject* popup = engine::Templates::Instantiate("UI/fx_reward_wallpaper", canvasObject);
    ASSERT_NE(popup, nullptr);
    RunFrames(1);
    // If the popup has no such button, the null goes to Click and is reported there.
    Click(popup->GetComponentInChildren<UILobbyBackgroundRewardPopup_Button_Use>(true));
    ASSERT_EQ(recorder->Count(M::Call_Navigation_Goto), 1u);
    const engine::Payload goTo = Last(M::Call_Navigation_Goto);
    const Type_Navigation* target = goTo.As<Type_Navigation>();
    // Null here means the payload has another type than Type_Navigation, which a receiver
    // expecting that type could not read either.
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(*target, Type_Navigation::LobbyChange);
}

} // namespace
