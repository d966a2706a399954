/*
 * Answers lookups in the server's vault records by linear search and keeps a count beside them.
 * `AddCount` and `MinusCount` change the number alone, so it can differ from the list's size until
 * `SetInfos` sets both again.
 */
#include "model/Data_Vault.h"

#include "model/ModelMath.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"

void Data_Vault::SetInfos(std::vector<Network::VaultInfo> vaults)
{
    _vaults = std::move(vaults);
    _count = ModelMath::ClampToInt(static_cast<int64_t>(_vaults.size()));
}

void Data_Vault::MinusCount()
{
    if (_count > 0)
        --_count;
}

const Network::VaultInfo* Data_Vault::GetVaultInfoByID(std::string_view ID) const
{
    if (ID.empty())
        return nullptr;
    for (const auto& vault : _vaults)
        if (vault._id == ID)
            return &vault;
    return nullptr;
}

const Network::VaultInfo* Data_Vault::GetVaultInfo(std::string_view productID) const
{
    for (const auto& vault : _vaults)
        if (vault.product_id == productID)
            return &vault;
    return nullptr;
}

const Network::VaultInfo* Data_Vault::GetVaultInfo(int32_t shopID) const
{
    // The first row with this id decides; if its product has no record, the result is null and no
    // further row is tried.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
        if (row->id == shopID)
            return GetVaultInfo(row->product_id);
    return nullptr;
}
