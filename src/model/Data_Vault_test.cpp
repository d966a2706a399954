/*
 * Checks the vault's three lookups and its count. The fixture loads two shop rows and three
 * records, of which two share a product and one has an empty id.
 */
#include "model/Data_Vault.h"

#include <gtest/gtest.h>

#include "model/testing/ModelTables.h"
#include "tables/Table_Shop.h"

namespace
{

Network::VaultInfo Vault(std::string id, std::string product)
{
    Network::VaultInfo info;
    info._id = std::move(id);
    info.product_id = std::move(product);
    return info;
}

class DataVaultTest : public ::testing::Test
{
protected:
    DataVaultTest()
    {
        // Goods 10 lead to a product with records, goods 11 to one without, so a missing record
        // and a missing shop row can be told apart.
        tables.Set<Table_Shop>("id,product_id\n"
                               "10,com.pack.small\n"
                               "11,com.pack.big\n");
        tables.Load();
        vault.SetInfos({Vault("a1", "com.pack.small"), Vault("a2", "com.pack.small"), Vault("", "com.pack.none")});
    }

    model_testing::FixtureTables tables;
    Data_Vault vault;
};

TEST_F(DataVaultTest, LookupsByRecordProductAndShopGoods)
{
    EXPECT_EQ(vault.Count(), 3);
    ASSERT_NE(vault.GetVaultInfoByID("a2"), nullptr);
    EXPECT_EQ(vault.GetVaultInfoByID("a2")->_id, "a2");
    // An empty id finds nothing, not even the record whose id is empty.
    EXPECT_EQ(vault.GetVaultInfoByID(""), nullptr);
    EXPECT_EQ(vault.GetVaultInfoByID("zz"), nullptr);

    ASSERT_NE(vault.GetVaultInfo("com.pack.small"), nullptr);
    // Both a1 and a2 hold this product; the earlier record is returned.
    EXPECT_EQ(vault.GetVaultInfo("com.pack.small")->_id, "a1");
    EXPECT_TRUE(vault.HasVault(10));
    EXPECT_FALSE(vault.HasVault(11)); // a shop row whose product is not in the vault
    EXPECT_FALSE(vault.HasVault(99)); // no shop row
    EXPECT_FALSE(vault.HasVault("com.pack.big"));
}

TEST_F(DataVaultTest, TheCountMovesByOneAndNeverBelowZero)
{
    vault.AddCount();
    EXPECT_EQ(vault.Count(), 4);
    // An empty list resets the count from 4 to 0, dropping the extra one from `AddCount`.
    vault.SetInfos({});
    EXPECT_EQ(vault.Count(), 0);
    vault.MinusCount();
    EXPECT_EQ(vault.Count(), 0);
    EXPECT_TRUE(vault.Vaults().empty());
}

} // namespace
