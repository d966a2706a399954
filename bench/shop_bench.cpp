// links: gc_shop
// Filling a common goods list (sale periods read against the server time, purchase counts,
// the bought-out goods last) over 500 shop rows, each with a sale period, beside a plain walk
// over the same rows that reads the same columns without any rule, in the same run. The list
// fills on every model broadcast; the aim: within 3x of the plain walk.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/GameDefine.h"
#include "engine/Time.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "net/UserActivityInfo.h"
#include "shop/UIShopGoodsList.h"
#include "shop/UIReshopWindow_Shop_CommonList.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"

namespace
{

constexpr int Rows = 500;

// The list's fill without its widgets.
struct CommonList : UIReshopWindow_Shop_CommonList
{
    using UIReshopWindow_Shop_CommonList::Build;
};

struct Fixture
{
    Fixture()
    {
        std::string csv = "id,money_type,price,place_type,order_num,sell_type,sell_count,name,image_file,"
                          "goods1_type,goods1_id,goods1_count,open_tim,close_time,display_bool\n";
        for (int id = 1; id <= Rows; ++id)
            csv += std::to_string(id) + ",1,100,1," + std::to_string(id % 37) + "," + std::to_string(id % 4) + "," +
                   std::to_string(id % 3) + ",shop_name,icon_shop_gold,2,0,100," +
                   (id % 5 == 0 ? "2020-01-01T00:00:00+00:00,2020-12-31T00:00:00+00:00"
                                : "2026-01-01T00:00:00+00:00,2030-12-31T23:59:59+00:00") +
                   "," + std::to_string(id % 11 == 0 ? 1 : 0) + "\n";
        tables.Set<Table_Shop>(csv);
        tables.Load();
        user = std::make_shared<Data_User>();
        auto activity = std::make_shared<Network::UserActivityInfo>();
        for (int id = 1; id <= Rows; id += 7)
        {
            Network::PurchaseCountInfo bought;
            bought.data_id = id;
            bought.count = 1;
            activity->shop_purchases2.push_back(bought);
        }
        user->SetActivityInfo(activity);
        GameDefine::Instance().ServerDateTime_LastSync =
            std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12);
        GameDefine::Instance().ServerSettingUpdateTime = engine::Time::LocalNow();
        list.Type = 1;
    }
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> user;
    CommonList list;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

void BM_CommonListFill(benchmark::State& state)
{
    Fixture& fixture = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.list.Build(fixture.user));
}
BENCHMARK(BM_CommonListFill);

// The baseline: every row read once with its purchase count, no period, order or entry.
void BM_PlainWalk(benchmark::State& state)
{
    Fixture& fixture = Shared();
    for (auto _ : state)
    {
        int64_t sum = 0;
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
            if (row->display_bool == 0 && row->place_type == 1)
                sum += fixture.user->GetShopPurchaseCount(row->id) + row->order_num +
                       static_cast<int64_t>(row->open_tim.size() + row->close_time.size());
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlainWalk);

} // namespace

BENCHMARK_MAIN();
