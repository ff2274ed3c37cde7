#pragma once

#include <functional>
#include <string_view>

#include "data/storage/json_data.h"

namespace patience {

using RowReader = std::function<void(const JsonData& row)>;

/// Reads the rows of a shipped table, a JSON array, in order. A missing or malformed one has none.
void ReadResourceTable(std::string_view name, const RowReader& read);
/// The same for a table of the bundle "datas".
void ReadBundledTable(std::string_view name, const RowReader& read);

}  // namespace patience
