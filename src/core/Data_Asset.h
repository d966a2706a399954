#pragma once
// One entry of the downloadable content list.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/EnumName.h"

// clang-format off
#define GC_LIST_Data_Asset_Type_Asset(X) X(Bundle, 0) X(Video, 1)
#define GC_LIST_Data_Asset_Type_Quality(X) X(Low, 0) X(High, 1)
// clang-format on

/// An asset bundle or a video of the content list, with its checksums and sizes. The content
/// download keeps a downloaded file while its `CRC32` is unchanged and its length is
/// `OriginSize`; a video is kept under its bundle name followed by ".mp4".
class Data_Asset
{
public:
    GC_NESTED_ENUM(Type_Asset, GC_LIST_Data_Asset_Type_Asset);
    GC_NESTED_ENUM(Type_Quality, GC_LIST_Data_Asset_Type_Quality);

    /// The marker of a high-quality variant's bundle name, removed from the kept file's name.
    static constexpr std::string_view Quality_High = "_high_";

    Type_Asset AssetType = Type_Asset::Bundle;
    std::string BundleName;
    std::string CRC16;
    std::string CRC32;
    int64_t Size = 0;
    int64_t OriginSize = 0;
};
