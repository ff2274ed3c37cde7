/*
 * Feeds the rows of a JSON array to a callback, in order, from a resource or from a bundle. Both
 * sources share one parser, and text that does not hold an array leads to no calls.
 */
#include "data/storage/json_table.h"

#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"
#include "data/storage/vo_resources_loader.h"
#include "data/vo_const.h"
#include "engine/io/asset_store.h"
#include "engine/services.h"

namespace patience {
namespace {

void ReadRows(std::string_view text, const RowReader& read) {
  // Owns the rows, so a reader must copy what it keeps beyond its call.
  const JsonData table = JsonHelper::ToObject(text);
  for (const JsonData& row : JsonHelper::Elements(table)) read(row);
}

}  // namespace

void ReadResourceTable(std::string_view name, const RowReader& read) {
  ReadRows(Assets().LoadText(name).value_or(""), read);
}

void ReadBundledTable(std::string_view name, const RowReader& read) {
  ReadRows(VoResourcesLoader::GetInstance().LoadAsset<TextAsset>(VoConst::kABDatas, name).text,
           read);
}

}  // namespace patience
