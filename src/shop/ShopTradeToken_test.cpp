// The avatar sale popup: moving avatars between the owned list and the selection, the grade
// toggles, the sale value and the sale request.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Msg_Popup_Reward.h"
#include "core/SaveManager.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/Packet_HeroesSell.h"
#include "platform/SecureStorage.h"
#include "shop/ShopOfferFixture.h"
#include "shop/UIShopTradeToken.h"
#include "shop/UIShopTrade_List_ItemHasPiece.h"
#include "shop/UIShopTrade_List_ItemAddPiece.h"
#include "shop/UIShopTrade_List_HasPiece.h"
#include "shop/UIShopTrade_List_AddPiece.h"
#include "shop/UIShopTrade_Button_AllAdd.h"
#include "tables/Table_Character.h"
#include "tables/Table_Decomposition.h"

namespace
{
using M = MessageID;
using namespace shop_testing;
using Piece = UIShopTrade_List_HasPiece::PieceInfo;

/// The heroines and grade rows of shop_offer_testing::SaleTables.
class AvatarSale : public ShopTest
{
protected:
    // The tables are filled before Load reads them. The in-memory storage goes in before the user
    // ID is written, so neither that ID nor the toggles saved later reach the machine's real
    // storage. The recorder has to listen for the add-all message explicitly, because one test
    // counts it.
    AvatarSale()
    {
        UseTexts({{"KO", shop_offer_testing::SaleTexts()}});
        shop_offer_testing::SaleTables(tables, builder);
        tables.Load();
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        recorder->Listen(M::Event_Shop_Trade_AllAdd);
    }

    // Opens the popup and sends the enter message before the tests read the lists. The pointers
    // are looked up on every opening, since CloseSale destroys the objects behind the previous
    // ones.
    void OpenSale()
    {
        popup = Open("UI/UIShop_TradeToken");
        Send(M::Event_Shop_Enter_TradePopup);
        owned = popup->GetComponentInChildren<UIShopTrade_List_HasPiece>();
        chosen = popup->GetComponentInChildren<UIShopTrade_List_AddPiece>();
    }
    // Runs a frame after Destroy so that the next opening does not meet the old popup. The three
    // pointers are not reset: after this call they must not be used until OpenSale has run again.
    void CloseSale()
    {
        engine::GameObject::Destroy(popup);
        RunFrames(1);
    }
    // Item picks the side: the owned cell or the selection cell of the same heroine. Cells that
    // are inactive or carry no piece are passed over, so null means that she is not shown there.
    // The tests look a cell up again for each tap because the lists change in between.
    template <class Item> Item* Cell(int32_t id) const
    {
        for (auto* item : popup->GetComponentsInChildren<Item>(false))
            if (auto piece = item->Data().template As<Piece>(); piece && piece->ID == id)
                return item;
        return nullptr;
    }
    void Tap(UIListItemBase* item)
    {
        // The assertion leaves only this function, so after a missing cell the calling test
        // carries on with its next line.
        ASSERT_NE(item, nullptr);
        item->Button->OnClick().Invoke();
        // Past the cell's guard against double taps.
        RunFrames(10, 0.1);
    }
    void Press(const engine::Ref<engine::ui::Button>& button)
    {
        button->OnClick().Invoke();
        RunFrames(2);
    }
    // Keeps the order of the selection, so comparing with a vector checks the order as well as the
    // contents.
    std::vector<int32_t> ChosenIDs() const
    {
        std::vector<int32_t> ids;
        for (const auto& piece : chosen->Pieces())
            ids.push_back(piece->ID);
        return ids;
    }

    engine::GameObject* popup = nullptr;
    UIShopTrade_List_HasPiece* owned = nullptr;
    UIShopTrade_List_AddPiece* chosen = nullptr;
};

TEST_F(AvatarSale, AvatarsMoveOneAClickWithinWhatIsOwned)
{
    OpenSale();
    std::vector<int32_t> order;
    for (const auto& piece : owned->Pieces())
        order.push_back(piece->ID);
    EXPECT_EQ(order, (std::vector<int32_t>{5, 4, 3, 2, 1})) << "highest grade first, no heroine without avatars";

    // Heroine 2 has three avatars and is tapped four times. The fourth tap must neither push the
    // owned count below 0 nor add to the selection.
    for (int i = 0; i < 4; ++i)
        Tap(Cell<UIShopTrade_List_ItemHasPiece>(2));
    auto* item = Cell<UIShopTrade_List_ItemHasPiece>(2);
    EXPECT_EQ(item->TMP_Amount->GetText(), "0");
    EXPECT_EQ(item->TMP_Amount->GetColor(), item->Color_AmountZero);
    EXPECT_TRUE(item->Selected->ActiveSelf());
    EXPECT_EQ(ChosenIDs(), std::vector<int32_t>{2});
    EXPECT_EQ(Cell<UIShopTrade_List_ItemAddPiece>(2)->TMP_Amount->GetText(), "3") << "the fourth click did nothing";
    // Three avatars at 2 each make 6.
    EXPECT_EQ(chosen->TMP_AddAmount->GetText(), "6");
    EXPECT_FALSE(chosen->InfoText->ActiveSelf());
    EXPECT_TRUE(chosen->OnButton->ActiveSelf());
    EXPECT_FALSE(chosen->OffButton->ActiveSelf());

    // Back one at a time; the last one takes her out of the selection.
    for (int i = 0; i < 3; ++i)
        Tap(Cell<UIShopTrade_List_ItemAddPiece>(2));
    EXPECT_TRUE(chosen->Pieces().empty());
    EXPECT_EQ(Cell<UIShopTrade_List_ItemHasPiece>(2)->TMP_Amount->GetText(), "3");
    EXPECT_FALSE(Cell<UIShopTrade_List_ItemHasPiece>(2)->Selected->ActiveSelf());
}

// The selection is not cleared between the cases, so the values add up: two of heroine 3 at 5 give
// 10, one of heroine 4 at 20 makes 30, and two of heroine 1 at 1 make 32.
TEST_F(AvatarSale, TheValueTakesTheRowOfTheHeroinesGrade)
{
    OpenSale();
    struct Case
    {
        int32_t id;
        int taps;
        const char* value;
    } cases[] = {{3, 2, "10"}, {4, 1, "30"}, {1, 2, "32"}};
    for (const Case& c : cases)
    {
        for (int i = 0; i < c.taps; ++i)
            Tap(Cell<UIShopTrade_List_ItemHasPiece>(c.id));
        EXPECT_EQ(chosen->TMP_AddAmount->GetText(), c.value) << c.id;
    }
    // An empty selection: nothing to trade.
    Press(chosen->Button_AllRelease);
    EXPECT_EQ(chosen->TMP_AddAmount->GetText(), "0");
    EXPECT_EQ(chosen->TMP_AddAmount->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(chosen->InfoText->ActiveSelf());
    EXPECT_TRUE(chosen->OffButton->ActiveSelf());
    EXPECT_FALSE(chosen->OnButton->ActiveSelf());
    EXPECT_TRUE(chosen->DimAllRelease->ActiveSelf());
    EXPECT_FALSE(chosen->Button_Trade->Interactable());
    EXPECT_EQ(Cell<UIShopTrade_List_ItemHasPiece>(3)->TMP_Amount->GetText(), "2") << "release all gave them back";
    // Calls the handler directly, past the button that is already disabled, to show that the
    // handler itself turns an empty selection away.
    chosen->OnClickTrade();
    RunFrames(2);
    EXPECT_TRUE(Requests().empty()) << "an empty sale is never sent";
}

// With SSR alone switched on, heroines 3 and 2 drop out, but heroine 1 is still added although she
// is below R: the R toggle does not cover her. With all three off the button itself is disabled.
TEST_F(AvatarSale, AddAllFollowsTheGradeTogglesWhichStayPerUser)
{
    struct Case
    {
        std::array<bool, 3> on; // R, SR, SSR
        std::vector<int32_t> added;
        bool enabled;
    } cases[] = {
        {{true, true, true}, {5, 4, 3, 2, 1}, true},
        {{false, false, true}, {5, 4, 1}, true},
        {{false, false, false}, {}, false},
    };
    for (const Case& c : cases)
    {
        // Each round starts from a fresh popup whose toggles come back as the previous round left
        // them, which is why all three are set every time.
        OpenSale();
        for (size_t i = 0; i < 3; ++i)
            owned->Toggle_Grade[i]->SetIsOn(c.on[i]);
        RunFrames(1);
        EXPECT_EQ(owned->Button_AllAdd->Interactable(), c.enabled);
        EXPECT_EQ(owned->AllAddDIm->ActiveSelf(), !c.enabled);
        if (c.enabled)
        {
            Press(owned->Button_AllAdd);
            EXPECT_EQ(ChosenIDs(), c.added);
        }
        CloseSale();
    }
    // The last choice (all off) comes back on reopening, for this user only.
    OpenSale();
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(owned->Toggle_Grade[i]->IsOn()) << i;
    CloseSale();
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::TradeToken_Check_R, 0), UIShopTrade_List_HasPiece::ToggleOff);
    // Changing the user ID is enough to get a different set of toggles; the storage itself stays
    // the same.
    SaveManager::SetString(SaveManager::Key::UserID, "user-2");
    OpenSale();
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(owned->Toggle_Grade[i]->IsOn()) << "never set reads as on";
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::TradeToken_Check_SSR, 0), UIShopTrade_List_HasPiece::ToggleOn);
}

// Walks one popup through a refused and an accepted sale. The selection empties as soon as the
// request leaves, so the refusal has to bring the counts back: heroine 2 from 1 to 3 and heroine 4
// from 1 to 2.
TEST_F(AvatarSale, TheSaleListsEachHeroineWithHerCountAndAFailureRestoresTheOwnedList)
{
    OpenSale();
    Tap(Cell<UIShopTrade_List_ItemHasPiece>(2));
    Tap(Cell<UIShopTrade_List_ItemHasPiece>(2));
    Tap(Cell<UIShopTrade_List_ItemHasPiece>(4));
    Press(chosen->Button_Trade);
    const auto sent = std::dynamic_pointer_cast<Network::Packet_HeroesSell>(LastPacket());
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->WebPath, "/heroes/sell");
    const auto* request = dynamic_cast<const Network::Packet_HeroesSell::Request_HeroesSell*>(sent->RequestData().get());
    ASSERT_NE(request, nullptr);
    // Three taps on two heroines become two entries, in the order of selection, with the count in
    // avatar.
    ASSERT_EQ(request->heroes.size(), 2u);
    EXPECT_EQ(request->heroes[0].hero_id, 2);
    EXPECT_EQ(request->heroes[0].avatar, 2);
    EXPECT_EQ(request->heroes[1].hero_id, 4);
    EXPECT_EQ(request->heroes[1].avatar, 1);
    EXPECT_TRUE(chosen->Pieces().empty()) << "emptied at once";

    // The server refused: the player still holds every avatar.
    Send(M::Response_Net_Error, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(sent)));
    EXPECT_EQ(Cell<UIShopTrade_List_ItemHasPiece>(2)->TMP_Amount->GetText(), "3");
    EXPECT_EQ(Cell<UIShopTrade_List_ItemHasPiece>(4)->TMP_Amount->GetText(), "2");

    // A sale that went through shows its rewards, equal ones merged.
    Tap(Cell<UIShopTrade_List_ItemHasPiece>(2));
    Press(chosen->Button_Trade);
    const auto second = std::dynamic_pointer_cast<Network::Packet_HeroesSell>(LastPacket());
    Reply(second, R"({"rewards":[{"type":6,"id":5002,"amount":2},{"type":6,"id":5002,"amount":2}]})");
    // Stops here if no dialog was requested; the loop below would otherwise check nothing and
    // pass.
    ASSERT_EQ(Count(M::Call_Popup_ShowDialog_Reward), 1);
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Popup_ShowDialog_Reward)
        {
            const auto shown = m.data.As<Msg_Popup_Reward>();
            ASSERT_EQ(shown->Rewards.size(), 1u);
            EXPECT_EQ(shown->Rewards[0].ItemID, 5002);
            EXPECT_EQ(shown->Rewards[0].Count, 4);
        }
}

TEST_F(AvatarSale, AnNHeroineShowsTheFirstGradePictureWithOneWarning)
{
    int warnings = 0;
    // The sink has to be in place before the popup opens, because the warnings come while the
    // cells are being filled. It holds a reference to the local counter, so it is removed before
    // the test ends.
    const int sink = engine::Log::AddSink([&](engine::LogType type, std::string_view message, std::string_view) {
        // The comparison yields true or false and adds 1 or 0, so other log lines leave the count
        // unchanged.
        warnings += type == engine::LogType::Warning && message.find("below R") != std::string_view::npos;
    });
    OpenSale();
    auto* item = Cell<UIShopTrade_List_ItemHasPiece>(1);
    EXPECT_EQ(item->Image_Frame->Sprite(), "Sprites/frame_grade_2");
    EXPECT_EQ(item->Image_GradeMark->Sprite(), "Sprites/mark_grade_2");
    EXPECT_EQ(Cell<UIShopTrade_List_ItemHasPiece>(5)->Image_Frame->Sprite(), "Sprites/frame_grade_5");
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(warnings, 2) << "one for the frame, one for the mark";
}
} // namespace

namespace
{
// The separate add-all button asks without a list, which leaves the selection as it is; a
// release lifts its dim and enables it.
TEST_F(AvatarSale, TheSeparateAddAllButtonAsksWithoutAListAndWakesOnARelease)
{
    OpenSale();
    engine::GameObject* holder = engine::GameObject::Create("UIShopTrade_Button_AllAdd");
    holder->AddComponent<engine::ui::Button>();
    engine::GameObject* dim = engine::GameObject::Create("Dim", holder);
    auto* button = holder->AddComponent<UIShopTrade_Button_AllAdd>();
    button->Dim = dim;
    // The button gets a frame to start up once its Dim is set. It is then disabled by hand, so
    // that waking up is a visible change.
    RunFrames(1);
    button->SetButtonEnable(false);

    Tap(Cell<UIShopTrade_List_ItemHasPiece>(2));
    // Drops the messages of the opening and the tap, so the count below covers the button alone.
    recorder->Clear();
    button->Button->OnClick().Invoke();
    RunFrames(2);
    ASSERT_EQ(Count(M::Event_Shop_Trade_AllAdd), 1);
    for (const auto& m : recorder->Messages())
        if (m.id == M::Event_Shop_Trade_AllAdd)
            EXPECT_FALSE(m.data.As<std::vector<std::shared_ptr<Piece>>>()) << "the button sends no list";
    EXPECT_EQ(ChosenIDs(), std::vector<int32_t>{2}) << "a request without a list changes nothing";
    EXPECT_TRUE(dim->ActiveSelf());

    // She had one avatar in the selection, so this tap both releases it and empties the selection;
    // the release is what lifts the dim.
    Tap(Cell<UIShopTrade_List_ItemAddPiece>(2));
    EXPECT_FALSE(dim->ActiveSelf());
    EXPECT_TRUE(button->Button->Interactable());
    EXPECT_TRUE(ChosenIDs().empty());
}
} // namespace
