// links: gc_shop
// The shop on its limited tab over 10, 100 and 1,000 goods of that tab, in the same run:
//   - at rest: one frame of the shown shop, beside the 10-goods frame ("ratio" flat means the
//     recycled list keeps a pool the size of its view whatever the count);
//   - its fill as a model broadcast starts it (the goods' rules over the table, the ordered
//     entries, the list laid out and its cards drawn), beside the 10-goods fill.
// "cards" counts the list's pooled cards; the run stops when the pool grows with the goods.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ScreenBench.h"
#include "ScreenCanvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/GameDefine.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "net/UserActivityInfo.h"
#include "shop/ShopTemplates.h"
#include "shop/UIReshopWindow_Shop_CommonList.h"
#include "shop/UIShopWindow.h"
#include "tables/Table_Shop.h"
#include "ui/UICommonTemplates.h"

namespace
{

constexpr int64_t Baseline = 10;
/// The tab's place among the goods rows.
constexpr int LimitedPlace = 1;
/// The view shows two rows of five cards; the pool may keep a few columns more, never a card
/// a goods.
constexpr int PoolLimit = 30;

/// `count` goods of the limited tab, each sold for diamonds in this year's sale, every fourth
/// with a purchase limit.
std::string GoodsRows(int64_t count)
{
    std::string csv = "id,money_type,price,place_type,order_num,sell_type,sell_count,name,image_file,"
                      "goods1_type,goods1_id,goods1_count,open_tim,close_time,display_bool\n";
    for (int64_t id = 1; id <= count; ++id)
        csv += std::to_string(id) + ",1,100," + std::to_string(LimitedPlace) + "," + std::to_string(id % 37) + "," +
               std::to_string(id % 4 == 0 ? 1 : 0) + ",1,n1,icon_shop_gold,2,0,100,"
               "2026-01-01T00:00:00+00:00,2026-12-31T23:59:59+00:00,0\n";
    return csv;
}

/// A player who bought every seventh goods once.
std::shared_ptr<Data_User> Buyer(int64_t count)
{
    auto user = std::make_shared<Data_User>();
    auto activity = std::make_shared<Network::UserActivityInfo>();
    for (int64_t id = 1; id <= count; id += 7)
    {
        Network::PurchaseCountInfo bought;
        bought.data_id = static_cast<int32_t>(id);
        bought.count = 1;
        activity->shop_purchases2.push_back(bought);
    }
    user->SetActivityInfo(activity);
    return user;
}

struct LimitedShop
{
    // The engine first: the fixture tables point the engine's resource folder at their own.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> user;
    UIReshopWindow_Shop_CommonList* list = nullptr;

    explicit LimitedShop(int64_t goods) : user(Buyer(goods))
    {
        tables.Set<Table_Shop>(GoodsRows(goods));
        tables.Load();
        GameDefine& define = GameDefine::Instance();
        define.ServerDateTime_LastSync = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12);
        define.ServerSettingUpdateTime = engine::Time::LocalNow();
        engine::GameObject* canvas = screen_bench::OpenCanvas(*engine);
        RegisterCommonWidgetTemplates();
        RegisterShopTemplates();
        auto* shop = screen_bench::OpenScreen<UIShopWindow>(*engine, canvas, "UIShop_01");
        if (shop != nullptr)
            for (auto* candidate : shop->GameObject().GetComponentsInChildren<UIReshopWindow_Shop_CommonList>(true))
                if (candidate->Type == LimitedPlace)
                    list = candidate;
        if (list == nullptr)
        {
            std::fprintf(stderr, "the shop's limited list is missing\n");
            std::exit(1);
        }
        Fill();
        engine->RunFrames(2, 1.0 / 60.0);
    }

    void Fill() { list->SetListInfo(user); }

    void Count(benchmark::State& state) const
    {
        state.counters["goods"] = static_cast<double>(list->Entries().size());
        state.counters["cards"] = static_cast<double>(list->PoolSize());
        if (list->PoolSize() > PoolLimit)
        {
            std::fprintf(stderr, "the list keeps %d cards for %zu goods\n", list->PoolSize(), list->Entries().size());
            std::exit(1);
        }
    }
};

void BM_ShopGoodsAtRest(benchmark::State& state)
{
    static double baseline = 0.0;
    LimitedShop shop(state.range(0));
    screen_bench::AgainstSizeBaseline(state, *shop.engine, Baseline, baseline, "ratio",
                                      [&] { shop.engine->Frame(1.0 / 60.0); });
    shop.Count(state);
}
BENCHMARK(BM_ShopGoodsAtRest)->Arg(Baseline)->Arg(100)->Arg(1000);

void BM_ShopGoodsFill(benchmark::State& state)
{
    static double baseline = 0.0;
    LimitedShop shop(state.range(0));
    screen_bench::AgainstSizeBaseline(state, *shop.engine, Baseline, baseline, "ratio", [&] { shop.Fill(); });
    shop.Count(state);
}
BENCHMARK(BM_ShopGoodsFill)->Arg(Baseline)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
