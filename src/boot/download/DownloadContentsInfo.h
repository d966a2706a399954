#pragma once

#include <string>
#include <vector>

#include "core/Data_Asset.h"

/// One content list ("assets.json" or "assets_high.json"): its own version text, which the
/// client does not use, and the downloadable files in order.
struct DownloadContentsInfo
{
    std::string Version;
    std::vector<Data_Asset> Infos;
};
